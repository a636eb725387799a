/*
 * Drives TotalAddColumn, TotalAddItem and CheckIfPresent against a plain QTreeWidget. The fixture
 * builds a fresh three-column list for each test, and the tests then add columns and cells inside,
 * at the edge of and beyond the list and compare what can be read back. Steps within a test build
 * on each other, since later checks rely on the indexes that earlier calls produced.
 */
#include <string>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/ui/CListCtrl.h"

using namespace ui;

namespace {

constexpr unsigned kAll = kListColumnFormat | kListColumnWidth | kListColumnText | kListColumnSubItem;

std::vector<std::string> headings(const QTreeWidget& list) {
    std::vector<std::string> h;
    for (int i = 0; i < list.columnCount(); ++i)
        h.push_back(list.headerItem()->text(i).toStdString());
    return h;
}

std::vector<std::string> row(const QTreeWidget& list, int r) {
    std::vector<std::string> cells;
    for (int i = 0; i < list.columnCount(); ++i)
        cells.push_back(list.topLevelItem(r)->text(i).toStdString());
    return cells;
}

class ListHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A new QTreeWidget already has one column, which would otherwise stand beside the three
        // added here.
        list.setColumnCount(0);
        EXPECT_EQ(TotalAddColumn(list, "Code", 0, 0, 90, kAll, kListFormatLeft), 0);
        EXPECT_EQ(TotalAddColumn(list, "Qty", 1, 1, 45, kAll, kListFormatRight), 1);
        EXPECT_EQ(TotalAddColumn(list, "MatInLen", 2, 2, 0, kAll, kListFormatLeft), 2);
    }
    QTreeWidget list;
};

} // namespace

TEST_F(ListHelpersTest, ColumnsGoWhereAskedAndAWidthOfZeroHidesOne) {
    EXPECT_EQ(headings(list), (std::vector<std::string>{"Code", "Qty", "MatInLen"}));
    EXPECT_EQ(list.columnWidth(0), 90);
    EXPECT_FALSE(list.isColumnHidden(1));
    EXPECT_TRUE(list.isColumnHidden(2));
    EXPECT_EQ(Qt::Alignment::fromInt(list.headerItem()->textAlignment(1)) & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    // Writing to column 0 creates the row; the two calls after it only fill cells of that row.
    TotalAddItem(list, 0, 0, "AL1");
    TotalAddItem(list, 0, 1, "5");
    TotalAddItem(list, 0, 2, "0");
    // Data under a role of its own shows that a cell moves whole: it goes in at column 1 and must
    // turn up at column 2 once Desc pushes Qty along.
    list.topLevelItem(0)->setData(1, Qt::UserRole, 42);
    // A column put in the middle carries its own heading; the later ones keep
    // theirs and their cells.
    EXPECT_EQ(TotalAddColumn(list, "Desc", 1, 1, 100, kAll, kListFormatLeft), 1);
    EXPECT_EQ(headings(list), (std::vector<std::string>{"Code", "Desc", "Qty", "MatInLen"}));
    EXPECT_EQ(row(list, 0), (std::vector<std::string>{"AL1", "", "5", "0"}));
    EXPECT_EQ(list.topLevelItem(0)->data(2, Qt::UserRole).toInt(), 42);
    EXPECT_FALSE(list.topLevelItem(0)->data(1, Qt::UserRole).isValid());
    // Being hidden belongs to the column, not to the index: MatInLen went from 2 to 3.
    EXPECT_TRUE(list.isColumnHidden(3));
    EXPECT_FALSE(list.isColumnHidden(1));
    EXPECT_EQ(list.columnWidth(1), 100);
    EXPECT_EQ(list.columnWidth(2), 45);
    EXPECT_EQ(Qt::Alignment::fromInt(list.headerItem()->textAlignment(2)) & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    // Position 40 in a list of four is clamped to the end, hence index 4, while a negative one is
    // refused and adds nothing, so the next column gets 5.
    EXPECT_EQ(TotalAddColumn(list, "Last", 40, 40, 30, kAll, kListFormatLeft), 4);
    EXPECT_EQ(TotalAddColumn(list, "Bad", -1, -1, 30, kAll, kListFormatLeft), -1);
    // Without the text bit the heading stays empty.
    EXPECT_EQ(TotalAddColumn(list, "Unseen", 5, 5, 30, kListColumnWidth, kListFormatLeft), 5);
    EXPECT_EQ(headings(list).back(), "");
}

TEST_F(ListHelpersTest, RowsAndCellsAndTheFirstRowHoldingAText) {
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QList<QIcon> images{QIcon(QPixmap::fromImage(red))};

    TotalAddItem(list, 0, 0, "B\xE9", 0, images);
    TotalAddItem(list, 0, 0, "A");     // inserted before
    TotalAddItem(list, 99, 0, "C", 5); // beyond the last: appended; no such image
    TotalAddItem(list, 1, 1, "7");
    TotalAddItem(list, 7, 1, "lost"); // no such row
    TotalAddItem(list, 0, 9, "lost"); // no such column
    TotalAddItem(list, 2, 2, "1");
    // Row 2 got its "1" first, yet the search below must report row 0, the topmost match.
    TotalAddItem(list, 0, 2, "1");

    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(row(list, 0), (std::vector<std::string>{"A", "", "1"}));
    EXPECT_EQ(list.topLevelItem(1)->text(0), QString::fromUtf8("B\u00E9"));
    EXPECT_EQ(row(list, 1)[1], "7");
    EXPECT_EQ(row(list, 2), (std::vector<std::string>{"C", "", "1"}));
    EXPECT_FALSE(list.topLevelItem(1)->icon(0).isNull());
    EXPECT_TRUE(list.topLevelItem(2)->icon(0).isNull());

    int found = -1;
    EXPECT_TRUE(CheckIfPresent("1", list, 2, &found));
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(CheckIfPresent("B\xE9", list, 0, &found));
    EXPECT_EQ(found, 1);
    // A marker value: the three failed searches must leave it alone. They miss by case, by giving
    // only part of the text and by naming a column that is not there.
    found = -5;
    EXPECT_FALSE(CheckIfPresent("b\xE9", list, 0, &found));
    EXPECT_FALSE(CheckIfPresent("B", list, 0, &found));
    EXPECT_FALSE(CheckIfPresent("1", list, 7, &found));
    EXPECT_EQ(found, -5);
    EXPECT_TRUE(CheckIfPresent("7", list, 1));
}
