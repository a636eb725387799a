#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <QVariant>

namespace ui {

// A report-style list: columns with headings and pixel widths, rows of texts
// with one data value each, whole rows selected. Texts are Windows-1252
// bytes; the conversion to the widget's text happens here.
//
// Rows are numbered from 0 in display order. A row or column outside the list
// is ignored by the setters and reads as empty. Hidden columns (setColumnHidden,
// inherited) keep their texts, so a list can carry values it does not show.
//
// Selection: one row at a time unless setMultipleSelection(true). Where several
// rows are selected, "the first selected row" is the lowest one, whatever
// order they were clicked in, and selectedRows() lists them top to bottom.
// Use these rather than QTreeWidget::selectedItems(), which follows the clicks.
//
// Forms place it as a QTreeWidget promoted to ui::CListCtrl.
class CListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };

    explicit CListCtrl(QWidget* parent = nullptr);

    // Appends a column; returns its index.
    int addColumn(const std::string& heading, int width, Align align = Align::Left);
    std::string headingText(int column) const;

    int rowCount() const { return topLevelItemCount(); }
    // Inserts before `row` (clamped to 0 .. rowCount()) with the texts of the
    // first columns; returns the row it became.
    int insertRow(int row, const std::vector<std::string>& texts = {});
    void removeRow(int row);
    void removeAllRows();

    void setItemText(int row, int column, const std::string& text);
    std::string itemText(int row, int column) const;

    // One value per row, kept when the rows are sorted.
    void setRowData(int row, const QVariant& data);
    QVariant rowData(int row) const;

    // Shown in the first column; the size is setIconSize's (32 x 32 for the
    // picture lists).
    void setRowIcon(int row, const QIcon& icon);

    void setMultipleSelection(bool multiple);
    // Top to bottom.
    std::vector<int> selectedRows() const;
    // The lowest selected row, or -1.
    int firstSelectedRow() const;
    int selectedCount() const;
    void selectRow(int row, bool selected = true);

    void ensureRowVisible(int row);

    // Reorders the rows by a strict weak order over the row numbers they had
    // before the call; rows that compare equal keep their order. Selection and
    // row data go with their rows.
    void sortRows(const std::function<bool(int, int)>& less);

signals:
    // A click on a column heading.
    void headingClicked(int column);

private:
    QTreeWidgetItem* row(int index) const;
    void applyAlignment(QTreeWidgetItem* item, int column) const;
};

// The list calls of the earlier program, over any report-style list.
// Report-style list controls are QTreeWidgets whose top-level items are the
// rows. A list filled through these helpers starts without columns
// (setColumnCount(0)); its texts are Windows-1252 bytes as everywhere else.

// Which parts of a column TotalAddColumn sets.
enum ListColumnMask : unsigned {
    kListColumnFormat = 0x1,
    kListColumnWidth = 0x2,
    kListColumnText = 0x4,
    kListColumnSubItem = 0x8,
};

// Alignment of a column's heading and cells.
enum ListColumnFormat : int {
    kListFormatLeft = 0,
    kListFormatRight = 1,
    kListFormatCenter = 2,
};

// True when a row's text in `column` equals `text` exactly; `row`, when
// given, receives the first such row (and is left alone otherwise).
bool CheckIfPresent(const std::string& text, const QTreeWidget& list, int column, int* row = nullptr);

// Inserts a column before `column` (at the end when beyond the last) and
// returns its index, -1 when `column` is negative. The cells of later columns
// move with their columns. `subItem` is taken for the call's shape: a column
// always shows the cells of its own position. A width of 0 hides the column.
int TotalAddColumn(QTreeWidget& list, const std::string& heading, int column, int subItem, int width,
                   unsigned mask, int format);

// Sub-item 0 inserts a row at `row` (at the end when beyond the last) with the
// text in the first column and, when `image` names one of `images`, that icon.
// Another sub-item sets that cell of an existing row; a missing row or column
// is left alone.
void TotalAddItem(QTreeWidget& list, int row, int subItem, const std::string& text, int image = -1,
                  const QList<QIcon>& images = {});

} // namespace ui
