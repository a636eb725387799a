#pragma once

#include <memory>
#include <string>

#include <QTemporaryDir>

#include "designer/model/DesignGrid.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/text/Ansi.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designerfixture {

// Documents in a fresh temporary folder (orders, systems and materials
// there) with one shopfront system "Alu 70" under key "1": mullion and
// transom 60 mm, outer members 50 mm, vents 60 mm with a 10 mm overlap.
struct Docs {
    QTemporaryDir dir;
    DocumentSet docs;
    DocumentLookups lookups{docs};

    Docs() {
        const std::string folder = platform::toAnsi(dir.path()) + "/";
        docs.m_strOrderPath = folder;
        docs.m_strSystemPath = folder;
        docs.m_strMaterialPath = folder;
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";
        addSystem("1", "Alu 70");
    }

    CSystemObject& addSystem(const std::string& key, const std::string& name) {
        auto system = std::make_unique<CSystemObject>();
        system->m_strKey = key;
        system->m_strSystemName = name;
        system->m_strDisplayName = name;
        system->m_dMulThk = 60;
        system->m_dTrnThk = 60;
        system->m_nOuterWidthThk = 50;
        system->m_nOuterHeightThk = 50;
        system->m_nVentWidthThk = 60;
        system->m_nVentHeightThk = 60;
        system->m_dVentOverlap = 10;
        ++docs.m_pSystemDoc->m_nSystemCounter;
        return docs.m_pSystemDoc->m_oSystemMap.SetAt(key, std::move(system));
    }
};

// A design as the library gives it: not yet frozen, every grid segment a
// member, the pictures of item 1 of order 5.
inline void libraryDesign(CT9Object& d, std::int32_t width, std::int32_t height, std::int32_t mullions,
                          std::int32_t transoms, const std::string& system = "Alu 70") {
    d.m_nWidth = width;
    d.m_nHeight = height;
    d.m_nMullionLines = mullions;
    d.m_nTransomLines = transoms;
    d.m_strSystem = system;
    d.m_strPicture = "BMP5-1";
    d.m_strOutlinePicture = "BMPRA5-1";
    for (std::int32_t k = 1; k <= mullions; ++k)
        for (std::int32_t r = 0; r <= transoms; ++r)
            d.m_oMullionSegments[*designer::mullionSegmentIndex(mullions, transoms, k, r)].on() = 1;
    for (std::int32_t k = 1; k <= transoms; ++k)
        for (std::int32_t c = 0; c <= mullions; ++c)
            d.m_oTransomSegments[*designer::transomSegmentIndex(mullions, transoms, k, c)].on() = 1;
}

// The designer's list row of that property, -1 when it is not listed.
template <class Designer> int rowOf(const Designer& dlg, const std::string& property) {
    const auto& rows = dlg.propertyRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].property == property)
            return static_cast<int>(i);
    return -1;
}

} // namespace designerfixture
