/*
 * Edits the georgian bar settings of a design it only reads. Opening the dialog fills the controls
 * from the result members and lists the panes the bars may follow; OK checks the entries and
 * copies them back. Remove also ends with OK, so the caller has to look at the remove flag before
 * using the other results.
 */
#include "designer/dialogs/CGeorgianGuideDlg.h"

#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "designer/model/DesignPanes.h"
#include "designer/model/DesignVocabulary.h"
#include "platform/text/Ansi.h"
#include "platform/ui/Prompter.h"
#include "records/CT9Object.h"
#include "ui_CGeorgianGuideDlg.h"

CGeorgianGuideDlg::CGeorgianGuideDlg(const CT9Object& design, QWidget* parent)
    : CDialog("CGeorgianGuideDlg", parent), m_design(design),
      m_ui(std::make_unique<Ui::CGeorgianGuideDlg>()) {
    m_ui->setupUi(this);
    m_pWidthBoxesSpin = m_ui->widthBoxesSpin;
    m_pHeightBoxesSpin = m_ui->heightBoxesSpin;
    m_pThicknessEdit = m_ui->thicknessEdit;
    m_pAccordingCombo = m_ui->accordingCombo;
    m_pFrameOnlyCheck = m_ui->frameOnlyCheck;
    connectOk(m_ui->okButton);
    connectCancel(m_ui->cancelButton);
    connect(m_ui->removeButton, &QPushButton::clicked, this, &CGeorgianGuideDlg::OnBnClickedRemove);
}

CGeorgianGuideDlg::~CGeorgianGuideDlg() = default;

bool CGeorgianGuideDlg::OnInitDialog() {
    m_pWidthBoxesSpin->setValue(m_nWidthBoxes);
    m_pHeightBoxesSpin->setValue(m_nHeightBoxes);
    m_pThicknessEdit->setText(QString::number(m_nThickness));
    m_pFrameOnlyCheck->setChecked(m_bFrameOnly);
    // The empty entry chooses no pane.
    m_pAccordingCombo->addItem(QString());
    const std::size_t n = designer::paneCount(m_design);
    for (std::size_t i = 0; i < n; ++i) {
        designer::ConstPane p = m_design.m_oFrozenPanes[i];
        // A pane is offered only if its top side is outer frame and both its contacts are 1 or 2;
        // contacts of 1 and 3, say, leave it out.
        const bool topOuter = p.sideKind(records::T9Side::Top) == designer::kSideOuterFrame;
        const auto reaches = [](std::int32_t contact) { return contact == 1 || contact == 2; };
        if (topOuter && reaches(p.horizontalContact()) && reaches(p.verticalContact()))
            m_pAccordingCombo->addItem(
                platform::fromAnsi(designer::georgianPaneName(p.ventFlag() == 1, p.paneNumber())));
    }
    // If the starting pane is not among those offered, the empty entry is chosen, and OK is then
    // refused until a pane is picked or Frame Only is ticked.
    const int index = m_pAccordingCombo->findText(platform::fromAnsi(m_strRefPane));
    m_pAccordingCombo->setCurrentIndex(index >= 0 ? index : 0);
    return true;
}

void CGeorgianGuideDlg::OnOK() {
    const bool frameOnly = m_pFrameOnlyCheck->isChecked();
    const std::string pane = platform::toAnsi(m_pAccordingCombo->currentText());
    // Frame Only does not clear the pane: with both given, both are stored.
    if (!frameOnly && pane.empty()) {
        ui::prompter().message("Frame Only or According To Window required.!!!");
        return;
    }
    // atol reads leading digits and stops at the first other character, so "18mm" gives 18, while
    // text without a leading number gives 0.
    const std::int32_t thickness =
        static_cast<std::int32_t>(std::atol(platform::toAnsi(m_pThicknessEdit->text()).c_str()));
    if (thickness < designer::kMinGeorgianBarThk) {
        ui::prompter().message("Georgian Thickness Incorrect.!!!");
        return;
    }
    m_nWidthBoxes = m_pWidthBoxesSpin->value();
    m_nHeightBoxes = m_pHeightBoxesSpin->value();
    m_nThickness = thickness;
    m_bFrameOnly = frameOnly;
    m_strRefPane = pane;
    // Clears a flag the caller may have left set from an earlier Remove.
    m_bRemove = false;
    EndDialog(ui::IDOK);
}

void CGeorgianGuideDlg::OnBnClickedRemove() {
    // Skips the checks in OnOK and leaves the other results at their starting values.
    m_bRemove = true;
    EndDialog(ui::IDOK);
}
