/*
 * Pins the designer's fixed texts and codes for pane types, openings, junctions, cut styles,
 * members and labels. The tests call free functions and compare the results with a table or a few
 * literals; they have no fixture and share no state, so they can run in any order. Codes outside
 * the known range are tried as well and give a neutral answer instead of an error. Several tables
 * are compared by position, so their row order is part of what is checked.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "designer/model/DesignVocabulary.h"

using namespace designer;

namespace {

// The expected texts are indexed by the type code itself, so Door has to stand at index 6. A type
// added to kPaneTypeCount needs a row here too, as the loop reads expected[t] up to that count.
TEST(DesignVocabulary, PaneTypeNamesCoverTheTenTypesOnly) {
    const std::string_view expected[] = {
        "Plain",
        "Vent with Dummy Members",
        "Vent with Rebate Changer",
        "Vent with Rebate Changer and Dummy Members",
        "Dummy Casement",
        "Rebate Changer on Fixed Glass",
        "Door",
        "Brick Work",
        "Dummy Casement with Dummy Members",
        "Z Transom Rebate Changer on Fixed Glass",
    };
    for (std::int32_t t = 0; t < kPaneTypeCount; ++t)
        EXPECT_EQ(paneTypeName(t), expected[t]) << t;
    // One below and one above the valid range of 0 to 9.
    EXPECT_EQ(paneTypeName(-1), "");
    EXPECT_EQ(paneTypeName(10), "");
}

TEST(DesignVocabulary, CasementTypeNames) {
    // Names compare letter by letter, so any respelling shows up here.
    EXPECT_EQ(casementTypeName(kCasement), "Cashment");
    EXPECT_EQ(casementTypeName(kTiltAndTurn), "Tilt and Turn");
    EXPECT_EQ(casementTypeName(kPivot), "Pivot");
    EXPECT_EQ(casementTypeName(kTopSwing), "Top Swing");
    EXPECT_EQ(casementTypeName(4), "");
}

TEST(DesignVocabulary, OpeningTypesGiveTheirCasementTypeAndHungText) {
    struct Case {
        std::int32_t type;
        // An optional keeps "no casement type" apart from type 0, a real one that openings 0 to 3
        // share.
        std::optional<std::int32_t> casement;
        std::string_view hung;
    };
    // The order of the sides differs between groups: 1 is right hung and 3 left hung, while 4 is
    // left and 5 right. The hung text can therefore not be worked out from one running order.
    const Case cases[] = {
        {0, 0, "TOP HUNG"},
        {1, 0, "RIGHT HUNG"},
        {2, 0, "BOTTOM HUNG"},
        {3, 0, "LEFT HUNG"},
        {4, 1, "LEFT HUNG"},
        {5, 1, "RIGHT HUNG"},
        {6, 2, "TOP HUNG"},
        {7, 2, "LEFT HUNG"},
        {8, 3, "TOP HUNG"},
        // 9 means nothing; the sliders belong to no casement type, the
        // fixed sash has no hung text at all.
        {9, std::nullopt, ""},
        {10, std::nullopt, "TOP HUNG"},
        {11, std::nullopt, ""},
        {12, std::nullopt, ""},
        {-1, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(casementTypeOfOpening(c.type), c.casement) << c.type;
        EXPECT_EQ(hungText(c.type), c.hung) << c.type;
    }
}

TEST(DesignVocabulary, JunctionCodesAndTheirTexts) {
    // The position in the array is the junction code, so a new text may only be added at the end
    // unless the codes move too.
    const std::string_view texts[] = {"",     "OF",    "OV",    "FMF",     "FMV",     "VMV", "ORC",
                                      "OVRC", "FMVRC", "VMFRC", "FRCMFRC", "VRCMVRC", "FMRC"};
    for (std::int32_t code = 0; code < kJunctionCodeCount; ++code) {
        EXPECT_EQ(junctionCodeText(code), texts[code]) << code;
        // From code 1 upwards the mapping has to work both ways, so no two of these texts may be
        // equal: 5 gives VMV and VMV gives 5.
        if (code > 0) {
            EXPECT_EQ(junctionCodeOf(texts[code]), code) << code;
        }
    }
    EXPECT_EQ(junctionCodeText(13), "");
    EXPECT_EQ(junctionCodeText(-1), "");
    // Row names are matched exactly.
    EXPECT_EQ(junctionCodeOf("fmv"), kJunctionNone);
    EXPECT_EQ(junctionCodeOf(""), kJunctionNone);
}

TEST(DesignVocabulary, CutStylesInOfferOrderWithTheirFramePieces) {
    struct Case {
        std::string_view code, label;
        bool longMullion, splitTopBottom, splitLeftRight;
    };
    // Order matters, as cutStyles() is compared entry by entry. The three codes ending in LM have
    // the long mullion. Only FHLM splits top and bottom, and only FWLT splits left and right.
    const Case expected[] = {
        {"MLM", "Mitre - Long Mullion", true, false, false},
        {"FHLM", "Full Height - Long Mullion", true, true, false},
        {"FWLM", "Full Width - Long Mullion", true, false, false},
        {"MLT", "Mitre - Long Transom", false, false, false},
        {"FHLT", "Full Height - Long Transom", false, false, false},
        {"FWLT", "Full Width - Long Transom", false, false, true},
    };
    // Fatal, because the loop below indexes both lists by the length of this one.
    ASSERT_EQ(cutStyles().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CutStyle& s = cutStyles()[i];
        EXPECT_EQ(s.code, expected[i].code);
        EXPECT_EQ(s.label, expected[i].label);
        EXPECT_EQ(s.longMullion, expected[i].longMullion) << s.code;
        EXPECT_EQ(s.splitTopBottom, expected[i].splitTopBottom) << s.code;
        EXPECT_EQ(s.splitLeftRight, expected[i].splitLeftRight) << s.code;
        // Has to hold before the result is dereferenced on the next line.
        ASSERT_TRUE(findCutStyle(s.code));
        EXPECT_EQ(findCutStyle(s.code)->label, s.label);
    }
    EXPECT_EQ(kDefaultCutStyle, "MLM");
    // Style codes are matched with case.
    EXPECT_FALSE(findCutStyle("mlm"));
    EXPECT_FALSE(findCutStyle(""));
}

// A design's length list is searched with these strings, so one changed letter or blank would make
// a member impossible to find. Kinds 0 and 7 name no member.
TEST(DesignVocabulary, MemberNamesAreTheLengthMapKeys) {
    struct Case {
        std::int32_t kind, number;
        std::string name;
    };
    const Case cases[] = {
        {kMemberMullion, 1, "Mullion - M1"},
        {kMemberTransom, 12, "Transome - T12"},
        {kMemberOuterTop, 2, "Outer Top 2"},
        {kMemberOuterBottom, 1, "Outer Bottom 1"},
        {kMemberOuterLeft, 3, "Outer Left 3"},
        {kMemberOuterRight, 10, "Outer Right 10"},
        {0, 1, ""},
        {7, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(memberName(c.kind, c.number), c.name) << c.kind;
}

TEST(DesignVocabulary, LabelFormats) {
    EXPECT_EQ(mullionPositionLabel(2), "M2 from Left");
    EXPECT_EQ(transomDropLabel(1), "T1 Drop");
    EXPECT_EQ(clearSizeText(920, 620), "Fr=920 * 620");
    // A negative size is printed with its sign and not raised to 0.
    EXPECT_EQ(glassSizeText(884, -4), "V=884 * -4");
    // The flag only picks the prefix, VG for true and FG for false; the number follows without
    // padding.
    EXPECT_EQ(georgianPaneName(true, 3), "VG3");
    EXPECT_EQ(georgianPaneName(false, 12), "FG12");
    // The neighbour width shows only above 5.
    EXPECT_EQ(brickNeighbourText(5), "");
    EXPECT_EQ(brickNeighbourText(0), "");
    EXPECT_EQ(brickNeighbourText(6), "<- - 6 - ->");
    EXPECT_EQ(brickNeighbourText(1035), "<- - 1035 - ->");
}

// Of the styles tried, only 0 is mapped to another one; 1 and 16 pass through unchanged.
TEST(DesignVocabulary, DoorStyleZeroDrawsAsOne) {
    EXPECT_EQ(drawnDoorStyle(0), 1);
    EXPECT_EQ(drawnDoorStyle(1), 1);
    EXPECT_EQ(drawnDoorStyle(16), 16);
}

} // namespace
