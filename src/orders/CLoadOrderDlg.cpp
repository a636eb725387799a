/*
 * Lists orders and runs the actions offered on them: load, delete, merge, copy, archive, export
 * and send. The mode chosen at construction decides which document is listed, which buttons are
 * visible and what OK and Copy do. InitializeReport fills the list, and the actions that leave the
 * dialog open call it again to show their result. Rows hold display text, so an action reads the
 * order number from its cell and uses that as the key into the document. Load and merge leave
 * their choice in the order document before the dialog closes.
 */
#include "orders/CLoadOrderDlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "orders/OrderCommands.h"
#include "orders/OrderTransfer.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/KeyWalk.h"
#include "ui_CLoadOrderDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

// The order must match the cells inserted by addRow and the column constants, since order numbers
// and references are read back from the cells by position.
constexpr ColumnDef kColumns[] = {
    {"Order#", 45},      {"Customer Name", 150}, {"Order Ref", 130},
    {"Order Date", 100}, {"Order Status", 125},  {"Ov. Colour", 75},
    {"Items#", 45},      {"Customer note", 265}, {"Report note", 265},
};

// The reference order of the list: byte by byte with the bytes taken as
// signed, so that accented letters (0x80 and up) come before plain ones, and
// the end of a text compares as a zero byte.
bool referenceLess(const std::string& a, const std::string& b) {
    const char* p = a.c_str();
    const char* q = b.c_str();
    while (*p != '\0' && *p == *q) {
        ++p;
        ++q;
    }
    // "AB" comes before "ABC" because 0 is less than 'C'. A byte of 0xE9 counts as -23, so it
    // sorts before plain letters and even before the end of a text: "Caf" followed by 0xE9
    // precedes "Caf".
    return static_cast<signed char>(*p) < static_cast<signed char>(*q);
}

// Ignores case, provided the caller has already put the needle in upper case; just the text is
// converted here.
bool contains(const std::string& text, const std::string& upperNeedle) {
    return platform::toUpper(text).find(upperNeedle) != std::string::npos;
}

} // namespace

CLoadOrderDlg::CLoadOrderDlg(DocumentSet& docs, const kernel::Kernel& kernel, Mode mode, QWidget* parent)
    : CDialog("CLoadOrderDlg", parent), m_ui(std::make_unique<Ui::CLoadOrderDlg>()), m_docs(docs),
      m_kernel(kernel), m_mode(mode) {
    m_ui->setupUi(this);
    m_pList = m_ui->orderList;
    m_pFilterEdit = m_ui->filterEdit;
    m_pFilterButton = m_ui->filterButton;
    m_pUpdateStatusButton = m_ui->updateStatusButton;
    m_pMergeButton = m_ui->mergeButton;
    m_pOkButton = m_ui->okButton;
    m_pCopyButton = m_ui->copyButton;
    m_pExportButton = m_ui->exportButton;
    m_pSendButton = m_ui->sendButton;
    m_pProcessingLabel = m_ui->processingLabel;
    m_pProcessingLabel->hide();

    m_pList->setMultipleSelection(true);
    connectOk(m_pOkButton);
    connect(m_pFilterButton, &QPushButton::clicked, this, [this] { OnBnClickedFilter(); });
    connect(m_pUpdateStatusButton, &QPushButton::clicked, this, [this] { OnBnClickedUpdateStatus(); });
    connect(m_pMergeButton, &QPushButton::clicked, this, [this] { OnBnClickedMergeOrders(); });
    connect(m_pCopyButton, &QPushButton::clicked, this, [this] { OnBnClickedCopyOrder(); });
    connect(m_pExportButton, &QPushButton::clicked, this, [this] { OnBnClickedExport(); });
    connect(m_pSendButton, &QPushButton::clicked, this, [this] { OnBnClickedSendToSwitch(); });
    connect(m_pList, &ui::CListCtrl::headingClicked, this, [this](int column) { OnHeadingClicked(column); });
    // Enter in the filter text filters; elsewhere it presses OK.
    m_pFilterEdit->installEventFilter(this);
}

CLoadOrderDlg::~CLoadOrderDlg() = default;

bool CLoadOrderDlg::OnInitDialog() {
    for (const ColumnDef& c : kColumns)
        m_pList->addColumn(c.heading, c.width);

    // Groups the two modes that have no OK button. They also skip the check for an empty order
    // document below, so their dialog opens even with nothing to list.
    const bool archiveMode = m_mode == Mode::CopyFromArchive || m_mode == Mode::ArchiveSelected;
    // Merge, status, send and export belong to Load mode; the switch below then adjusts what
    // remains for each mode.
    if (m_mode != Mode::Load) {
        for (QPushButton* b : {m_pMergeButton, m_pUpdateStatusButton, m_pSendButton, m_pExportButton})
            b->hide();
    }
    switch (m_mode) {
    case Mode::Load:
        m_pSendButton->setEnabled(!orders::SendDisabled(m_docs));
        break;
    case Mode::Delete:
        m_pCopyButton->hide();
        setWindowTitle(QStringLiteral("Delete Order Dialog"));
        break;
    case Mode::CopyFromArchive:
        m_pOkButton->hide();
        setWindowTitle(QStringLiteral("Copy Archive Order Dialog"));
        break;
    case Mode::ArchiveSelected:
        m_pOkButton->hide();
        m_pCopyButton->setText(QStringLiteral("Archive Orders"));
        setWindowTitle(QStringLiteral("Archive Selected Orders Dialog"));
        break;
    }

    // The dialog ends itself during initialisation, before the list is filled, and reports Cancel
    // so that the caller does not take it for a choice.
    if (!archiveMode && (!m_docs.m_pOrderDoc || m_docs.m_pOrderDoc->m_oOrderMap.empty())) {
        ui::prompter().message("No Orders Present.!!");
        EndDialog(ui::IDCANCEL);
        return true;
    }
    InitializeReport(m_strFilter);
    return true;
}

// Copying from the archive reads the temporary document, while ArchiveSelected lists the live
// orders it is about to archive. The result is null when that document is not loaded.
const COrderDoc* CLoadOrderDlg::listedDocument() const {
    return m_mode == Mode::CopyFromArchive ? m_docs.m_pTempOrderDoc.get() : m_docs.m_pOrderDoc.get();
}

void CLoadOrderDlg::addRow(const std::string& key, const COrderObject& order) {
    // For the archive the quantities of the designs are summed here, so designs of 2 and 3 show 5;
    // in other modes the kernel gives the count.
    std::int64_t items = 0;
    if (m_mode == Mode::CopyFromArchive) {
        for (const auto& design : order.m_oWindowMap)
            items += design.value->m_nQuantity;
    } else {
        items = m_kernel.GetOrderNumOfItems(order);
    }
    m_pList->insertRow(m_pList->rowCount(),
                       {
                           key,
                           order.m_strCustomer,
                           order.m_strReference,
                           order.m_strDate,
                           order.m_strStatus,
                           order.m_nColourOverride != 0 ? order.m_strColour : std::string(),
                           platform::Format("%lld", static_cast<long long>(items)),
                           order.m_strCustomerNote,
                           order.m_strReportNote,
                       });
}

// Rebuilds the list from the document in key order and remembers the filter so that later
// refreshes keep it. An order is listed when its customer or its reference contains the filter, in
// any case; an empty filter lists all. Rows are cleared before the document is checked, so a
// missing document leaves an empty list. The selection does not survive, so callers must read the
// selected keys beforehand.
void CLoadOrderDlg::InitializeReport(const std::string& filter) {
    m_strFilter = filter;
    m_pList->removeAllRows();
    const COrderDoc* doc = listedDocument();
    if (!doc)
        return;
    // The archive is listed whole.
    const std::string wanted = m_mode == Mode::CopyFromArchive ? std::string() : platform::toUpper(filter);
    records::forEachInKeyOrder(doc->m_oOrderMap, [&](const std::string& key, const COrderObject& order) {
        if (wanted.empty() || contains(order.m_strCustomer, wanted) || contains(order.m_strReference, wanted))
            addRow(key, order);
    });
    // Brings the last order in key order into view.
    if (m_pList->rowCount() > 0)
        m_pList->ensureRowVisible(m_pList->rowCount() - 1);
}

bool CLoadOrderDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pFilterEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnBnClickedFilter();
            // Consumes the key; passed on, it would also press OK and load or delete the selected
            // order.
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CLoadOrderDlg::OnBnClickedFilter() {
    // The edit text is converted to the 8-bit form the records are searched in.
    InitializeReport(platform::toAnsi(m_pFilterEdit->text()));
}

void CLoadOrderDlg::OnHeadingClicked(int column) {
    // One direction flag serves all headings, and a click on a heading that does not sort flips it
    // as well.
    m_bAscending = !m_bAscending;
    if (column == kOrderNoColumn) {
        // Returns to key order by refilling, which also drops the filter; the direction flag plays
        // no part.
        InitializeReport({});
    } else if (column == kReferenceColumn) {
        const int n = m_pList->rowCount();
        // The references are copied out first because the comparison receives row numbers and
        // needs texts that stay put while rows move.
        std::vector<std::string> refs(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r)
            refs[static_cast<std::size_t>(r)] = m_pList->itemText(r, kReferenceColumn);
        const bool ascending = m_bAscending;
        m_pList->sortRows([&](int a, int b) {
            const std::string& ra = refs[static_cast<std::size_t>(a)];
            const std::string& rb = refs[static_cast<std::size_t>(b)];
            // Descending swaps the operands instead of negating the result: negation would make
            // two equal references each less than the other, which a sort cannot handle.
            return ascending ? referenceLess(ra, rb) : referenceLess(rb, ra);
        });
    }
}

// Sets the first selected order to status "Order" and also makes it the current order. The list is
// then refilled, because the rows are copies of the order's values.
void CLoadOrderDlg::OnBnClickedUpdateStatus() {
    const int row = m_pList->firstSelectedRow();
    if (row < 0 || !m_docs.m_pOrderDoc)
        return;
    COrderDoc& doc = *m_docs.m_pOrderDoc;
    const std::string key = m_pList->itemText(row, kOrderNoColumn);
    COrderObject* order = doc.m_oOrderMap.Lookup(key);
    if (!order)
        return;
    doc.m_strCurrentOrderNo = key;
    order->m_strStatus = "Order";
    InitializeReport(m_strFilter);
}

void CLoadOrderDlg::OnBnClickedMergeOrders() {
    const std::vector<int> rows = m_pList->selectedRows();
    if (rows.empty() || !m_docs.m_pOrderDoc)
        return;
    // The merge list has room for so many; a larger choice merges none
    // rather than some.
    if (rows.size() > static_cast<std::size_t>(kMaxMergeOrders)) {
        ui::prompter().message("At most 100 orders can be merged.!!!");
        return;
    }
    COrderDoc& doc = *m_docs.m_pOrderDoc;
    // Reset after the size check, so a refused choice leaves an earlier merge list untouched. The
    // count must start afresh here because it is the index for the writes below.
    doc.InitMergeOrdersList();
    for (const int row : rows)
        doc.m_strMergeList[static_cast<std::size_t>(doc.m_nMergeCount++)] =
            m_pList->itemText(row, kOrderNoColumn);
    // Tells a merge from a plain load, as both close the dialog with OK.
    m_bMerge = true;
    EndDialog(ui::IDOK);
}

// Gathers the keys before the first deletion, so that the orders to delete are settled while the
// rows and the document still agree.
void CLoadOrderDlg::deleteSelectedOrders() {
    std::vector<std::string> keys;
    for (const int row : m_pList->selectedRows())
        keys.push_back(m_pList->itemText(row, kOrderNoColumn));
    for (const std::string& key : keys)
        orders::DeleteOrder(m_docs, key);
}

std::vector<std::string> CLoadOrderDlg::selectedKeys() const {
    std::vector<std::string> keys;
    for (const int row : m_pList->selectedRows())
        keys.push_back(m_pList->itemText(row, kOrderNoColumn));
    return keys;
}

// Runs the work between showing and hiding the label, then refills the list, since the work may
// have changed the orders. Keys must be read before calling this.
void CLoadOrderDlg::whileProcessing(const std::function<void()>& work) {
    m_pProcessingLabel->show();
    work();
    m_pProcessingLabel->hide();
    InitializeReport(m_strFilter);
}

void CLoadOrderDlg::OnBnClickedCopyOrder() {
    if (m_pList->firstSelectedRow() < 0) {
        ui::prompter().message("Select the Order to Copy.!!!");
        return;
    }
    // Archiving takes all selected orders, whereas copying below takes the first one alone.
    if (m_mode == Mode::ArchiveSelected) {
        const std::vector<std::string> keys = selectedKeys();
        whileProcessing([&] { orders::ArchiveOrders(m_docs, keys); });
        return;
    }
    // The last argument says whether the source is the archive or the live orders.
    orders::CopyOrder(m_docs, m_pList->itemText(m_pList->firstSelectedRow(), kOrderNoColumn),
                      m_mode == Mode::CopyFromArchive);
    InitializeReport(m_strFilter);
}

void CLoadOrderDlg::OnBnClickedExport() {
    if (m_pList->firstSelectedRow() < 0) {
        ui::prompter().message("Select the Order to Export.!!!");
        return;
    }
    const std::vector<std::string> keys = selectedKeys();
    whileProcessing([&] { orders::ExportOrders(m_docs, keys, this); });
}

void CLoadOrderDlg::OnBnClickedSendToSwitch() {
    if (m_pList->firstSelectedRow() < 0) {
        ui::prompter().message("Select the Order to Copy.!!!");
        return;
    }
    // Sends one order, the first selected, even when more rows are marked.
    const std::string key = m_pList->itemText(m_pList->firstSelectedRow(), kOrderNoColumn);
    whileProcessing([&] { orders::SendOrderToSwitch(m_docs, key, /*withTransferNote=*/true, this); });
}

void CLoadOrderDlg::OnOK() {
    // The archive modes have no OK: Enter must not load an order.
    if (m_mode == Mode::CopyFromArchive || m_mode == Mode::ArchiveSelected)
        return;
    const int row = m_pList->firstSelectedRow();
    if (row < 0 || !m_docs.m_pOrderDoc)
        return;
    // The question is asked once, and Yes deletes all the selected orders.
    if (m_mode == Mode::Delete) {
        // No keeps the dialog open, so that the choice can be changed.
        if (!ui::prompter().askYesNo("Are you sure you want to delete the order ??"))
            return;
        deleteSelectedOrders();
    } else {
        // Loading just records the order number as current; with several rows selected the first
        // one counts.
        m_docs.m_pOrderDoc->m_strCurrentOrderNo = m_pList->itemText(row, kOrderNoColumn);
    }
    EndDialog(ui::IDOK);
}
