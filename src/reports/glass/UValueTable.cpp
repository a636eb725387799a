/*
 * Turns the designer's U-value calculation of a window design into a printable table. uValueTable
 * adds the frame rows first, then the glass rows with panes of the same glass merged, and sums the
 * totals from the finished rows. reportUValueInputs prepares the inputs it takes from the design
 * and its system.
 */
#include "reports/glass/UValueTable.h"

#include <algorithm>

#include "designer/model/DrawingScale.h"
#include "designer/model/SystemValues.h"
#include "documents/DocumentLookups.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace reports {

namespace {

// Returns the first entry whose condition equals the junction name; null leaves the row without a
// picture.
const CUValueObject* junctionRow(const CT9Object& design, const std::string& name) {
    for (const auto& entry : design.m_oUValueList)
        if (entry.value->m_strCondition == name)
            return entry.value.get();
    return nullptr;
}

} // namespace

UValueTable uValueTable(const CT9Object& design, const designer::UValueInputs& inputs) {
    const designer::UValueResult r = designer::calculateUValue(design, inputs);
    UValueTable t;
    const auto add = [&t](stUValueStruct row) {
        // Rows past the 150th are dropped, and the totals below then leave them out too.
        if (t.rows.size() < UValueTable::kMaxRows)
            t.rows.push_back(std::move(row));
    };
    for (const designer::UValueRow& f : r.frameRows) {
        stUValueStruct row;
        row.id = std::to_string(f.code);
        row.name = f.name;
        if (const CUValueObject* u = junctionRow(design, f.name))
            row.pictureName = u->m_strPicture;
        row.area = f.area;
        row.u = f.uFrame;
        row.length = f.length;
        row.psi = f.psi;
        add(std::move(row));
    }
    for (const designer::UValueGlassRow& g : r.glassRows) {
        const CGlassUpdateObject* pane = design.m_oGlassList.Lookup(std::to_string(g.pane));
        const std::string name = pane->m_nKind == CGlassUpdateObject::kDoor ? "Door Glass" : pane->m_strGlass;
        // Checking row.glass keeps a frame junction with the same name from being taken for a
        // glass. A merged row keeps the id and U-value of its first pane and grows in area: panes
        // of 1.2 and 0.8 give 2.0.
        auto same = std::find_if(t.rows.begin(), t.rows.end(),
                                 [&](const stUValueStruct& row) { return row.glass && row.name == name; });
        if (same != t.rows.end()) {
            same->area += g.area;
            continue;
        }
        stUValueStruct row;
        row.id = std::to_string(g.pane + 99);
        row.name = name;
        row.glass = true;
        row.area = g.area;
        row.u = g.uGlass;
        add(std::move(row));
    }
    // Glass rows have length and psi 0, so their heat loss is area times U alone.
    for (const stUValueStruct& row : t.rows) {
        t.totalArea += row.area;
        t.totalHeatLoss += row.heatLoss();
    }
    return t;
}

std::optional<designer::UValueInputs> reportUValueInputs(const DocumentLookups& lookups,
                                                         const CT9Object& design) {
    const CSystemObject* system = lookups.GetSystemObject(design.m_strSystem);
    if (!system)
        return std::nullopt;
    return designer::uValueInputs(design, designer::loadSystemValues(*system),
                                  designer::effectiveSize(design));
}

} // namespace reports
