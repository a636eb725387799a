/*
 * Builds hand-sized inputs for take-off tests and reads the results back as plain values. A World
 * owns the system file, the material table and the kernel, and hands them out together as a
 * context. The window and door builders return designs that name its systems "SYS" and "DSYS", so
 * a design only makes sense with a World that holds them. After a take-off, the helpers read cuts
 * and pieces from the accumulators by coloured code. Numbers are small and mostly distinct, so a
 * wrong allowance shows in the result.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/Kernel.h"
#include "kernel/RuleLookups.h"
#include "platform/archive/LoadedVersions.h"
#include "records/CDoorSystemObject.h"
#include "records/CLengthObject.h"
#include "records/CMaterialColourObject.h"
#include "records/CMaterialDoc.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "reports/common/pricing/PricedAccumulators.h"
#include "reports/common/takeoff/TakeOffContext.h"

// Small orders whose take-off is worked out by hand in the tests, on a
// system file, a material table and a kernel made for them.
namespace takeofftest {

using kerneltest::addMaterial;

inline void addPieces(platform::RecordMap<COrderMaterialObject>& list, const std::string& code,
                      std::int32_t qty) {
    auto m = std::make_unique<COrderMaterialObject>();
    m->m_strCode = code;
    m->m_nQtyOrLength = qty;
    // The key is the list's size plus one, so pieces added to an empty list get "1", "2" and so
    // on.
    list.SetAt(std::to_string(list.size() + 1), std::move(m));
}

// Every code resolves in "White" (and any colour a test adds) to itself
// plus the colour's first letter, e.g. "OT" -> "OTW".
class Lookups : public kerneltest::RuleLookups {
public:
    // Fills the kernel's material and the database record with the same price, quantity and bar,
    // so a take-off reads equal values from either. A non-zero inPieces makes the unit "Each"
    // instead of "Bar". The reference returned lets a test set further fields.
    kernel::ColouredMaterial& add(const std::string& code, std::int16_t inPieces = 0, std::int32_t bar = 6000,
                                  double price = 2.0, std::int32_t quantity = 1,
                                  const std::string& colour = "White") {
        kernel::ColouredMaterial& m =
            colouredMaterial(code, colour, code + colour.substr(0, 1), bar, inPieces);
        m.price = price;
        m.quantity = quantity;
        m.unit = inPieces ? "Each" : "Bar";
        CMaterialObject& record = addMaterialRecord(code, bar);
        record.m_dSellingPrice = price;
        record.m_nQuantity = quantity;
        record.m_nInPieces = inPieces;
        record.m_strDescription = code + " desc";
        return m;
    }
};

// A material of the database with its one colour, "White".
inline void whiteMaterial(CMaterialDoc& doc, const std::string& code, const std::string& coloured,
                          const std::string& description, double price, double bar) {
    auto m = std::make_unique<CMaterialObject>();
    m->m_strCode = code;
    m->m_strDescription = description;
    m->m_dSellingPrice = price;
    m->m_dBarLength = bar;
    m->m_strUnit = "Bar";
    // The colour repeats the material's price and description and differs only in its coloured
    // code.
    auto c = std::make_unique<CMaterialColourObject>();
    c->m_strColour = "White";
    c->m_strCode = coloured;
    c->m_strDescription = description;
    c->m_dSellingPrice = price;
    m->m_oColourMap.SetAt("1", std::move(c));
    doc.m_oMaterialMap.SetAt(std::to_string(doc.m_oMaterialMap.size() + 1), std::move(m));
}

struct Cuts {
    std::vector<std::int32_t> lengths;
    bool operator==(const Cuts&) const = default;
};

// The cut lengths of a coloured code, in the order added, sorted for
// comparison.
inline std::vector<std::int32_t> cutsOf(const reports::PricedAccumulators& acc, const std::string& code) {
    const CCuttingObject* c = acc.m_cuts.Lookup(code);
    // A code without cuts gives an empty list, so a test can check for absence with empty().
    if (!c)
        return {};
    // Sorting works on a copy; the accumulators keep the order in which cuts were added.
    std::vector<std::int32_t> v = c->m_aCutLengths;
    std::sort(v.begin(), v.end());
    return v;
}
inline std::vector<std::int32_t> repeat(std::int32_t length, std::size_t n) {
    // Parentheses choose the count-and-value constructor: repeat(1200, 2) is {1200, 1200}. Braces
    // would be read as a list of two elements.
    return std::vector<std::int32_t>(n, length);
}
inline std::int32_t piecesOf(const reports::PricedAccumulators& acc, const std::string& code) {
    const CAddMatPcObject* p = acc.m_pieces.Lookup(code);
    // An unknown code counts as 0, the same as a total of zero.
    return p ? p->m_nTotal : 0;
}

// The door system "DSYS": rails 100 less (single) or 120 (double), stiles
// 50 less, drips 60 and 100 less; stiles 50, 45 and 40 thick, H bars 30, V
// bars 20, cut 2 and 3 longer a side; glass 5 larger a side, beads 1 and 2.
inline std::unique_ptr<CDoorSystemObject> doorSystem() {
    auto d = std::make_unique<CDoorSystemObject>();
    d->m_strSystemName = "DSYS";
    d->m_dSingleDoorRailDed = 100;
    d->m_dDoubleDoorRailDed = 120;
    d->m_dHingeLockStileDed = 50;
    d->m_dSingleDoorDripDed = 60;
    d->m_dDoubleDoorDripDed = 100;
    d->m_nHingeStileThk = 50;
    d->m_nLockStileThk = 45;
    d->m_nStrikeStileThk = 40;
    d->m_nHBarThk = 30;
    d->m_nVBarThk = 20;
    d->m_dHBarCuttingAdj = 2;
    d->m_dVBarCuttingAdj = 3;
    d->m_nGlassInsertOnWidth = 5;
    d->m_nGlassInsertOnHeight = 5;
    d->m_dBeadWidthAdj = 1;
    d->m_dBeadHeightAdj = 2;
    addMaterial(d->m_oInLenTRList_DoorRailPage, "TR", 0);
    addMaterial(d->m_oInLenBRList_DoorRailPage, "BR", 0);
    addMaterial(d->m_oInLenHSList_DoorStlPage, "HS", 0);
    addMaterial(d->m_oInLenLSList_DoorStlPage, "LS", 0);
    addMaterial(d->m_oInLenSSList_DoorStlPage, "SS", 0);
    addMaterial(d->m_oInLenDPList_DoorBdDpPage, "DP", 0);
    addMaterial(d->m_oInLenHBList_DoorBarPage, "HB", 0);
    // The V bar is "VBAR" because "VB" is the window's vent bead, and cuts are read back by code
    // alone.
    addMaterial(d->m_oInLenVBList_DoorBarPage, "VBAR", 0);
    addMaterial(d->m_oInLenBDList_DoorBdDpPage, "DB", 0);
    return d;
}

// A system file with one window system "SYS" and one door system "DSYS".
struct World {
    // Members are built in the order declared: the systems need the versions, and the kernel needs
    // the lookups. Keep that order.
    platform::LoadedVersions versions;
    CSystemDoc systems{versions};
    Lookups lookups;
    kernel::Kernel kernel{lookups};

    // Returns the stored system itself, so a test can change it before the take-off. The key "1"
    // is the one the constructor uses.
    CSystemObject& windowSystem() { return *systems.m_oSystemMap.Lookup("1"); }
    CDoorSystemObject& doorSystem() { return *systems.m_oDoorSystemMap.Lookup("1"); }

    World() {
        auto s = std::make_unique<CSystemObject>();
        s->m_strSystemName = "SYS";
        s->m_dOuterLabour = 10;
        addPieces(s->m_oInPieceWList_OutPage, "CORNER", 4);
        s->m_dMulLabour = 5;
        // Added at both ends of a mullion: 880 + 2 x 3 = 886.
        s->m_dMulMitreInsert = 3;
        s->m_dMulThk = 70;
        addPieces(s->m_oInPieceList_MulPage, "MJ", 2);
        s->m_dVentLabour = 8;
        s->m_nVentWidthThk = 20;
        s->m_nVentHeightThk = 25;
        // The last argument is added to the cut length: a vent 520 wide gives a piece of 518.
        addMaterial(s->m_oInLenWList_VntPage, "VW", -2);
        addMaterial(s->m_oInLenHList_VntPage, "VH", 0);
        // These four are added to the glass on each side: a fixed pane of 500 x 900 becomes 510 x
        // 908.
        s->m_dFixedGlassWidthDed = 5;
        s->m_dFixedGlassHeightDed = 4;
        s->m_dVentGlassWidthDed = 3;
        s->m_dVentGlassHeightDed = 2;
        s->m_dFGBdLabour = 1.5;
        s->m_nFGBdWidthThk = 10;
        s->m_nFGBdHeightThk = 6;
        // Width and height beads share one code, so both lengths land in the same list of cuts.
        addMaterial(s->m_oInLenWList_FGBdPage, "FB", 0);
        addMaterial(s->m_oInLenHList_FGBdPage, "FB", 0);
        s->m_dBdLabour = 1.25;
        s->m_nBdWidthThk = 4;
        s->m_nBdHeightThk = 5;
        addMaterial(s->m_oInLenWList_BdPage, "VB", 0);
        addMaterial(s->m_oInLenHList_BdPage, "VB", 0);
        s->m_dCillLabour = 3;
        systems.m_oSystemMap.SetAt("1", std::move(s));

        // The qualified name is needed: inside World, plain doorSystem() is the member, which
        // looks up the very entry being stored here.
        systems.m_oDoorSystemMap.SetAt("1", takeofftest::doorSystem());

        // Codes used by the systems and designs are registered here; a test that brings in another
        // code adds it itself.
        for (const char* code : {"OT", "OB", "OL", "OR", "MU", "VW", "VH", "FB", "VB", "CILL", "TR", "BR",
                                 "HS", "LS", "SS", "DP", "HB", "VBAR", "DB"})
            lookups.add(code);
        for (const char* code : {"CORNER", "MJ"})
            lookups.add(code, 1);
        lookups.add("GL4", 0, 0, 40.0);
    }

    reports::TakeOffContext context(reports::TakeOffOptions options = {}) {
        return reports::TakeOffContext{systems, lookups, kernel, options};
    }
};

inline CLengthObject& member(CT9Object& d, const std::string& name, std::int32_t seq, std::int32_t length,
                             std::int32_t thickness, const std::string& code, std::int32_t endKind = 1) {
    auto m = std::make_unique<CLengthObject>();
    m->m_strName = name;
    m->m_nSequence = seq;
    m->m_nLength = length;
    m->m_nThickness = thickness;
    m->m_nEndKind = endKind;
    // rfind at position 0 is a prefix test: "Mullion - M1" is a mullion, while other names, the
    // frame's sides included, become kOuterTop.
    m->m_nKind = name.rfind("Mullion", 0) == 0 ? CLengthObject::kMullion : CLengthObject::kOuterTop;
    addMaterial(m->m_oMaterialList, code, 0);
    return d.m_oLengthList.SetAt(name, std::move(m));
}

// 1200 x 1000, quantity 2, cut style "MLM": a fixed pane (glass 500 x 900)
// left of a mullion and a top-hung vent (glass 480 x 880) right of it.
inline std::unique_ptr<CT9Object> twoPaneWindow() {
    auto d = std::make_unique<CT9Object>();
    d->m_strSystem = "SYS";
    d->m_nWidth = 1200;
    d->m_nHeight = 1000;
    d->m_nQuantity = 2;
    d->m_strDefFixedGlass = "GL4 - 4mm float";
    d->m_strDefVentGlass = "GL4 - 4mm float";
    d->m_dMinGlassArea = 0.3;
    member(*d, "Outer Top 1", 1, 1200, 60, "OT");
    member(*d, "Outer Bottom 1", 2, 1200, 60, "OB");
    member(*d, "Outer Left 1", 3, 1000, 60, "OL");
    member(*d, "Outer Right 1", 4, 1000, 60, "OR");
    // 880 is the frame's height of 1000 less the top and bottom members of 60 each.
    member(*d, "Mullion - M1", 5, 880, 70, "MU");
    d->m_nPaneCount = 2;
    // The pane is held by value, yet its accessors return references into the design, so these
    // assignments reach it.
    auto fixed = d->m_oFrozenPanes[0];
    fixed.paneNumber() = 1;
    fixed.glassWidth() = 500;
    fixed.glassHeight() = 900;
    auto vent = d->m_oFrozenPanes[1];
    vent.ventFlag() = 1;
    // Fixed panes and vents are numbered separately, so both are 1 and their glass is labelled
    // "FG1" and "VG1".
    vent.paneNumber() = 1;
    vent.glassWidth() = 480;
    vent.glassHeight() = 880;
    return d;
}

// A window 2000 x 2300 whose only pane is a style-11 double door 1800 x
// 2100 of "DSYS", rails 100 top and 150 bottom; its left leaf has V bars at
// 300 and 600 and an H bar at 1000 (1100 from the window's top).
inline std::unique_ptr<CT9Object> doorWindow() {
    auto d = std::make_unique<CT9Object>();
    d->m_strSystem = "SYS";
    d->m_nWidth = 2000;
    d->m_nHeight = 2300;
    d->m_nQuantity = 1;
    d->m_dMinGlassArea = 0.0;
    d->m_nPaneCount = 1;
    auto pane = d->m_oFrozenPanes[0];
    pane.paneType() = records::kPaneDoor;
    // The pane's number finds its door: it matches the door number and list key "1" below.
    pane.paneNumber() = 1;
    auto door = std::make_unique<CDoorOrderObject>();
    door->m_strDoorNo = "1";
    door->m_strSystem = "DSYS";
    door->m_nDoorStyle = 11;
    door->m_nWidth = 1800;
    door->m_nHeight = 2100;
    door->m_nTopRail = 100;
    door->m_nBottomRail = 150;
    door->m_nLsSsOverlap = 10;
    door->m_nLabour = 40;
    door->m_strGlass = "GL4 - 4mm float";
    // Slot 0 counts the V bars and slot 1 the H bars. V bar positions start at slot 7, H bar drops
    // from the stile at 16 and drops from the frame at 11.
    door->m_nBarBlock1[0] = 2;
    door->m_nBarBlock1[1] = 1;
    door->m_nBarBlock1[7] = 300;
    door->m_nBarBlock1[8] = 600;
    door->m_nBarBlock1[16] = 1000;
    door->m_nBarBlock1[11] = 1100;
    d->m_oDoorList.SetAt("1", std::move(door));
    return d;
}

} // namespace takeofftest
