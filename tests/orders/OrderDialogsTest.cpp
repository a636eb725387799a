/*
 * Drives the order list and the new order dialog through the commands that open them, then
 * compares the controls, the returned next step and the order document with what is expected. A
 * test fills the shared DocumentSet, queues prompter answers and a dialog script, and calls the
 * command last, because the script runs while the command is still inside its dialog. Checks on
 * widgets therefore sit in the script, and checks on stored orders mostly follow the call. The
 * fixture's TearDown() fails a test that leaves an answer or a script unused, so a dialog or
 * message that fails to appear is noticed as well.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "orders/CLoadOrderDlg.h"
#include "orders/CNewOrderDlg.h"
#include "orders/OrderCommands.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;
using orders::NextStep;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Fills the Lookups reference a Kernel is built with. Every weight is 0.0 and every coloured
// material is a default one, so no result in these tests can depend on material data.
class NoLookups : public kernel::Lookups {
public:
    double GetMaterialWeight(const std::string&) const override { return 0.0; }
    kernel::ColouredMaterial GetColouredMaterial(const std::string&, const std::string&) const override {
        return {};
    }
};

// sendEvent() delivers at once and does not take ownership, so the events can live on the stack
// and the key's effect is complete when this returns. Posting them instead would need heap events
// and a running event loop.
void pressKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A mouse click on a column heading, as the user makes it.
void clickHeading(ui::CListCtrl& list, int column) {
    // Takes the middle of the heading, away from the edges where a press would start resizing the
    // column. With an unscrolled list whose first column is 45 wide and second 150, column 1 is
    // hit at x = 45 + 75 = 120.
    QHeaderView* header = list.header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    const QPointF global = header->viewport()->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The header is a scroll area, so the mouse events go to its viewport, the widget whose
    // coordinates the point is given in.
    QApplication::sendEvent(header->viewport(), &press);
    // A release names the left button as the one that changed but no button as still held. The
    // header reports a click on the release, so a press alone would not sort anything.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &release);
}

// Reads one column from top to bottom as displayed, so a comparison with the result checks which
// rows are listed and also their order.
std::vector<std::string> column(const ui::CListCtrl& list, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts.push_back(list.itemText(r, col));
    return texts;
}

// The cast is to a reference, so a dialog of another type throws std::bad_cast instead of being
// read through a wrong type. newOrder() below works the same way.
CLoadOrderDlg& orderList(ui::CDialog& d) {
    return dynamic_cast<CLoadOrderDlg&>(d);
}
CNewOrderDlg& newOrder(ui::CDialog& d) {
    return dynamic_cast<CNewOrderDlg&>(d);
}

// An order file and a company file in memory, an order folder on disk, the
// scripted prompter and the dialog driver.
class OrdersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs against
        // a folder that was not created.
        ASSERT_TRUE(tmp.isValid());
        // The closing slash is part of the path: orderFile() joins folder and name by plain
        // concatenation.
        docs.m_strOrderPath = tmp.path().toStdString() + "/Order/";
        fs::create_directories(docs.m_strOrderPath);
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        docs.m_pCompanyDoc = std::make_unique<CCompanyDoc>(docs.m_versions);
    }
    // An answer or script left over means that an expected message or dialog never came up.
    // Without these two checks such a test would still pass.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    COrderDoc& orderDoc() { return *docs.m_pOrderDoc; }

    // The map takes over the order and the reference returned lets the caller fill in further
    // fields. The status is left as the constructor sets it, and the update status test relies on
    // that being "Quotation".
    COrderObject& addOrder(const std::string& key, const std::string& customer = "",
                           const std::string& reference = "") {
        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = customer;
        order->m_strReference = reference;
        return orderDoc().m_oOrderMap.SetAt(key, std::move(order));
    }
    // Picture names are given without an extension; the files on disk carry ".bmp". The quantity
    // counts towards the order's Items# column.
    static CT9Object& addDesign(COrderObject& order, const std::string& key, const std::string& picture,
                                const std::string& outline, std::int32_t quantity = 1) {
        auto design = std::make_unique<CT9Object>();
        design->m_strPicture = picture;
        design->m_strOutlinePicture = outline;
        design->m_nQuantity = quantity;
        return order.m_oWindowMap.SetAt(key, std::move(design));
    }
    void addCustomer(const std::string& key, const std::string& name, const std::string& address,
                     const std::string& telephone) {
        auto customer = std::make_unique<CCustomerObject>();
        customer->m_strName = name;
        customer->m_strAddress = address;
        customer->m_strTelephone = telephone;
        docs.m_pCompanyDoc->m_oCustomerMap.SetAt(key, std::move(customer));
    }
    std::string orderFile(const std::string& name) const { return docs.m_strOrderPath + name; }
    // The temporary stream is closed at the end of the statement, so the file is on disk when this
    // returns. Its content is a mere placeholder; the tests ask only whether the file exists.
    void touch(const std::string& name) const { std::ofstream(orderFile(name)) << "BM"; }

    // Members are destroyed in reverse order, so the folder on disk goes last, after everything
    // that might still use it. For the same reason lookups stands before the kernel built on it,
    // and prompter before the object that installs it.
    QTemporaryDir tmp;
    DocumentSet docs;
    NoLookups lookups;
    kernel::Kernel kernel{lookups};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

// ---- the order list -----------------------------------------------------

TEST_F(OrdersTest, ListsEveryOrderInKeyOrderWithItsColumns) {
    // Keys 1, 2 and 5, stored out of order as a file may hold them.
    COrderObject& five = addOrder("5", "Walsh", "Shop front");
    five.m_strDate = "05-Mar-2024";
    five.m_strStatus = "Order";
    // The colour column shows m_strColour only together with this flag. Order 1 below has a colour
    // without the flag and must show an empty cell.
    five.m_nColourOverride = 1;
    five.m_strColour = "RAL";
    five.m_strCustomerNote = "Deliver Monday";
    five.m_strReportNote = "Thanks";
    // Items# adds up quantities and does not count designs: 3 + 2 gives the "5" expected below,
    // where two designs would have given "2".
    addDesign(five, "1", "BMP5-1", "BMPRA5-1", 3);
    addDesign(five, "2", "BMP5-2", "BMPRA5-2", 2);
    addOrder("1", "Byrne").m_strColour = "White"; // no override: no colour shown
    addOrder("2", "Kelly");

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        ui::CListCtrl& list = *dlg.m_pList;
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Load Order Dialog.");
        struct Heading {
            std::string text;
            int width;
        };
        const Heading expected[] = {{"Order#", 45},      {"Customer Name", 150}, {"Order Ref", 130},
                                    {"Order Date", 100}, {"Order Status", 125},  {"Ov. Colour", 75},
                                    {"Items#", 45},      {"Customer note", 265}, {"Report note", 265}};
        // An ASSERT inside the script leaves just the script, not the test. It stands before the
        // loops because they index nine columns.
        ASSERT_EQ(list.columnCount(), 9);
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(list.headingText(c), expected[c].text);
            EXPECT_EQ(list.columnWidth(c), expected[c].width) << expected[c].text;
        }
        EXPECT_THAT(column(list, 0), ElementsAre("1", "2", "5"));
        std::vector<std::string> last;
        for (int c = 0; c < 9; ++c)
            last.push_back(list.itemText(2, c));
        EXPECT_THAT(last, ElementsAre("5", "Walsh", "Shop front", "05-Mar-2024", "Order", "RAL", "5",
                                      "Deliver Monday", "Thanks"));
        EXPECT_EQ(list.itemText(0, CLoadOrderDlg::kColourColumn), "");
        EXPECT_EQ(list.itemText(0, CLoadOrderDlg::kItemsColumn), "0");
        EXPECT_TRUE(dlg.m_pMergeButton->isVisible());
        EXPECT_TRUE(dlg.m_pUpdateStatusButton->isVisible());
        EXPECT_TRUE(dlg.m_pFilterButton->isVisible());

        // OK without a choice does nothing; with two chosen the lower row
        // counts, whichever was chosen first.
        dlg.m_pOkButton->click();
        EXPECT_TRUE(dlg.isVisible());
        // Rows count from 0 in key order 1, 2, 5, so rows 2 and 1 are orders 5 and 2. Row 1 is the
        // lower of them, which makes order 2 the current one after the call.
        list.selectRow(2);
        list.selectRow(1);
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(orders::LoadWorkOrder(docs, kernel), NextStep::OpenItemList);
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "2");
    EXPECT_EQ(orderDoc().m_nMergeCount, 0);
}

TEST_F(OrdersTest, AnEmptyOrderFileClosesTheListAtOnce) {
    for (const bool deleting : {false, true}) {
        SCOPED_TRACE(deleting);
        // Queued anew for each of the two commands, since one expected message answers one prompt.
        prompter.expectMessage("No Orders Present.!!");
        // No script: the list must never show.
        const NextStep next =
            deleting ? orders::DeleteWorkOrder(docs, kernel) : orders::LoadWorkOrder(docs, kernel);
        EXPECT_EQ(next, NextStep::Nothing);
    }
}

TEST_F(OrdersTest, FilterIgnoresCaseAndLooksAtCustomerAndReference) {
    addOrder("1", "smith joinery", "kitchen");
    addOrder("2", "Kelly", "smithfield flats");
    addOrder("3", "Byrne", "back door");
    addOrder("4", "Sm\xE9th", "caf\xE9"); // 1252 letters fold too

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        ui::CListCtrl& list = *dlg.m_pList;
        struct Case {
            const char* filter;
            std::vector<std::string> keys;
        };
        // Every filter starts from all the orders, not from the rows left by the one before: after
        // "SMITH" has left 1 and 2, "SM\xC9TH" still finds 4, and the empty text after "NOBODY"
        // brings back all four. "SMITH" finds order 1 by its customer and order 2 by its
        // reference. In code page 1252, 0xC9 is the capital of 0xE9.
        const Case cases[] = {
            {"SMITH", {"1", "2"}}, {"KITCHEN", {"1"}}, {"SM\xC9TH", {"4"}},
            {"CAF\xC9", {"4"}},    {"NOBODY", {}},     {"", {"1", "2", "3", "4"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.filter);
            // The case texts are 1252 bytes and need converting. Passed to setText() directly they
            // would be read as UTF-8, in which a lone 0xC9 is not a valid character.
            dlg.m_pFilterEdit->setText(platform::fromAnsi(c.filter));
            dlg.m_pFilterButton->click();
            EXPECT_THAT(column(list, 0), ElementsAreArray(c.keys));
        }

        // Enter in the filter text filters and leaves the dialog open.
        dlg.m_pFilterEdit->setText("BYRNE");
        dlg.m_pFilterEdit->setFocus();
        // Return in a line edit normally also presses a dialog's default button, so the dialog has
        // to handle the key itself. The check that it is still visible comes before the list is
        // read again.
        pressKey(dlg.m_pFilterEdit, Qt::Key_Return);
        ASSERT_TRUE(dlg.isVisible());
        EXPECT_THAT(column(list, 0), ElementsAre("3"));

        // The Order# heading lists everything again.
        clickHeading(list, CLoadOrderDlg::kOrderNoColumn);
        EXPECT_THAT(column(list, 0), ElementsAre("1", "2", "3", "4"));
        d.reject();
    });
    EXPECT_EQ(orders::LoadWorkOrder(docs, kernel), NextStep::Nothing);
}

TEST_F(OrdersTest, HeadingClicksReverseTheDirectionAndOrderRefSortsBySignedBytes) {
    // In signed bytes 0xE9 is below every plain letter, and below the end of
    // a text: "ab\xE9" comes before "ab".
    const char* refs[] = {"b", "ab", "\xE9t\xE9", "A", "ab\xE9", "a"};
    // Order i + 1 holds refs[i], so a row can be traced back to its order: the reference that
    // sorts first, refs[2], belongs to order 3.
    for (int i = 0; i < 6; ++i)
        addOrder(std::to_string(i + 1), "Customer", refs[i]);
    // As a signed byte 0xE9 is -23, the end of a text is 0, "A" is 65 and "a" is 97. "\xE9t\xE9"
    // therefore comes first on its first byte, and "ab\xE9" comes before "ab" because -23 is below
    // 0 at the third byte.
    const std::vector<std::string> ascending = {"\xE9t\xE9", "A", "a", "ab\xE9", "ab", "b"};
    // No two references are equal, so the descending order is exactly the reverse and no tie can
    // make the expected rows ambiguous.
    const std::vector<std::string> descending(ascending.rbegin(), ascending.rend());
    const std::vector<std::string> keyOrder(std::begin(refs), std::end(refs));

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        ui::CListCtrl& list = *dlg.m_pList;
        EXPECT_TRUE(dlg.sortAscending());
        struct Step {
            int heading;
            bool ascendingAfter;
            std::vector<std::string> refs;
        };
        // Each click flips the flag, whichever heading it hits. From true it runs false, true,
        // false, true, false, true. The customer click in the third step leaves the rows ascending
        // while the flag says descending, so the next reference click turns the flag back to true
        // and sorts ascending again.
        const Step steps[] = {
            {CLoadOrderDlg::kReferenceColumn, false, descending}, // the first click sorts descending
            {CLoadOrderDlg::kReferenceColumn, true, ascending},
            {CLoadOrderDlg::kCustomerColumn, false, ascending}, // turns the direction only
            {CLoadOrderDlg::kReferenceColumn, true, ascending},
            {CLoadOrderDlg::kOrderNoColumn, false, keyOrder}, // lists in key order again
            {CLoadOrderDlg::kReferenceColumn, true, ascending},
        };
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE(i);
            clickHeading(list, steps[i].heading);
            EXPECT_EQ(dlg.sortAscending(), steps[i].ascendingAfter);
            EXPECT_EQ(column(list, CLoadOrderDlg::kReferenceColumn), steps[i].refs);
        }
        // The rows keep their order numbers.
        EXPECT_EQ(list.itemText(0, CLoadOrderDlg::kOrderNoColumn), "3");
        d.reject();
    });
    orders::LoadWorkOrder(docs, kernel);
}

TEST_F(OrdersTest, UpdateStatusMarksTheLowestChosenOrderAndKeepsTheFilter) {
    addOrder("1", "Walsh", "hall");
    addOrder("2", "Kelly", "porch");
    addOrder("3", "Walsh", "garage");

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        ui::CListCtrl& list = *dlg.m_pList;
        dlg.m_pUpdateStatusButton->click(); // nothing chosen: nothing happens
        EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "");

        dlg.m_pFilterEdit->setText("walsh");
        dlg.m_pFilterButton->click();
        // Row numbers refer to the filtered list, in which row 0 is order 1 and row 1 is order 3.
        // Taking them as positions in the whole file would mark order 2 for row 1.
        list.selectRow(1);
        list.selectRow(0);
        dlg.m_pUpdateStatusButton->click();
        EXPECT_TRUE(dlg.isVisible());
        // The rows are compared again after the update because the new status has to show without
        // Kelly's order coming back. Order 3 was chosen too but keeps "Quotation": one click
        // changes one order.
        EXPECT_THAT(column(list, 0), ElementsAre("1", "3"));
        EXPECT_THAT(column(list, CLoadOrderDlg::kStatusColumn), ElementsAre("Order", "Quotation"));
        d.reject();
    });
    EXPECT_EQ(orders::LoadWorkOrder(docs, kernel), NextStep::Nothing);
    // Updating a status also makes that order the current one, and this stays so although the
    // dialog was then cancelled and the command returned Nothing.
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "1");
    EXPECT_EQ(orderDoc().m_oOrderMap.Lookup("1")->m_strStatus, "Order");
    EXPECT_EQ(orderDoc().m_oOrderMap.Lookup("2")->m_strStatus, "Quotation");
    EXPECT_EQ(orderDoc().m_oOrderMap.Lookup("3")->m_strStatus, "Quotation");
}

TEST_F(OrdersTest, MergeFillsTheMergeListInListOrder) {
    for (int k = 1; k <= 4; ++k)
        addOrder(std::to_string(k));
    // State left by an earlier merge of three orders. The new merge has two, so entry 2 has to be
    // emptied as well as the count lowered.
    orderDoc().m_strCurrentOrderNo = "1";
    orderDoc().m_strMergeList[2] = "stale";
    orderDoc().m_nMergeCount = 3;

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        dlg.m_pMergeButton->click(); // nothing chosen: nothing happens
        EXPECT_TRUE(dlg.isVisible());
        // Rows 3 and 1 are orders 4 and 2. The merge list is filled from the top of the list down,
        // giving "2" and then "4" whatever the order of choosing.
        dlg.m_pList->selectRow(3);
        dlg.m_pList->selectRow(1);
        dlg.m_pMergeButton->click();
    });
    EXPECT_EQ(orders::LoadWorkOrder(docs, kernel), NextStep::RunMergeQuotation);
    EXPECT_EQ(orderDoc().m_nMergeCount, 2);
    EXPECT_EQ(orderDoc().m_strMergeList[0], "2");
    EXPECT_EQ(orderDoc().m_strMergeList[1], "4");
    EXPECT_EQ(orderDoc().m_strMergeList[2], "");
    // Merging leaves the current order as it was, unlike OK, which sets it to the chosen order.
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "1");
}

TEST_F(OrdersTest, MergeTakesAtMostAHundredOrders) {
    for (int k = 1; k <= 101; ++k)
        addOrder(std::to_string(k));
    // An earlier merge list. The refused attempt must leave both the entry and the count alone, so
    // the limit has to be checked before anything is written.
    orderDoc().m_strMergeList[0] = "7";
    orderDoc().m_nMergeCount = 1;

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        dlg.m_pList->selectAll();
        ASSERT_EQ(dlg.m_pList->selectedCount(), 101);
        dlg.m_pMergeButton->click();
        // Nothing merged, the dialog stays for a smaller choice.
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(orderDoc().m_nMergeCount, 1);
        EXPECT_EQ(orderDoc().m_strMergeList[0], "7");

        // Takes order 1 out of the choice, which leaves exactly the permitted 100, orders 2 to
        // 101. They fill entries 0 to 99.
        dlg.m_pList->selectRow(0, false);
        dlg.m_pMergeButton->click();
    });
    // Queued after the script but still before the command, so it is ready when the first merge
    // click asks for it. The second click, with 100 orders, shows no message.
    prompter.expectMessage("At most 100 orders can be merged.!!!");
    EXPECT_EQ(orders::LoadWorkOrder(docs, kernel), NextStep::RunMergeQuotation);
    EXPECT_EQ(orderDoc().m_nMergeCount, 100);
    EXPECT_EQ(orderDoc().m_strMergeList[0], "2");
    EXPECT_EQ(orderDoc().m_strMergeList[99], "101");
}

TEST_F(OrdersTest, ListsMoreThanFiveThousandOrders) {
    constexpr int kOrders = 5123;
    // Order k gets the reference 5123 - k, so order 1 has "Ref 5122" and order 5123 has "Ref 0".
    // References therefore run against the order numbers.
    for (int k = 1; k <= kOrders; ++k)
        addOrder(std::to_string(k), "Customer", "Ref " + std::to_string(kOrders - k));

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        ui::CListCtrl& list = *dlg.m_pList;
        ASSERT_EQ(list.rowCount(), kOrders);
        // Keys are listed by number. Sorted as text the last row would be "999" and not "5123".
        EXPECT_EQ(list.itemText(kOrders - 1, 0), std::to_string(kOrders));
        clickHeading(list, CLoadOrderDlg::kReferenceColumn);
        ASSERT_EQ(list.rowCount(), kOrders);
        // Descending by text: "Ref 999" first.
        EXPECT_EQ(list.itemText(0, CLoadOrderDlg::kReferenceColumn), "Ref 999");
        list.selectRow(kOrders - 1);
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(orders::LoadWorkOrder(docs, kernel), NextStep::OpenItemList);
    // The last row after the descending sort: "Ref 0", order 5123.
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, std::to_string(kOrders));
}

// ---- delete mode --------------------------------------------------------

TEST_F(OrdersTest, DeletingTheCurrentOrderRemovesItsPicturesAndLeavesNoCurrentOrder) {
    COrderObject& two = addOrder("2", "Kelly");
    addDesign(two, "1", "BMP2-1", "BMPRA2-1");
    addDesign(two, "2", "BMP2-2", "BMPRA2-2");
    COrderObject& three = addOrder("3", "Walsh");
    addDesign(three, "1", "BMP3-1", "BMPRA3-1");
    addOrder("4", "Byrne");
    // "bmp2-2.BMP" differs in case from the design's picture name BMP2-2 and must be removed all
    // the same. The two files of order 3 are there to show that other orders' pictures stay.
    for (const char* f :
         {"BMP2-1.bmp", "BMPRA2-1.bmp", "bmp2-2.BMP", "BMPRA2-2.bmp", "BMP3-1.bmp", "BMPRA3-1.bmp"})
        touch(f);
    orderDoc().m_strCurrentOrderNo = "2";

    driver.expect("CLoadOrderDlg", [&](ui::CDialog& d) {
        CLoadOrderDlg& dlg = orderList(d);
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Delete Order Dialog");
        EXPECT_FALSE(dlg.m_pMergeButton->isVisible());
        EXPECT_FALSE(dlg.m_pUpdateStatusButton->isVisible());
        EXPECT_TRUE(dlg.m_pFilterButton->isVisible());
        EXPECT_TRUE(dlg.m_pOkButton->isVisible());

        // Rows 0 and 2 are orders 2 and 4. Order 3 between them is not chosen, so deleting a whole
        // range of rows would be caught.
        dlg.m_pList->selectRow(0);
        dlg.m_pList->selectRow(2);
        // No deletes nothing and leaves the choice open.
        dlg.m_pOkButton->click();
        ASSERT_TRUE(dlg.isVisible());
        EXPECT_EQ(orderDoc().m_oOrderMap.size(), 3u);
        dlg.m_pOkButton->click();
    });
    // Answers are used in the order queued: the first OK click gets No, the second Yes. There is
    // one question for each click, so a single Yes deletes both chosen orders.
    prompter.expectYesNo("Are you sure you want to delete the order ??", false);
    prompter.expectYesNo("Are you sure you want to delete the order ??", true);
    EXPECT_EQ(orders::DeleteWorkOrder(docs, kernel), NextStep::Nothing);

    EXPECT_FALSE(orderDoc().m_oOrderMap.contains("2"));
    EXPECT_FALSE(orderDoc().m_oOrderMap.contains("4"));
    EXPECT_TRUE(orderDoc().m_oOrderMap.contains("3"));
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "");
    for (const char* f : {"BMP2-1.bmp", "BMPRA2-1.bmp", "bmp2-2.BMP", "BMPRA2-2.bmp"})
        EXPECT_FALSE(fs::exists(orderFile(f))) << f;
    for (const char* f : {"BMP3-1.bmp", "BMPRA3-1.bmp"})
        EXPECT_TRUE(fs::exists(orderFile(f))) << f;

    // With no current order the item list must first have one loaded.
    prompter.expectMessage("Load the Order First.!!!");
    // After the message the command opens the order list. Leaving it without a choice still gives
    // no current order, hence NextStep::Nothing.
    driver.expect("CLoadOrderDlg", [](ui::CDialog& d) { d.reject(); });
    EXPECT_EQ(orders::ViewWorkOrder(docs, kernel), NextStep::Nothing);
}

TEST_F(OrdersTest, DeletingAnotherOrderKeepsTheCurrentOne) {
    addOrder("1");
    addOrder("2");
    orderDoc().m_strCurrentOrderNo = "1";
    // A picture name that would climb out of the order folder stays inside it.
    addDesign(*orderDoc().m_oOrderMap.Lookup("2"), "1", "../Outside", "");
    // Lies beside the order folder, exactly where "../Outside" plus ".bmp" would lead from inside
    // it.
    std::ofstream(tmp.path().toStdString() + "/Outside.bmp") << "BM";

    // The first call removes the order and returns true. The second finds no such key and returns
    // false, so deleting twice does no harm.
    EXPECT_TRUE(orders::DeleteOrder(docs, "2"));
    EXPECT_FALSE(orders::DeleteOrder(docs, "2"));
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "1");
    EXPECT_TRUE(fs::exists(tmp.path().toStdString() + "/Outside.bmp"));
}

// ---- new order ----------------------------------------------------------

TEST_F(OrdersTest, NewOrderTakesTheNextNumberAndNeverTheChosenStatus) {
    // Customers 1 and 2 share a name on purpose, with different details, to show which of them a
    // choice by name brings in.
    addCustomer("1", "Acme Glass", "1 Mill Lane\r\nCork", "021 123");
    addCustomer("2", "Acme Glass", "Second address", "999");
    addCustomer("3", "Byrne", "Main St", "01 555");
    orderDoc().m_nLastOrderNo = 41;
    orderDoc().m_strCurrentOrderNo = "7";

    // Declared outside the script because the stored date is compared with it after the dialog has
    // closed. It is read while the dialog is open, close to the moment the dialog took its own
    // date.
    std::string today;
    driver.expect("CNewOrderDlg", [&](ui::CDialog& d) {
        CNewOrderDlg& dlg = newOrder(d);
        today = platform::formatNow("%d-%b-%Y");
        EXPECT_EQ(dlg.windowTitle().toStdString(), "New Order Dialog");
        EXPECT_EQ(dlg.m_pOrderNoEdit->text().toStdString(), "42");
        EXPECT_TRUE(dlg.m_pOrderNoEdit->isReadOnly());
        EXPECT_EQ(dlg.m_pDateEdit->text().toStdString(), today);
        EXPECT_TRUE(dlg.m_pDateEdit->isReadOnly());
        QComboBox& names = *dlg.m_pCustomerNameCombo;
        ASSERT_EQ(names.count(), 3);
        EXPECT_EQ(names.itemText(2).toStdString(), "Byrne");
        QStringList statuses;
        for (int i = 0; i < dlg.m_pStatusCombo->count(); ++i)
            statuses << dlg.m_pStatusCombo->itemText(i);
        EXPECT_EQ(statuses, QStringList({"Quotation", "Order", "Quotation - Switch", "Order - Switch"}));

        // A name chosen from the list brings the first such customer's details.
        names.setCurrentIndex(1);
        // setCurrentIndex() from code does not send activated(), which Qt keeps for a choice made
        // by the user, so it is sent by hand. Index 1 is the second "Acme Glass", yet the details
        // are those of customer 1, since the look-up goes by name.
        emit names.activated(1);
        EXPECT_EQ(dlg.m_pAddressEdit->toPlainText().toStdString(), "1 Mill Lane\nCork");
        EXPECT_EQ(dlg.m_pTelephoneEdit->text().toStdString(), "021 123");

        dlg.m_pReferenceEdit->setText("Kitchen");
        dlg.m_pCustomerNoteEdit->setPlainText("Call first");
        dlg.m_pSupplierNoteEdit->setPlainText("Line 1\nLine 2");
        dlg.m_pStatusCombo->setCurrentIndex(1); // "Order"
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(orders::AddNewWorkOrder(docs), NextStep::OpenItemList);

    const COrderObject* order = orderDoc().m_oOrderMap.Lookup("42");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_strStatus, "Quotation");
    EXPECT_EQ(order->m_strCustomer, "Acme Glass");
    // A plain text edit hands its lines back with "\n", as the check in the script shows. The
    // dialog turns them into "\r\n" for the stored order, so an address passes through unchanged.
    EXPECT_EQ(order->m_strAddress, "1 Mill Lane\r\nCork");
    EXPECT_EQ(order->m_strTelephone, "021 123");
    EXPECT_EQ(order->m_strReference, "Kitchen");
    EXPECT_EQ(order->m_strCustomerNote, "Call first");
    EXPECT_EQ(order->m_strSupplierNote, "Line 1\r\nLine 2");
    EXPECT_EQ(order->m_strDate, today);
    EXPECT_EQ(order->m_nWindowCounter, 0);
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "42");
    EXPECT_EQ(orderDoc().m_nLastOrderNo, 42);
    EXPECT_EQ(orderDoc().m_oOrderMap.size(), 1u);
}

TEST_F(OrdersTest, CancelledNewOrderChangesNothing) {
    orderDoc().m_nLastOrderNo = 41;
    orderDoc().m_strCurrentOrderNo = "7";
    driver.expect("CNewOrderDlg", [](ui::CDialog& d) {
        CNewOrderDlg& dlg = newOrder(d);
        dlg.m_pCustomerNameCombo->setEditText("Typed name");
        dlg.m_pCancelButton->click();
    });
    EXPECT_EQ(orders::AddNewWorkOrder(docs), NextStep::Nothing);
    EXPECT_EQ(orderDoc().m_nLastOrderNo, 41);
    EXPECT_EQ(orderDoc().m_strCurrentOrderNo, "7");
    EXPECT_TRUE(orderDoc().m_oOrderMap.empty());

    // An empty form is accepted as it stands.
    driver.expect("CNewOrderDlg", [](ui::CDialog& d) { newOrder(d).m_pOkButton->click(); });
    // The cancelled dialog did not use up a number: the counter is still 41, so this order becomes
    // 42.
    EXPECT_EQ(orders::AddNewWorkOrder(docs), NextStep::OpenItemList);
    ASSERT_TRUE(orderDoc().m_oOrderMap.contains("42"));
    EXPECT_EQ(orderDoc().m_oOrderMap.Lookup("42")->m_strCustomer, "");
}

TEST_F(OrdersTest, NewOrderNumberNeverReplacesAnOrder) {
    struct Case {
        const char* name;
        std::int32_t counter;
        std::vector<std::string> keys;
        std::optional<std::int32_t> next;
    };
    // The counter plus one is taken when that number is free, even below the highest key: counter
    // 2 with keys 1, 2, 5 gives 3. When it is taken, the highest key plus one follows: counter 1
    // gives 6, because 2 exists. At the largest 32-bit value one more would overflow, so there is
    // no number at all.
    const Case cases[] = {
        {"counter plus one", 41, {"1", "41"}, 42},
        {"a gap below the counter is not reused", 9, {"1", "2", "5"}, 10},
        {"counter behind the keys", 1, {"1", "2", "5"}, 6},
        {"counter behind, next number free", 2, {"1", "2", "5"}, 3},
        {"numbers used up", std::numeric_limits<std::int32_t>::max(), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives for the whole test, so orders of the previous case would otherwise
        // change the next result.
        orderDoc().m_oOrderMap.RemoveAll();
        for (const std::string& k : c.keys)
            addOrder(k, "Existing");
        orderDoc().m_nLastOrderNo = c.counter;
        EXPECT_EQ(orders::NextOrderNumber(docs), c.next);
    }

    // The command keeps the order already stored under the counter's next number.
    orderDoc().m_oOrderMap.RemoveAll();
    addOrder("1", "Existing");
    addOrder("2", "Existing");
    orderDoc().m_nLastOrderNo = 1;
    driver.expect("CNewOrderDlg", [](ui::CDialog& d) {
        EXPECT_EQ(newOrder(d).m_pOrderNoEdit->text().toStdString(), "3");
        newOrder(d).m_pOkButton->click();
    });
    orders::AddNewWorkOrder(docs);
    EXPECT_EQ(orderDoc().m_oOrderMap.Lookup("2")->m_strCustomer, "Existing");
    // The counter moves to the number really used, 3, and not merely one up from 1 to 2, which
    // would point at an existing order.
    EXPECT_EQ(orderDoc().m_nLastOrderNo, 3);

    // With the numbers used up the command stops at the message. No dialog script is queued, as
    // the form is not to open.
    orderDoc().m_nLastOrderNo = std::numeric_limits<std::int32_t>::max();
    prompter.expectMessage("No further order number is available.!!!");
    EXPECT_EQ(orders::AddNewWorkOrder(docs), NextStep::Nothing);
}

TEST_F(OrdersTest, EditingAHeaderKeepsItsDateAndAStatusOutsideTheList) {
    struct Case {
        const char* stored;
        int choose; // -1: leave the list alone
        const char* after;
    };
    // The first case shows that editing accepts a chosen status, which a new order does not.
    // "Order - Archive" is not one of the list's four entries, so an untouched list must hand back
    // the stored text instead of an entry of its own.
    const Case cases[] = {
        {"Quotation", 1, "Order"},
        {"Order - Archive", -1, "Order - Archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Built directly, without a command. The fields have to be set before DoModal(), because
        // the controls show their values as soon as the script runs.
        CNewOrderDlg dlg(docs);
        dlg.m_bEdit = true;
        dlg.m_strOrderNo = "12";
        dlg.m_strDate = "05-Mar-2024";
        dlg.m_strStatus = c.stored;
        dlg.m_strCustomerName = "Kelly";
        driver.expect("CNewOrderDlg", [&](ui::CDialog&) {
            EXPECT_EQ(dlg.m_pDateEdit->text().toStdString(), "05-Mar-2024");
            EXPECT_EQ(dlg.m_pCustomerNameCombo->currentText().toStdString(), "Kelly");
            if (c.choose >= 0)
                dlg.m_pStatusCombo->setCurrentIndex(c.choose);
            dlg.m_pOkButton->click();
        });
        ASSERT_EQ(dlg.DoModal(), ui::IDOK);
        EXPECT_EQ(dlg.m_strStatus, c.after);
        EXPECT_EQ(dlg.m_strDate, "05-Mar-2024");
        EXPECT_EQ(dlg.m_strCustomerName, "Kelly");
    }
}

} // namespace
