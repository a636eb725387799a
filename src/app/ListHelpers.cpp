/*
 * Fills tree widgets used as flat tables: one helper inserts columns, one inserts rows or sets
 * cells, and one searches a column. The heading item is the state they share: TotalAddColumn
 * stores a column's alignment there and TotalAddItem reads it back for the cell it writes. A
 * column must therefore be added before its cells, and cells written earlier do not follow a later
 * change of the heading's alignment.
 */
#include "app/ListHelpers.h"

#include <vector>

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "platform/text/Ansi.h"

namespace {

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
    // A copy of the cell's roles, so that clearing them in the model does not disturb the walk.
    // With empty `data` the old roles are cleared and nothing is set, which is how an inserted
    // column gets blank cells.
    const QMap<int, QVariant> old = model.itemData(cell);
    for (auto it = old.begin(); it != old.end(); ++it)
        if (!data.contains(it.key()))
            model.setData(cell, QVariant(), it.key());
    for (auto it = data.begin(); it != data.end(); ++it)
        model.setData(cell, it.value(), it.key());
}

struct Heading {
    QString text;
    Qt::Alignment alignment;
    int width = 0;
    bool hidden = false;
};

} // namespace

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
    // At or past the end the column is appended: with 3 columns, a request for 7 gives index 3.
    if (column >= count) {
        column = count;
        list.setColumnCount(count + 1);
        // Qt gives a new column its number as heading; blanking it matters when the mask leaves
        // out kListColumnText.
        header->setText(column, QString());
    } else {
        // The tree model neither moves cells nor headings for a column put in
        // the middle, so everything from `column` on moves one place right here.
        std::vector<Heading> moved;
        for (int i = column; i < count; ++i)
            moved.push_back(
                {header->text(i), alignmentOf(*header, i), list.columnWidth(i), list.isColumnHidden(i)});
        list.setColumnCount(count + 1);
        for (int i = column; i < count; ++i) {
            const Heading& h = moved[static_cast<std::size_t>(i - column)];
            header->setText(i + 1, h.text);
            header->setTextAlignment(i + 1, h.alignment);
            list.setColumnHidden(i + 1, h.hidden);
            // Qt reports width 0 for a hidden column, so there is no real width to carry over.
            if (!h.hidden)
                list.setColumnWidth(i + 1, h.width);
        }
        header->setText(column, QString());
        header->setTextAlignment(column, Qt::Alignment());
        list.setColumnHidden(column, false);
        QAbstractItemModel& model = *list.model();
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            // Right to left, so that a cell is read before it is overwritten. With 3 columns and
            // an insertion at 1, cell 2 goes to 3, then 1 to 2, and cell 1 is cleared last.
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
    if (subItem == 0) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, platform::fromAnsi(text));
        if (alignment != Qt::Alignment())
            item->setTextAlignment(0, alignment);
        if (image >= 0 && image < images.size())
            item->setIcon(0, images.at(image));
        const int rows = list.topLevelItemCount();
        // The tree takes ownership of the item. A negative row appends too: with 4 rows, both -1
        // and 9 give index 4.
        list.insertTopLevelItem(row < 0 || row > rows ? rows : row, item);
        return;
    }
    // Only a new row takes an icon; `image` is ignored from here on.
    QTreeWidgetItem* item = row >= 0 ? list.topLevelItem(row) : nullptr;
    if (!item)
        return;
    item->setText(subItem, platform::fromAnsi(text));
    if (alignment != Qt::Alignment())
        item->setTextAlignment(subItem, alignment);
}
