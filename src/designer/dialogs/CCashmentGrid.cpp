/*
 * Shows the caller's two counts in spin boxes on opening and writes them back in OnOK, so both
 * fields must be set before the dialog runs.
 */
#include "designer/dialogs/CCashmentGrid.h"

#include <QPushButton>
#include <QSpinBox>

#include "ui_CCashmentGrid.h"

CCashmentGrid::CCashmentGrid(QWidget* parent)
    : CDialog("CCashmentGrid", parent), m_ui(std::make_unique<Ui::CCashmentGrid>()) {
    m_ui->setupUi(this);
    m_pMullionSpin = m_ui->mullionSpin;
    m_pTransomSpin = m_ui->transomSpin;
    connectOk(m_ui->okButton);
    connectCancel(m_ui->cancelButton);
}

CCashmentGrid::~CCashmentGrid() = default;

bool CCashmentGrid::OnInitDialog() {
    // QSpinBox clamps to its own range, so OK returns the clamped count.
    m_pMullionSpin->setValue(m_nMullions);
    m_pTransomSpin->setValue(m_nTransoms);
    return true;
}

void CCashmentGrid::OnOK() {
    m_nMullions = m_pMullionSpin->value();
    m_nTransoms = m_pTransomSpin->value();
    EndDialog(ui::IDOK);
}
