#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "TakeOffFixtures.h"
#include "app/CommandIds.h"
#include "app/shell/CMainFrame.h"
#include "records/CMaterialColourObject.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "reports/common/CReportParameterDlg.h"
#include "reports/quotation/CQuotMergeView.h"
#include "reports/quotation/CQuotationView.h"
#include "reports/quotation/RegisterQuotationCommands.h"
#include "reports/sales/CIndDetQuotView.h"
#include "reports/sales/CSalesView.h"
#include "reports/sales/IndividualPricing.h"
#include "reports/sales/RegisterSalesCommands.h"
#include "reports/view/ReportCommands.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

TEST(IndividualPricingTest, ItemBarsCountTheLastBarInQuarters) {
    // Bar 6000: what is left of the open bar decides its share.
    struct Case {
        std::vector<std::int32_t> pieces;
        double bars;
    } cases[] = {
        {{}, 0.0},
        {{600}, 0.25},                  // 5400 left
        {{2500}, 0.5},                  // 3500 left
        {{1000, 1000, 800, 800}, 0.75}, // 2400 left, more than a quarter
        {{5000}, 1.0},                  // 1000 left
        {{14000}, 2.5},                 // two whole bars, 4000 left of the third
        {{4000, 4000}, 1.75},           // the second opens a bar with 2000 left
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(reports::CalculateBarSize(reports::SortIndvCuttingMaterial(c.pieces, 6000), 6000),
                         c.bars)
            << c.pieces.size();
    // Longest first, and a short piece moved up into the gap of an open bar.
    EXPECT_EQ(reports::SortIndvCuttingMaterial({2000, 5000, 3000, 500}, 6000),
              (std::vector<std::int32_t>{5000, 500, 3000, 2000}));
    // An over-long piece (not the last) is cut into bar lengths.
    EXPECT_EQ(reports::SortIndvCuttingMaterial({13000, 100}, 6000),
              (std::vector<std::int32_t>{6000, 6000, 1000, 100}));
}

TEST(IndividualPricingTest, UnitPriceOverNoQuantityCountsOne) {
    EXPECT_DOUBLE_EQ(reports::PerUnit(12.0, 4.0), 3.0);
    EXPECT_DOUBLE_EQ(reports::PerUnit(12.0, 0.0), 12.0);
    EXPECT_DOUBLE_EQ(reports::PerUnit(0.0, 0.0), 0.0);
}

// The real frame on a fresh data folder with a material database, a window
// system and orders 5 and 6, each one window 1000 x 800 of a single fixed
// pane (glass 900 x 700) whose four frame members are of AL1 (6000 mm bars).
class SalesReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        reports::registerReportCommands(*frame, "test");
        reports::registerQuotationCommands(*frame);
        reports::registerSalesCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        DocumentSet& docs = frame->docs();
        material("AL1", "AL1-W", "Alu frame white", 20.0, 6000);
        material("GL4", "GL4", "4mm float", 40.0, 0);
        auto system = std::make_unique<CSystemObject>();
        system->m_strSystemName = "SYS";
        system->m_dOuterLabour = 10;
        docs.m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));
        addOrder("5", 1);
        addOrder("6", 1);
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";
    }
    void TearDown() override {
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    COrderObject& addOrder(const std::string& no, std::int32_t quantity) {
        auto order = std::make_unique<COrderObject>();
        order->m_strCustomer = "Ann Fitter";
        order->m_strReference = "Shop";
        order->m_strDate = "05-Mar-2024";
        auto design = std::make_unique<CT9Object>();
        design->m_strSystem = "SYS";
        design->m_strReference = "Front";
        design->m_nWidth = 1000;
        design->m_nHeight = 800;
        design->m_nQuantity = quantity;
        design->m_strDefFixedGlass = "GL4 - 4mm float";
        for (const auto& [name, seq, length] : {std::tuple{"Outer Top 1", 1, 1000},
                                                {"Outer Bottom 1", 2, 1000},
                                                {"Outer Left 1", 3, 800},
                                                {"Outer Right 1", 4, 800}})
            takeofftest::member(*design, name, seq, length, 50, "AL1");
        design->m_nPaneCount = 1;
        design->m_oFrozenPanes[0].glassWidth() = 900;
        design->m_oFrozenPanes[0].glassHeight() = 700;
        order->m_oWindowMap.SetAt("1", std::move(design));
        return frame->docs().m_pOrderDoc->m_oOrderMap.SetAt(no, std::move(order));
    }

    void material(const std::string& code, const std::string& coloured, const std::string& description,
                  double price, double bar) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = description;
        m->m_dSellingPrice = price;
        m->m_dBarLength = bar;
        m->m_strUnit = "Bar";
        auto c = std::make_unique<CMaterialColourObject>();
        c->m_strColour = "White";
        c->m_strCode = coloured;
        c->m_strDescription = description;
        c->m_dSellingPrice = price;
        m->m_oColourMap.SetAt("1", std::move(c));
        CMaterialDoc& doc = *frame->docs().m_pMaterialDoc;
        doc.m_oMaterialMap.SetAt(std::to_string(doc.m_oMaterialMap.size() + 1), std::move(m));
    }

    template <class View> View* open(int command) {
        driver.expect("CReportParameterDlg",
                      [](ui::CDialog& d) { static_cast<CReportParameterDlg&>(d).m_pOkButton->click(); });
        frame->action(command)->trigger();
        return dynamic_cast<View*>(reports::activeReportView(*frame));
    }

    std::string printed(reports::CReportView& view, const std::string& name) {
        const std::string pdf = tmp.path().toStdString() + "/" + name + ".pdf";
        EXPECT_TRUE(view.printToPdf(pdf));
        QProcess toText;
        toText.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        if (!toText.waitForFinished(10000) || toText.exitCode() != 0)
            return {};
        return toText.readAllStandardOutput().toStdString();
    }

    static void expectAll(const std::string& text, std::initializer_list<const char*> expected) {
        for (const char* e : expected)
            EXPECT_NE(text.find(e), std::string::npos) << e;
    }

    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(SalesReportsTest, SalesPricesEachUnitAndShowsTheSmallOrderWastage) {
    // One unit: 1000 + 1000 + 800 + 800 leave 2400 of the bar (more than a
    // quarter): 0.75 bar at 20.00 = 15.00; labour 10.00; glass 0.63 m2 at
    // 40.00 = 25.20; unit 50.20 = GTOT. The order on its bars: a whole bar
    // (2400 left is less than half) 20.00 + 10.00 + 25.20 = 55.20, 5.00
    // above the items: "SMALL ORDER WASTAGE".
    auto* view = open<reports::CSalesView>(ID_REPORTS_SALES);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->priceRecords().size(), 1u);
    const reports::stIndvPriceStruct& item = view->priceRecords()[0];
    EXPECT_DOUBLE_EQ(item.lengthPrice, 15.0);
    EXPECT_DOUBLE_EQ(item.labourPrice, 10.0);
    EXPECT_NEAR(item.glassPrice, 25.2, 1e-9);
    EXPECT_NEAR(view->itemTotal(), 50.2, 1e-9);
    EXPECT_NEAR(view->orderPrice().cost, 55.2, 1e-9);
    EXPECT_NEAR(view->wastage(), 5.0, 1e-9);
    const std::string text = view->document()->toPlainText().toStdString();
    expectAll(text, {"Ann Fitter", "Order : 5 : 05-Mar-24, #Items : 1", "Shop : Glass 1 pcs, 0.63 sqmt",
                     "50.20", "SMALL ORDER WASTAGE", "5.00", "Quarter Cuts", "55.20 +VAT"});
    for (const char* marker : {"WindowEnd", "ExtMatEnd", "BBDESC", "BBTOT", "GTOT", "FTOT", "EXTOT"})
        EXPECT_EQ(text.find(marker), std::string::npos) << marker;
    expectAll(printed(*view, "sales"), {"Ann Fitter", "50.20", "SMALL ORDER WASTAGE", "55.20 +VAT"});
}

TEST_F(SalesReportsTest, SharedBarsOfThreeUnitsShowARecovery) {
    // Three units: each still 50.20, line 150.60. The order's twelve cuts:
    // six of 1000 fill one bar, six of 800 leave 1200 of the second: 2 bars
    // 40.00 + labour 30.00 + glass 75.60 = 145.60, 5.00 below the items.
    frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("1")->m_nQuantity = 3;
    auto* view = open<reports::CSalesView>(ID_REPORTS_SALES);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->itemTotal(), 150.6, 1e-9);
    EXPECT_NEAR(view->orderPrice().cost, 145.6, 1e-9);
    EXPECT_NEAR(view->wastage(), -5.0, 1e-9);
    const std::string text = view->document()->toPlainText().toStdString();
    expectAll(text, {"Wastage Recovery", "-5.00", "150.60", "145.60 +VAT", "#Items : 3"});
}

TEST_F(SalesReportsTest, OrderMaterialsGetTheirOwnRowsAndTheBoughtInOnesOne) {
    // A 1000 mm length of AL1 for the order: a quarter bar, 5.00. Four HW1
    // pieces bought in apart: 4 x 0.50 = 2.00 unadjusted, one "Order Extra
    // Material" row. The order: 4600 mm of AL1 on one bar 20.00, HW1 2.00,
    // labour 10.00, glass 25.20 = 57.20, the sum of the rows: no wastage.
    // The bought-in delivery 2 x 5.00 comes on top.
    material("HW1", "HW1-W", "Hinge", 0.5, 0);
    for (auto& e : frame->docs().m_pMaterialDoc->m_oMaterialMap)
        if (e.value->m_strCode == "HW1") {
            e.value->m_nInPieces = 1;
            e.value->m_nQuantity = 1;
        }
    COrderObject& order = *frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5");
    const auto line = [](const char* code, std::int32_t amount, std::int32_t ext) {
        auto m = std::make_unique<COrderMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = code;
        m->m_strUnit = "Each";
        m->m_nQtyOrLength = amount;
        m->m_nExtFlag = ext;
        m->m_dPrice = 5.0;
        return m;
    };
    order.m_oAddInLenMap.SetAt("1", line("AL1", 1000, 0));
    order.m_oAddInPieceMap.SetAt("1", line("HW1", 4, 1));
    order.m_oExtMatMap.SetAt("1", line("EXT1", 2, 0));
    auto* view = open<reports::CSalesView>(ID_REPORTS_SALES);
    ASSERT_NE(view, nullptr);
    const auto& records = view->priceRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].title, "AL1-W Alu frame white");
    EXPECT_DOUBLE_EQ(records[1].quantity, 0.25);
    EXPECT_DOUBLE_EQ(records[1].unitPrice, 20.0);
    EXPECT_EQ(records[2].title, "Order Extra Material");
    EXPECT_DOUBLE_EQ(records[2].unitPrice, 2.0);
    EXPECT_NEAR(view->itemTotal(), 57.2, 1e-9);
    EXPECT_NEAR(view->orderPrice().cost, 57.2, 1e-9);
    EXPECT_DOUBLE_EQ(view->wastage(), 0.0);
    const std::string text = view->document()->toPlainText().toStdString();
    expectAll(text, {"AL1-W Alu frame white", "Order Extra Material", "EXT1 - EXT1", "10.00", "57.20 +VAT",
                     "67.20 +VAT"});
}

TEST_F(SalesReportsTest, DetailSplitsEachItemAndTakesItsOwnWastageRule) {
    // Three units as above: materials 3 x 15.00 = 45.00, labour 30.00, glass
    // 75.60, unit 50.20, line 150.60; the order costs 145.60: a recovery of
    // 5.00 (below -0.01).
    frame->docs().m_pOrderDoc->m_oOrderMap.Lookup("5")->m_oWindowMap.Lookup("1")->m_nQuantity = 3;
    auto* view = open<reports::CIndDetQuotView>(ID_REPORTS_INDDETAIL);
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->wastage(), -5.0, 1e-9);
    const std::string text = view->document()->toPlainText().toStdString();
    expectAll(text,
              {"45.00", "30.00", "75.60", "50.20", "150.60", "Wastage Recovery", "-5.00", "145.60 +VAT"});
    expectAll(printed(*view, "detail"), {"45.00", "75.60", "Wastage Recovery", "145.60 +VAT"});
}

TEST_F(SalesReportsTest, WastageOfNinetyFivePenceShowsOnlyInTheDetail) {
    // AL1 at 3.80: a unit takes 0.75 bar (2.85), the order a whole bar
    // (3.80): the order is 0.95 above its items, more than the detail's 0.9
    // and less than the sales report's 1.00.
    for (auto& e : frame->docs().m_pMaterialDoc->m_oMaterialMap)
        if (e.value->m_strCode == "AL1")
            e.value->m_oColourMap.Lookup("1")->m_dSellingPrice = 3.8;
    auto* sales = open<reports::CSalesView>(ID_REPORTS_SALES);
    ASSERT_NE(sales, nullptr);
    EXPECT_NEAR(sales->orderPrice().cost - sales->itemTotal(), 0.95, 1e-9);
    EXPECT_DOUBLE_EQ(sales->wastage(), 0.0);
    EXPECT_EQ(sales->document()->toPlainText().toStdString().find("WASTAGE"), std::string::npos);
    auto* detail = open<reports::CIndDetQuotView>(ID_REPORTS_INDDETAIL);
    ASSERT_NE(detail, nullptr);
    EXPECT_NEAR(detail->wastage(), 0.95, 1e-9);
    expectAll(detail->document()->toPlainText().toStdString(), {"SMALL ORDER WASTAGE", "0.95"});
}

TEST_F(SalesReportsTest, MergedQuotationSharesBarsAcrossOrdersAndStoresNothing) {
    // Alone each order's 3600 mm of AL1 takes a whole bar (2400 left). Merged,
    // 4 x 1000 and 2 x 800 fill the first bar to 5600 and the other two 800
    // leave 4400 (more than half) of the second: 1.5 bars = 30.00. Labour
    // 20.00, glass 2 x 25.20 = 50.40: 100.40, no "+VAT".
    auto* alone = open<reports::CQuotationView>(ID_REPORTS_QUOTATION);
    ASSERT_NE(alone, nullptr);
    ASSERT_EQ(alone->body().lengthRows.size(), 1u);
    EXPECT_DOUBLE_EQ(alone->body().lengthRows[0].quantity, 1.0);
    COrderDoc& doc = *frame->docs().m_pOrderDoc;
    doc.InitMergeOrdersList();
    for (const char* no : {"5", "9", "6"})
        doc.m_strMergeList[static_cast<std::size_t>(doc.m_nMergeCount++)] = no;
    const std::int32_t paramsNotSet = doc.m_oOrderMap.Lookup("5")->m_nParamsNotSet;
    // Order 9 went since it was chosen.
    prompter.expectMessage("\nMerged order not found : 9\n");
    auto* view = open<reports::CQuotMergeView>(ID_REPORTS_MERGEQUOTATION);
    ASSERT_NE(view, nullptr);
    const reports::PricedBody& body = view->body();
    ASSERT_EQ(body.lengthRows.size(), 1u);
    EXPECT_DOUBLE_EQ(body.lengthRows[0].quantity, 1.5);
    EXPECT_NEAR(body.finalTotal, 100.4, 1e-9);
    EXPECT_EQ(view->mergedOrders(), "No : 5, 6");
    EXPECT_EQ(doc.m_oOrderMap.Lookup("5")->m_nParamsNotSet, paramsNotSet);
    const std::string text = view->document()->toPlainText().toStdString();
    expectAll(text, {"AL1-W", "30.00", "100.40", "EXT + FINAL TOTAL (Excluding VAT)"});
    EXPECT_EQ(text.find("+VAT"), std::string::npos);
    EXPECT_NE(view->footerText(1).find("Merged Orders No : 5, 6 :   Page : 1 : "), std::string::npos);
    expectAll(printed(*view, "merged"), {"AL1-W", "100.40", "Merged Orders No : 5, 6"});
    // With no current order the note has no order to go to: no dialog.
    frame->docs().m_pOrderDoc->m_strCurrentOrderNo.clear();
    frame->action(ID_INSERTNOTE)->trigger();
}

TEST_F(SalesReportsTest, MergedQuotationWithoutOrdersCloses) {
    frame->docs().m_pOrderDoc->InitMergeOrdersList();
    prompter.expectMessage("Select the Orders to Merge.!!!");
    frame->action(ID_REPORTS_MERGEQUOTATION)->trigger();
}
