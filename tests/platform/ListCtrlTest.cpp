/*
 * Exercises ui::CListCtrl through its own row, column and selection calls, and through mouse
 * events and a header signal sent by hand. The fixture fills five rows whose visible text, hidden
 * text and row data derive from the same letter, so a test can tell whether a row moved as a
 * whole. Text goes in and out as Windows-1252 bytes, while the underlying Qt items hold Unicode.
 */
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/ui/CListCtrl.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Item views take mouse events on their viewport, so both events are sent there, in its
// coordinates. The 10 pixels keep the point within the row's first cell. The release passes
// NoButton as the held buttons because the left one is up by then.
void clickRow(ui::CListCtrl& list, int row, Qt::KeyboardModifiers modifiers) {
    const QRect rect = list.visualItemRect(list.topLevelItem(row));
    const QPointF at(rect.left() + 10, rect.center().y());
    const QPointF global = list.viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(list.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(list.viewport(), &release);
}

std::vector<std::string> column(const ui::CListCtrl& list, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts.push_back(list.itemText(r, col));
    return texts;
}

// Three columns, the last hidden, and rows "a".."e".
class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.addColumn("Code", 80);
        list.addColumn("Qty", 40, ui::CListCtrl::Align::Right);
        list.addColumn("MatInLen", 0);
        list.setColumnHidden(2, true);
        list.setMultipleSelection(true);
        for (const char* t : {"a", "b", "c", "d", "e"}) {
            const int r = list.insertRow(list.rowCount(), {t, "1", std::string("len-") + t});
            list.setRowData(r, QString(t));
        }
    }
    ui::CListCtrl list;
};

} // namespace

TEST_F(ListCtrlTest, ColumnsRowsAndHiddenTexts) {
    EXPECT_EQ(list.headingText(1), "Qty");
    EXPECT_EQ(list.columnWidth(0), 80);
    EXPECT_TRUE(list.isColumnHidden(2));
    EXPECT_EQ(list.itemText(3, 2), "len-d"); // hidden, still there
    EXPECT_EQ(list.rowData(3).toString(), "d");
    EXPECT_EQ(list.topLevelItem(3)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Windows-1252 texts in and out.
    list.setItemText(0, 0, "caf\xE9");
    EXPECT_EQ(list.itemText(0, 0), "caf\xE9");
    EXPECT_EQ(list.topLevelItem(0)->text(0), QString::fromUtf8("café"));

    // Inserting clamps; out of range reads empty and writes nothing.
    EXPECT_EQ(list.insertRow(99, {"z"}), 5);
    // -3 becomes 0, which pushes the existing rows down: the row changed above is now row 1.
    EXPECT_EQ(list.insertRow(-3, {"y"}), 0);
    list.setItemText(42, 0, "x");
    list.setItemText(0, 7, "x");
    EXPECT_EQ(list.itemText(42, 0), "");
    EXPECT_EQ(list.itemText(0, 7), "");
    EXPECT_THAT(column(list, 0), ElementsAre("y", "caf\xE9", "b", "c", "d", "e", "z"));
    list.removeRow(0);
    list.removeRow(99);
    EXPECT_EQ(list.rowCount(), 6);
    list.removeAllRows();
    EXPECT_EQ(list.rowCount(), 0);
    // Clearing the rows leaves the columns in place.
    EXPECT_EQ(list.columnCount(), 3);
}

TEST_F(ListCtrlTest, TheFirstSelectedRowIsTheLowestNotTheFirstClicked) {
    EXPECT_EQ(list.firstSelectedRow(), -1);
    EXPECT_THAT(list.selectedRows(), IsEmpty());
    list.selectRow(3);
    list.selectRow(1);
    list.selectRow(4);
    EXPECT_EQ(list.firstSelectedRow(), 1);
    EXPECT_THAT(list.selectedRows(), ElementsAre(1, 3, 4));
    EXPECT_EQ(list.selectedCount(), 3);
    list.selectRow(1, false);
    EXPECT_EQ(list.firstSelectedRow(), 3);

    // The same with the mouse, which also selects the row's hidden column.
    list.show();
    clickRow(list, 4, Qt::NoModifier);
    clickRow(list, 0, Qt::ControlModifier);
    clickRow(list, 2, Qt::ControlModifier);
    EXPECT_THAT(list.selectedRows(), ElementsAre(0, 2, 4));
    EXPECT_EQ(list.firstSelectedRow(), 0);

    // One at a time unless told otherwise.
    list.setMultipleSelection(false);
    // Row 2 was already among the selected ones (0, 2 and 4), so the other two have to go.
    list.selectRow(2);
    EXPECT_THAT(list.selectedRows(), ElementsAre(2));
}

TEST_F(ListCtrlTest, SortingIsStableAndRowsKeepTheirSelectionAndData) {
    // Quantities become a 2, b 1, c 2, d 1, e 0. Ascending and stable, that gives e, then b before
    // d, then a before c.
    list.setItemText(0, 1, "2");
    list.setItemText(2, 1, "2");
    list.setItemText(4, 1, "0");
    list.selectRow(0);
    list.selectRow(3);
    // The comparator is handed row numbers from before the sort, so it looks them up in a copy;
    // reading the live list would be wrong as soon as rows moved.
    const std::vector<std::string> qty = column(list, 1);
    list.sortRows(
        [&](int a, int b) { return qty[static_cast<std::size_t>(a)] < qty[static_cast<std::size_t>(b)]; });
    EXPECT_THAT(column(list, 0), ElementsAre("e", "b", "d", "a", "c"));
    EXPECT_THAT(column(list, 2), ElementsAre("len-e", "len-b", "len-d", "len-a", "len-c"));
    EXPECT_EQ(list.rowData(0).toString(), "e");
    EXPECT_THAT(list.selectedRows(), ElementsAre(2, 3)); // "d" and "a"
}

TEST_F(ListCtrlTest, HeadingClicksReportTheColumn) {
    std::vector<int> clicked;
    QObject::connect(&list, &ui::CListCtrl::headingClicked, [&](int c) { clicked.push_back(c); });
    // Emitting the header's own signal tests the forwarding without needing a visible header or a
    // real click.
    emit list.header()->sectionClicked(1);
    EXPECT_THAT(clicked, ElementsAre(1));
}
