/*
 * Checks the kernel calls that add cut lengths and piece counts to an item's lists and, alongside,
 * to the order's lists. A test enters materials in a lookup table by code and colour, calls the
 * kernel, and reads the cut maps, the piece maps and the error text. Problems come back in two
 * ways: as lines in the caller's error text, and as messages shown by the kernel, read through
 * collectedMessages or a hook. The first fixture covers single materials; the one derived from it
 * builds product systems and checks junctions, panels and rails, which add several materials in
 * one call.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/Kernel.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"

using kernel::CutMap;
using kernel::PieceMap;

namespace {

// Colours are matched as text: the same strings form the second half of the table's keys and are
// passed to the kernel as the frame colour.
constexpr const char* kWhite = "White";
constexpr const char* kBlack = "Black";

// A material whose every value differs from every other, so that a value
// copied into the wrong field of an accumulator shows.
kernel::ColouredMaterial fullMaterial() {
    kernel::ColouredMaterial m;
    m.found = true;
    m.code = "AL1-W";
    m.description = "Alu white";
    m.price = 11.5;
    m.barLength = 6500;
    m.picturePath = "/data/Material/AL1.bmp";
    m.noBar = 1;
    m.quarterCut = 2;
    m.weightPerMetre = 1.25;
    m.unit = "Bar";
    m.supplierCode = "SUP-1";
    m.costPrice = 7.5;
    m.setupCharge = 2.25;
    m.rollingCharge = 3.75;
    // Zero makes this a material in length; the piece test changes it to 1 before using the same
    // values.
    m.inPieces = 0;
    m.accessory = 3;
    m.surcharge = 4;
    m.sage = 5;
    m.quantity = 6;
    m.displayCategory = "Frames";
    m.internalCategory = "Outer";
    return m;
}

// A missing key gives an empty list, so a test that must tell a missing entry from an empty one
// also checks the size of the map.
std::vector<std::int32_t> cutsOf(const CutMap& map, const std::string& key) {
    const CCuttingObject* c = map.Lookup(key);
    return c ? c->m_aCutLengths : std::vector<std::int32_t>{};
}

// Keeps the map's own order, which the tests compare as well: entries are expected in the order
// they were first met.
std::vector<std::string> keysOf(const auto& map) {
    std::vector<std::string> keys;
    for (const auto& e : map)
        keys.push_back(e.key);
    return keys;
}

// Gives -1 for a missing key, which keeps it apart from an entry whose total is 0.
std::int32_t piecesOf(const PieceMap& map, const std::string& key) {
    const CAddMatPcObject* p = map.Lookup(key);
    return p ? p->m_nTotal : -1;
}

// The test framework makes a new fixture for each test, so the lists, the table and the error text
// start empty. Within one test they accumulate over all calls, and a test that loops over cases
// has to clear what it compares.
class AddersTest : public ::testing::Test {
protected:
    // `code` in `colour` resolves to `coloured`; in pieces when `inPieces`.
    void material(const std::string& code, const std::string& colour, const std::string& coloured,
                  std::int16_t inPieces = 0, const std::string& internalCategory = "") {
        kernel::ColouredMaterial m;
        m.found = true;
        m.code = coloured;
        m.description = coloured + " desc";
        m.price = 1.0;
        m.inPieces = inPieces;
        m.internalCategory = internalCategory;
        lookups.coloured[{code, colour}] = m;
    }
    // The material exists but has no variant in `colour`.
    void noVariant(const std::string& code, const std::string& colour, std::int16_t inPieces,
                   const std::string& internalCategory) {
        // Found but with no coloured code: this is how the table says that a material is known and
        // lacks this colour. Its category can still be read, which the handle test depends on.
        kernel::ColouredMaterial m;
        m.found = true;
        m.inPieces = inPieces;
        m.internalCategory = internalCategory;
        lookups.coloured[{code, colour}] = m;
    }

    // The order quantity is fixed at 1, so each accepted call adds one cut to the order's list,
    // however many go to the item. The last two texts are the order and item stamps.
    void addLength(const std::string& code, double length, std::int32_t qty, const std::string& t1 = "",
                   const std::string& t2 = "") {
        k.AddWMaterialLength(code, length, qty, kWhite, itemCuts, 1, &orderCuts, errors, t1, t2);
    }

    // Declared before the kernel, which is built on it and sees the entries that tests add later.
    kerneltest::TableLookups lookups;
    kernel::Kernel k{lookups};
    CutMap itemCuts;
    CutMap orderCuts;
    PieceMap itemPieces;
    PieceMap orderPieces;
    // The calls add to this text and also search it: a problem already in it is not added again.
    std::string errors;
};

// ---- lengths ------------------------------------------------------------------

TEST_F(AddersTest, LengthsAreTruncatedToWholeMillimetresAndNeedOneMillimetreAndOnePiece) {
    // NOPE is deliberately not entered. If a call below the bounds looked it up, the
    // missing-material line would appear in the error text and fail the case.
    material("AL1", kWhite, "AL1-W");
    struct Case {
        const char* name;
        const char* code;
        double length;
        std::int32_t qty;
        std::vector<std::int32_t> cuts;
    };
    // Truncation differs from rounding at 1999.999, which rounding would turn into 2000. NaN
    // compares false with any number, so a guard written as "length < 1" would let it through; the
    // last case requires it to be refused.
    const Case cases[] = {
        {"1234.9 is stored as 1234", "AL1", 1234.9, 2, {1234, 1234}},
        {"1.0 is the shortest cut", "AL1", 1.0, 1, {1}},
        {"1999.999 stays 1999", "AL1", 1999.999, 1, {1999}},
        // Below the bounds nothing is looked up: not even a missing
        // material is reported.
        {"0.5 adds nothing", "NOPE", 0.5, 3, {}},
        {"0.999 adds nothing", "NOPE", 0.999, 1, {}},
        {"quantity 0 adds nothing", "NOPE", 1500.0, 0, {}},
        {"negative quantity adds nothing", "NOPE", 1500.0, -2, {}},
        {"NaN adds nothing", "NOPE", std::numeric_limits<double>::quiet_NaN(), 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemCuts.RemoveAll();
        orderCuts.RemoveAll();
        errors.clear();
        addLength(c.code, c.length, c.qty);
        EXPECT_EQ(cutsOf(itemCuts, "AL1-W"), c.cuts);
        // An entry without cuts would pass the comparison above, so the size shows that no entry
        // was started at all.
        EXPECT_EQ(itemCuts.size(), c.cuts.empty() ? 0u : 1u);
        EXPECT_EQ(errors, "");
        if (!c.cuts.empty()) {
            // 1234 + 1234 = 2468 for the first case.
            std::int32_t total = 0;
            for (std::int32_t cut : c.cuts)
                total += cut;
            EXPECT_EQ(itemCuts.Lookup("AL1-W")->m_nTotalLength, total);
        }
    }
    EXPECT_EQ(k.collectedMessages(), "");
}

// Both lists get the price, bar, charge and code values, but the display category and the
// material's own code go into the item's list alone. Pieces differ: there the order's list has
// both as well.
TEST_F(AddersTest, ANewCutListTakesTheMaterialsValuesAndOnlyTheItemsListItsCategoryAndOwnCode) {
    lookups.coloured[{"AL1", kWhite}] = fullMaterial();
    addLength("AL1", 1200, 1);

    ASSERT_EQ(keysOf(itemCuts), std::vector<std::string>{"AL1-W"});
    ASSERT_EQ(keysOf(orderCuts), std::vector<std::string>{"AL1-W"});
    for (const CCuttingObject* c : {itemCuts.Lookup("AL1-W"), orderCuts.Lookup("AL1-W")}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_strColour, "White");
        EXPECT_EQ(c->m_strDescription, "Alu white");
        EXPECT_EQ(c->m_strPicturePath, "/data/Material/AL1.bmp");
        EXPECT_EQ(c->m_dSellingPrice, 11.5);
        EXPECT_EQ(c->m_dWeightPerMetre, 1.25);
        EXPECT_EQ(c->m_nBarLength, 6500);
        EXPECT_EQ(c->m_nQuantity, 6);
        EXPECT_EQ(c->m_nOverrideCutting, 1);
        EXPECT_EQ(c->m_nOverrideQuarterCuts, 2);
        EXPECT_EQ(c->m_strUnit, "Bar");
        EXPECT_EQ(c->m_strSupplierCode, "SUP-1");
        EXPECT_EQ(c->m_dCostPrice, 7.5);
        EXPECT_EQ(c->m_dSetupCharge, 2.25);
        EXPECT_EQ(c->m_dRollingCharge, 3.75);
        EXPECT_EQ(c->m_nInPieces, 0);
        EXPECT_EQ(c->m_nAccessory, 3);
        EXPECT_EQ(c->m_nPaintSurcharge, 4);
        EXPECT_EQ(c->m_nSageMatch, 5);
        EXPECT_EQ(c->m_strColouredCode, "AL1-W");
    }
    EXPECT_EQ(itemCuts.Lookup("AL1-W")->m_strDisplayCategory, "Frames");
    EXPECT_EQ(itemCuts.Lookup("AL1-W")->m_strMaterialCode, "AL1");
    EXPECT_EQ(orderCuts.Lookup("AL1-W")->m_strDisplayCategory, "");
    EXPECT_EQ(orderCuts.Lookup("AL1-W")->m_strMaterialCode, "");

    // The individual reports' list has neither.
    CutMap single;
    // Here the list is passed by pointer. The call adds both cuts to this one list and has no
    // separate order quantity.
    k.AddSGIndvMaterialLength("AL1", 900, 2, kWhite, &single, errors, "", "");
    EXPECT_EQ(cutsOf(single, "AL1-W"), (std::vector<std::int32_t>{900, 900}));
    EXPECT_EQ(single.Lookup("AL1-W")->m_strDisplayCategory, "");
    EXPECT_EQ(single.Lookup("AL1-W")->m_strMaterialCode, "");
    // A null list is accepted: nothing is stored and no error is reported.
    k.AddPIndvMaterialLength("AL1", 900, 2, kWhite, nullptr, errors, "", "");
    EXPECT_EQ(errors, "");
}

// The calls of the four products can fill the same lists. ZZ9 is met first and stays first,
// although it sorts after AL1.
TEST_F(AddersTest, TheItemTakesTheQuantityAndTheOrderTheOrderQuantityInFirstMetOrder) {
    material("ZZ9", kWhite, "ZZ9-W");
    material("AL1", kWhite, "AL1-W");
    // The number after the length is the item's quantity, and the one after the item's list is the
    // order's: three cuts of 2000 here for the item and one for the order.
    k.AddFDMaterialLength("ZZ9", 2000, 3, kWhite, itemCuts, 1, &orderCuts, errors, "", "");
    k.AddSGMaterialLength("AL1", 1000, 2, kWhite, itemCuts, 2, &orderCuts, errors, "", "");
    k.AddVSMaterialLength("ZZ9", 500, 1, kWhite, itemCuts, 0, &orderCuts, errors, "", "");
    k.AddPMaterialLength("AL1", 750, 1, kWhite, itemCuts, 1, nullptr, errors, "", "");

    EXPECT_EQ(keysOf(itemCuts), (std::vector<std::string>{"ZZ9-W", "AL1-W"}));
    EXPECT_EQ(keysOf(orderCuts), (std::vector<std::string>{"ZZ9-W", "AL1-W"}));
    EXPECT_EQ(cutsOf(itemCuts, "ZZ9-W"), (std::vector<std::int32_t>{2000, 2000, 2000, 500}));
    EXPECT_EQ(cutsOf(itemCuts, "AL1-W"), (std::vector<std::int32_t>{1000, 1000, 750}));
    // Order quantities 1, then 2; order quantity 0 adds no cut; no order list
    // for the last call.
    EXPECT_EQ(cutsOf(orderCuts, "ZZ9-W"), (std::vector<std::int32_t>{2000}));
    EXPECT_EQ(cutsOf(orderCuts, "AL1-W"), (std::vector<std::int32_t>{1000, 1000}));
    // 3 x 2000 + 500 = 6500
    EXPECT_EQ(itemCuts.Lookup("ZZ9-W")->m_nTotalLength, 6500);
    EXPECT_EQ(errors, "");
}

// The start mark is the number of cuts already in the list when the pair of order and item stamps
// changes. Both stamps count, so a change in either one moves the mark.
TEST_F(AddersTest, AnotherOrderOrItemMarksWhereItsCutsBegin) {
    material("AL1", kWhite, "AL1-W");
    struct Step {
        const char* order;
        const char* item;
        std::int32_t qty;
        std::int32_t startAfter;
    };
    // Cut counts before each step: 0, 2, 5, 6, 7.
    const Step steps[] = {
        {"1", "1", 2, 0}, // a new list starts at 0
        {"1", "2", 3, 2}, // another item: the mark moves to the 2 cuts before
        {"1", "2", 1, 2}, // the same item again: the mark stays
        {"2", "2", 1, 6}, // another order with the same item number moves it too
        {"1", "2", 1, 7}, // back to an earlier stamp is another item again
    };
    // The lists are deliberately not cleared between steps, because each mark depends on the cuts
    // left by the steps before. After the second step there are 2 + 3 = 5 cuts, but the mark stays
    // at 2 until the stamps change.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.order) + "/" + s.item);
        addLength("AL1", 1000, s.qty, s.order, s.item);
        const CCuttingObject& c = *itemCuts.Lookup("AL1-W");
        EXPECT_EQ(c.m_nItemStartIndex, s.startAfter);
        EXPECT_EQ(c.m_strOrderStamp, s.order);
        EXPECT_EQ(c.m_strItemStamp, s.item);
    }
    // The order's list, one cut per call, keeps its own mark: 4 cuts before
    // the last step.
    EXPECT_EQ(orderCuts.Lookup("AL1-W")->m_nItemStartIndex, 4);
}

// ---- missing materials and kind checks --------------------------------------

TEST_F(AddersTest, AMissingMaterialIsReportedOnceUnderTheCodeAsGiven) {
    // XY2 exists but has no variant in white: missing all the same.
    noVariant("XY2", kWhite, 0, "");
    // The line names the code as it was passed in, since a missing material has no coloured code
    // to show.
    const std::string missing1 = "\nMATERIAL NOT FOUND IN DATABASE : XY1 : IGNORING.. Report INCORRECT\n";
    const std::string missing2 = "\nMATERIAL NOT FOUND IN DATABASE : XY2 : IGNORING.. Report INCORRECT\n";

    // Text from earlier calls has to survive, so new lines go after it.
    errors = "earlier";
    // Eight calls in all leave two lines. XY1 is asked for both as a length and as pieces and
    // still shares a single line, so neither the kind of call nor the product matters for the
    // repeat check.
    for (int round = 0; round < 2; ++round) {
        addLength("XY1", 1000, 1);
        k.AddSGIndvMaterialLength("XY1", 1000, 1, kWhite, &itemCuts, errors, "", "");
        k.AddFDMaterialPieces("XY1", 2, "", kWhite, itemPieces, nullptr, 1, &orderPieces, errors);
        k.AddPMaterialPieces("XY2", 2, "", kWhite, itemPieces, nullptr, 1, &orderPieces, errors);
    }
    EXPECT_EQ(errors, "earlier" + missing1 + missing2);
    EXPECT_TRUE(itemCuts.empty());
    EXPECT_TRUE(orderCuts.empty());
    EXPECT_TRUE(itemPieces.empty());
    EXPECT_TRUE(orderPieces.empty());
    // A missing material is no reason to stop the report.
    EXPECT_EQ(k.collectedMessages(), "");
}

// The line enters the error text once, but the message is shown on both calls. What is shown is
// the whole text so far, including the part that was there before, not just the new line.
TEST_F(AddersTest, APieceOfferedAsALengthShowsTheWholeTextEachTimeAndAddsNothing) {
    material("HD1", kWhite, "HD1-W", 1);
    std::vector<std::string> shown;
    // The hook receives each text as it is shown, which lets the test count the displays as well
    // as read them.
    k.setMessageHook([&](const std::string& t) { shown.push_back(t); });
    const std::string line = "\nPiece found in Length : HD1-W : HD1-W desc\n";

    errors = "earlier";
    addLength("HD1", 1000, 1);
    addLength("HD1", 1000, 1);
    EXPECT_EQ(errors, "earlier" + line);
    EXPECT_EQ(shown, (std::vector<std::string>{"earlier" + line, "earlier" + line}));
    EXPECT_TRUE(itemCuts.empty());
    EXPECT_TRUE(orderCuts.empty());
}

// The mirror case. The two calls belong to different products and still share one line, because
// the repeat check works on the common error text.
TEST_F(AddersTest, ALengthOfferedAsPiecesShowsTheWholeTextEachTimeAndAddsNothing) {
    material("AL1", kWhite, "AL1-W", 0);
    std::vector<std::string> shown;
    k.setMessageHook([&](const std::string& t) { shown.push_back(t); });
    const std::string line = "\nLENGTH FOUND IN PIECE : AL1-W : AL1-W desc\n";

    k.AddSGMaterialPieces("AL1", 2, "", kWhite, itemPieces, nullptr, 1, &orderPieces, errors);
    k.AddVSMaterialPieces("AL1", 2, "", kWhite, itemPieces, nullptr, 1, &orderPieces, errors);
    EXPECT_EQ(errors, line);
    EXPECT_EQ(shown, (std::vector<std::string>{line, line}));
    EXPECT_TRUE(itemPieces.empty());
    EXPECT_TRUE(orderPieces.empty());
}

// The two kinds of call check at different points. A length is checked when it would start the
// item's list and not at all for the order's; pieces are checked whenever either list would be
// started.
TEST_F(AddersTest, LengthsAreCheckedOnlyForANewItemListPiecesInBothLists) {
    material("HD1", kWhite, "HD1-W", 1);
    material("AL1", kWhite, "AL1-W", 0);

    // An item list that already holds the piece material takes the length,
    // and the order's list, never checked, starts one.
    itemCuts.SetAt("HD1-W", std::make_unique<CCuttingObject>());
    // The item already has an entry under HD1-W, so no check runs and both cuts of 800 go in. The
    // order's list is new but still takes its one cut.
    addLength("HD1", 800, 2);
    EXPECT_EQ(cutsOf(itemCuts, "HD1-W"), (std::vector<std::int32_t>{800, 800}));
    EXPECT_EQ(cutsOf(orderCuts, "HD1-W"), (std::vector<std::int32_t>{800}));
    EXPECT_EQ(errors, "");

    // Pieces: the item's existing list is counted, the order's new one is
    // refused.
    itemPieces.SetAt("AL1-W", std::make_unique<CAddMatPcObject>()).Add(1, "");
    // The item's count goes from 1 to 1 + 2 = 3. The order has no entry yet, so its count of 2 is
    // refused and no empty entry is left behind.
    k.AddFDMaterialPieces("AL1", 2, "", kWhite, itemPieces, nullptr, 2, &orderPieces, errors);
    EXPECT_EQ(piecesOf(itemPieces, "AL1-W"), 3);
    EXPECT_TRUE(orderPieces.empty());
    EXPECT_EQ(errors, "\nLENGTH FOUND IN PIECE : AL1-W : AL1-W desc\n");
    // Each collected message is followed by a line break of its own, which accounts for the extra
    // one here.
    EXPECT_EQ(k.collectedMessages(), errors + "\n");
}

// The line for HD10 begins with the same characters as a line for HD1 would. A search for the text
// up to the code alone would take HD1 as already reported, so more than that has to match.
TEST_F(AddersTest, AKindProblemOfALongerCodeDoesNotHideOneOfItsPrefix) {
    // The coloured code has no suffix here, because it must be an exact prefix of HD10 for the
    // test to mean anything.
    material("HD1", kWhite, "HD1", 1);
    errors = "\nPiece found in Length : HD10 : Long handle\n";
    addLength("HD1", 1000, 1);
    EXPECT_EQ(errors,
              "\nPiece found in Length : HD10 : Long handle\n\nPiece found in Length : HD1 : HD1 desc\n");
}

// ---- pieces -------------------------------------------------------------------

TEST_F(AddersTest, PiecesAreCountedPerSubKeyInTheItemAndTheOrder) {
    // Uses the material with distinct values, turned into a piece material, so a value copied into
    // the wrong field shows in the piece lists too.
    lookups.coloured[{"AL1", kWhite}] = fullMaterial();
    lookups.coloured[{"AL1", kWhite}].inPieces = 1;
    material("SC1", kWhite, "SC1-W", 1);
    const CFoldingDoorOrderObject item;

    // 2.9 counts as 2; the order count is whole already.
    k.AddFDMaterialPieces("AL1", 2.9, "Handle ?", kWhite, itemPieces, &item, 1, &orderPieces, errors);
    // The item's count and the order's count are separate arguments. The text after the first
    // count is the sub-key under which the item's entry keeps its part of the total.
    k.AddFDMaterialPieces("SC1", 4, "", kWhite, itemPieces, &item, 4, &orderPieces, errors);
    // A second sub-key for a material already listed: it extends the same entry, giving two
    // sub-counts whose sum is the total.
    k.AddFDMaterialPieces("AL1", 3, "Lock ?", kWhite, itemPieces, &item, 3, &orderPieces, errors);
    // With no order list the count reaches the item alone: 1.5 counts as 1, so the item's "Handle
    // ?" goes from 2 to 3 while the order keeps its 4.
    k.AddFDMaterialPieces("AL1", 1.5, "Handle ?", kWhite, itemPieces, &item, 1, nullptr, errors);
    // No lower bound: a count of 0 is counted, and -1 taken off.
    k.AddFDMaterialPieces("SC1", 0, "zero", kWhite, itemPieces, &item, 0, &orderPieces, errors);
    k.AddFDMaterialPieces("SC1", -1, "", kWhite, itemPieces, &item, -1, &orderPieces, errors);

    EXPECT_EQ(keysOf(itemPieces), (std::vector<std::string>{"AL1-W", "SC1-W"}));
    const CAddMatPcObject& a = *itemPieces.Lookup("AL1-W");
    // Handle ? 2 + 1, Lock ? 3.
    ASSERT_EQ(a.GetSubCountNo(), 2);
    EXPECT_EQ(a.m_aSubCounts[0].m_strKey, "Handle ?");
    EXPECT_EQ(a.m_aSubCounts[0].m_nCount, 3);
    EXPECT_EQ(a.m_aSubCounts[1].m_strKey, "Lock ?");
    EXPECT_EQ(a.m_aSubCounts[1].m_nCount, 3);
    EXPECT_EQ(a.m_nTotal, 6);
    // Order: 1 + 3 (the last call had no order list).
    EXPECT_EQ(piecesOf(orderPieces, "AL1-W"), 4);
    // SC1: 4 + 0 - 1 in both.
    EXPECT_EQ(piecesOf(itemPieces, "SC1-W"), 3);
    EXPECT_EQ(piecesOf(orderPieces, "SC1-W"), 3);

    // The piece lists carry the material's values, with the category and own
    // code in the order's list as well.
    for (const CAddMatPcObject* p : {&a, static_cast<const CAddMatPcObject*>(orderPieces.Lookup("AL1-W"))}) {
        EXPECT_EQ(p->m_strColour, "White");
        EXPECT_EQ(p->m_strDescription, "Alu white");
        EXPECT_EQ(p->m_dSellingPrice, 11.5);
        EXPECT_EQ(p->m_nBarLength, 6500);
        EXPECT_EQ(p->m_nInPieces, 1);
        EXPECT_EQ(p->m_nAccessory, 3);
        EXPECT_EQ(p->m_nSageMatch, 5);
        EXPECT_EQ(p->m_strColouredCode, "AL1-W");
        EXPECT_EQ(p->m_strDisplayCategory, "Frames");
        EXPECT_EQ(p->m_strMaterialCode, "AL1");
    }
    EXPECT_EQ(errors, "");
}

// The material's internal category decides which of the item's colours applies: Handle takes the
// handle colour, Hinge the hinge colour, and Lock neither. The text "Default" keeps the frame
// colour passed to the call.
TEST_F(AddersTest, HandlesAndHingesTakeTheItemsColoursUnlessDefault) {
    material("HD1", kWhite, "HD1-W", 1, "Handle");
    material("HD1", kBlack, "HD1-B", 1, "Handle");
    material("HG1", kWhite, "HG1-W", 1, "Hinge");
    material("HG1", kBlack, "HG1-B", 1, "Hinge");
    material("LK1", kWhite, "LK1-W", 1, "Lock");
    material("LK1", kBlack, "LK1-B", 1, "Lock");
    // Made only in black: no white variant at all.
    noVariant("HD2", kWhite, 1, "Handle");
    material("HD2", kBlack, "HD2-B", 1, "Handle");
    // HD1 has no entry in Red, so it is reported missing under its plain code. There is no falling
    // back to the white handle, which would put the wrong part on the order.
    const std::string missingHd1 = "\nMATERIAL NOT FOUND IN DATABASE : HD1 : IGNORING.. Report INCORRECT\n";

    // One row per combination of material, item colours and presence of an item. The key tells
    // which variant was counted, and the colour is what the new entry must record.
    struct Case {
        const char* name;
        const char* code;
        const char* handle;
        const char* hinge;
        bool withItem;
        const char* key;    // empty: nothing counted
        const char* colour; // of the accumulator
        std::string error;
    };
    // HD2 is the row that fixes the order of work: its white lookup finds no variant, so the
    // material may be called missing only after its category has led to the black one.
    const Case cases[] = {
        {"Default handle takes the frame colour", "HD1", "Default", "Default", true, "HD1-W", "White", ""},
        {"black handle", "HD1", "Black", "Default", true, "HD1-B", "Black", ""},
        {"black hinge", "HG1", "Default", "Black", true, "HG1-B", "Black", ""},
        {"a hinge ignores the handle colour", "HG1", "Black", "Default", true, "HG1-W", "White", ""},
        {"other fittings keep the frame colour", "LK1", "Black", "Black", true, "LK1-W", "White", ""},
        {"without an item nothing is recoloured", "HD1", "Black", "Black", false, "HD1-W", "White", ""},
        {"a handle colour the handle lacks is missing", "HD1", "Red", "Default", true, "", "", missingHd1},
        {"a handle made only in its colour is found", "HD2", "Black", "Default", true, "HD2-B", "Black", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemPieces.RemoveAll();
        orderPieces.RemoveAll();
        errors.clear();
        // Made anew for each case, so no colour is carried over from the previous row.
        CSecGlzOrderObject item;
        item.m_strHandleColour = c.handle;
        item.m_strHingeColour = c.hinge;
        k.AddSGMaterialPieces(c.code, 2, "", kWhite, itemPieces, c.withItem ? &item : nullptr, 1,
                              &orderPieces, errors);
        EXPECT_EQ(errors, c.error);
        // With nothing counted there is no entry to look up, and the checks below would follow a
        // null pointer.
        if (*c.key == '\0') {
            EXPECT_TRUE(itemPieces.empty());
            EXPECT_TRUE(orderPieces.empty());
            continue;
        }
        ASSERT_EQ(keysOf(itemPieces), std::vector<std::string>{c.key});
        ASSERT_EQ(keysOf(orderPieces), std::vector<std::string>{c.key});
        EXPECT_EQ(itemPieces.Lookup(c.key)->m_strColour, c.colour);
        EXPECT_EQ(orderPieces.Lookup(c.key)->m_strColour, c.colour);
        EXPECT_EQ(piecesOf(itemPieces, c.key), 2);
    }
}

// ---- junctions, panels and rails ------------------------------------------------

// Every code is a material in length in white, coded <code>-W; codes that
// start with "P" are materials in pieces.
class SystemAddersTest : public AddersTest {
protected:
    // Enters the material on both sides at once: as a line in the product's section and as a white
    // variant in the table. The adjustment is added to the length the kernel is given, so -5 turns
    // 2000 into 1995.
    void lengths(platform::RecordMap<COrderMaterialObject>& list, const std::string& code, std::int32_t adj) {
        kerneltest::addMaterial(list, code, adj);
        material(code, kWhite, code + "-W", 0);
    }
    void pieces(platform::RecordMap<COrderMaterialObject>& list, const std::string& code, std::int32_t qty) {
        kerneltest::addMaterial(list, code, 0);
        // The helper above takes an adjustment but no quantity, so the quantity is set afterwards
        // on the line just added, the last in the list.
        list.at(list.size() - 1).value->m_nQtyOrLength = qty;
        material(code, kWhite, code + "-W", 1);
    }
    // The item's cuts per coloured code, as "code:cut,cut;".
    std::string itemCutText() const { return cutText(itemCuts); }
    std::string orderCutText() const { return cutText(orderCuts); }
    // Turns a whole map into one text, so a single comparison covers the keys, their order and
    // each cut, and a surplus material shows as well.
    static std::string cutText(const CutMap& map) {
        std::string text;
        for (const auto& e : map) {
            text += e.key + ":";
            // The comma goes before each cut except the first, giving "HA-W:1995,1995;".
            for (std::size_t i = 0; i < e.value->m_aCutLengths.size(); ++i)
                text += (i ? "," : "") + std::to_string(e.value->m_aCutLengths[i]);
            text += ";";
        }
        return text;
    }
};

TEST_F(SystemAddersTest, AJunctionAddsItsSectionsLengthsAndPieces) {
    auto fd = kerneltest::foldingDoorSystem();
    // A reference into the system, so lines added to the section later in the test are seen by the
    // calls after them.
    ProfileSection& h = fd->m_oFDoorHLenSysPage;
    lengths(h.m_oInLenList, "HA", -5);
    lengths(h.m_oInLenList, "HB", 10);
    pieces(h.m_oInPieceList, "PH", 2);
    CFoldingDoorOrderObject item;

    // Quantity 3, length 2000: HA 1995, HB 2010, three times for the item and
    // once for the order; PH 2 x 3 = 6 for the item, 2 for the order.
    k.AddFDMatOfLenType(3 /* H */, 3, 2000, *fd, &item, itemCuts, &itemPieces, &orderCuts, &orderPieces,
                        errors, kWhite);
    EXPECT_EQ(itemCutText(), "HA-W:1995,1995,1995;HB-W:2010,2010,2010;");
    EXPECT_EQ(orderCutText(), "HA-W:1995;HB-W:2010;");
    EXPECT_EQ(piecesOf(itemPieces, "PH-W"), 6);
    EXPECT_EQ(piecesOf(orderPieces, "PH-W"), 2);

    // Without an item piece list only the lengths are taken.
    itemPieces.RemoveAll();
    orderPieces.RemoveAll();
    // The order's piece list is passed here and still stays empty: a null list for the item
    // switches off the pieces for both.
    k.AddFDMatOfLenType(3, 1, 1000, *fd, &item, itemCuts, nullptr, &orderCuts, &orderPieces, errors, kWhite);
    EXPECT_TRUE(itemPieces.empty());
    EXPECT_TRUE(orderPieces.empty());
    // The three cuts of 1995 are still in the list, so the new one is the last: 1000 - 5 = 995.
    EXPECT_EQ(cutsOf(itemCuts, "HA-W").back(), 995);

    // A material missing from a section is reported to the caller.
    kerneltest::addMaterial(h.m_oInLenList, "GONE", 0);
    // GONE is in the section but not in the table. The caller's error text gets the line, and the
    // other materials of the section are handled as before.
    k.AddFDMatOfLenType(3, 1, 1000, *fd, &item, itemCuts, nullptr, &orderCuts, &orderPieces, errors, kWhite);
    EXPECT_EQ(errors, "\nMATERIAL NOT FOUND IN DATABASE : GONE : IGNORING.. Report INCORRECT\n");
    EXPECT_EQ(k.collectedMessages(), "");
}

// A type number without a section is shown as a message and leaves the caller's error text alone.
// Nothing is added for it, and the same message appears again for each such call: both folding
// door calls, with 0 and with 12, show theirs.
TEST_F(SystemAddersTest, AJunctionTypeTheProductLacksShowsTheProductsMessage) {
    auto fd = kerneltest::foldingDoorSystem();
    auto sg = kerneltest::secGlzSystem();
    auto patio = kerneltest::patioSystem();
    // The item and both piece lists may be null here.
    k.AddFDMatOfLenType(0, 1, 1000, *fd, nullptr, itemCuts, nullptr, &orderCuts, nullptr, errors, kWhite);
    k.AddFDMatOfLenType(12, 1, 1000, *fd, nullptr, itemCuts, nullptr, &orderCuts, nullptr, errors, kWhite);
    k.AddSGMatOfLenType(7, 1, 1000, *sg, nullptr, itemCuts, nullptr, &orderCuts, nullptr, errors, kWhite);
    k.AddPMatOfLenType(-1, 1, 1000, *patio, nullptr, itemCuts, nullptr, &orderCuts, nullptr, errors, kWhite);
    const std::string fdText = "Error computing the Folding Door.\nPlease ignore the calculations.!!!\n";
    EXPECT_EQ(k.collectedMessages(),
              fdText + fdText +
                  "Error computing the Horizontal Slider.\nPlease ignore the calculations.!!!\n" +
                  "Error computing the Patio.\nPlease ignore the calculations.!!!\n");
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(itemCuts.empty());
}

// The right-hand junction is added in each case, but the left-hand one only for H. With F or R on
// the left nothing is added for that side. A profile between two panels would otherwise be cut
// once for each of them.
TEST_F(SystemAddersTest, FoldingDoorPanelsTakeTheirRailsAndSkipAFoldOnTheirLeft) {
    auto fd = kerneltest::foldingDoorSystem();
    lengths(fd->m_oFDoorRailSysPage.m_oInLenTRList, "TR", -20);
    lengths(fd->m_oFDoorRailSysPage.m_oInLenBRList, "BR", -30);
    lengths(fd->m_oFDoorHLenSysPage.m_oInLenList, "H", 0);
    lengths(fd->m_oFDoorFLenSysPage.m_oInLenList, "F", -1);
    lengths(fd->m_oFDoorRLenSysPage.m_oInLenList, "R", -2);
    // Expected in none of the panel texts below: the mid rail is cut by its own call, at the end
    // of the test.
    lengths(fd->m_oFDoorRailSysPage.m_oInLenMRList, "MR", 5);
    struct Case {
        const char* left;
        const char* right;
        const char* cuts;
    };
    // Panel 700 wide, 2000 high: rails TR 680 and BR 670; junctions at
    // their adjustment + 2000.
    const Case cases[] = {
        {"H", "F", "TR-W:680;BR-W:670;H-W:2000;F-W:1999;"},
        {"F", "R", "TR-W:680;BR-W:670;R-W:1998;"},
        {"R", "H", "TR-W:680;BR-W:670;H-W:2000;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.right);
        // The error text is not cleared along with the cuts, so the one check at the end covers
        // each call of the test.
        itemCuts.RemoveAll();
        k.AddFDPanelMaterial(700, 2000, 1, c.left, c.right, *fd, nullptr, itemCuts, nullptr, kWhite, nullptr,
                             nullptr, errors);
        EXPECT_EQ(itemCutText(), c.cuts);
    }
    // The mid rail: 700 + 5, twice for the item, once for the order.
    itemCuts.RemoveAll();
    k.AddFDMidRailMaterial(700, 2, *fd, itemCuts, nullptr, kWhite, &orderCuts, nullptr, errors);
    EXPECT_EQ(itemCutText(), "MR-W:705,705;");
    EXPECT_EQ(orderCutText(), "MR-W:705;");
    EXPECT_EQ(errors, "");
}

TEST_F(SystemAddersTest, SliderPanelsSkipAnInterlockOnTheirLeft) {
    auto sg = kerneltest::secGlzSystem();
    // The adjustments are all 0, so the rail shows the panel's width of 600 and the uprights its
    // height of 1200 directly.
    lengths(sg->m_oSecGlzRailSysPage.m_oInLenTRList, "TR", 0);
    lengths(sg->m_oSecGlzLLenSysPage.m_oInLenList, "L", 0);
    lengths(sg->m_oSecGlzILenSysPage.m_oInLenList, "I", 0);
    lengths(sg->m_oSecGlzI2LenSysPage.m_oInLenList, "I2", 0);
    lengths(sg->m_oSecGlzRLenSysPage.m_oInLenList, "R", 0);
    struct Case {
        const char* left;
        const char* right;
        const char* cuts;
    };
    const Case cases[] = {
        {"L", "I", "TR-W:600;L-W:1200;I-W:1200;"},
        {"I", "I2", "TR-W:600;I2-W:1200;"},
        {"I2", "R", "TR-W:600;R-W:1200;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " " + c.right);
        itemCuts.RemoveAll();
        const CSecGlzOrderObject item;
        // The item's piece list is given but none of these sections holds pieces, so only cuts
        // result. The order's lists are null, which the call accepts.
        k.AddSGPanelMaterial(600, 1200, 1, c.left, c.right, *sg, &item, itemCuts, &itemPieces, kWhite,
                             nullptr, nullptr, errors);
        EXPECT_EQ(itemCutText(), c.cuts);
    }
    EXPECT_EQ(errors, "");
}

TEST_F(SystemAddersTest, PatioPanelsRailsOnlyWhenSlidingAndAFixedPanelsInterlockOverBothOverlaps) {
    auto patio = kerneltest::patioSystem(); // overlaps top 4, bottom 3
    lengths(patio->m_oPatioRailSysPage.m_oInLenTRList, "TR", -10);
    lengths(patio->m_oPatioRailSysPage.m_oInLenBRList, "BR", -12);
    lengths(patio->m_oPatioLLenSysPage.m_oInLenList, "L", 0);
    lengths(patio->m_oPatioILenSysPage.m_oInLenList, "I", 0);
    lengths(patio->m_oPatioI2LenSysPage.m_oInLenList, "I2", -1);
    lengths(patio->m_oPatioMSLenSysPage.m_oInLenList, "MS", 0);
    lengths(patio->m_oPatioRLenSysPage.m_oInLenList, "R", 0);
    struct Case {
        const char* kind;
        const char* left;
        const char* right;
        const char* cuts;
    };
    // Panel 900 wide, 2000 high.
    const Case cases[] = {
        {"S", "L", "I", "TR-W:890;BR-W:888;L-W:2000;I-W:2000;"},
        // 4 + 2000 + 3 = 2007, and 2006 with I2's adjustment of -1.
        {"F", "L", "I", "L-W:2000;I-W:2007;"},
        {"F", "MS", "I2", "I2-W:2006;"},
        {"F", "L", "R", "L-W:2000;R-W:2000;"},
        {"S", "I", "I2", "TR-W:890;BR-W:888;I2-W:1999;"},
        {"S", "MS", "R", "TR-W:890;BR-W:888;R-W:2000;"},
    };
    // One system serves all rows; only the cut list is renewed, so the texts can be compared in
    // full.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.left + " " + c.right);
        itemCuts.RemoveAll();
        k.AddPPanelMaterial(900, 2000, c.kind, 1, c.left, c.right, *patio, nullptr, itemCuts, nullptr, kWhite,
                            nullptr, nullptr, errors);
        EXPECT_EQ(itemCutText(), c.cuts);
    }
    EXPECT_EQ(errors, "");
}

// A sash has two sides, so its height is cut twice per sash, while each width list is cut once.
// The order receives the share of a single sash: two heights, one of each width.
TEST_F(SystemAddersTest, VerticalSliderSashesCutTheirHeightOncePerSide) {
    auto vs = std::make_unique<CVerSldrSystemObject>();
    lengths(vs->m_oVerSldrTVSysPage.m_oInLenHList, "TH", -10);
    lengths(vs->m_oVerSldrTVSysPage.m_oInLenWTopList, "TT", -20);
    lengths(vs->m_oVerSldrTVSysPage.m_oInLenWBtmList, "TB", -30);
    // Counted once per sash and not per side: 3 for the order and, at quantity 2, 6 for the item.
    pieces(vs->m_oVerSldrTVSysPage.m_oInPieceWList, "PT", 3);
    lengths(vs->m_oVerSldrBVSysPage.m_oInLenHList, "BH", 0);
    CVerSldrOrderObject item;

    // Sash 800 x 1000, quantity 2: height 990 two per sash, so four for the
    // item and two for the order; widths 780 and 770; pieces 3 x 2 = 6, 3.
    k.AddVSPanelMaterial("Top", 800, 1000, 2, *vs, &item, itemCuts, &itemPieces, kWhite, &orderCuts,
                         &orderPieces, errors);
    EXPECT_EQ(itemCutText(), "TH-W:990,990,990,990;TT-W:780,780;TB-W:770,770;");
    EXPECT_EQ(orderCutText(), "TH-W:990,990;TT-W:780;TB-W:770;");
    EXPECT_EQ(piecesOf(itemPieces, "PT-W"), 6);
    EXPECT_EQ(piecesOf(orderPieces, "PT-W"), 3);

    // Any other sash text is the bottom sash.
    itemCuts.RemoveAll();
    // The bottom sash reads its own page, where just the height list is filled, so no width
    // follows. One sash gives two cuts of 1000, and the null lists are passed over.
    k.AddVSPanelMaterial("Bottom", 800, 1000, 1, *vs, &item, itemCuts, nullptr, kWhite, nullptr, nullptr,
                         errors);
    EXPECT_EQ(itemCutText(), "BH-W:1000,1000;");
    EXPECT_EQ(errors, "");
}

} // namespace
