/*
 * Checks the style tables and the functions that read them. A table row holds a style code, then
 * its junction codes, then empty entries. A junction code gives a numeric type, and the type picks
 * the section of a system object from which a thickness is read, so the thickness tests run
 * through both steps. An unknown type gives zero and a text in the `KernelMessages` passed in.
 * Door style names, chosen by a plain index, are checked last.
 */
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "KernelFixtures.h"
#include "kernel/DoorStyles.h"
#include "kernel/FoldingDoorStyles.h"
#include "kernel/KernelMessages.h"
#include "kernel/PatioStyles.h"
#include "kernel/SecGlzStyles.h"
#include "kernel/VerSldrStyles.h"

using namespace kernel;

namespace {

StyleRow row(std::initializer_list<const char*> entries) {
    // Places beyond the given entries stay empty, as in a table row, so whole rows can be
    // compared. The list must not be longer than a row, since the loop does not check.
    StyleRow r;
    std::size_t i = 0;
    for (const char* e : entries)
        r[i++] = e;
    return r;
}

// Has "x" in every place, so an untouched row is easy to tell from a copied one, and a copy that
// left old entries behind its last junction would show.
StyleRow filledRow() {
    StyleRow r;
    r.fill("x");
    return r;
}

std::size_t junctionCount(const StyleRow& r) {
    std::size_t n = 0;
    // Entry 0 is the style code, so counting starts at entry 1: "2-FS", "R", "I", "L" gives 3. The
    // bound is tested first, which keeps a completely full row from being read past its end.
    while (n + 1 < kStyleRowSize && !r[n + 1].empty())
        ++n;
    return n;
}

// Every row must suit the panel-width walk: one junction more than panels,
// and one more again when the style meets in a pair between two groups; no
// junction without a type, nothing after the first empty entry, no code
// twice.
template <class TypeOf> void expectWellFormed(const StyleTable& table, std::size_t styles, TypeOf typeOf) {
    std::set<std::string> codes;
    // `styles` is passed apart from the table so that a caller can leave out rows at the end that
    // hold no style.
    for (std::size_t i = 0; i < styles; ++i) {
        const StyleRow& r = table[i];
        SCOPED_TRACE(r[0]);
        EXPECT_TRUE(codes.insert(r[0]).second);
        const std::int32_t panels = StylePanelCount(r[0]);
        const std::int32_t leftGroup = StyleLeftGroupPanels(r[0]);
        // Two panels in one group need 2 + 1 = 3 junctions, such as R, I, L. Four panels meeting
        // in the middle need 4 + 1 + 1 = 6, such as L, I, ML, MS, I, R. A left group of 0 or of
        // all panels means there is no such meeting.
        const std::size_t expected =
            static_cast<std::size_t>(panels) + 1 + ((leftGroup > 0 && leftGroup < panels) ? 1 : 0);
        const std::size_t junctions = junctionCount(r);
        EXPECT_EQ(junctions, expected);
        for (std::size_t j = 1; j <= junctions; ++j)
            EXPECT_NE(typeOf(r[j]), 0) << r[j];
        // The count stops at the first gap, so an entry placed after a gap is found only here.
        for (std::size_t j = junctions + 1; j < kStyleRowSize; ++j)
            EXPECT_TRUE(r[j].empty());
    }
}

} // namespace

TEST(StyleTables, TablesHaveTheirSizesAndEveryRowSuitsThePanelWalk) {
    const StyleTable fd = FoldingDoorStyles::GetFDStylesArray();
    const StyleTable sg = SecGlzStyles::GetSGStylesArray();
    const StyleTable patio = PatioStyles::GetPStylesArray();
    const StyleTable vs = VerSldrStyles::GetVSStylesArray();
    ASSERT_EQ(fd.size(), 43u);
    ASSERT_EQ(sg.size(), 7u);
    // These sizes are asserted, not just expected, because fixed rows such as `patio[31]` are read
    // below.
    ASSERT_EQ(patio.size(), 32u);
    ASSERT_EQ(vs.size(), 1u);
    expectWellFormed(fd, fd.size(), FoldingDoorStyles::GetFDLenType);
    expectWellFormed(sg, sg.size(), SecGlzStyles::GetSGLenType);
    // Only 31 of the 32 rows are styles; the last is blank and is compared on its own.
    expectWellFormed(patio, 31, PatioStyles::GetPLenType);
    EXPECT_EQ(patio[31], StyleRow{});
    // This row is compared directly because its junction codes have no type in the other products:
    // "T1", for one, gives 0 there.
    EXPECT_EQ(vs[0], row({"VS", "T1", "T2", "B1", "B2"}));
}

TEST(StyleTables, CutArraysCopyTheRowOrLeaveTheCallersRow) {
    StyleRow r = filledRow();
    FoldingDoorStyles::GetFDCutArray("312", r);
    EXPECT_EQ(r, row({"312", "H", "SL", "SS", "F", "H"}));

    r = filledRow();
    PatioStyles::GetPCutArray("2-FS", r);
    EXPECT_EQ(r, row({"2-FS", "R", "I", "L"}));

    r = filledRow();
    SecGlzStyles::GetSGCutArray("42SSSS-L", r);
    EXPECT_EQ(r, row({"42SSSS-L", "L", "I", "ML", "MS", "I", "R"}));

    // No row has the code: the caller's row stays as it was.
    for (const char* code : {"20ss", "20SS ", "", "312"}) {
        // Refilled for each code, so that one wrong copy cannot carry over into the next check.
        // The codes differ from a slider style by case or by a trailing space, are empty, or
        // belong to the folding door.
        r = filledRow();
        SecGlzStyles::GetSGCutArray(code, r);
        EXPECT_EQ(r, filledRow()) << code;
    }
    r = filledRow();
    FoldingDoorStyles::GetFDCutArray("", r);
    EXPECT_EQ(r, filledRow());

    // The patio table's empty last row matches an empty code.
    r = filledRow();
    // Copying the blank row wipes the "x" entries, unlike the two other tables, where an empty
    // code finds nothing.
    PatioStyles::GetPCutArray("", r);
    EXPECT_EQ(r, StyleRow{});
}

TEST(StyleTables, JunctionCodesGiveTheirTypes) {
    struct Case {
        const char* code;
        std::int32_t fd;
        std::int32_t sliding;
    };
    // The same code can have a different number in each family: "R" is 5 for the folding door but
    // 6 for the sliding products, so a type must go only to functions of its own family. Slider
    // and patio share one column.
    const Case cases[] = {
        {"E", 1, 0},  {"F", 2, 0},  {"H", 3, 0},  {"L", 4, 1},   {"R", 5, 6},   {"SL", 6, 0},
        {"SS", 7, 0}, {"DL", 8, 0}, {"DS", 9, 0}, {"ML", 10, 4}, {"MS", 11, 5}, {"I", 0, 2},
        {"I2", 0, 3}, {"", 0, 0},   {"l", 0, 0},  {"H ", 0, 0},  {"T1", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FoldingDoorStyles::GetFDLenType(c.code), c.fd) << c.code;
        EXPECT_EQ(SecGlzStyles::GetSGLenType(c.code), c.sliding) << c.code;
        EXPECT_EQ(PatioStyles::GetPLenType(c.code), c.sliding) << c.code;
    }
}

TEST(StyleTables, FoldingDoorThicknessesComeFromTheTypesSection) {
    const auto s = kerneltest::foldingDoorSystem();
    KernelMessages messages;
    // type: rail insert, mid-rail insert, adjusted (the fixture's table).
    struct Case {
        const char* code;
        double rail, midRail, adjusted;
    };
    // The mid-rail figure is half the rail figure in each row and the adjusted one differs from
    // both, so reading the wrong field shows up for every type.
    const Case cases[] = {
        {"E", 11, 5.5, 48}, {"F", 8, 4, 40},    {"H", 12, 6, 55},       {"L", 13, 6.5, 58},
        {"R", 9, 4.5, 42},  {"SL", 7, 3.5, 29}, {"SS", 6, 3, 27},       {"DL", 15, 7.5, 41},
        {"DS", 14, 7, 40},  {"ML", 10, 5, 34},  {"MS", 10.5, 5.25, 33},
    };
    for (const Case& c : cases) {
        const std::int32_t type = FoldingDoorStyles::GetFDLenType(c.code);
        EXPECT_DOUBLE_EQ(FoldingDoorStyles::GetFDThicknessOfLenType(type, *s, messages), c.rail) << c.code;
        EXPECT_DOUBLE_EQ(FoldingDoorStyles::GetFDMRailThicknessOfLenType(type, *s, messages), c.midRail)
            << c.code;
        EXPECT_DOUBLE_EQ(FoldingDoorStyles::GetFDThicknessOfLenTypeAdj(type, *s, messages), c.adjusted)
            << c.code;
    }
    // One collector served all the calls, so this single check shows that no known type gave a
    // message.
    EXPECT_EQ(messages.collected(), "");

    // The same overlap 5 and total 60: H gives up its overlap, the fold F not.
    CFoldingDoorSystemObject same;
    // With equal figures in both sections, the difference between 60 - 5 = 55 and 60 can come only
    // from the type.
    kerneltest::setSection(same.m_oFDoorHLenSysPage, 0, 0, 5, 60);
    kerneltest::setSection(same.m_oFDoorFLenSysPage, 0, 0, 5, 60);
    EXPECT_DOUBLE_EQ(FoldingDoorStyles::GetFDThicknessOfLenTypeAdj(FoldingDoorStyles::kTypeH, same, messages),
                     55);
    EXPECT_DOUBLE_EQ(FoldingDoorStyles::GetFDThicknessOfLenTypeAdj(FoldingDoorStyles::kTypeF, same, messages),
                     60);
}

TEST(StyleTables, SlidingThicknessesComeFromTheTypesSection) {
    const auto sg = kerneltest::secGlzSystem();
    const auto patio = kerneltest::patioSystem();
    KernelMessages messages;
    struct Case {
        const char* code;
        double sgRail, sgAdjusted, pRail, pAdjusted;
    };
    const Case cases[] = {
        {"L", 11, 40, 10, 40}, {"I", 9, 30, 8, 34},  {"I2", 7, 26, 7, 27},
        {"ML", 6, 18, 5, 20},  {"MS", 5, 16, 4, 19}, {"R", 12, 42, 12, 46},
    };
    for (const Case& c : cases) {
        // The slider's type is used for the patio calls too, which works because both number their
        // junctions alike.
        const std::int32_t type = SecGlzStyles::GetSGLenType(c.code);
        EXPECT_DOUBLE_EQ(SecGlzStyles::GetSGThicknessOfLenType(type, *sg, messages), c.sgRail) << c.code;
        EXPECT_DOUBLE_EQ(SecGlzStyles::GetSGThicknessOfLenTypeAdj(type, *sg, messages), c.sgAdjusted)
            << c.code;
        EXPECT_DOUBLE_EQ(PatioStyles::GetPThicknessOfLenType(type, *patio, messages), c.pRail) << c.code;
        EXPECT_DOUBLE_EQ(PatioStyles::GetPThicknessOfLenTypeAdj(type, *patio, messages), c.pAdjusted)
            << c.code;
    }
    EXPECT_EQ(messages.collected(), "");
}

TEST(StyleTables, AnUnknownTypeShowsTheProductsMessageAndGivesZero) {
    const auto fd = kerneltest::foldingDoorSystem();
    const auto sg = kerneltest::secGlzSystem();
    const auto patio = kerneltest::patioSystem();
    // Rail and adjusted thickness share one text for each product; the folding door's mid-rail has
    // its own.
    const std::string fdText =
        "Error computing the Width of the Folding Door.\nPlease ignore the calculations.!!!\n";
    const std::string midRailText =
        "Error computing the Width of the MidRail for Folding Door.\nPlease ignore the calculations.!!!\n";
    const std::string sgText =
        "Error computing the Width of the Horizontal Slider.\nPlease ignore the calculations.!!!\n";
    const std::string pText = "Error computing the Width of the Patio.\nPlease ignore the calculations.!!!\n";
    struct Case {
        std::function<double(KernelMessages&)> call;
        std::string text;
    };
    // The types lie just outside the valid ranges: 0 and -1 below the first, 12 above the folding
    // door's 11, and 7 above the sliding products' 6.
    const Case cases[] = {
        {[&](KernelMessages& m) { return FoldingDoorStyles::GetFDThicknessOfLenType(0, *fd, m); }, fdText},
        {[&](KernelMessages& m) { return FoldingDoorStyles::GetFDThicknessOfLenType(12, *fd, m); }, fdText},
        {[&](KernelMessages& m) { return FoldingDoorStyles::GetFDThicknessOfLenTypeAdj(-1, *fd, m); },
         fdText},
        {[&](KernelMessages& m) { return FoldingDoorStyles::GetFDMRailThicknessOfLenType(0, *fd, m); },
         midRailText},
        {[&](KernelMessages& m) { return SecGlzStyles::GetSGThicknessOfLenType(7, *sg, m); }, sgText},
        {[&](KernelMessages& m) { return SecGlzStyles::GetSGThicknessOfLenTypeAdj(0, *sg, m); }, sgText},
        {[&](KernelMessages& m) { return PatioStyles::GetPThicknessOfLenType(7, *patio, m); }, pText},
        {[&](KernelMessages& m) { return PatioStyles::GetPThicknessOfLenTypeAdj(0, *patio, m); }, pText},
    };
    for (const Case& c : cases) {
        // A new collector for each case, so that the text compared is that of one call alone.
        KernelMessages messages;
        EXPECT_EQ(c.call(messages), 0.0);
        EXPECT_EQ(messages.collected(), c.text);
    }
}

TEST(StyleTables, DoorStyleNames) {
    // Index 0 gives the same name as index 1. From 1 on the names come in fours: SD to 4, SDM to
    // 8, DD to 12 and DDM to 16.
    const char* names[] = {"SD OIRH",  "SD OIRH",  "SD OILH",  "SD OORH",  "SD OOLH", "SDM OIRH",
                           "SDM OILH", "SDM OORH", "SDM OOLH", "DD OIRH",  "DD OILH", "DD OORH",
                           "DD OOLH",  "DDM OIRH", "DDM OILH", "DDM OORH", "DDM OOLH"};
    for (std::int16_t i = 0; i <= 16; ++i)
        EXPECT_EQ(DoorStyles::GetDoorStyle(i), names[i]) << i;
    // An index outside 0 to 16 gives an empty name. The checks take the nearest one on each side
    // and the largest 16-bit value.
    EXPECT_EQ(DoorStyles::GetDoorStyle(17), "");
    EXPECT_EQ(DoorStyles::GetDoorStyle(-1), "");
    EXPECT_EQ(DoorStyles::GetDoorStyle(32767), "");
}
