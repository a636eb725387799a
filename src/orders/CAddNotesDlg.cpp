/*
 * Lets the user edit a report note and maintain a list of reusable common notes. Opening copies
 * the note and the system document's notes into the controls, and the buttons then change those
 * controls alone. OK writes both back, so until then the list control is the working copy and
 * closing by Cancel discards it.
 */
#include "orders/CAddNotesDlg.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "documents/DocumentSet.h"
#include "platform/text/EditText.h"
#include "platform/text/Format.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "ui_CAddNotesDlg.h"

namespace {

// Positions follow the order of the addColumn calls in the constructor; change both together.
enum Column { kNoColumn = 0, kNotesColumn = 1 };

} // namespace

CAddNotesDlg::CAddNotesDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CAddNotesDlg", parent), m_ui(std::make_unique<Ui::CAddNotesDlg>()), m_docs(docs) {
    m_ui->setupUi(this);
    m_pNoteEdit = m_ui->noteEdit;
    m_pCommonList = m_ui->commonList;
    m_pAddRptButton = m_ui->addRptButton;
    m_pAddCommonButton = m_ui->addCommonButton;
    m_pDelButton = m_ui->delButton;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);

    m_pCommonList->addColumn("No", 80);
    m_pCommonList->addColumn("Notes", 270);
    m_pCommonList->setMultipleSelection(true);

    connect(m_pAddRptButton, &QPushButton::clicked, this, [this] { OnBnClickedAddRptBtn(); });
    connect(m_pAddCommonButton, &QPushButton::clicked, this, [this] { OnBnClickedAddCommonBtn(); });
    connect(m_pDelButton, &QPushButton::clicked, this, [this] { OnBnClickedDelBtn(); });
}

CAddNotesDlg::~CAddNotesDlg() = default;

bool CAddNotesDlg::OnInitDialog() {
    m_pNoteEdit->setPlainText(platform::toEditText(m_strNote));
    // Without a system document the list starts empty and the note can still be edited.
    if (m_docs.m_pSystemDoc)
        for (const auto& [key, text] : m_docs.m_pSystemDoc->m_oCommonNotesMap)
            m_pCommonList->insertRow(m_pCommonList->rowCount(), {key, text});
    return true;
}

// Appends the first selected note on a new line, even when several rows are selected.
void CAddNotesDlg::OnBnClickedAddRptBtn() {
    const int row = m_pCommonList->firstSelectedRow();
    if (row < 0)
        return;
    m_pNoteEdit->setPlainText(m_pNoteEdit->toPlainText() + QStringLiteral("\n") +
                              platform::toEditText(m_pCommonList->itemText(row, kNotesColumn)));
}

void CAddNotesDlg::OnBnClickedAddCommonBtn() {
    const std::string note = platform::fromEditText(m_pNoteEdit->toPlainText());
    if (note.empty())
        return;
    const int rows = m_pCommonList->rowCount();
    // The number shown is provisional: after deleting row 2 of 3, a new note is numbered 3 beside
    // the old 3. OK ignores this column and numbers afresh.
    m_pCommonList->insertRow(rows, {platform::Format("%d", rows + 1), note});
}

void CAddNotesDlg::OnBnClickedDelBtn() {
    const std::vector<int> rows = m_pCommonList->selectedRows();
    // Bottom up, so the rows still to go keep their numbers.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_pCommonList->removeRow(*it);
}

// Rebuilds the common notes from the rows in list order, so row 0 is stored under "1" and the
// counter ends equal to the last key used. The map must be emptied first, or notes deleted in the
// dialog would remain under their old keys.
void CAddNotesDlg::OnBnClickedOk() {
    m_strNote = platform::fromEditText(m_pNoteEdit->toPlainText());
    if (m_docs.m_pSystemDoc) {
        CSystemDoc& sys = *m_docs.m_pSystemDoc;
        sys.m_oCommonNotesMap.RemoveAll();
        sys.m_nCommonNotesCounter = 0;
        for (int row = 0; row < m_pCommonList->rowCount(); ++row) {
            ++sys.m_nCommonNotesCounter;
            sys.m_oCommonNotesMap.SetAt(platform::Format("%d", sys.m_nCommonNotesCounter),
                                        m_pCommonList->itemText(row, kNotesColumn));
        }
    }
    EndDialog(ui::IDOK);
}
