/*
 * Edits a set of labour figures in a modal dialog whose visible rows depend on m_nMode. The mode
 * and m_dLabour have to be set before the dialog starts, because OnInitDialog fills the fields
 * from them. OnOK writes the figures back in one step.
 */
#include "systems/browser/CLabourPxUpdateExtDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "databases/NumberField.h"
#include "ui_CLabourPxUpdateExtDlg.h"

CLabourPxUpdateExtDlg::CLabourPxUpdateExtDlg(QWidget* parent)
    : CDialog("CLabourPxUpdateExtDlg", parent), m_ui(std::make_unique<Ui::CLabourPxUpdateExtDlg>()) {
    m_ui->setupUi(this);
    // Label, edit and labour value of a row share one index, so both lists have to keep the same
    // order.
    m_pLabels = {m_ui->label0, m_ui->label1, m_ui->label2, m_ui->label3, m_ui->label4, m_ui->label5,
                 m_ui->label6, m_ui->label7, m_ui->label8, m_ui->label9, m_ui->label10};
    m_pEdits = {m_ui->edit0, m_ui->edit1, m_ui->edit2, m_ui->edit3, m_ui->edit4, m_ui->edit5,
                m_ui->edit6, m_ui->edit7, m_ui->edit8, m_ui->edit9, m_ui->edit10};
    for (std::size_t i = 0; i < systems::kLabourCount; ++i) {
        m_pLabels[i]->hide();
        m_pEdits[i]->hide();
    }
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    connectButtons(m_ui->buttonBox);
}

CLabourPxUpdateExtDlg::~CLabourPxUpdateExtDlg() = default;

bool CLabourPxUpdateExtDlg::OnInitDialog() {
    const auto& labels = systems::labourLabels(m_nMode);
    for (std::size_t i = 0; i < systems::kLabourCount; ++i) {
        // Hidden rows are filled as well, though OnOK does not read them.
        m_pEdits[i]->setText(QString::fromStdString(databases::numberText(m_dLabour[i])));
        const bool shown = i < labels.size();
        if (shown)
            m_pLabels[i]->setText(QString::fromStdString(labels[i]));
        m_pLabels[i]->setVisible(shown);
        m_pEdits[i]->setVisible(shown);
    }
    adjustSize();
    return true;
}

void CLabourPxUpdateExtDlg::OnOK() {
    // Nothing is taken until every shown entry is a number.
    systems::LabourValues values = m_dLabour;
    // Only shown rows are read. With 7 labels, rows 0 to 6 come from the fields and the later ones
    // keep the values copied from m_dLabour.
    const std::size_t shown = systems::labourLabels(m_nMode).size();
    for (std::size_t i = 0; i < shown; ++i)
        if (!databases::readDouble(m_pEdits[i], values[i], -databases::kMaxFieldAmount,
                                   databases::kMaxFieldAmount))
            return;
    m_dLabour = values;
    CDialog::OnOK();
}
