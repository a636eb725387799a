#include "databases/CNotesRuleDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "databases/NotesRuleRows.h"
#include "databases/RowListCtrl.h"
#include "documents/DocumentSet.h"
#include "platform/text/EditText.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "records/CSystemDoc.h"
#include "ui_CNotesRuleDlg.h"

CNotesRuleDlg::CNotesRuleDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CNotesRuleDlg", parent), m_ui(std::make_unique<Ui::CNotesRuleDlg>()), m_docs(docs) {
    m_ui->setupUi(this);
    m_pList = m_ui->notesList;
    m_pNameEdit = m_ui->nameEdit;
    m_pDescEdit = m_ui->descEdit;
    m_pAddButton = m_ui->addButton;
    m_pUpdateButton = m_ui->updateButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);

    connectButtons(m_ui->buttonBox);
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnUpdatebtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeletebtn(); });
    connect(m_pList, &QTreeWidget::itemClicked, this, [this] { OnClickList(); });
}

CNotesRuleDlg::~CNotesRuleDlg() = default;

bool CNotesRuleDlg::OnInitDialog() {
    m_pList->addColumn("Notes Rule", 200);
    m_pList->addColumn("Notes Desc", 600);
    m_pList->setMultipleSelection(true);
    if (m_docs.m_pSystemDoc)
        databases::FillListRows(*m_pList, databases::NotesListRows(*m_docs.m_pSystemDoc));
    return true;
}

void CNotesRuleDlg::clearFields() {
    m_pNameEdit->clear();
    m_pDescEdit->clear();
}

void CNotesRuleDlg::OnClickList() {
    const int row = m_pList->firstSelectedRow();
    if (row < 0)
        return;
    m_pNameEdit->setText(platform::fromAnsi(m_pList->itemText(row, databases::kNotesRuleColumn)));
    m_pDescEdit->setPlainText(platform::toEditText(m_pList->itemText(row, databases::kNotesDescColumn)));
}

void CNotesRuleDlg::OnAddbtn() {
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    const std::string desc = platform::fromEditText(m_pDescEdit->toPlainText());
    if (databases::NotesFieldsComplete(name, desc))
        m_pList->insertRow(m_pList->rowCount(), {name, desc});
    clearFields();
}

void CNotesRuleDlg::OnUpdatebtn() {
    const std::string name = platform::toAnsi(m_pNameEdit->text());
    const std::string desc = platform::fromEditText(m_pDescEdit->toPlainText());
    databases::UpdateSelectedRow(*m_pList, {name, desc}, databases::NotesFieldsComplete(name, desc),
                                 [this] { clearFields(); });
}

void CNotesRuleDlg::OnDeletebtn() {
    databases::RemoveSelectedRows(*m_pList);
    clearFields();
}

void CNotesRuleDlg::OnOK() {
    if (m_docs.m_pSystemDoc)
        databases::StoreNotesRows(*m_docs.m_pSystemDoc,
                                  databases::ListRows(*m_pList, databases::kNotesColumns));
    CDialog::OnOK();
}
