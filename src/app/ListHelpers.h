#pragma once

#include <string>

#include <QIcon>
#include <QList>

class QTreeWidget;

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
