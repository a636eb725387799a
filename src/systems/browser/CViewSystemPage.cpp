/*
 * Turns button clicks on one kind's list into changes of the system document, made through
 * m_catalogue, and refills the list afterwards. The constructor connects the widgets, and
 * OnInitDialog adds the table's columns and fills the rows for the first time. The handlers find a
 * system by the text in column 0, because the catalogue puts the key first in a row. Refilling
 * removes the rows, so a handler reads its keys out of the list before it changes anything.
 */
#include "systems/browser/CViewSystemPage.h"

#include <QCheckBox>
#include <QPushButton>

#include "databases/CSystemNameDlg.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/Prompter.h"
#include "systems/browser/CLabourPxUpdateExtDlg.h"
#include "ui_CViewSystemPage.h"

namespace {
constexpr const char* kSheetCaption = "View System Dialog";
constexpr const char* kNoEditorYet = "The system editors are not available yet.";
} // namespace

// The table and the lookups are kept by reference, and the catalogue is bound to the document that
// m_pSystemDoc points at now. All of them must outlive the page, and a document put in its place
// later would not be seen here.
CViewSystemPage::CViewSystemPage(const systems::SystemPageTable& table, DocumentSet& docs,
                                 const DocumentLookups& lookups, QWidget* parent)
    : CPropertyPage(QString::fromUtf8(table.title), parent), m_ui(std::make_unique<Ui::CViewSystemPage>()),
      m_table(table), m_lookups(lookups), m_catalogue(*docs.m_pSystemDoc, table.kind, docs.m_strSystemPath) {
    m_ui->setupUi(this);
    m_pSystemList = m_ui->systemList;
    m_pViewButton = m_ui->viewButton;
    m_pAddButton = m_ui->addButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pCopyButton = m_ui->copyButton;
    m_pDefaultButton = m_ui->defaultButton;
    m_pLabourButton = m_ui->labourButton;
    m_pHideDefaultCheck = m_ui->hideDefaultCheck;
    // These two buttons stay disabled and get no click handler below; the tooltip tells the user
    // why.
    for (QPushButton* editorButton : {m_pViewButton, m_pAddButton}) {
        editorButton->setEnabled(false);
        editorButton->setToolTip(QString::fromUtf8(kNoEditorYet));
    }
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CViewSystemPage::OnBnClickedDeleteBtn);
    connect(m_pCopyButton, &QPushButton::clicked, this, &CViewSystemPage::OnBnClickedCopyBtn);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &CViewSystemPage::OnBnClickedDefBtn);
    connect(m_pLabourButton, &QPushButton::clicked, this, &CViewSystemPage::OnBnClickedLabUpdBtn);
    // Qt sends clicked for the user's action but not for a setChecked made in code, so changing
    // the box from code does not refill the list.
    connect(m_pHideDefaultCheck, &QCheckBox::clicked, this, &CViewSystemPage::OnBnClickedHideCheck);
}

CViewSystemPage::~CViewSystemPage() = default;

bool CViewSystemPage::OnInitDialog() {
    m_pSystemList->setMultipleSelection(true);
    for (const systems::SystemColumn& column : m_table.columns)
        m_pSystemList->addColumn(column.heading, column.width);
    InitializeReport(false);
    return true;
}

void CViewSystemPage::OnShowWindow(bool show) {
    if (show && GetParentSheet())
        GetParentSheet()->setWindowTitle(QString::fromUtf8(kSheetCaption) + " - " + GetTitle());
}

void CViewSystemPage::InitializeReport(bool defaultsOnly) {
    m_pSystemList->removeAllRows();
    // Inserting at the current row count appends, so the list keeps the key order in which the
    // catalogue returns the rows.
    for (const auto& row : m_catalogue.rows(defaultsOnly))
        m_pSystemList->insertRow(m_pSystemList->rowCount(), row);
}

std::string CViewSystemPage::selectedKey() const {
    const int row = m_pSystemList->firstSelectedRow();
    return row < 0 ? std::string() : m_pSystemList->itemText(row, 0);
}

void CViewSystemPage::OnBnClickedDeleteBtn() {
    const std::string key = selectedKey();
    // The key is tested first, so with nothing selected the question is not even asked.
    if (key.empty() || !ui::prompter().askYesNo("Are you sure ?"))
        return;
    m_catalogue.remove(key);
    ui::prompter().message("Deleted.!!");
    InitializeReport(false);
}

void CViewSystemPage::OnBnClickedCopyBtn() {
    CSystemNameDlg dlg(m_lookups, this);
    dlg.m_strKind = m_table.copyKind;
    if (dlg.DoModal() != ui::IDOK)
        return;
    const std::string key = selectedKey();
    if (key.empty())
        return;
    // Only shopfront names are compared here; for the other kinds the dialog's name goes straight
    // on to copyAs.
    if (m_table.kind == systems::SystemKind::Shopfront && m_catalogue.shopfrontNameInUse(dlg.m_strName)) {
        ui::prompter().message("System name already exist. Try another one.!!!");
        return;
    }
    m_catalogue.copyAs(key, dlg.m_strName);
    InitializeReport(false);
}

void CViewSystemPage::OnBnClickedDefBtn() {
    const std::string key = selectedKey();
    if (key.empty())
        return;
    m_catalogue.toggleDefault(key);
    InitializeReport(false);
}

void CViewSystemPage::OnBnClickedLabUpdBtn() {
    std::vector<std::string> keys;
    for (const int row : m_pSystemList->selectedRows())
        keys.push_back(m_pSystemList->itemText(row, 0));
    if (keys.empty())
        return;
    CLabourPxUpdateExtDlg dlg(this);
    dlg.m_nMode = m_table.labourMode;
    // The dialog starts with the values of the first selected system, but OK writes them to all
    // selected ones. With 3 and 7 selected and 3 first, 7 ends up with 3's prices plus the edits.
    dlg.m_dLabour = m_catalogue.labourOf(selectedKey());
    if (dlg.DoModal() != ui::IDOK)
        return;
    m_catalogue.setLabour(keys, dlg.m_dLabour);
    InitializeReport(false);
}

void CViewSystemPage::OnBnClickedHideCheck() {
    InitializeReport(m_pHideDefaultCheck->isChecked());
}
