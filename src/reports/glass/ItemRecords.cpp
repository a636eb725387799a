/*
 * Flattens an order into plain records for the per-item reports. OrderItemRecords walks the window
 * designs first, matching their system, scanning their panes to decide which glass descriptions
 * apply, and naming their picture file. It then walks four product maps, where productItem copies
 * the shared fields and the loop adds the glass and the picture id. The records hold their own
 * strings, so they don't point back into the order.
 */
#include "reports/glass/ItemRecords.h"

#include <algorithm>
#include <cstdlib>

#include "kernel/ProductPictures.h"
#include "platform/text/Format.h"
#include "records/CDoorOrderObject.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/COrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "records/CVerSldrOrderObject.h"
#include "records/KeyWalk.h"

namespace reports {

namespace {

// Keeps what follows the first " - ": "A1 - Clear - 6mm" gives "Clear - 6mm". An entry without the
// separator gives an empty string, not the entry itself.
std::string descriptionOf(const std::string& entry) {
    const auto at = entry.find(" - ");
    return at == std::string::npos ? std::string() : entry.substr(at + 3);
}

// Works for any product type with these members. The glass is left to the caller, since its member
// is m_strGlass on vertical sliders and m_strDoorGlass on the others.
template <class Product> ItemRecord productItem(const Product& p, int kind, int picture) {
    ItemRecord r;
    r.productPicture = picture;
    r.title = p.m_strStyleCode;
    r.system = p.m_strSystem;
    r.colour = p.m_strColour;
    r.cill = p.m_strCillMaterial;
    r.width = p.m_nWidth;
    r.height = p.m_nHeight;
    r.quantity = p.m_nQuantity;
    r.kind = kind;
    return r;
}

} // namespace

std::vector<ItemRecord> OrderItemRecords(const COrderObject& order, const CSystemDoc* systems,
                                         const std::string& orderFolder) {
    std::vector<ItemRecord> items;
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& e = order.m_oWindowMap.at(i);
        const CT9Object& d = *e.value;
        ItemRecord r;
        const CSystemObject* system = nullptr;
        // Without a system document the pointer stays null, so systemFound turns false and the
        // category stays empty, just as for a name that matches no system.
        if (systems)
            for (const auto& s : systems->m_oSystemMap)
                if (s.value->m_strSystemName == d.m_strSystem) {
                    system = s.value.get();
                    break;
                }
        r.systemFound = system != nullptr;
        if (system)
            r.category = system->m_strCategory;
        bool fixed = false;
        bool vent = false;
        const CDoorOrderObject* door = nullptr;
        // The clamp comes before the cast: a negative count becomes 0 instead of a huge unsigned
        // number, and no index goes past 899.
        const auto panes = static_cast<std::size_t>(std::clamp(d.m_nPaneCount, 0, 900));
        for (std::size_t p = 0; p < panes; ++p) {
            const auto pane = d.m_oFrozenPanes[p];
            const auto type = pane.paneType();
            // A pane with vent flag 1 is settled here: the two dummy types ask for no vent glass,
            // and the continue keeps it from counting as a door or as fixed glass.
            if (pane.ventFlag() == 1) {
                vent = vent || (type != records::kPaneVentDummyMembers &&
                                type != records::kPaneVentRebateChangerDummy);
                continue;
            }
            // The first door pane that finds its number in the door list supplies the door glass.
            // Without a match door stays null and a later door pane tries again.
            if (type == records::kPaneDoor && !door) {
                for (const auto& de : d.m_oDoorList)
                    if (de.value->m_strDoorNo == std::to_string(pane.paneNumber())) {
                        door = de.value.get();
                        break;
                    }
            }
            fixed = fixed || (type != records::kPaneDummyCasement && type != records::kPaneDoor &&
                              type != records::kPaneBrickWork);
        }
        if (fixed)
            r.fixedGlass = descriptionOf(d.m_strDefFixedGlass);
        if (vent)
            r.ventGlass = descriptionOf(d.m_strDefVentGlass);
        if (door)
            r.doorGlass = descriptionOf(door->m_strGlass);
        r.cill = descriptionOf(d.m_strCillMaterial);
        r.picturePath = orderFolder + d.m_strOutlinePicture + ".bmp";
        // atoi drops leading zeros and stops at the first non-digit, so key "003" with reference
        // "Hall" is titled "3 - Hall".
        r.title = platform::Format("%d - %s", std::atoi(e.key.c_str()), d.m_strReference.c_str());
        r.reference = d.m_strReference;
        r.system = d.m_strSystem;
        r.colour = d.m_strColour;
        r.width = d.m_nWidth;
        r.height = d.m_nHeight;
        r.quantity = d.m_nQuantity;
        items.push_back(std::move(r));
    }
    using kernel::ProductPictures;
    for (std::size_t i : records::keyWalkOrder(order.m_oFoldingDoorMap)) {
        const auto& p = *order.m_oFoldingDoorMap.at(i).value;
        const auto set =
            p.m_strMidRail == "Yes" ? ProductPictures::kFDMidRailSet : ProductPictures::kFDPlainSet;
        ItemRecord r = productItem(p, 1, ProductPictures::GetFDoorBMP(p.m_strStyleCode, set));
        r.glass = p.m_strDoorGlass;
        items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oSecGlzMap)) {
        const auto& p = *order.m_oSecGlzMap.at(i).value;
        ItemRecord r =
            productItem(p, 2, ProductPictures::GetSecGlzBMP(p.m_strStyleCode, ProductPictures::kSmallSet));
        r.glass = p.m_strDoorGlass;
        items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oVerSldrMap)) {
        const auto& p = *order.m_oVerSldrMap.at(i).value;
        ItemRecord r = productItem(p, 3, ProductPictures::GetVerSldrBMP(p.m_strStyleCode));
        r.glass = p.m_strGlass;
        items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oPatioMap)) {
        const auto& p = *order.m_oPatioMap.at(i).value;
        ItemRecord r =
            productItem(p, 4, ProductPictures::GetPatioBMP(p.m_strStyleCode, ProductPictures::kSmallSet));
        r.glass = p.m_strDoorGlass;
        items.push_back(std::move(r));
    }
    return items;
}

} // namespace reports
