#include <gtest/gtest.h>

#include "records/COrderMaterialObject.h"
#include "records/RecordTestUtil.h"

using testsupport::hex;

TEST(MaterialLine, CurrentLayout) {
    const auto bytes = hex(R"(
        46 00 00 00 | 60 09 00 00        // thickness 70, length 2400
        04 50 52 4F 31                   // code "PRO1"
        05 4F 75 74 65 72                // description "Outer"
        04 4D 41 54 33                   // picture "MAT3"
        05 43 61 66 E9 73                // category "Caf\xE9s"
        03 42 61 72                      // unit "Bar"
        00 00 00 00 00 00 29 40          // price 12.5
        01 00 00 00                      // extra-material flag
        FB FF FF FF                      // length adjustment -5
    )");
    COrderMaterialObject line;
    recordtest::load(bytes, line);
    EXPECT_EQ(line.m_nThickness, 70);
    EXPECT_EQ(line.m_nQtyOrLength, 2400);
    EXPECT_EQ(line.m_strCode, "PRO1");
    EXPECT_EQ(line.m_strCategory, "Caf\xE9s");
    EXPECT_EQ(line.m_strUnit, "Bar");
    EXPECT_EQ(line.m_dPrice, 12.5);
    EXPECT_EQ(line.m_nExtFlag, 1);
    EXPECT_EQ(line.m_nLengthAdj, -5);
    EXPECT_EQ(recordtest::store(line), bytes);
    COrderMaterialObject copy(line);
    EXPECT_EQ(recordtest::store(copy), bytes);
}

TEST(MaterialLine, LaterFieldsFollowTheSystemVersion) {
    struct Case {
        std::int32_t system;
        const char* tail;  // the bytes after the six leading fields
        const char* unit;
        std::int32_t flag, adj;
    };
    const Case cases[] = {
        {18, "", "", 0, 0},
        {19, "01 55 00 00 00 00 00 00 F0 3F", "U", 0, 0},
        {27, "01 55 00 00 00 00 00 00 F0 3F", "U", 0, 0},
        {28, "01 55 00 00 00 00 00 00 F0 3F 01 00 00 00", "U", 1, 0},
        {30, "01 55 00 00 00 00 00 00 F0 3F 01 00 00 00", "U", 1, 0},
        {31, "01 55 00 00 00 00 00 00 F0 3F 01 00 00 00 02 00 00 00", "U", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        auto bytes = hex("01 00 00 00 02 00 00 00 01 41 00 00 00");
        testsupport::appendBytes(bytes, hex(c.tail));
        COrderMaterialObject line;
        recordtest::load(bytes, line, platform::LoadedVersions{c.system, 11, 33});
        EXPECT_EQ(line.m_strUnit, c.unit);
        EXPECT_EQ(line.m_nExtFlag, c.flag);
        EXPECT_EQ(line.m_nLengthAdj, c.adj);
    }
}
