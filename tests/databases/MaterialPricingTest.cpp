#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "databases/MaterialPricing.h"
#include "databases/MaterialSystemUse.h"
#include "platform/archive/LoadedVersions.h"
#include "records/CMaterialObject.h"
#include "records/CSystemDoc.h"

using databases::CalculateSellingPrice;
using databases::CostPriceUpdate;

TEST(MaterialPricing, SellingPriceCutsToCentsAndRoundsUpOnTheThirdDecimal) {
    struct Case {
        double cost;
        int markup;
        std::optional<double> selling;
    };
    const Case cases[] = {
        {10.0, 25, 13.33},
        {10.0, 40, 16.67},
        {1.0, 0, 1.00},
        {0.10, 20, 0.13},   // exactly 0.125: a third decimal of 5 rounds up
        {0.0992, 20, 0.12}, // 0.124: a 4 does not
        {0.1, 99, 10.0},
        {0.0, 50, 0.0},
        {10.0, 100, std::nullopt},
        {10.0, -1, std::nullopt},
        {10.0, 250, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cost) + " @ " + std::to_string(c.markup));
        const std::optional<double> selling = CalculateSellingPrice(c.cost, c.markup);
        ASSERT_EQ(selling.has_value(), c.selling.has_value());
        if (selling) {
            EXPECT_NEAR(*selling, *c.selling, 1e-9);
        }
    }
}

TEST(MaterialPricing, UpdateCostPriceReworksTheSellingPriceAndLeavesColours) {
    struct Case {
        CostPriceUpdate how;
        double number;
        double cost, selling;
        int markup;
        bool updated;
        double newCost, newSelling;
    };
    const Case cases[] = {
        {CostPriceUpdate::Percent, 10, 20.0, 0.0, 20, true, 22.0, 27.5},
        {CostPriceUpdate::Swap, 0, 5.0, 8.0, 50, true, 8.0, 16.0},
        {CostPriceUpdate::Value, 2.5, 7.5, 0.0, 0, true, 10.0, 10.0},
        {CostPriceUpdate::Value, 1, 5.0, 8.0, 100, false, 5.0, 8.0}, // no selling price at 100 %
        {CostPriceUpdate::Value, -6, 5.0, 8.0, 20, false, 5.0, 8.0}, // no cost below zero
        {CostPriceUpdate::Percent, -100, 5.0, 8.0, 20, true, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        CMaterialObject m;
        m.m_dCostPrice = c.cost;
        m.m_dSellingPrice = c.selling;
        m.m_nMarkup = c.markup;
        auto white = std::make_unique<CMaterialColourObject>();
        white->m_dSellingPrice = 3.0;
        m.m_oColourMap.SetAt("1", std::move(white));
        EXPECT_EQ(databases::UpdateCostPrice(m, c.how, c.number), c.updated);
        EXPECT_NEAR(m.m_dCostPrice, c.newCost, 1e-9);
        EXPECT_NEAR(m.m_dSellingPrice, c.newSelling, 1e-9);
        EXPECT_EQ(m.m_oColourMap.Lookup("1")->m_dSellingPrice, 3.0);
    }
}

namespace {

void addLine(platform::RecordMap<COrderMaterialObject>& list, const std::string& code) {
    auto line = std::make_unique<COrderMaterialObject>();
    line->m_strCode = code;
    list.SetAt(std::to_string(list.size() + 1), std::move(line));
}

} // namespace

TEST(MaterialSystemUse, NamesTheSystemsOfEachKindWhoseMemberListsHoldTheCode) {
    platform::LoadedVersions versions;
    CSystemDoc doc(versions);
    for (const char* name : {"SF1", "SF2", "SF3"}) {
        auto s = std::make_unique<CSystemObject>();
        s->m_strSystemName = name;
        doc.m_oSystemMap.SetAt(name, std::move(s));
    }
    addLine(doc.m_oSystemMap.Lookup("SF1")->m_oInLenWList_OutPage, "P1");
    addLine(doc.m_oSystemMap.Lookup("SF3")->m_oInLenLRList_DRPage, "P1");
    // A rule naming the code is not a use.
    auto rule = std::make_unique<CMatRuleObject>();
    doc.m_oSystemMap.Lookup("SF2")->m_oMatRuleList_MatRPage.SetAt("1", std::move(rule));

    auto door = std::make_unique<CDoorSystemObject>();
    door->m_strSystemName = "D1";
    addLine(door->m_oInPieceList_DoorGlPage, "P1");
    doc.m_oDoorSystemMap.SetAt("1", std::move(door));
    auto fd = std::make_unique<CFoldingDoorSystemObject>();
    fd->m_strSystemName = "FD1";
    addLine(fd->m_oFDoorSLLenSysPage.m_oInPieceList, "P1");
    doc.m_oFDSystemMap.SetAt("1", std::move(fd));
    auto patio = std::make_unique<CPatioSystemObject>();
    patio->m_strSystemName = "PA1";
    addLine(patio->m_oInPieceList_PatioDPanelSysPage, "P1");
    doc.m_oPatioSystemMap.SetAt("1", std::move(patio));
    auto vs = std::make_unique<CVerSldrSystemObject>();
    vs->m_strSystemName = "VS1";
    addLine(vs->m_oVerSldrBVSysPage.m_oInLenHList, "p1"); // another code: case counts
    doc.m_oVSSystemMap.SetAt("1", std::move(vs));

    const auto names = databases::SystemsUsingMaterial(doc, "P1");
    EXPECT_EQ(names[databases::kShopfront], "SF1,SF3");
    EXPECT_EQ(names[databases::kDoor], "D1");
    EXPECT_EQ(names[databases::kFoldingDoor], "FD1");
    EXPECT_EQ(names[databases::kSlider], "");
    EXPECT_EQ(names[databases::kVerticalSlider], "");
    EXPECT_EQ(names[databases::kPatio], "PA1");
    EXPECT_EQ(databases::SystemsUsingMaterial(doc, "p1")[databases::kVerticalSlider], "VS1");
}
