/*
 * Edits one multi-line text: OnInitDialog loads m_strNotes into the editor and OnOK converts the
 * edited text back before the base class handles OK.
 */
#include "app/dialogs/CNotesDlg.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/text/EditText.h"
#include "ui_CNotesDlg.h"

CNotesDlg::CNotesDlg(QWidget* parent)
    : CDialog("CNotesDlg", parent), m_ui(std::make_unique<Ui::CNotesDlg>()) {
    m_ui->setupUi(this);
    m_pNotesEdit = m_ui->notesEdit;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
}

// Kept out of the header, where the generated form class is still incomplete.
CNotesDlg::~CNotesDlg() = default;

bool CNotesDlg::OnInitDialog() {
    m_pNotesEdit->setPlainText(platform::toEditText(m_strNotes));
    return true;
}

void CNotesDlg::OnOK() {
    m_strNotes = platform::fromEditText(m_pNotesEdit->toPlainText());
    CDialog::OnOK();
}
