#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "kernel/Lookups.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/COrderMaterialObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CVerSldrSystemObject.h"
#include "records/ProfileSection.h"

// Product systems with a different value in every field the kernel reads,
// so that a formula that takes the wrong field gives a wrong number. The
// geometry tests work their expected values out by hand from these.
namespace kerneltest {

inline void setSection(ProfileSection& s, double railInsert, double midRailInsert, double overlap,
                       double total) {
    s.m_dRailInsert = railInsert;
    s.m_dMRailInsert = midRailInsert;
    s.m_dOverlap = overlap;
    s.m_dTotalWidthThk = total;
}

// Outer top 40, bottom 30, height 50 (whole mm); overlaps top 5, bottom 4;
// rails top 70, bottom 90, mid 60; glass insert 10.
// Section: rail insert R, mid-rail insert M, overlap, total -> adjusted A:
//   H 12 6 5 60 -> 55     F 8 4 3 40 -> 40 (fold)   R 9 4.5 3 42 -> 42 (fold)
//   E 11 5.5 2 50 -> 48   L 13 6.5 6 64 -> 58       SL 7 3.5 1 30 -> 29
//   SS 6 3 1 28 -> 27     DL 15 7.5 4 45 -> 41      DS 14 7 4 44 -> 40
//   ML 10 5 2 36 -> 34    MS 10.5 5.25 2 35 -> 33
inline std::unique_ptr<CFoldingDoorSystemObject> foldingDoorSystem() {
    auto s = std::make_unique<CFoldingDoorSystemObject>();
    s->m_oFDoorOutSysPage.m_TopWidthThk = 40;
    s->m_oFDoorOutSysPage.m_BottomWidthThk = 30;
    s->m_oFDoorOutSysPage.m_HeightThk = 50;
    s->m_dTopOverlap = 5;
    s->m_dBottomOverlap = 4;
    s->m_oFDoorRailSysPage.m_dTopRailThk = 70;
    s->m_oFDoorRailSysPage.m_dBottomRailThk = 90;
    s->m_oFDoorRailSysPage.m_dMidRailThk = 60;
    s->m_dGlassInsert = 10;
    setSection(s->m_oFDoorHLenSysPage, 12, 6, 5, 60);
    setSection(s->m_oFDoorFLenSysPage, 8, 4, 3, 40);
    setSection(s->m_oFDoorRLenSysPage, 9, 4.5, 3, 42);
    setSection(s->m_oFDoorELenSysPage, 11, 5.5, 2, 50);
    setSection(s->m_oFDoorLLenSysPage, 13, 6.5, 6, 64);
    setSection(s->m_oFDoorSLLenSysPage, 7, 3.5, 1, 30);
    setSection(s->m_oFDoorSSLenSysPage, 6, 3, 1, 28);
    setSection(s->m_oFDoorDLLenSysPage, 15, 7.5, 4, 45);
    setSection(s->m_oFDoorDSLenSysPage, 14, 7, 4, 44);
    setSection(s->m_oFDoorMLLenSysPage, 10, 5, 2, 36);
    setSection(s->m_oFDoorMSLenSysPage, 10.5, 5.25, 2, 35);
    return s;
}

// Outer top 30.5, bottom 20.5, height 25.5; overlaps top 3, bottom 2; rails
// top 40, bottom 50; glass insert 8.
// Section: rail insert R, overlap, total -> adjusted A:
//   L 11 4 44 -> 40   I 9 5 30 -> 30 (interlock)   I2 7 5 26 -> 26 (interlock)
//   ML 6 2 20 -> 18   MS 5 2 18 -> 16              R 12 4 46 -> 42
inline std::unique_ptr<CSecGlzSystemObject> secGlzSystem() {
    auto s = std::make_unique<CSecGlzSystemObject>();
    s->m_oSecGlzOutSysPage.m_TopWidthThk = 30.5;
    s->m_oSecGlzOutSysPage.m_BottomWidthThk = 20.5;
    s->m_oSecGlzOutSysPage.m_HeightThk = 25.5;
    s->m_dTopOverlap = 3;
    s->m_dBottomOverlap = 2;
    s->m_oSecGlzRailSysPage.m_dTopRailThk = 40;
    s->m_oSecGlzRailSysPage.m_dBottomRailThk = 50;
    s->m_dGlassInsert = 8;
    setSection(s->m_oSecGlzLLenSysPage, 11, 0, 4, 44);
    setSection(s->m_oSecGlzILenSysPage, 9, 0, 5, 30);
    setSection(s->m_oSecGlzI2LenSysPage, 7, 0, 5, 26);
    setSection(s->m_oSecGlzMLLenSysPage, 6, 0, 2, 20);
    setSection(s->m_oSecGlzMSLenSysPage, 5, 0, 2, 18);
    setSection(s->m_oSecGlzRLenSysPage, 12, 0, 4, 46);
    return s;
}

// Outer top 35, bottom 25, height 30; overlaps top 4, bottom 3; rails top
// 45, bottom 55; glass insert 6.
// Section: rail insert R, overlap, total -> adjusted A, panel width part W:
//   L 10 3 43 -> 40, W = R 10     I 8 6 34 -> 34, W = 34 + 6 = 40
//   I2 7 5 27 -> 27, W = 32       ML 5 2 22 -> 20, W = 5
//   MS 4 2 21 -> 19, W = 4        R 12 4 50 -> 46, W = 12
inline std::unique_ptr<CPatioSystemObject> patioSystem() {
    auto s = std::make_unique<CPatioSystemObject>();
    s->m_oPatioOutSysPage.m_TopWidthThk = 35;
    s->m_oPatioOutSysPage.m_BottomWidthThk = 25;
    s->m_oPatioOutSysPage.m_HeightThk = 30;
    s->m_dTopOverlap = 4;
    s->m_dBottomOverlap = 3;
    s->m_oPatioRailSysPage.m_dTopRailThk = 45;
    s->m_oPatioRailSysPage.m_dBottomRailThk = 55;
    s->m_dGlassInsert = 6;
    setSection(s->m_oPatioLLenSysPage, 10, 0, 3, 43);
    setSection(s->m_oPatioILenSysPage, 8, 0, 6, 34);
    setSection(s->m_oPatioI2LenSysPage, 7, 0, 5, 27);
    setSection(s->m_oPatioMLLenSysPage, 5, 0, 2, 22);
    setSection(s->m_oPatioMSLenSysPage, 4, 0, 2, 21);
    setSection(s->m_oPatioRLenSysPage, 12, 0, 4, 50);
    return s;
}

inline void addMaterial(platform::RecordMap<COrderMaterialObject>& list, const std::string& code,
                        std::int32_t lengthAdj) {
    auto m = std::make_unique<COrderMaterialObject>();
    m->m_strCode = code;
    m->m_nLengthAdj = lengthAdj;
    list.SetAt(std::to_string(list.size() + 1), std::move(m));
}

// Outer top 40, bottom 30, height 20. Top sash (TV) frame: top 50, bottom
// 35, height 45; overlaps top 6, bottom 4, left 5, right 7. Bottom sash (BV)
// frame: top 38, bottom 60, height 44; overlaps top 3, bottom 8, left 2,
// right 9. Glass insert 7. Meeting rails m = 35 + 38 - 4 - 3 = 66.
// Accessories: TV 1.5 kg, BV 2.5 kg. The TV frame's materials: height VH1
// (adjustment 5), top width VT1 (-10), bottom width VB1 (0).
inline std::unique_ptr<CVerSldrSystemObject> verSldrSystem() {
    auto s = std::make_unique<CVerSldrSystemObject>();
    s->m_oVerSldrOutSysPage.m_TopWidthThk = 40;
    s->m_oVerSldrOutSysPage.m_BottomWidthThk = 30;
    s->m_oVerSldrOutSysPage.m_HeightThk = 20;
    s->m_oVerSldrTVSysPage.m_TopWidthThk = 50;
    s->m_oVerSldrTVSysPage.m_BottomWidthThk = 35;
    s->m_oVerSldrTVSysPage.m_HeightThk = 45;
    s->m_oVerSldrBVSysPage.m_TopWidthThk = 38;
    s->m_oVerSldrBVSysPage.m_BottomWidthThk = 60;
    s->m_oVerSldrBVSysPage.m_HeightThk = 44;
    s->m_dTVTopOverlap = 6;
    s->m_dTVBottomOverlap = 4;
    s->m_dTVLeftOverlap = 5;
    s->m_dTVRightOverlap = 7;
    s->m_dBVTopOverlap = 3;
    s->m_dBVBottomOverlap = 8;
    s->m_dBVLeftOverlap = 2;
    s->m_dBVRightOverlap = 9;
    s->m_dGlassInsert = 7;
    s->m_dTVAccWeight = 1.5;
    s->m_dBVAccWeight = 2.5;
    addMaterial(s->m_oVerSldrTVSysPage.m_oInLenHList, "VH1", 5);
    addMaterial(s->m_oVerSldrTVSysPage.m_oInLenWTopList, "VT1", -10);
    addMaterial(s->m_oVerSldrTVSysPage.m_oInLenWBtmList, "VB1", 0);
    return s;
}

// Weights per metre (per m² for glass) by code, 0.0 for any other code; the
// colour look-up's answers by (code, colour), not found for any other pair.
class TableLookups : public kernel::Lookups {
public:
    std::map<std::string, double> weights{{"GL4", 10.0}, {"VH1", 1.2}, {"VT1", 0.8}, {"VB1", 0.5}};
    std::map<std::pair<std::string, std::string>, kernel::ColouredMaterial> coloured;

    double GetMaterialWeight(const std::string& code) const override {
        const auto it = weights.find(code);
        return it == weights.end() ? 0.0 : it->second;
    }
    kernel::ColouredMaterial GetColouredMaterial(const std::string& code,
                                                 const std::string& colour) const override {
        const auto it = coloured.find({code, colour});
        return it == coloured.end() ? kernel::ColouredMaterial{} : it->second;
    }
};

} // namespace kerneltest
