/*
 * Lets the user edit a grid's size, line counts, cill and colour, using public members as both
 * starting values and results. The members are copied into the controls when the dialog opens and
 * back again on OK, once the checks pass. Cancelling does nothing, so callers should set the
 * members before running it and read them after it closes.
 */
#include "designer/dialogs/CGenParamDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>

#include "designer/model/DesignGrid.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "ui_CGenParamDlg.h"

CGenParamDlg::CGenParamDlg(QWidget* parent)
    : CDialog("CGenParamDlg", parent), m_ui(std::make_unique<Ui::CGenParamDlg>()) {
    m_ui->setupUi(this);
    m_pWidthEdit = m_ui->widthEdit;
    m_pHeightEdit = m_ui->heightEdit;
    m_pMullionsEdit = m_ui->mullionsEdit;
    m_pTransomsEdit = m_ui->transomsEdit;
    m_pCillEdit = m_ui->cillEdit;
    m_pColourCombo = m_ui->colourCombo;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    for (const char* colour : {"WHITE", "RED", "BLUE", "GREEN"})
        m_pColourCombo->addItem(colour);
    connectButtons(m_ui->buttonBox);
}

CGenParamDlg::~CGenParamDlg() = default;

bool CGenParamDlg::OnInitDialog() {
    m_pWidthEdit->setValue(m_nWidth);
    m_pHeightEdit->setValue(m_nHeight);
    m_pMullionsEdit->setValue(m_nMullions);
    m_pTransomsEdit->setValue(m_nTransoms);
    m_pCillEdit->setValue(m_nCill);
    // The search gives -1 for a colour that is not in the list, and the first entry, WHITE, is
    // chosen instead.
    const int colour = m_pColourCombo->findText(platform::fromAnsi(m_strColour));
    m_pColourCombo->setCurrentIndex(colour < 0 ? 0 : colour);
    return true;
}

void CGenParamDlg::OnOK() {
    const int width = m_pWidthEdit->value();
    const int height = m_pHeightEdit->value();
    const int mullions = m_pMullionsEdit->value();
    const int transoms = m_pTransomsEdit->value();
    // The limit per direction is not enough by itself: 90 mullions make 91 columns, so 8 transoms
    // fit (819 panes) but 9 do not (910).
    const auto countOk = [](int n) { return n >= 1 && n <= kMaxLines; };
    // The editor's tables hold 900 panes: (M + 1) x (T + 1) must fit.
    if (width == 0 || height == 0 || !countOk(mullions) || !countOk(transoms) ||
        !designer::gridFits(mullions, transoms)) {
        ui::prompter().message(kIncomplete);
        return;
    }
    // Members change only after every check has passed, so a refused OK leaves them as they were
    // and the dialog open.
    m_nWidth = width;
    m_nHeight = height;
    m_nMullions = mullions;
    m_nTransoms = transoms;
    m_nCill = m_pCillEdit->value();
    m_strColour = platform::toAnsi(m_pColourCombo->currentText());
    CDialog::OnOK();
}
