/*
 * Feeds small made-up orders to PricedAccumulators and checks first what it stores, then the rows,
 * charges and totals that PriceAccumulators works out from it. A test fills a Lookups with
 * materials, opens an item with beginItem and adds lengths, pieces, labour or glass. Materials are
 * stored under their code plus a colour suffix, "AL1" in White as "AL1W", so beginItem has to come
 * before the additions whose colour it decides. Complaints gather as text in m_problems, and
 * several tests compare that text exactly.
 */
#include <gtest/gtest.h>

#include "TakeOffFixtures.h"
#include "reports/common/pricing/PricedBody.h"
#include "reports/common/pricing/SortCuttingMaterial.h"

using namespace takeofftest;
using reports::PricedAccumulators;

namespace {

reports::TakeOffItem item(const std::string& no, std::int32_t quantity, const std::string& colour = "White") {
    reports::TakeOffItem t;
    t.orderNo = "7";
    t.itemNo = no;
    t.quantity = quantity;
    t.colour = colour;
    return t;
}

} // namespace

TEST(PricedAccumulators, ColourItemCountsAndOverride) {
    Lookups lookups;
    lookups.add("AL1");
    // The same code is added a second time for Black. Its arguments are the kind (0 for length, 1
    // for pieces), bar length, price, pack size and colour.
    lookups.add("AL1", 0, 6000, 3.0, 1, "Black");
    PricedAccumulators acc(lookups);
    acc.beginItem(item("1", 2, "Black"));
    // The length is cut down to whole millimetres, not rounded: 1234.9 is stored as 1234. The 4 is
    // for both windows of the item, so m_itemCuts gets 4 / 2 = 2 cuts while m_cuts gets all four.
    acc.addLength("AL1", 1234.9, 4);
    acc.addLength("AL1", 0.5, 4); // too short
    acc.addLength("AL1", 800, 0); // no count
    ASSERT_NE(acc.m_cuts.Lookup("AL1B"), nullptr);
    EXPECT_EQ(acc.m_cuts.Lookup("AL1B")->m_aCutLengths, repeat(1234, 4));
    EXPECT_EQ(acc.m_itemCuts.Lookup("AL1B")->m_aCutLengths, repeat(1234, 2)); // per window
    acc.beginItem(item("2", 1, "Black"));
    EXPECT_TRUE(acc.m_itemCuts.empty());

    // An override colour wins over the item's.
    PricedAccumulators white(lookups, "White");
    white.beginItem(item("1", 1, "Black"));
    white.addLength("AL1", 1000, 1);
    EXPECT_NE(white.m_cuts.Lookup("AL1W"), nullptr);
    // No item at all takes "White".
    PricedAccumulators order(lookups);
    reports::TakeOffItem none;
    none.isItem = false;
    order.beginItem(none);
    order.addLength("AL1", 1000, 1);
    EXPECT_NE(order.m_cuts.Lookup("AL1W"), nullptr);
}

TEST(PricedAccumulators, WrongKindsAndMissingMaterialsAreNotedOnce) {
    Lookups lookups;
    lookups.add("SCREW", 1, 0, 0.1, 50);
    lookups.add("BAR");
    PricedAccumulators acc(lookups);
    acc.beginItem(item("1", 1));
    acc.addLength("GONE", 1000, 1);
    // The second miss of the same code comes through the other method and adds no text, so one
    // message per code covers lengths and pieces together.
    acc.addPieces("GONE", 2, {});
    EXPECT_EQ(acc.m_problems, "\nMATERIAL NOT FOUND IN DATABASE : GONE : IGNORING.. Report INCORRECT\n");

    // A piece material asked for in length is counted in pieces: 3 x 50.
    acc.m_problems.clear();
    // The 1000 has no part in the result: only the count of 3 and the pack size of 50 are used.
    acc.addLength("SCREW", 1000, 3);
    EXPECT_EQ(piecesOf(acc, "SCREWW"), 150);
    EXPECT_NE(acc.m_problems.find("\nPiece found in Length : SCREW : SCREWW desc\n"), std::string::npos);

    // A length material asked for in pieces goes to "code*", which no
    // material has.
    acc.m_problems.clear();
    // Each call meets two problems, the wrong kind and then the failed search for the starred
    // code. Calling twice shows that both messages are written once, in that order.
    acc.addPieces("BAR", 2, {});
    acc.addPieces("BAR", 2, {});
    EXPECT_EQ(acc.m_problems, "\nLENGTH FOUND IN PIECE : BAR : BARW desc\n"
                              "\nMATERIAL NOT FOUND IN DATABASE : BARW* : IGNORING.. Report INCORRECT\n");
    EXPECT_EQ(acc.m_pieces.Lookup("BARW"), nullptr);
}

TEST(PricedAccumulators, HandlesTakeTheItemsHandleColour) {
    Lookups lookups;
    lookups.add("HDL", 1).internalCategory = "Handle";
    lookups.add("HDL", 1, 0, 2.0, 1, "Black").internalCategory = "Handle";
    PricedAccumulators acc(lookups);
    reports::TakeOffItem t = item("1", 1);
    acc.beginItem(t);
    acc.addPieces("HDL", 1, {});
    // The item's colour stays White, so only handleColour can move the second addition to "HDLB".
    // The new colour is picked up by calling beginItem again, and the piece already counted under
    // "HDLW" stays.
    t.handleColour = "Black";
    acc.beginItem(t);
    acc.addPieces("HDL", 2, {});
    EXPECT_EQ(piecesOf(acc, "HDLW"), 1);
    EXPECT_EQ(piecesOf(acc, "HDLB"), 2);
}

TEST(PricedAccumulators, LabourAveragesItsRate) {
    Lookups lookups;
    PricedAccumulators acc(lookups);
    // The rate is weighted by quantity: (10 x 2 + 16 x 1) / 3 = 12, where a plain average of the
    // two rates would give 13. Labour needs no beginItem.
    acc.addLabour("Outer", 10.0, 2, "Box");
    acc.addLabour("Outer", 16.0, 1, "Box");
    const CLabourStorageObject* l = acc.m_labour.Lookup("Outer");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->m_nQuantity, 3);
    EXPECT_DOUBLE_EQ(l->m_dAmount, 36.0);
    EXPECT_DOUBLE_EQ(l->m_dRate, 12.0);
}

// A small order priced by hand. Bars of 6000 at 2.00 (OT) and of 5000 at 4.00
// (ACC, an accessory), screws at 0.10, labour, and glass at 40.00 a m2, with
// a length adjustment of +20, a piece adjustment of -10, labour +0, glass +50
// and a discount of 10 %.
TEST(PricedBody, QuotationTotalsWorkedByHand) {
    Lookups lookups;
    lookups.add("OT", 0, 6000, 2.0);
    lookups.add("ACC", 0, 5000, 4.0).accessory = 1;
    lookups.add("SCREW", 1, 0, 0.1, 1);
    lookups.add("GL4", 0, 0, 40.0);
    kernel::Kernel kernel(lookups);
    PricedAccumulators acc(lookups);
    acc.beginItem(item("1", 1));
    acc.addLength("OT", 2500, 3);   // 1.5 bars
    acc.addLength("ACC", 4000, 1);  // 1000 left of 5000: 1 bar
    acc.addPieces("SCREW", 25, {}); // 25 pieces
    acc.addLabour("Outer", 12.5, 2, "Box");
    acc.addGlass("GL4", 1000, 500, 2, "FG1", 0.6); // 0.5 m2 each, raised to 0.6
    std::string problems;
    // ASSERT ends the test if sorting fails. The three "OT" cuts are equal, so their 1.5 bars do
    // not depend on the order sorting gives them.
    ASSERT_TRUE(reports::SortCuttingMaterial(kernel, lookups, acc.m_cuts, "NO", problems));

    reports::PricingSettings s;
    s.lengthAdjustment = 20;
    s.pieceAdjustment = -10;
    s.glassAdjustment = 50;
    s.discount = 10;
    const reports::PricedBody body = reports::PriceAccumulators(acc, lookups, s);
    ASSERT_EQ(body.lengthRows.size(), 1u);
    EXPECT_DOUBLE_EQ(body.lengthRows[0].quantity, 1.5);
    EXPECT_DOUBLE_EQ(body.lengthRows[0].unitPrice, 2.5); // 2 x 100 / 80
    EXPECT_DOUBLE_EQ(body.lengthRows[0].amount, 3.75);
    EXPECT_DOUBLE_EQ(body.materialLengthTotal, 3.75);
    // "ACC" is cut from bars but priced as an accessory, with the piece adjustment of -10. The
    // length adjustment of +20 would have made it 4 x 100 / 80 = 5.00.
    ASSERT_EQ(body.accessoryRows.size(), 1u);
    EXPECT_DOUBLE_EQ(body.accessoryRows[0].amount, 3.6); // 4.00 x 0.9
    ASSERT_EQ(body.pieceRows.size(), 1u);
    EXPECT_DOUBLE_EQ(body.pieceRows[0].quantity, 25.0);
    EXPECT_NEAR(body.pieceRows[0].amount, 2.25, 1e-12); // 2.50 x 0.9
    // Accessory bars and pieces share one total, 3.60 + 2.25, which joins the 3.75 of lengths in
    // materialTotal.
    EXPECT_NEAR(body.accessoryTotal, 5.85, 1e-12);
    EXPECT_NEAR(body.materialTotal, 9.6, 1e-12);
    EXPECT_DOUBLE_EQ(body.labourTotal, 25.0);
    ASSERT_EQ(body.glassRows.size(), 1u);
    // The minimum area applies to each pane before multiplying: 2 x 0.6 = 1.2 m2. The price is 40
    // x 100 / 50 = 80, which gives 96.00.
    EXPECT_DOUBLE_EQ(body.glassRows[0].quantity, 1.2);
    EXPECT_DOUBLE_EQ(body.glassRows[0].unitPrice, 80.0);
    EXPECT_DOUBLE_EQ(body.glassTotal, 96.0);
    // 9.60 material + 25.00 labour + 96.00 glass. The discount is 10 % of this whole sum, not of
    // the material alone.
    EXPECT_DOUBLE_EQ(body.grandTotal, 130.6);
    EXPECT_NEAR(body.discountAmount, 13.06, 1e-9);
    EXPECT_NEAR(body.finalTotal, 117.54, 1e-9);
    EXPECT_FALSE(body.closeReport);
}

TEST(PricedBody, DualColourAndPaintCharges) {
    Lookups lookups;
    // The charges are set through the reference that add returns, so they must reach the stored
    // material before pricing.
    auto& m = lookups.add("OT", 0, 6000, 10.0);
    m.surcharge = 1;
    m.setupCharge = 30.0;
    m.rollingCharge = 4.0;
    kernel::Kernel kernel(lookups);
    PricedAccumulators acc(lookups);
    acc.beginItem(item("1", 1));
    acc.addLength("OT", 6000, 2); // 2 bars
    reports::PricingSettings s;
    s.dualColour = true;
    s.colourOverride = true;
    s.colour = "RAL";
    s.minimumPaintCharge = 100.0;
    s.paintFraction = 12.0;
    s.lengthAdjustment = 25;
    const reports::PricedBody body = reports::PriceAccumulators(acc, lookups, s);
    ASSERT_EQ(body.lengthRows.size(), 1u);
    EXPECT_EQ(body.lengthRows[0].unit, "Bar*");
    EXPECT_NEAR(body.lengthRows[0].amount, 26.666666666666668, 1e-9); // 20 x 100 / 75
    ASSERT_EQ(body.chargeRows.size(), 3u);
    EXPECT_EQ(body.chargeRows[0].description, "Dual Thermal setup charge");
    // 30 x 100 / 75 = 40, charged once although two bars are used. The rolling charge below goes
    // by the bar.
    EXPECT_DOUBLE_EQ(body.chargeRows[0].amount, 40.0); // 30 adjusted
    EXPECT_EQ(body.chargeRows[1].description, "Polyamide Rolling charge");
    EXPECT_DOUBLE_EQ(body.chargeRows[1].amount, 8.0); // 4 x 2 bars, unadjusted
    EXPECT_EQ(body.chargeRows[2].description, "Min Paint handling charge");
    // The paint charge fills the gap between the minimum and 12 % of the adjusted length amount:
    // 100 - 3.20 = 96.80. Taking the unadjusted 20.00 would give 97.60.
    EXPECT_NEAR(body.chargeRows[2].amount, 100.0 - 0.12 * 26.666666666666668, 1e-9);
}

TEST(PricedBody, MaterialWithoutBarLengthClosesTheReport) {
    Lookups lookups;
    lookups.add("NOBAR", 0, 0, 1.0);
    PricedAccumulators acc(lookups);
    acc.beginItem(item("1", 1));
    acc.addLength("NOBAR", 2500, 3);
    // The row is still priced although the bar length is 0. The warning goes to the accumulator's
    // m_problems, while closeReport on the body tells the caller about it.
    const reports::PricedBody body = reports::PriceAccumulators(acc, lookups, {});
    EXPECT_TRUE(body.closeReport);
    EXPECT_DOUBLE_EQ(body.lengthRows.at(0).quantity, 1.0); // 7500 of a 10,000 mm bar: a whole one
    EXPECT_NE(
        acc.m_problems.find("Material NOBARW with bar length 0.\nIncorrect material. Ignore the report"),
        std::string::npos);
}

TEST(PricedBody, DisplayOrderByCategoryThenCode) {
    // The category outranks the code, or "Z1" would come after "A1". Blanks are trimmed, and a
    // blank category gives a key starting with "-", which sorts before letters and digits.
    EXPECT_LT(reports::DisplaySortKey("", "Z1"), reports::DisplaySortKey("A", "A1"));
    EXPECT_LT(reports::DisplaySortKey("B", "A2"), reports::DisplaySortKey("B", "A3"));
    EXPECT_EQ(reports::DisplaySortKey(" ", "X "), "-X");
}
