#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QTreeWidget>
#include <QVariant>

class QIcon;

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

} // namespace ui
