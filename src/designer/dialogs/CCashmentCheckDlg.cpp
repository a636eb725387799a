/*
 * Turns what the caller knows of a pane into twelve radio buttons, with the unsuitable ones
 * disabled, and returns the picked index in m_nChoice. The inputs must be set before OnInitDialog
 * runs, which reads them once. A click, or a timer standing in for one, goes through choose(),
 * which closes the dialog at once for some choices; the others wait for OnOK.
 */
#include "designer/dialogs/CCashmentCheckDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/text/Ansi.h"
#include "ui_CCashmentCheckDlg.h"

CCashmentCheckDlg::CCashmentCheckDlg(QWidget* parent)
    : CDialog("CCashmentCheckDlg", parent), m_ui(std::make_unique<Ui::CCashmentCheckDlg>()) {
    m_ui->setupUi(this);
    // The order must follow the Choice enum, because the position here is the number stored in
    // m_nChoice.
    m_pChoices = {m_ui->choice0, m_ui->choice1, m_ui->choice2, m_ui->choice3, m_ui->choice4,  m_ui->choice5,
                  m_ui->choice6, m_ui->choice7, m_ui->choice8, m_ui->choice9, m_ui->choice10, m_ui->choice11};
    for (int i = 0; i < kChoiceCount; ++i)
        connect(m_pChoices[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { choose(i); });
    connectOk(m_ui->okButton);
    connectCancel(m_ui->cancelButton);
    m_timers.setHandler([this](int id) { OnTimer(id); });
}

CCashmentCheckDlg::~CCashmentCheckDlg() = default;

bool CCashmentCheckDlg::OnInitDialog() {
    const auto enable = [&](int choice, bool on) {
        m_pChoices[static_cast<std::size_t>(choice)]->setEnabled(on);
    };
    if (m_bIsDoor)
        m_pChoices[kDoor]->setText("Remove Door");
    enable(kDoor, !m_strCategory.empty());
    enable(kEditDoor, m_bIsDoor);
    if (m_bPivot) {
        enable(kRebateChangerSingle, false);
        enable(kDummyCasementSingle, false);
    }
    if (m_bNoRebateChanger) {
        enable(kRebateChangerSingle, false);
        enable(kRebateChangerMultiple, false);
    }
    if (m_bSpecialTransom)
        m_pChoices[kSpecialTransom]->setText(platform::fromAnsi(m_strSpecialTransomText));
    enable(kSpecialTransom, m_bSpecialTransom);
    // When both flags are set, adding a door wins and the threshold timer is not started.
    if (m_bAddDoor)
        m_timers.oneShot(kAddDoorTimer, 1);
    else if (m_bLowThreshold)
        m_timers.oneShot(kEditDoorTimer, 1);
    return true;
}

void CCashmentCheckDlg::choose(int choice) {
    m_nChoice = choice;
    // These need nothing more from the chooser; the door choices go on in
    // their own dialogs.
    if (choice == kFrameTrickleVent || choice == kVentTrickleVent || choice == kRestrictor ||
        choice == kDoor || choice == kEditDoor)
        EndDialog(ui::IDOK);
}

void CCashmentCheckDlg::OnTimer(int id) {
    const int choice = id == kAddDoorTimer ? kDoor : id == kEditDoorTimer ? kEditDoor : -1;
    if (choice < 0)
        return;
    // setChecked() does not emit clicked, so choose() has to be called by hand.
    m_pChoices[static_cast<std::size_t>(choice)]->setChecked(true);
    choose(choice);
}

void CCashmentCheckDlg::OnOK() {
    for (int i = 0; i < kChoiceCount; ++i)
        if (m_pChoices[static_cast<std::size_t>(i)]->isChecked())
            m_nChoice = i;
    // With no button checked, m_nChoice keeps its former value; if that is still -1, OK counts as
    // a cancel.
    EndDialog(m_nChoice < 0 ? ui::IDCANCEL : ui::IDOK);
}
