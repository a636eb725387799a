/*
 * Makes Qt's tree widget a flat list whose rows and columns are addressed by index and whose texts
 * are Windows-1252 bytes. The class methods mostly find their item through row(), which gives null
 * outside the list, so a bad index changes nothing or reads as empty. The free functions at the
 * end work on any QTreeWidget and can also put a column in the middle, moving headings and cells
 * themselves. In both parts cells copy their heading's alignment when they are filled, so columns
 * should be set up before rows.
 */
#include "platform/ui/CListCtrl.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QIcon>
#include <QTreeWidgetItem>
#include <algorithm>
#include <numeric>

#include "platform/text/Ansi.h"

namespace ui {

namespace {

Qt::Alignment toQt(CListCtrl::Align align) {
    switch (align) {
    case CListCtrl::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CListCtrl::Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case CListCtrl::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

CListCtrl::CListCtrl(QWidget* parent) : QTreeWidget(parent) {
    // A new QTreeWidget has one column already; without this the first addColumn would return 1
    // instead of 0.
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    // Qt's own sorting would move items as they are inserted or edited, and the row numbers
    // callers hold would no longer fit.
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths are the ones given; nothing stretches to fill the list.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CListCtrl::headingClicked);
}

int CListCtrl::addColumn(const std::string& heading, int width, Align align) {
    const int column = columnCount();
    setColumnCount(column + 1);
    QTreeWidgetItem* head = headerItem();
    head->setText(column, platform::fromAnsi(heading));
    head->setTextAlignment(column, toQt(align));
    header()->resizeSection(column, width);
    return column;
}

std::string CListCtrl::headingText(int column) const {
    if (column < 0 || column >= columnCount())
        return {};
    return platform::toAnsi(headerItem()->text(column));
}

QTreeWidgetItem* CListCtrl::row(int index) const {
    return index >= 0 && index < topLevelItemCount() ? topLevelItem(index) : nullptr;
}

// Cells take their column's alignment from the heading, so that columns
// added by other means than addColumn line up too.
void CListCtrl::applyAlignment(QTreeWidgetItem* item, int column) const {
    const Qt::Alignment align = Qt::Alignment::fromInt(headerItem()->textAlignment(column));
    // Left is how Qt draws text anyway, so nothing is stored for it. Other alignments are copied
    // whole, with their vertical part.
    if ((align & Qt::AlignHorizontal_Mask) != 0 && (align & Qt::AlignHorizontal_Mask) != Qt::AlignLeft)
        item->setTextAlignment(column, align);
}

int CListCtrl::insertRow(int at, const std::vector<std::string>& texts) {
    // A position outside the list goes to the nearest end: with 3 rows, -1 becomes 0 and 99
    // becomes 3. Callers should use the returned row for further calls.
    at = std::clamp(at, 0, topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    // Texts beyond the last column are dropped; columns without a text stay empty.
    const int n = std::min(static_cast<int>(texts.size()), columnCount());
    for (int c = 0; c < n; ++c) {
        item->setText(c, platform::fromAnsi(texts[static_cast<std::size_t>(c)]));
        applyAlignment(item, c);
    }
    // The item is filled before it goes in, so the view sees one finished row. From here on the
    // tree owns it.
    insertTopLevelItem(at, item);
    return at;
}

void CListCtrl::removeRow(int index) {
    // takeTopLevelItem hands the item over to the caller, hence the delete. For an index outside
    // the list it gives null, which delete ignores.
    delete takeTopLevelItem(index);
}

void CListCtrl::removeAllRows() {
    clear();
}

void CListCtrl::setItemText(int index, int column, const std::string& text) {
    QTreeWidgetItem* item = row(index);
    if (!item || column < 0 || column >= columnCount())
        return;
    item->setText(column, platform::fromAnsi(text));
    applyAlignment(item, column);
}

std::string CListCtrl::itemText(int index, int column) const {
    const QTreeWidgetItem* item = row(index);
    if (!item || column < 0 || column >= columnCount())
        return {};
    return platform::toAnsi(item->text(column));
}

// The data is kept on the item itself, in column 0, so it travels with the row when sortRows
// reorders the list.
void CListCtrl::setRowData(int index, const QVariant& data) {
    if (QTreeWidgetItem* item = row(index))
        item->setData(0, Qt::UserRole, data);
}

QVariant CListCtrl::rowData(int index) const {
    const QTreeWidgetItem* item = row(index);
    return item ? item->data(0, Qt::UserRole) : QVariant();
}

void CListCtrl::setRowIcon(int index, const QIcon& icon) {
    if (QTreeWidgetItem* item = row(index))
        item->setIcon(0, icon);
}

void CListCtrl::setMultipleSelection(bool multiple) {
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

std::vector<int> CListCtrl::selectedRows() const {
    // From the selection's ranges rather than QItemSelectionModel::selectedRows,
    // which misses a row whose hidden columns were left out of its selection.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r);
    // A row can occur in several ranges when its columns were selected separately. Rows 2, 3, 3
    // become 2, 3, which selectedCount relies on to count each row once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The topmost selected row, or -1 without a selection. The ranges need not come in row order, so
// all of them are looked at.
int CListCtrl::firstSelectedRow() const {
    int lowest = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (lowest < 0 || range.top() < lowest)
            lowest = range.top();
    return lowest;
}

int CListCtrl::selectedCount() const {
    return static_cast<int>(selectedRows().size());
}

void CListCtrl::selectRow(int index, bool selected) {
    if (QTreeWidgetItem* item = row(index)) {
        // Selecting an item from code adds to the selection, so the old row is cleared to keep a
        // single-selection list at one row.
        if (selected && selectionMode() == QAbstractItemView::SingleSelection)
            clearSelection();
        item->setSelected(selected);
    }
}

void CListCtrl::ensureRowVisible(int index) {
    if (QTreeWidgetItem* item = row(index))
        scrollToItem(item, QAbstractItemView::EnsureVisible);
}

void CListCtrl::sortRows(const std::function<bool(int, int)>& less) {
    const int n = topLevelItemCount();
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // less gets row numbers from before the sort and may read those rows, so the order is settled
    // while the list is still untouched. An order of 2, 0, 1 means that old row 2 comes first.
    // Rows that compare equal keep their order.
    std::stable_sort(order.begin(), order.end(), less);

    // Taking the items out of the view drops their selection.
    std::vector<bool> wasSelected(static_cast<std::size_t>(n));
    for (const int r : selectedRows())
        wasSelected[static_cast<std::size_t>(r)] = true;
    QTreeWidgetItem* current = currentItem();

    // takeChildren gives the items up without deleting them, so these pointers and current stay
    // valid. The list keeps the old order, which lets items[r] and wasSelected[r] share the old
    // row number below.
    const QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(n);
    for (const int r : order)
        sorted.append(items[r]);
    addTopLevelItems(sorted);

    // NoUpdate moves only the focus; the selection is put back separately by the loop below.
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (int r = 0; r < n; ++r)
        if (wasSelected[static_cast<std::size_t>(r)])
            items[r]->setSelected(true);
}

} // namespace ui

namespace ui {
namespace {

// An unknown format counts as left.
Qt::Alignment alignmentFor(int format) {
    switch (format) {
    case kListFormatRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    case kListFormatCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The alignment a column's heading was given; none for a column set by nothing.
Qt::Alignment alignmentOf(const QTreeWidgetItem& item, int column) {
    return Qt::Alignment::fromInt(item.textAlignment(column));
}

// Leaves `cell` with exactly the data `data` holds, every other role removed.
void replaceCell(QAbstractItemModel& model, const QModelIndex& cell, const QMap<int, QVariant>& data) {
    // itemData returns a copy, so removing roles from the cell does not disturb the loop.
    const QMap<int, QVariant> old = model.itemData(cell);
    for (auto it = old.begin(); it != old.end(); ++it)
        if (!data.contains(it.key()))
            model.setData(cell, QVariant(), it.key());
    for (auto it = data.begin(); it != data.end(); ++it)
        model.setData(cell, it.value(), it.key());
}

// What a heading must keep when its column moves, copied out before anything is overwritten.
struct Heading {
    QString text;
    Qt::Alignment alignment;
    int width = 0;
    bool hidden = false;
};

} // namespace

// Finds the first row from the top whose cell equals the text exactly, letter case included. *row
// is written only on a match, and row may be null when just the answer matters.
bool CheckIfPresent(const std::string& text, const QTreeWidget& list, int column, int* row) {
    if (column < 0 || column >= list.columnCount())
        return false;
    const QString wanted = platform::fromAnsi(text);
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (list.topLevelItem(i)->text(column) == wanted) {
            if (row)
                *row = i;
            return true;
        }
    }
    return false;
}

int TotalAddColumn(QTreeWidget& list, const std::string& heading, int column, int /*subItem*/, int width,
                   unsigned mask, int format) {
    if (column < 0)
        return -1;
    QTreeWidgetItem* header = list.headerItem();
    const int count = list.columnCount();
    // A column past the end is added as the next one: asking for 7 in a list of 3 columns gives 3.
    // Callers should go on with the returned number.
    if (column >= count) {
        column = count;
        list.setColumnCount(count + 1);
        header->setText(column, QString());
    } else {
        // The tree model neither moves cells nor headings for a column put in
        // the middle, so everything from `column` on moves one place right here.
        std::vector<Heading> moved;
        // All headings are saved first, because the loop that writes them back runs upwards and
        // overwrites column i + 1 before it gets to it.
        for (int i = column; i < count; ++i)
            moved.push_back(
                {header->text(i), alignmentOf(*header, i), list.columnWidth(i), list.isColumnHidden(i)});
        list.setColumnCount(count + 1);
        for (int i = column; i < count; ++i) {
            const Heading& h = moved[static_cast<std::size_t>(i - column)];
            header->setText(i + 1, h.text);
            header->setTextAlignment(i + 1, h.alignment);
            list.setColumnHidden(i + 1, h.hidden);
            // Qt reports width 0 for a hidden column, so there is no width to carry over.
            if (!h.hidden)
                list.setColumnWidth(i + 1, h.width);
        }
        // The place still holds the heading of the column that moved away. Text, alignment and
        // hiding are reset so that parts the mask leaves out do not keep its values.
        header->setText(column, QString());
        header->setTextAlignment(column, Qt::Alignment());
        list.setColumnHidden(column, false);
        QAbstractItemModel& model = *list.model();
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            // Runs from the right so that a cell is copied before it is overwritten. With column 1
            // and count 3, cell 2 goes to 3, then 1 to 2, and cell 1 is emptied afterwards.
            for (int i = count; i > column; --i)
                replaceCell(model, model.index(r, i), model.itemData(model.index(r, i - 1)));
            replaceCell(model, model.index(r, column), {});
        }
    }
    if (mask & kListColumnText)
        header->setText(column, platform::fromAnsi(heading));
    if (mask & kListColumnFormat)
        header->setTextAlignment(column, alignmentFor(format));
    if (mask & kListColumnWidth) {
        // A width of 0 or less hides the column instead of resizing it; a later positive width
        // would need it shown again.
        list.setColumnHidden(column, width <= 0);
        if (width > 0)
            list.setColumnWidth(column, width);
    }
    return column;
}

void TotalAddItem(QTreeWidget& list, int row, int subItem, const std::string& text, int image,
                  const QList<QIcon>& images) {
    if (subItem < 0 || subItem >= list.columnCount())
        return;
    const Qt::Alignment alignment = alignmentOf(*list.headerItem(), subItem);
    // Column 0 creates the row and the other columns only fill an existing one, so a row's column
    // 0 must be added first. Calling twice with subItem 0 inserts two rows.
    if (subItem == 0) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, platform::fromAnsi(text));
        if (alignment != Qt::Alignment())
            item->setTextAlignment(0, alignment);
        // An index outside the list of images, such as -1, leaves the row without an icon.
        if (image >= 0 && image < images.size())
            item->setIcon(0, images.at(image));
        const int rows = list.topLevelItemCount();
        // A negative row or one past the end appends, so the new row's number can differ from the
        // one passed in.
        list.insertTopLevelItem(row < 0 || row > rows ? rows : row, item);
        return;
    }
    QTreeWidgetItem* item = row >= 0 ? list.topLevelItem(row) : nullptr;
    if (!item)
        return;
    item->setText(subItem, platform::fromAnsi(text));
    // A heading without an alignment leaves the cell's own setting alone.
    if (alignment != Qt::Alignment())
        item->setTextAlignment(subItem, alignment);
}

} // namespace ui
