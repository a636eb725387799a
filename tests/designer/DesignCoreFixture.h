#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "designer/model/DesignGrid.h"
#include "documents/DocumentSet.h"
#include "records/CMaterialObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designtest {

template <class T> T& add(platform::RecordMap<T>& map, const std::string& key) {
    return map.SetAt(key, std::make_unique<T>());
}

inline void addLine(platform::RecordMap<COrderMaterialObject>& list, std::int32_t& counter,
                    const std::string& code) {
    add(list, std::to_string(++counter)).m_strCode = code;
}

// Documents made in memory: one shopfront system "SF1" with round member
// sizes that the hand-worked tables below rely on, and two glasses.
//
//   tM 70, tT 60, tO 50 (top, bottom), tS 45 (sides)
//   vent: oV 10.5 (trunc(2 oV) = 21), aV 40, bV 42
//   RC fixed: oF 8.6 (17), aF 20, bF 22;  RC vent: oR 6.3 (12), aR 12, bR 14
//   pivot transfer: overlap 5, width 30, height 32
//   Z RC: oZ 7.9 (7), top width aZ 3;  100 mm transom 100.4 (100), gS 12.7 (12)
//   Z transom 80
//   glass "G4 - Float 4mm" 10 kg/m2, "G6 - Toughened 6mm" 25 kg/m2
struct CoreDocs {
    DocumentSet docs;
    CSystemObject* system = nullptr;

    CoreDocs() {
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        glass("1", "G4", "FLOAT", 10.0, 5.8);
        glass("2", "G6", "TOUGH", 25.0, 5.7);

        CSystemObject& s = add(docs.m_pSystemDoc->m_oSystemMap, "1");
        system = &s;
        s.m_strSystemName = "SF1";
        s.m_strCategory = "Shopfront";
        s.m_dMulThk = 70.0;
        s.m_dTrnThk = 60.0;
        s.m_nOuterWidthThk = 50;
        s.m_nOuterHeightThk = 45;
        s.m_dVentOverlap = 10.5;
        s.m_nVentWidthThk = 40;
        s.m_nVentHeightThk = 42;
        s.m_dRCOverlap = 8.6;
        s.m_nRCWidthThk = 20;
        s.m_nRCHeightThk = 22;
        s.m_dVntRCOverlap = 6.3;
        s.m_nVntRCWidthThk = 12;
        s.m_nVntRCHeightThk = 14;
        s.m_nPTOverlap = 5;
        s.m_nPTWidthThk = 30;
        s.m_nPTHeightThk = 32;
        s.m_dZTRCOverlap = 7.9;
        s.m_nZTRCTopWidthThk = 3;
        s.m_nZTRCBtmWidthThk = 4;
        s.m_dSpTrnThk = 100.4;
        s.m_dSpTrnVentOverlapAdj = 12.7;
        s.m_dZTTrnThk = 80.0;
        addLine(s.m_oInLenList_MulPage, s.m_nInLenCtr_MulPage, "MUL1");
        addLine(s.m_oInLenList_TrnPage, s.m_nInLenCtr_TrnPage, "TRN1");
        addLine(s.m_oInLenWList_OutPage, s.m_nInLenWCtr_OutPage, "OUTW");
        addLine(s.m_oInLenHList_OutPage, s.m_nInLenHCtr_OutPage, "OUTH");
        addLine(s.m_oInLenHList_OutPage, s.m_nInLenHCtr_OutPage, "OUTH2");
        addLine(s.m_oInLenList_SpTrnPage, s.m_nInLenCtr_SpTrnPage, "SPT");
        addLine(s.m_oInLenList_ZTTrnPage, s.m_nInLenCtr_ZTTrnPage, "ZTT");
    }

    void glass(const std::string& key, const std::string& code, const std::string& category, double weight,
               double u) {
        CMaterialObject& m = add(docs.m_pMaterialDoc->m_oMaterialMap, key);
        m.m_strCode = code;
        m.m_strSortCategory = category;
        m.m_dWeightPerMetre = weight;
        m.m_dGlassUValue = u;
    }

    CRuleCategoryObject& ruleCategory(const std::string& name) {
        CSystemDoc& sys = *docs.m_pSystemDoc;
        CRuleCategoryObject& c = add(sys.m_oRuleCatMap, std::to_string(sys.m_oRuleCatMap.size() + 1));
        c.m_strName = name;
        return c;
    }
};

// A design of the fixture's system with its grid: every segment off until
// switched on.
inline void setUpDesign(CT9Object& d, std::int32_t width, std::int32_t height, std::int32_t mullions,
                        std::int32_t transoms, const std::string& cutStyle) {
    d.m_strSystem = "SF1";
    d.m_nWidth = width;
    d.m_nHeight = height;
    d.m_nMullionLines = mullions;
    d.m_nTransomLines = transoms;
    d.m_strCutStyle = cutStyle;
    d.m_strDefFixedGlass = "G4 - Float 4mm";
    d.m_strDefVentGlass = "G6 - Toughened 6mm";
}

inline void mullionOn(CT9Object& d, std::int32_t line, std::int32_t row) {
    d.m_oMullionSegments[*designer::mullionSegmentIndex(d.m_nMullionLines, d.m_nTransomLines, line, row)]
        .on() = 1;
}

inline void transomOn(CT9Object& d, std::int32_t line, std::int32_t column) {
    d.m_oTransomSegments[*designer::transomSegmentIndex(d.m_nMullionLines, d.m_nTransomLines, line, column)]
        .on() = 1;
}

// Every segment of the grid on: a full grid of panes.
inline void allOn(CT9Object& d) {
    for (std::int32_t k = 1; k <= d.m_nMullionLines; ++k)
        for (std::int32_t r = 0; r <= d.m_nTransomLines; ++r)
            mullionOn(d, k, r);
    for (std::int32_t k = 1; k <= d.m_nTransomLines; ++k)
        for (std::int32_t c = 0; c <= d.m_nMullionLines; ++c)
            transomOn(d, k, c);
}

// A library-defined pane of the bound table (its grid span, vent flag,
// opening and pane type); the pane count follows.
inline void boundPane(CT9Object& d, std::int32_t col, std::int32_t colEnd, std::int32_t row,
                      std::int32_t rowEnd, std::int32_t vent, std::int32_t opening = 0,
                      std::int32_t type = 0) {
    auto p = d.m_oBoundPanes[static_cast<std::size_t>(d.m_nPaneCount++)];
    p.firstColumn() = col;
    p.columnEnd() = colEnd;
    p.firstRow() = row;
    p.rowEnd() = rowEnd;
    p.ventFlag() = vent;
    p.openingType() = opening;
    p.paneType() = type;
}

} // namespace designtest
