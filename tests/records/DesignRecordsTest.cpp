/*
 * Checks that glass, length, door and whole-design records are read from and written to the
 * expected bytes, across older versions, damaged counts and copies. Builder functions assemble
 * byte runs field by field and leave out what a given version did not hold. Hand-written hex pins
 * the glass, length and door builders, and `designBytes` nests their output in a complete design.
 * Tests load such bytes, compare members, then compare what `store` returns with a byte run. Class
 * tags depend on the records written before them, so changing a record's place or a sample value
 * reaches many tests.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "RecordTestUtil.h"
#include "platform/archive/CArchive.h"
#include "records/CDoorOrderObject.h"
#include "records/CGlassUpdateObject.h"
#include "records/CLengthObject.h"
#include "records/CT9Object.h"
#include "records/RecordRegistry.h"
#include "support/Hex.h"

using testsupport::appendBytes;
using testsupport::appendF64;
using testsupport::appendI16;
using testsupport::appendI32;
using testsupport::appendText;
using testsupport::hex;
using testsupport::toHex;
using Bytes = std::vector<std::uint8_t>;
using platform::LoadedVersions;
using records::T9Side;

namespace {

// ---- archive helpers ------------------------------------------------------

using recordtest::current;
using recordtest::load;
using recordtest::store;

// Varies the order version alone. The system version stays at 91, which passes the highest system
// gate in the builders (`system > 90`), so `orderVersion(6)` differs from `orderVersion(5)` just
// in what the order version decides.
LoadedVersions orderVersion(std::int32_t order) {
    return LoadedVersions{91, 11, order};
}

// Goes through the signed helper because just the bit pattern counts: 0xFFFF becomes -1 and still
// lands as FF FF.
void appendU16(Bytes& out, std::uint16_t v) {
    appendI16(out, static_cast<std::int16_t>(v));
}

// The tag of the first object of a class: new-class tag, schema 1, name.
Bytes newClass(std::string_view name) {
    // The name follows its 16-bit length without a terminator. "COrderMaterialObject" has 20
    // characters, so its tag starts FFFF 0100 1400, low byte first, and the name's bytes come
    // next.
    Bytes b;
    appendU16(b, 0xFFFF);
    appendU16(b, 1);
    appendU16(b, static_cast<std::uint16_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    return b;
}

// The tag of a later object of the class that took index `classIndex`.
Bytes classRef(std::uint16_t classIndex) {
    // The top bit marks a reference, the remaining bits hold the index: `classRef(3)` is 0x8003
    // and lands as 03 80. The class must have taken that index earlier in the same byte run, or
    // the tag points at nothing the reader knows.
    Bytes b;
    appendU16(b, static_cast<std::uint16_t>(0x8000 | classIndex));
    return b;
}

// `n` counts bytes, not values, so callers multiply by 4 for 32-bit slots.
void appendZeros(Bytes& out, std::size_t n) {
    out.insert(out.end(), n, 0);
}

// Every byte in hex, for comparing records in full with readable failures.
std::string fullHex(const Bytes& bytes) {
    return toHex(bytes, bytes.size());
}

// Where two byte runs first differ, for failure messages about half a
// megabyte of design.
std::ptrdiff_t firstDifference(const Bytes& a, const Bytes& b) {
    // `mismatch` stops at the end of the shorter run. When one run is a prefix of the other, the
    // result is therefore the shorter length, and for equal runs it is their size.
    return std::distance(a.begin(), std::ranges::mismatch(a, b).in1);
}

// Writes a complete answer list, not a single entry to add to one: the 16-bit count is fixed at 1.
// A second call starts the next list in the record, which is how `designBytes` fills general and
// vent answers in turn.
void appendOneAnswer(Bytes& out, const char* question, const char* answer) {
    appendI16(out, 1);
    appendText(out, question);
    appendText(out, answer);
}

// ---- nested record bodies -------------------------------------------------
// Field by field from the layouts, each for the loaded versions given; the
// hand-written hex of the nested-record tests below pins the current form.

struct Como {
    // One material line as the tests want it on file. The two samples below differ in each member,
    // so a line read into the wrong list or a field read from the wrong place shows up as a wrong
    // value.
    std::int32_t thickness, qty;
    const char *code, *desc, *pic, *cat, *unit;
    double price;
    std::int32_t extFlag, lenAdj;
};
const Como kProfile{70, 6500, "AL100", "Mullion 70", "MAT12", "Profile", "Bar", 12.5, 0, 5};
const Como kScrew{0, 2, "SCR8", "Screw 8", "", "Fixings", "Box", 3.25, 1, 0};

// The system version decides where the line ends. At 18 it stops after the category, 19 adds unit
// and price, 28 the extra flag and 31 the length adjustment. A reader using a gate off by one
// would take the following record's bytes for these fields.
Bytes comoBody(const Como& m, std::int32_t system) {
    Bytes b;
    appendI32(b, m.thickness);
    appendI32(b, m.qty);
    for (const char* t : {m.code, m.desc, m.pic, m.cat})
        appendText(b, t);
    if (system > 18) {
        appendText(b, m.unit);
        appendF64(b, m.price);
    }
    if (system > 27)
        appendI32(b, m.extFlag);
    if (system > 30)
        appendI32(b, m.lenAdj);
    return b;
}

// The closing adjustment is present from system version 51. At 50 or below the body ends with the
// quantity, and `NestedRecordsFollowTheLoadedVersions` expects 0.0 for it.
Bytes lengthQuestionBody(std::int32_t system) {
    Bytes b;
    appendText(b, "Seal");
    appendText(b, "GS5");
    for (std::int16_t flag : {1, 1, 0, 1, 0}) // required, top, bottom, left, right
        appendI16(b, flag);
    appendI32(b, 10); // size
    appendI32(b, 3);  // quantity
    if (system > 50)
        appendF64(b, 1.5);
    return b;
}

// The two gated texts sit in the middle of the body, before the last text. A reader that skipped
// the gate would not just miss them: at system 90 it would take "Sys1-UV1" for the first of the
// pair and run on into what follows.
Bytes uValueBody(std::int32_t system) {
    Bytes b;
    appendF64(b, 1.4);
    appendF64(b, 0.05);
    appendText(b, "");
    appendText(b, "FMV");
    if (system > 90) {
        appendText(b, "Default");
        appendText(b, "");
    }
    appendText(b, "Sys1-UV1");
    return b;
}

// The cut entry of the sample member, each slot its own value.
constexpr std::array<std::int32_t, 15> kCut = {303, 65, 303, 465, 2030, 1, 2, 1, 1, 1, 12, 2, 1200, 77, 88};

// The member length "Mullion - M1" with one material line whose tag is
// `materialTag`.
Bytes lengthBody(LoadedVersions v, const Bytes& materialTag) {
    // The caller passes the tag because it depends on what was written before. Alone, the record
    // introduces the material class by name; inside a design that class has been met already and a
    // reference takes its place.
    Bytes b;
    appendI16(b, 1); // materials: one line under "1"
    appendText(b, "1");
    appendBytes(b, materialTag);
    appendBytes(b, comoBody(kProfile, v.system));
    appendText(b, "Mullion - M1");
    // length, spare, end kind, kind, sequence, thickness, spare 2, system count
    for (std::int32_t x : {2030, 7, 2, 1, 1, 70, 8, 3})
        appendI32(b, x);
    // The cut entry grew with the order version: 10 slots up to 6, 12 from 7 to 23, 15 from 24. At
    // order 6 the entry thus ends with the special transom slot, and the side adjustment of 12 in
    // slot 10 is not written.
    const std::size_t count = v.order < 7 ? 10 : v.order < 24 ? 12 : 15;
    for (std::size_t i = 0; i < count; ++i)
        appendI32(b, kCut[i]);
    return b;
}

// Takes the door number and glass as parameters because the design holds two doors that differ in
// just these. The other values are shared, mostly distinct small numbers, so two swapped fields
// give a wrong value in the door test.
Bytes doorBody(std::int32_t order, const char* doorNo, const char* glass) {
    Bytes b;
    appendI32(b, 1); // unequal door
    appendI32(b, 0); // midrail override
    appendI32(b, 1); // default override
    appendI16(b, 5); // style
    // two spares, width, height, width from left, midrail from bottom
    for (std::int32_t x : {11, 12, 900, 2050, 450, 1000})
        appendI32(b, x);
    // right, left vertical sections; bottom, top horizontal sections
    for (std::int32_t x : {2, 1, 3, 1})
        appendI32(b, x);
    // bottom rail, mid rail, quantity, top rail, labour, derived height
    for (std::int32_t x : {150, 120, 1, 100, 45, 2000})
        appendI32(b, x);
    for (std::int32_t x : {21, 22, 23, 24, 25, 26}) // six spares
        appendI32(b, x);
    for (std::int32_t x : {31, 32, 33, 34, 35}) // top, bottom, left, right, LS SS overlaps
        appendI32(b, x);
    // bar block 1: first 2, last 3; bar block 2: first 4, last 5
    appendI32(b, 2);
    // Each bar block is 22 values: a first one, twenty zeros and a last one. The nonzero ends show
    // whether a reader kept the block's length, since a slip would move the 3 or the 5 away from
    // index 21.
    appendZeros(b, 20 * 4);
    appendI32(b, 3);
    appendI32(b, 4);
    appendZeros(b, 20 * 4);
    appendI32(b, 5);
    for (const char* t : {"Caf\xE9 door", "DR1", doorNo, "s", glass, "Single", "Hinged", "Black"})
        appendText(b, t);
    // The colours come before the low threshold group although their gate is the higher one. The
    // sequence on file is not the sequence of the gates: order 8 to 25 has the threshold group and
    // no colours, and both groups must keep these places.
    if (order > 25) {
        appendText(b, "Gold");
        appendText(b, "Silver");
    }
    if (order > 7) {
        appendText(b, "LT1");
        appendF64(b, 70.5);
        appendF64(b, 2.25);
        appendF64(b, 10.0);
    }
    appendOneAnswer(b, "Letter box ?", "Yes"); // general answers
    appendI16(b, 0);                           // vent answers
    appendI16(b, 0);                           // questions in pieces
    appendI16(b, 0);                           // questions in length
    return b;
}

// Plain values for one glass override, kept apart from `CGlassUpdateObject` so that the same data
// can be written as bytes and compared with a loaded object's members.
struct Glass {
    std::int32_t kind;
    std::int16_t changed;
    std::string glass;
    std::array<std::string, 4> doorGlass;
    std::string label;
    std::array<std::string, 4> doorLabel;
    double u;
};
const Glass kDoorGlass{
    3,  1, "", {"G4 - Clear", "G4 - Clear", "G6 - Obscure", ""}, "Glass", {"Glass", "Glass", "Obscure", ""},
    1.1};

// The U value closes the record and is present from order version 6. At order 5 the record ends
// with the four door labels, so the next record starts eight bytes earlier.
Bytes glassBody(const Glass& g, std::int32_t order) {
    Bytes b;
    appendI32(b, g.kind);
    appendI16(b, g.changed);
    appendText(b, g.glass);
    for (const std::string& t : g.doorGlass)
        appendText(b, t);
    appendText(b, g.label);
    for (const std::string& t : g.doorLabel)
        appendText(b, t);
    if (order > 5)
        appendF64(b, g.u);
    return b;
}

// ---- the sample design ----------------------------------------------------

constexpr std::int32_t kPanes = 5;

// Slots a design of `version` stores of each pane entry.
std::size_t paneSlots(std::int32_t version) {
    // The width did not simply grow: versions 1 and 2 stored 52 slots, 3 to 9 stored 47, 10 to 15
    // stored 49, 16 to 19 stored 51 and 20 stores 52 again. A test for "older means narrower"
    // would misread the first two.
    return version <= 2 ? 52 : version <= 9 ? 47 : version <= 15 ? 49 : version <= 19 ? 51 : 52;
}

// The sample's frozen panes: a fixed pane, a vent, a dummy casement, door 2
// and a fixed pane with rebate changer. The other slots hold values telling
// pane and slot apart, so that a slot read into the wrong place shows.
std::int32_t frozenSlot(std::size_t pane, std::size_t slot) {
    // Slots 0, 10 and 21 need real values because they say what the pane is. Elsewhere pane 3,
    // slot 46 gives 1000 * 4 + 46 = 4046, so a failing comparison names both the pane and the slot
    // that was read.
    constexpr std::int32_t vent[kPanes] = {0, 1, 0, 0, 0};
    constexpr std::int32_t type[kPanes] = {0, 1, 4, 6, 5};
    constexpr std::int32_t number[kPanes] = {1, 1, 2, 2, 3};
    if (slot == 0)
        return vent[pane];
    if (slot == 10)
        return type[pane];
    if (slot == 21)
        return number[pane];
    return static_cast<std::int32_t>(1000 * (pane + 1) + slot);
}

// Starts at 500 to stay clear of the frozen table's filler values, which begin above 1000: bound
// pane 1, slot 51 is 500 + 100 + 51 = 651. From pane 2 on the entries are zero, matching the two
// used entries passed to `appendPaneTable`.
std::int32_t boundSlot(std::size_t pane, std::size_t slot) {
    return pane < 2 ? static_cast<std::int32_t>(500 + 100 * pane + slot) : 0;
}

// A pane table of 900 entries written with the entry width of `layout`; the
// entries hold what a design of `content` kept (slots it did not store are 0).
void appendPaneTable(Bytes& b, std::int32_t layout, std::int32_t content, std::size_t used,
                     const std::function<std::int32_t(std::size_t, std::size_t)>& slot) {
    // Width comes from `layout`, contents from `content`. With layout 20 and content 3, each entry
    // is 52 values wide, slots 0 to 46 carry data and 47 to 51 are zero. The unused entries use
    // the layout's width too, or the table would end in the wrong place.
    const std::size_t width = paneSlots(layout);
    for (std::size_t i = 0; i < used; ++i)
        for (std::size_t s = 0; s < width; ++s)
            appendI32(b, s < paneSlots(content) ? slot(i, s) : 0);
    appendZeros(b, (900 - used) * width * 4); // unused entries
}

// Georgian bars: (position, on-member) pairs of 20 bars.
constexpr double kVBars[20][2] = {{600, 0}, {1200, 1}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {1800, 0}};
// Both tables have a bar past index 9, vertical bar 12 at 1800 and horizontal bar 15 at 1400.
// Versions 6 and 7 store ten bars, so these two must vanish there while bars 0 and 1 survive.
constexpr double kHBars[20][2] = {{700, 0}, {}, {}, {}, {}, {}, {}, {},
                                  {},       {}, {}, {}, {}, {}, {}, {1400, 1}};

// `bars` doubles of the six further georgian rows: row r holds r + 0.5 first
// and r + 100.25 at index 15.
double georgianRow(std::size_t row, std::size_t i) {
    // Index 0 lies in the half that versions 6 and 7 keep and index 15 in the half they drop. Row
    // 5 gives 5.5 and 105.25, so the row number can be read off either value.
    return i == 0 ? row + 0.5 : i == 15 ? row + 100.25 : 0.0;
}

// Per-pane offsets, vertical then horizontal, of panes 0..19.
double paneOffset(bool vertical, std::size_t pane, std::size_t bar) {
    // The nonzero spots sit on the edges of what is stored. Pane 4, bar 19 is the last value of
    // version 7's five panes, pane 5, bar 0 the first one beyond them, and pane 19, bar 19 the
    // last of the twenty panes later versions store.
    if (vertical) {
        if (pane == 0 && bar == 0)
            return 11.0;
        if (pane == 4 && bar == 19)
            return 12.0;
        if (pane == 5 && bar == 0)
            return 13.0;
        if (pane == 19 && bar == 19)
            return 14.0;
        return 0.0;
    }
    if (pane == 1 && bar == 2)
        return 21.0;
    if (pane == 10 && bar == 3)
        return 22.0;
    return 0.0;
}

// The glass overrides built for the sample's panes when it is read from a
// design without them.
std::vector<Glass> convertedGlass() {
    // A door pane carries its glass in the four door slots and leaves the single glass text empty;
    // other panes do the reverse. The door values match the glass of door "2", the number held by
    // frozen pane 3, and differ from the "G1 - Clear" of door "1".
    const std::array<std::string, 4> none{};
    const std::array<std::string, 4> door{"G6 - Obscure", "G6 - Obscure", "G6 - Obscure", "G6 - Obscure"};
    const std::array<std::string, 4> labels{"Glass", "Glass", "Glass", "Glass"};
    // Follows the pane types of `frozenSlot`: types 0, 1, 4, 6 and 5 become kinds 0, 1, 2, 3 and
    // 0. Kind 0 takes the default fixed glass "G4 - Clear", kinds 1 and 2 the default vent glass
    // "G6 - Obscure". The U value stays 0.0.
    return {{0, 0, "G4 - Clear", none, "Glass", none, 0.0},
            {1, 0, "G6 - Obscure", none, "Glass", none, 0.0},
            {2, 0, "G6 - Obscure", none, "Glass", none, 0.0},
            {3, 0, "", door, "Glass", labels, 0.0},
            {0, 0, "G4 - Clear", none, "Glass", none, 0.0}};
}

// The sample design as a file of design version `layout` holds it, with the
// values a design of version `content` (at most `layout`) carried: a field
// that `content` lacks holds its default, written where `layout` has it.
// Reading designBytes(v, v) and writing it back must give designBytes(20, v).
Bytes designBytes(std::int32_t layout, std::int32_t content, LoadedVersions nested = current()) {
    // A gate names the last version without the field, hence the strict comparison. `inFile`
    // decides whether bytes are written at all and `has` whether they carry the sample value or
    // the default. With layout 20 and content 10, gate 10 gives a field that is present and zero.
    const auto inFile = [&](std::int32_t gate) { return layout > gate; };
    const auto has = [&](std::int32_t gate) { return content > gate; };
    Bytes b;
    // version, width, height, mullion lines, transom lines, pane count, frozen
    for (std::int32_t x : {layout, 2400, 2100, 1, 0, kPanes, 1})
        appendI32(b, x);
    // drawing width, height, height without cill
    for (std::int32_t x : {403, 352, 340})
        appendI32(b, x);

    // grid segments: mullion entries 0 and 1, transom entries 1 and 899
    auto mullionSeg = [](std::size_t i) -> std::array<std::int32_t, 5> {
        // Each segment is an on flag and two end points as x1, y1, x2, y2. Entry 1 runs from
        // 303,260 down to 303,405. The design test reads these positions back through the named
        // accessors.
        return i == 0   ? std::array<std::int32_t, 5>{1, 303, 65, 303, 260}
               : i == 1 ? std::array<std::int32_t, 5>{1, 303, 260, 303, 405}
                        : std::array<std::int32_t, 5>{};
    };
    auto transomSeg = [](std::size_t i) -> std::array<std::int32_t, 5> {
        return i == 1     ? std::array<std::int32_t, 5>{1, 102, 260, 303, 260}
               : i == 899 ? std::array<std::int32_t, 5>{0, 1, 2, 3, 4}
                          : std::array<std::int32_t, 5>{};
    };
    // Both forms take 2 * 900 * 5 * 4 = 36000 bytes, so reading one as the other would not disturb
    // later fields. The fault would show just in the segments, which is why the tests look at
    // mullion entry 1 and transom entries 1 and 899.
    if (inFile(2)) {
        for (std::size_t i = 0; i < 900; ++i)
            for (std::int32_t x : mullionSeg(i))
                appendI32(b, x);
        for (std::size_t i = 0; i < 900; ++i)
            for (std::int32_t x : transomSeg(i))
                appendI32(b, x);
    } else { // mullion and transom entry of each index in turn
        for (std::size_t i = 0; i < 900; ++i) {
            for (std::int32_t x : mullionSeg(i))
                appendI32(b, x);
            for (std::int32_t x : transomSeg(i))
                appendI32(b, x);
        }
    }
    appendPaneTable(b, layout, content, 2, boundSlot); // bound panes
    // library frame and cill, designer frame and cill
    for (std::int32_t x : {102, 65, 505, 405, 96, 405, 511, 417, 101, 66, 504, 406, 95, 406, 510, 418})
        appendI32(b, x);
    // mullion sections: entry 0, and a stray last slot in entry 899
    for (std::int32_t x : {1, 0, 0, 1, 303, 65, 303, 405, 1200, 2030, 1, 1, 70, 0})
        appendI32(b, x);
    // Fills entries 1 to 898 and the first 13 slots of entry 899, leaving one slot for the 13
    // written next. Together with entry 0 that is 14 + 898 * 14 + 13 + 1 = 900 * 14 values. The
    // value in the very last slot proves that the reader covers the whole table.
    appendZeros(b, (898 * 14 + 13) * 4);
    appendI32(b, 13);
    // transom sections: entry 0
    for (std::int32_t x : {1, 0, 1, 1, 303, 260, 505, 260, 1000, 1165, 1, 2, 60, 1})
        appendI32(b, x);
    appendZeros(b, 899 * 14 * 4);
    appendPaneTable(b, layout, content, kPanes, frozenSlot); // frozen panes

    // add-on thickness, cill thickness, casement type, quantity
    for (std::int32_t x : {20, 50, 1, 3})
        appendI32(b, x);
    // additional counters (length, pieces), section counts, door counter
    for (std::int32_t x : {1, 4, 1, 1, 2})
        appendI32(b, x);
    // dummy vent, vent rebate changer, Z transom, fixed rebate changer:
    // distinct values so that a swap shows
    if (inFile(4))
        appendI32(b, has(4) ? 1 : 0);
    // Layout 10 writes nothing here, layout 20 with content 10 writes 0, and layout 20 with
    // content 11 writes 2. The neighbouring gated fields work alike.
    if (inFile(10))
        appendI32(b, has(10) ? 2 : 0);
    if (inFile(16))
        appendI32(b, has(16) ? 3 : 0);
    if (inFile(17))
        appendI32(b, has(17) ? 4 : 0);
    for (std::int32_t x : {1, 2, 3}) // right, top, left add-on
        appendI32(b, x);
    if (inFile(13))
        appendI32(b, has(13) ? 1 : 0); // add lip
    // spares, cill width addition, minimum glass area
    for (double x : {1.25, 2.5, 40.0, 0.45})
        appendF64(b, x);

    // system, add-on and cill material, the two pictures, spare, notes, colour
    for (const char* t :
         {"SF70", "AO20 - Add-on 20", "CL50 - Cill 50", "BMP15-2", "BMPRA15-2", "sp", "Fit by May", "RAL"})
        appendText(b, t);
    // These two fall back to the text "Default", not to an empty text as the reference pane below
    // does. A design of version 18 must therefore write "Default" twice when it is saved in the
    // current layout.
    if (inFile(18)) { // handle, hinge colour
        appendText(b, has(18) ? "Black" : "Default");
        appendText(b, has(18) ? "Silver" : "Default");
    }
    // spare 2, default fixed and vent glass, reference, cut style
    for (const char* t : {"sp2", "G4 - Clear", "G6 - Obscure", "Kitchen Caf\xE9", "FHLM"})
        appendText(b, t);
    appendI32(b, 1); // break-height flag, then the ten heights
    for (std::int32_t x : {5000, 0, 0, 0, 5200, 0, 0, 0, 0, 9})
        appendI32(b, x);
    if (inFile(1))
        appendI32(b, has(1) ? 15 : 0); // extension gap
    if (inFile(5))                     // georgian on, bar counts, bar thickness
        for (std::int32_t x : {1, 2, 1, 18})
            appendI32(b, has(5) ? x : 0);
    // This gate 12 pair stands between two gate 5 groups, so the georgian data cannot be written
    // as one block. Versions 6 to 12 have the counts followed directly by the bar tables.
    if (inFile(12)) { // frame-only flag, reference pane
        appendI32(b, has(12) ? 1 : 0);
        appendText(b, has(12) ? "FG1" : "");
    }
    if (inFile(5)) {
        // vertical and horizontal bars, then the six further rows; designs
        // of versions 6 and 7 hold the first half of each
        const bool halvedFile = layout == 6 || layout == 7;
        // The file's own halving sets how many bars are written, the content's halving which of
        // them carry values. Layout 20 with content 7 writes twenty bars per table, with indexes
        // 10 to 19 zero, so the bar at 1800 is lost for good when such a design is saved.
        const bool halvedContent = content == 6 || content == 7;
        const std::size_t bars = halvedFile ? 10 : 20;
        for (const auto* table : {kVBars, kHBars})
            for (std::size_t i = 0; i < bars; ++i)
                for (double x : table[i])
                    appendF64(b, has(5) && (!halvedContent || i < 10) ? x : 0.0);
        for (std::size_t row = 0; row < 6; ++row)
            for (std::size_t i = 0; i < bars; ++i)
                appendF64(b, has(5) && (!halvedContent || i < 10) ? georgianRow(row, i) : 0.0);
    }
    if (inFile(6)) {
        // per-pane offsets, vertical then horizontal: 20 panes, 5 in version 7
        const std::size_t panes = layout == 7 ? 5 : 20;
        // Repeats the bar logic for panes. A version 7 file has 2 * 5 * 20 doubles, later ones 2 *
        // 20 * 20. Content 7 written in layout 20 keeps panes 0 to 4 and writes zeros for 5 to 19,
        // so the 13.0 of pane 5 is absent.
        const std::size_t keptPanes = content == 7 ? 5 : 20;
        for (bool vertical : {true, false})
            for (std::size_t pane = 0; pane < panes; ++pane)
                for (std::size_t bar = 0; bar < 20; ++bar)
                    appendF64(b, has(6) && pane < keptPanes ? paneOffset(vertical, pane, bar) : 0.0);
    }
    if (inFile(11))
        appendF64(b, has(11) ? 12.75 : 0.0); // additional labour
    if (inFile(14))
        appendI32(b, has(14) ? 1 : 0); // U-value counter

    appendOneAnswer(b, "Trickle Vents ?", "Yes"); // general answers
    appendOneAnswer(b, "Restrictor ?", "No");     // vent answers
    appendI16(b, 0);                              // outer answers
    appendI16(b, 0);                              // questions in pieces
    // questions in length: "Seal" (class 1, object 2)
    appendI16(b, 1);
    appendText(b, "Seal");
    // Classes and objects share one running index that starts at 1, and a class takes its number
    // just before its first object. Adding or removing an object above a `classRef` call shifts
    // the numbers after it, and the references to 3, 8 and 11 below must follow.
    appendBytes(b, newClass("CMatInLenQObject"));
    appendBytes(b, lengthQuestionBody(nested.system));
    // additional materials in length: one line (class 3, object 4)
    appendI16(b, 1);
    appendText(b, "1");
    appendBytes(b, newClass("COrderMaterialObject"));
    appendBytes(b, comoBody(kScrew, nested.system));
    appendI16(b, 0); // additional materials in pieces
    // member lengths: "Mullion - M1" (class 5, object 6, its line object 7)
    appendI16(b, 1);
    appendText(b, "Mullion - M1");
    appendBytes(b, newClass("CLengthObject"));
    // The material class was introduced by the screw line above under index 3, so this line must
    // refer back to it. Naming the class a second time would not match the bytes written by the
    // design.
    appendBytes(b, lengthBody(nested, classRef(3)));
    // doors "1" and "2" (class 8, objects 9 and 10)
    appendI16(b, 2);
    appendText(b, "1");
    appendBytes(b, newClass("CDoorOrderObject"));
    appendBytes(b, doorBody(nested.order, "1", "G1 - Clear"));
    appendText(b, "2");
    appendBytes(b, classRef(8));
    appendBytes(b, doorBody(nested.order, "2", "G6 - Obscure"));
    if (inFile(3)) { // glass overrides (class 11)
        // Content 4 and later holds a single override under key "3", the index of the door pane.
        // Older content has none on file, so the bytes expected after saving hold the five that
        // reading created, under keys "0" to "4".
        if (has(3)) {
            appendI16(b, 1);
            appendText(b, "3");
            appendBytes(b, newClass("CGlassUpdateObject"));
            appendBytes(b, glassBody(kDoorGlass, nested.order));
        } else { // the ones built when the design was read
            const std::vector<Glass> built = convertedGlass();
            appendI16(b, static_cast<std::int16_t>(built.size()));
            for (std::size_t i = 0; i < built.size(); ++i) {
                appendText(b, std::to_string(i));
                // The first override names the class, which takes index 11 after the second door's
                // 10; the other four refer to it. This numbering relies on the same records
                // standing before it as in the branch above.
                appendBytes(b, i == 0 ? newClass("CGlassUpdateObject") : classRef(11));
                appendBytes(b, glassBody(built[i], nested.order));
            }
        }
    }
    // Unlike glass overrides, missing U-value rows are not made up on reading. Content of version
    // 14 or below therefore gives an empty list in the current layout, a bare 16-bit zero.
    if (inFile(14)) { // U-value rows
        if (has(14)) {
            appendI16(b, 1);
            appendText(b, "1");
            appendBytes(b, newClass("CUValueObject"));
            appendBytes(b, uValueBody(nested.system));
        } else {
            appendI16(b, 0);
        }
    }
    return b;
}

// Byte offset of the mullion section count in a current design.
constexpr std::size_t kSectionCountOffset = 4 * 10 + 2 * 18000 + 187200 + 64 + 2 * 50400 + 187200 + 4 * 6;

// ---- nested records: hand-written bytes -----------------------------------

TEST(GlassUpdateObject, ReadsAndWritesTheCurrentLayout) {
    // Texts carry a one-byte length: 0A for the ten characters of "G4 - Clear", 00 alone for an
    // empty one. Integers are low byte first, and the last eight bytes are the double 1.1.
    const Bytes bytes = hex(R"(
        // kind 3 (door) | changed 1
        03000000 | 0100
        // pane glass: empty
        00
        // door pane glasses "G4 - Clear", "G4 - Clear", "G6 - Obscure", ""
        0A 4734202D20436C656172 | 0A 4734202D20436C656172 | 0C 4736202D204F627363757265 | 00
        // label "Glass"
        05 476C617373
        // door pane labels "Glass", "Glass", "Obscure", ""
        05 476C617373 | 05 476C617373 | 07 4F627363757265 | 00
        // U glass 1.1
        9A9999999999F13F
    )");
    // Compares the builder with the hand-written bytes before the class is involved. If this line
    // fails, the builder or the sample is wrong, and failures in tests that use `glassBody` need
    // not point at the record class.
    EXPECT_EQ(fullHex(bytes), fullHex(glassBody(kDoorGlass, 33)));
    CGlassUpdateObject g;
    load(bytes, g);
    EXPECT_EQ(g.m_nKind, CGlassUpdateObject::kDoor);
    EXPECT_EQ(g.m_nChanged, 1);
    EXPECT_EQ(g.m_strGlass, "");
    EXPECT_EQ(g.m_strDoorGlass[2], "G6 - Obscure");
    EXPECT_EQ(g.m_strDoorGlass[3], "");
    EXPECT_EQ(g.m_strLabel, "Glass");
    EXPECT_EQ(g.m_strDoorLabel[2], "Obscure");
    EXPECT_EQ(g.m_dUGlass, 1.1);
    EXPECT_EQ(fullHex(store(g)), fullHex(bytes));
}

TEST(GlassUpdateObject, UValueFollowsTheOrderVersion) {
    for (std::int32_t order : {5, 6}) {
        SCOPED_TRACE(order);
        CGlassUpdateObject g;
        // Preset to a value no file holds, to tell "not read" from "read as zero". At order 5 the
        // field must still be 9.0 afterwards: loading leaves it as it was and does not reset it.
        g.m_dUGlass = 9.0;
        load(glassBody(kDoorGlass, order), g, orderVersion(order));
        EXPECT_EQ(g.m_dUGlass, order > 5 ? 1.1 : 9.0);
        EXPECT_EQ(g.m_strDoorLabel[2], "Obscure");
    }
    EXPECT_EQ(CGlassUpdateObject().m_strLabel, "Glass");
}

TEST(LengthObject, ReadsAndWritesTheCurrentLayout) {
    // The material line's class is new here, so the tag spells out its name after the length 1400,
    // which is 20. Inside a design the same record starts with a reference, and this is the one
    // difference between the two forms.
    const Bytes bytes = hex(R"(
        // materials: count 1, key "1", new class "COrderMaterialObject"
        0100 | 01 31 | FFFF 0100 1400 434F726465724D6174657269616C4F626A656374
        // thickness 70, length 6500, "AL100", "Mullion 70", "MAT12", "Profile"
        46000000 | 64190000 | 05 414C313030 | 0A 4D756C6C696F6E203730 | 05 4D41543132 | 07 50726F66696C65
        // unit "Bar", price 12.5, extra flag 0, length adjustment 5
        03 426172 | 0000000000002940 | 00000000 | 05000000
        // member name "Mullion - M1"
        0C 4D756C6C696F6E202D204D31
        // length 2030, spare 7, end kind 2, kind 1, sequence 1, thickness 70, spare 2 8, system count 3
        EE070000 07000000 02000000 01000000 01000000 46000000 08000000 03000000
        // cut entry: end points 303,65 303,465 | length 2030 | kind 1 | end kind 2 | member 1
        2F010000 41000000 2F010000 D1010000 | EE070000 | 01000000 | 02000000 | 01000000
        // non-standard 1 | special transom 1 | side adjustment 12 | brick work 2
        01000000 | 01000000 | 0C000000 | 02000000
        // position 1200 | two unused slots 77, 88
        B0040000 | 4D000000 58000000
    )");
    EXPECT_EQ(fullHex(bytes), fullHex(lengthBody(current(), newClass("COrderMaterialObject"))));
    CLengthObject l;
    load(bytes, l);
    // Stops the test if the line is missing, because the checks below dereference the result of
    // `Lookup`.
    ASSERT_EQ(l.m_oMaterialList.size(), 1u);
    EXPECT_EQ(l.m_oMaterialList.Lookup("1")->m_strCode, "AL100");
    EXPECT_EQ(l.m_oMaterialList.Lookup("1")->m_nLengthAdj, 5);
    EXPECT_EQ(l.m_strName, "Mullion - M1");
    EXPECT_EQ(l.m_nLength, 2030);
    EXPECT_EQ(l.m_nSpare, 7);
    EXPECT_EQ(l.m_nEndKind, 2);
    EXPECT_EQ(l.m_nKind, CLengthObject::kMullion);
    EXPECT_EQ(l.m_nSequence, 1);
    EXPECT_EQ(l.m_nThickness, 70);
    EXPECT_EQ(l.m_nSpare2, 8);
    EXPECT_EQ(l.m_nSystemCount, 3);
    const auto cut = std::as_const(l).cutEntry();
    EXPECT_EQ(cut.x1(), 303);
    EXPECT_EQ(cut.y2(), 465);
    EXPECT_EQ(cut.length(), 2030);
    EXPECT_EQ(cut.kind(), 1);
    EXPECT_EQ(cut.endKind(), 2);
    EXPECT_EQ(cut.memberNumber(), 1);
    EXPECT_EQ(cut.nonStandard(), 1);
    EXPECT_EQ(cut.specialTransom(), 1);
    EXPECT_EQ(cut.sideAdjustment(), 12);
    EXPECT_EQ(cut.brickWork(), 2);
    EXPECT_EQ(cut.position(), 1200);
    EXPECT_EQ(cut.allSlots()[14], 88);
    EXPECT_EQ(fullHex(store(l)), fullHex(bytes));
}

TEST(LengthObject, CutEntrySizeFollowsTheOrderVersion) {
    struct Case {
        std::int32_t order;
        std::size_t slotsRead;
    };
    // Pairs on both sides of each change: 6 and 7 for the step from 10 to 12 slots, 23 and 24 for
    // the step from 12 to 15.
    for (const Case c : {Case{6, 10}, Case{7, 12}, Case{23, 12}, Case{24, 15}, Case{33, 15}}) {
        SCOPED_TRACE(c.order);
        CLengthObject l;
        // For orders 6, 7 and 23 slot 14 is not on file, so the preset 999 must be cleared by
        // loading. This differs from the glass U value, which keeps what the object held.
        l.cutEntry().allSlots()[14] = 999; // not in an older file: must start empty
        load(lengthBody(orderVersion(c.order), newClass("COrderMaterialObject")), l, orderVersion(c.order));
        for (std::size_t i = 0; i < 15; ++i)
            EXPECT_EQ(l.m_nCutEntry[i], i < c.slotsRead ? kCut[i] : 0) << "slot " << i;
        // written back whole
        EXPECT_EQ(store(l).size(), lengthBody(current(), newClass("COrderMaterialObject")).size());
    }
}

// The material list holds objects, so copying it shallowly would let both records share one line.
// Changing the code and the cut length in the copy must leave "AL100" and 2030 in the source;
// equal bytes alone would not prove that.
TEST(LengthObject, CopyIsDeep) {
    CLengthObject l;
    load(lengthBody(current(), newClass("COrderMaterialObject")), l);
    CLengthObject copy(l);
    EXPECT_EQ(fullHex(store(copy)), fullHex(store(l)));
    copy.m_oMaterialList.Lookup("1")->m_strCode = "X";
    copy.cutEntry().length() = 1;
    EXPECT_EQ(l.m_oMaterialList.Lookup("1")->m_strCode, "AL100");
    EXPECT_EQ(l.cutEntry().length(), 2030);
}

TEST(DoorOrderObject, ReadsAndWritesTheCurrentLayout) {
    Bytes bytes = hex(R"(
        // unequal 1, midrail override 0, default override 1 | style 5 (16-bit)
        01000000 00000000 01000000 | 0500
        // spares 11, 12 | width 900, height 2050 | width from left 450, midrail from bottom 1000
        0B000000 0C000000 | 84030000 02080000 | C2010000 E8030000
        // right 2, left 1 vertical sections | bottom 3, top 1 horizontal sections
        02000000 01000000 | 03000000 01000000
        // bottom rail 150, mid rail 120 | quantity 1 | top rail 100 | labour 45 | derived height 2000
        96000000 78000000 | 01000000 | 64000000 | 2D000000 | D0070000
        // six spares 21..26
        15000000 16000000 17000000 18000000 19000000 1A000000
        // overlaps: top 31, bottom 32, left 33, right 34, LS SS 35
        1F000000 20000000 21000000 22000000 23000000
        // bar block 1: 2, twenty zeros, 3
        02000000
    )");
    // The two runs of twenty zeros are appended by code, which splits the hex into three parts.
    // Each part has to end exactly where a run begins, with the block's first value before it and
    // its last value after it.
    appendZeros(bytes, 20 * 4);
    appendBytes(bytes, hex(R"(
        03000000
        // bar block 2: 4, twenty zeros, 5
        04000000
    )"));
    appendZeros(bytes, 20 * 4);
    appendBytes(bytes, hex(R"(
        05000000
        // notes "Café door", system "DR1", door number "2", spare "s"
        09 436166E920646F6F72 | 03 445231 | 01 32 | 01 73
        // glass "G6 - Obscure", door type "Single", fix type "Hinged", colour "Black"
        0C 4736202D204F627363757265 | 06 53696E676C65 | 06 48696E676564 | 05 426C61636B
        // handle "Gold", hinge "Silver"
        04 476F6C64 | 06 53696C766572
        // low threshold "LT1" | frame thickness 70.5, adjustment 2.25, bottom overlap 10
        03 4C5431 | 0000000000A05140 0000000000000240 0000000000002440
        // general answers: "Letter box ?" = "Yes" | vent answers: none
        0100 0C 4C657474657220626F78203F 03 596573 | 0000
        // questions in pieces, in length: none
        0000 | 0000
    )"));
    EXPECT_EQ(fullHex(bytes), fullHex(doorBody(33, "2", "G6 - Obscure")));
    CDoorOrderObject d;
    load(bytes, d);
    EXPECT_EQ(d.m_nUnequalDoor, 1);
    EXPECT_EQ(d.m_nDefaultOverride, 1);
    EXPECT_EQ(d.m_nDoorStyle, 5);
    EXPECT_EQ(d.m_nSpare2, 12);
    EXPECT_EQ(d.m_nWidth, 900);
    EXPECT_EQ(d.m_nHeight, 2050);
    EXPECT_EQ(d.m_nWidthFromLeft, 450);
    EXPECT_EQ(d.m_nMidrailFromBottom, 1000);
    EXPECT_EQ(d.m_nRightVSections, 2);
    EXPECT_EQ(d.m_nLeftVSections, 1);
    EXPECT_EQ(d.m_nBottomHSections, 3);
    EXPECT_EQ(d.m_nTopHSections, 1);
    EXPECT_EQ(d.m_nBottomRail, 150);
    EXPECT_EQ(d.m_nMidRail, 120);
    EXPECT_EQ(d.m_nQuantity, 1);
    EXPECT_EQ(d.m_nTopRail, 100);
    EXPECT_EQ(d.m_nLabour, 45);
    EXPECT_EQ(d.m_nDerivedHeight, 2000);
    EXPECT_EQ(d.m_nSpareValues[5], 26);
    EXPECT_EQ(d.m_nTopOverlap, 31);
    EXPECT_EQ(d.m_nLsSsOverlap, 35);
    EXPECT_EQ(d.m_nBarBlock1[0], 2);
    EXPECT_EQ(d.m_nBarBlock1[21], 3);
    EXPECT_EQ(d.m_nBarBlock2[0], 4);
    EXPECT_EQ(d.m_nBarBlock2[21], 5);
    EXPECT_EQ(d.m_strNotes, "Caf\xE9 door");
    EXPECT_EQ(d.m_strDoorNo, "2");
    EXPECT_EQ(d.m_strGlass, "G6 - Obscure");
    EXPECT_EQ(d.m_strFixType, "Hinged");
    EXPECT_EQ(d.m_strColour, "Black");
    EXPECT_EQ(d.m_strHandleColour, "Gold");
    EXPECT_EQ(d.m_strHingeColour, "Silver");
    EXPECT_EQ(d.m_strLowThresholdType, "LT1");
    EXPECT_EQ(d.m_dFrameThickness, 70.5);
    EXPECT_EQ(d.m_dFrameAdjustment, 2.25);
    EXPECT_EQ(d.m_dBottomOverlap, 10.0);
    EXPECT_EQ(*d.m_oGenAnsList.Lookup("Letter box ?"), "Yes");
    EXPECT_EQ(fullHex(store(d)), fullHex(bytes));
}

TEST(DoorOrderObject, GatesFollowTheOrderVersion) {
    // Version 1 holds the bar blocks value by value: the same bytes.
    for (std::int32_t order : {1, 2, 7, 8, 25, 26}) {
        SCOPED_TRACE(order);
        CDoorOrderObject d;
        load(doorBody(order, "2", "G6 - Obscure"), d, orderVersion(order));
        EXPECT_EQ(d.m_nBarBlock2[21], 5);
        // Missing threshold text and overlap come out empty and 0.0, missing colours as "Default".
        // The answer checked last lies behind both groups, so it is found just when the reader
        // skipped neither too many nor too few bytes.
        EXPECT_EQ(d.m_strLowThresholdType, order > 7 ? "LT1" : "");
        EXPECT_EQ(d.m_dBottomOverlap, order > 7 ? 10.0 : 0.0);
        EXPECT_EQ(d.m_strHandleColour, order > 25 ? "Gold" : "Default");
        EXPECT_EQ(d.m_strHingeColour, order > 25 ? "Silver" : "Default");
        EXPECT_EQ(*d.m_oGenAnsList.Lookup("Letter box ?"), "Yes");
    }
    EXPECT_EQ(CDoorOrderObject().m_nQuantity, 1);
}

TEST(DoorOrderObject, CopyIsDeep) {
    CDoorOrderObject d;
    load(doorBody(33, "2", "G6 - Obscure"), d);
    // The list takes over the new question object. The sample has no questions in length, so
    // without this entry the copy test would not reach that list; its size is 0 until set, and the
    // copy's change to 4 must not show here.
    d.m_oInLenQuestList.SetAt("Seal", std::make_unique<CMatInLenQObject>());
    CDoorOrderObject copy(d);
    EXPECT_EQ(fullHex(store(copy)), fullHex(store(d)));
    copy.m_oInLenQuestList.Lookup("Seal")->m_nSize = 4;
    copy.m_oGenAnsList.SetAt("Letter box ?", "No");
    EXPECT_EQ(d.m_oInLenQuestList.Lookup("Seal")->m_nSize, 0);
    EXPECT_EQ(*d.m_oGenAnsList.Lookup("Letter box ?"), "Yes");
}

// ---- the design -----------------------------------------------------------

TEST(T9Object, ReadsEveryFieldOfACurrentDesignAndWritesTheSameBytes) {
    // Layout and content are both 20, so each gated field is present with its sample value. The
    // same bytes serve as input and as the expected output.
    const Bytes bytes = designBytes(20, 20);
    CT9Object d;
    load(bytes, d);

    EXPECT_EQ(d.m_nVersion, 20);
    EXPECT_EQ(d.m_nWidth, 2400);
    EXPECT_EQ(d.m_nHeight, 2100);
    EXPECT_EQ(d.m_nMullionLines, 1);
    EXPECT_EQ(d.m_nTransomLines, 0);
    EXPECT_EQ(d.m_nPaneCount, 5);
    EXPECT_EQ(d.m_nFrozen, 1);
    EXPECT_EQ(d.m_nDrawWidth, 403);
    EXPECT_EQ(d.m_nDrawHeightNoCill, 340);

    // Reading through a const reference selects the const accessors. The copy and offset tests
    // write through the non-const ones, so both sets are covered.
    const CT9Object& c = d;
    EXPECT_EQ(c.m_oMullionSegments[1].on(), 1);
    EXPECT_EQ(c.m_oMullionSegments[1].y2(), 405);
    EXPECT_EQ(c.m_oTransomSegments[1].x1(), 102);
    EXPECT_EQ(c.m_oTransomSegments[899].y2(), 4);
    // Bound pane 1, slot 51: 500 + 100 * 1 + 51. This is the last slot of the last filled bound
    // pane, so it also shows that the full width was read.
    EXPECT_EQ(c.m_oBoundPanes[1].restrictor(), 651);
    EXPECT_EQ(c.m_rcLibFrame.left(), 102);
    EXPECT_EQ(c.m_rcLibCill.bottom(), 417);
    EXPECT_EQ(c.m_rcFrame.top(), 66);
    EXPECT_EQ(c.m_rcCill.right(), 510);
    EXPECT_EQ(c.m_oMullionSections[0].position(), 1200);
    EXPECT_EQ(c.m_oMullionSections[0].thickness(), 70);
    EXPECT_EQ(c.m_oMullionSections[899].nonStandard(), 13);
    EXPECT_EQ(c.m_oTransomSections[0].endKind(), 2);
    EXPECT_EQ(c.m_oTransomSections[0].nonStandard(), 1);

    const auto door = c.m_oFrozenPanes[3];
    EXPECT_EQ(door.ventFlag(), 0);
    EXPECT_EQ(door.paneType(), records::kPaneDoor);
    EXPECT_EQ(door.paneNumber(), 2);
    // The values 4001 to 4051 are 1000 * (3 + 1) plus the slot, so each line also states which
    // slot its accessor must use: 4008 means slot 8 for the bottom.
    EXPECT_EQ(door.firstColumn(), 4001);
    EXPECT_EQ(door.bottom(), 4008);
    EXPECT_EQ(door.openingType(), 4009);
    EXPECT_EQ(door.dummyMullionPos(3), 4016);
    EXPECT_EQ(door.dummyTransomPos(0), 4017);
    EXPECT_EQ(door.ventDummyTransomPos(3), 4029);
    EXPECT_EQ(door.nominalHeight(), 4031);
    EXPECT_EQ(door.doorStyle(), 4034);
    EXPECT_EQ(door.sideKind(T9Side::Bottom), 4038);
    EXPECT_EQ(door.sideLink(T9Side::Left), 4039);
    EXPECT_EQ(door.glassHeight(), 4046);
    EXPECT_EQ(door.spare(), 4048);
    EXPECT_EQ(door.restrictor(), 4051);
    EXPECT_EQ(c.m_oFrozenPanes[1].ventFlag(), 1);
    // Pane 5 is the first one past the five in use and must be empty.
    EXPECT_EQ(c.m_oFrozenPanes[5].glassWidth(), 0);

    EXPECT_EQ(d.m_nAddOnThk, 20);
    EXPECT_EQ(d.m_nCillThk, 50);
    EXPECT_EQ(d.m_nCasementType, 1);
    EXPECT_EQ(d.m_nQuantity, 3);
    EXPECT_EQ(d.m_nAddInLenCounter, 1);
    EXPECT_EQ(d.m_nAddInPieceCounter, 4);
    EXPECT_EQ(d.m_nMullionSectionCount, 1);
    EXPECT_EQ(d.m_nDoorCounter, 2);
    EXPECT_EQ(d.m_nDummyVent, 1);
    EXPECT_EQ(d.m_nVentRebateChanger, 2);
    EXPECT_EQ(d.m_nZTransom, 3);
    EXPECT_EQ(d.m_nFixedRebateChanger, 4);
    EXPECT_EQ(d.m_nRightAddOn, 1);
    EXPECT_EQ(d.m_nTopAddOn, 2);
    EXPECT_EQ(d.m_nLeftAddOn, 3);
    EXPECT_EQ(d.m_nAddLip, 1);
    EXPECT_EQ(d.m_dSpare2, 2.5);
    EXPECT_EQ(d.m_dCillWidthAdd, 40.0);
    EXPECT_EQ(d.m_dMinGlassArea, 0.45);
    EXPECT_EQ(d.m_strSystem, "SF70");
    EXPECT_EQ(d.m_strCillMaterial, "CL50 - Cill 50");
    EXPECT_EQ(d.m_strPicture, "BMP15-2");
    EXPECT_EQ(d.m_strOutlinePicture, "BMPRA15-2");
    EXPECT_EQ(d.m_strOrderNotes, "Fit by May");
    EXPECT_EQ(d.m_strColour, "RAL");
    EXPECT_EQ(d.m_strHandleColour, "Black");
    EXPECT_EQ(d.m_strHingeColour, "Silver");
    EXPECT_EQ(d.m_strDefFixedGlass, "G4 - Clear");
    EXPECT_EQ(d.m_strDefVentGlass, "G6 - Obscure");
    EXPECT_EQ(d.m_strReference, "Kitchen Caf\xE9");
    EXPECT_EQ(d.m_strCutStyle, "FHLM");
    EXPECT_EQ(d.m_nBreakHeightFlag, 1);
    EXPECT_EQ(d.m_nBreakHeights[4], 5200);
    EXPECT_EQ(d.m_nBreakHeights[9], 9);
    EXPECT_EQ(d.m_nExtensionGap, 15);
    EXPECT_EQ(d.m_nGeorgianVBars, 2);
    EXPECT_EQ(d.m_nGeorgianBarThk, 18);
    EXPECT_EQ(d.m_nGeorgianFrameOnly, 1);
    EXPECT_EQ(d.m_strGeorgianRefPane, "FG1");
    EXPECT_EQ(c.m_oGeorgianVBars.position(1), 1200.0);
    EXPECT_EQ(c.m_oGeorgianVBars.onMember(1), 1.0);
    EXPECT_EQ(c.m_oGeorgianVBars.position(12), 1800.0);
    EXPECT_EQ(c.m_oGeorgianHBars.onMember(15), 1.0);
    // Row 5, index 15: 5 + 100.25. It is the last nonzero value of the six rows.
    EXPECT_EQ(d.m_dGeorgianRows[5][15], 105.25);
    EXPECT_EQ(c.m_oPaneGeorgianV.offset(19, 19), 14.0);
    EXPECT_EQ(c.m_oPaneGeorgianH.offset(10, 3), 22.0);
    EXPECT_EQ(d.m_dAddLabour, 12.75);
    EXPECT_EQ(d.m_nUValueCounter, 1);

    EXPECT_EQ(*d.m_oGenAnsList.Lookup("Trickle Vents ?"), "Yes");
    EXPECT_EQ(*d.m_oVentAnsList.Lookup("Restrictor ?"), "No");
    EXPECT_TRUE(d.m_oOuterAnsList.empty());
    EXPECT_EQ(d.m_oInLenQuestList.Lookup("Seal")->m_dAdjustment, 1.5);
    EXPECT_EQ(d.m_oAddInLenList.Lookup("1")->m_strCode, "SCR8");
    const CLengthObject* mullion = d.m_oLengthList.Lookup("Mullion - M1");
    // Ends the test at a missing length, since the next lines follow the pointer.
    ASSERT_NE(mullion, nullptr);
    EXPECT_EQ(mullion->m_oMaterialList.Lookup("1")->m_strCode, "AL100");
    EXPECT_EQ(mullion->cutEntry().position(), 1200);
    ASSERT_EQ(d.m_oDoorList.size(), 2u);
    EXPECT_EQ(d.m_oDoorList.Lookup("2")->m_strGlass, "G6 - Obscure");
    EXPECT_EQ(d.m_oDoorList.Lookup("2")->m_strHandleColour, "Gold");
    ASSERT_EQ(d.m_oGlassList.size(), 1u);
    EXPECT_EQ(d.m_oGlassList.Lookup("3")->m_strDoorGlass[2], "G6 - Obscure");
    EXPECT_EQ(d.m_oGlassList.Lookup("3")->m_dUGlass, 1.1);
    EXPECT_EQ(d.m_oUValueList.Lookup("1")->m_strCondition, "FMV");

    // Member checks cannot prove that the spares and unused table entries survive; the byte
    // comparison does. The offset in the message helps because a printed container is cut short
    // long before half a megabyte.
    const Bytes written = store(d);
    EXPECT_EQ(written, bytes) << "first difference at byte " << firstDifference(written, bytes);
}

TEST(T9Object, NewDesignHasTheDocumentedDefaults) {
    CT9Object d;
    EXPECT_EQ(d.m_nQuantity, 1);
    EXPECT_EQ(d.m_dMinGlassArea, 0.3);
    EXPECT_EQ(d.m_strColour, "White");
    EXPECT_EQ(d.m_strHandleColour, "Default");
    EXPECT_EQ(d.m_strHingeColour, "Default");
    EXPECT_EQ(d.m_strCutStyle, "MLM");
    const Bytes bytes = store(d);
    // version 20 first
    ASSERT_GE(bytes.size(), 4u);
    // The version is the first field, stored low byte first, so a design that was never loaded
    // must start with 20, 0, 0, 0.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{20, 0, 0, 0}));
}

// Every older design reads into the current layout and writes back as a
// current design holding what the old one had.
TEST(T9Object, EveryOlderVersionConvertsAndWritesBackAsVersion20) {
    // Version 20 is part of the loop as the case without conversion, where both calls of
    // `designBytes` give the same bytes.
    for (std::int32_t v = 1; v <= 20; ++v) {
        SCOPED_TRACE(v);
        CT9Object d;
        load(designBytes(v, v), d);
        // Loading keeps the version the file had; saving raises it to 20. The two checks have to
        // stand on either side of `store`, because that call changes the object.
        EXPECT_EQ(d.m_nVersion, v);
        const Bytes written = store(d);
        EXPECT_EQ(d.m_nVersion, 20);
        // What the old version lacked appears here as its default, in the place the current layout
        // gives it. For version 3 that includes the five overrides created on reading; for version
        // 7, zeros in bars 10 to 19 and panes 5 to 19.
        const Bytes expected = designBytes(20, v);
        EXPECT_EQ(written, expected) << "first difference at byte " << firstDifference(written, expected);
    }
}

TEST(T9Object, FieldsAboveEachGateTakeTheirDefaults) {
    // `threshold` is the last version without the fields. The check receives `read` as true when
    // the loaded version lies above it, and then expects the sample values instead of the
    // defaults.
    struct Gate {
        const char* what;
        std::int32_t threshold;
        std::function<void(const CT9Object&, bool read)> check;
    };
    const std::vector<Gate> gates = {
        {"extension gap", 1,
         [](const CT9Object& d, bool read) { EXPECT_EQ(d.m_nExtensionGap, read ? 15 : 0); }},
        {"dummy vent", 4, [](const CT9Object& d, bool read) { EXPECT_EQ(d.m_nDummyVent, read ? 1 : 0); }},
        {"georgian values and bars", 5,
         [](const CT9Object& d, bool read) {
             EXPECT_EQ(d.m_nGeorgianOn, read ? 1 : 0);
             EXPECT_EQ(d.m_nGeorgianHBars, read ? 1 : 0);
             EXPECT_EQ(d.m_nGeorgianBarThk, read ? 18 : 0);
             EXPECT_EQ(d.m_oGeorgianVBars.position(1), read ? 1200.0 : 0.0);
             EXPECT_EQ(d.m_dGeorgianRows[0][0], read ? 0.5 : 0.0);
         }},
        {"per-pane georgian offsets", 6,
         [](const CT9Object& d, bool read) {
             EXPECT_EQ(d.m_oPaneGeorgianV.offset(0, 0), read ? 11.0 : 0.0);
         }},
        {"vent rebate changer", 10,
         [](const CT9Object& d, bool read) { EXPECT_EQ(d.m_nVentRebateChanger, read ? 2 : 0); }},
        {"additional labour", 11,
         [](const CT9Object& d, bool read) { EXPECT_EQ(d.m_dAddLabour, read ? 12.75 : 0.0); }},
        {"georgian frame-only flag and reference pane", 12,
         [](const CT9Object& d, bool read) {
             EXPECT_EQ(d.m_nGeorgianFrameOnly, read ? 1 : 0);
             EXPECT_EQ(d.m_strGeorgianRefPane, read ? "FG1" : "");
         }},
        {"add lip", 13, [](const CT9Object& d, bool read) { EXPECT_EQ(d.m_nAddLip, read ? 1 : 0); }},
        {"U-value counter and rows", 14,
         [](const CT9Object& d, bool read) {
             EXPECT_EQ(d.m_nUValueCounter, read ? 1 : 0);
             EXPECT_EQ(d.m_oUValueList.size(), read ? 1u : 0u);
         }},
        {"Z transom", 16, [](const CT9Object& d, bool read) { EXPECT_EQ(d.m_nZTransom, read ? 3 : 0); }},
        {"fixed rebate changer", 17,
         [](const CT9Object& d, bool read) { EXPECT_EQ(d.m_nFixedRebateChanger, read ? 4 : 0); }},
        {"handle and hinge colour", 18,
         [](const CT9Object& d, bool read) {
             EXPECT_EQ(d.m_strHandleColour, read ? "Black" : "Default");
             EXPECT_EQ(d.m_strHingeColour, read ? "Silver" : "Default");
         }},
    };
    for (const Gate& g : gates) {
        // Two versions per gate catch an error of one in either direction. For gate 10, version 10
        // must leave the vent rebate changer at 0 and version 11 must give 2.
        for (std::int32_t v : {g.threshold, g.threshold + 1}) {
            SCOPED_TRACE(std::string(g.what) + " at version " + std::to_string(v));
            CT9Object d;
            load(designBytes(v, v), d);
            g.check(d, v > g.threshold);
            // fields below the gate are read at either version
            EXPECT_EQ(d.m_strReference, "Kitchen Caf\xE9");
            EXPECT_EQ(*d.m_oVentAnsList.Lookup("Restrictor ?"), "No");
        }
    }
}

TEST(T9Object, PaneEntriesKeepTheSlotsTheirVersionStored) {
    // Both sides of each change in width: 52 to 47 slots between versions 2 and 3, then 49 at 10,
    // 51 at 16 and 52 at 20.
    for (std::int32_t v : {2, 3, 9, 10, 15, 16, 19, 20}) {
        SCOPED_TRACE(v);
        CT9Object d;
        load(designBytes(v, v), d);
        const std::size_t stored = paneSlots(v);
        for (std::size_t pane = 0; pane < 2; ++pane) {
            const auto entry = std::as_const(d).m_oFrozenPanes[pane];
            const auto bound = std::as_const(d).m_oBoundPanes[pane];
            for (std::size_t s = 0; s < 52; ++s) {
                EXPECT_EQ(entry.allSlots()[s], s < stored ? frozenSlot(pane, s) : 0)
                    << "pane " << pane << " slot " << s;
                EXPECT_EQ(bound.allSlots()[s], s < stored ? boundSlot(pane, s) : 0)
                    << "pane " << pane << " slot " << s;
            }
        }
        // The last stored slot of the last pane in use. For version 3 this is slot 46 of pane 4,
        // 5046; with a wrong width the error adds up over the entries, so this one would be off
        // even if pane 0 looked right.
        EXPECT_EQ(std::as_const(d).m_oFrozenPanes[4].allSlots()[stored - 1], frozenSlot(4, stored - 1));
        // the grids sit where they belong whether interleaved or not
        EXPECT_EQ(std::as_const(d).m_oMullionSegments[1].y1(), 260);
        EXPECT_EQ(std::as_const(d).m_oTransomSegments[1].x2(), 303);
        EXPECT_EQ(std::as_const(d).m_oTransomSegments[899].x1(), 1);
    }
}

TEST(T9Object, Versions6And7KeepHalfTheGeorgianBarsAnd7FivePanesOfOffsets) {
    // Expectations per version: whether bars are on file, whether beyond the tenth, whether
    // offsets are on file, whether beyond the fifth pane. Versions 5 and 8 stand on either side of
    // the halved ones.
    struct Case {
        std::int32_t version;
        bool bars, allBars, offsets, allOffsets;
    };
    for (const Case c : {Case{5, false, false, false, false}, Case{6, true, false, false, false},
                         Case{7, true, false, true, false}, Case{8, true, true, true, true}}) {
        SCOPED_TRACE(c.version);
        CT9Object d;
        // Below version 7 the offsets are not read and keep what they held;
        // version 7 reads them but holds no pane 5, which must start empty.
        d.m_oPaneGeorgianV.offset(5, 0) = 99.0;
        load(designBytes(c.version, c.version), d);
        EXPECT_EQ(d.m_oGeorgianVBars.position(1), c.bars ? 1200.0 : 0.0);
        EXPECT_EQ(d.m_oGeorgianVBars.position(12), c.allBars ? 1800.0 : 0.0);
        EXPECT_EQ(d.m_oGeorgianHBars.onMember(15), c.allBars ? 1.0 : 0.0);
        EXPECT_EQ(d.m_dGeorgianRows[5][0], c.bars ? 5.5 : 0.0);
        EXPECT_EQ(d.m_dGeorgianRows[5][15], c.allBars ? 105.25 : 0.0);
        EXPECT_EQ(d.m_oPaneGeorgianV.offset(4, 19), c.offsets ? 12.0 : 0.0);
        EXPECT_EQ(d.m_oPaneGeorgianV.offset(5, 0), c.allOffsets ? 13.0 : c.offsets ? 0.0 : 99.0);
        EXPECT_EQ(d.m_oPaneGeorgianH.offset(1, 2), c.offsets ? 21.0 : 0.0);
        EXPECT_EQ(d.m_oPaneGeorgianH.offset(10, 3), c.allOffsets ? 22.0 : 0.0);
    }
}

TEST(T9Object, DesignsWithoutGlassOverridesGetOnePerPane) {
    CT9Object d;
    // Version 3 is the last one without overrides on file, so reading has to create them from the
    // panes, doors and default glasses loaded with it.
    load(designBytes(3, 3), d);
    const std::vector<Glass> expected = convertedGlass();
    ASSERT_EQ(d.m_oGlassList.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const CGlassUpdateObject* g = d.m_oGlassList.Lookup(std::to_string(i));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->m_nKind, expected[i].kind);
        EXPECT_EQ(g->m_strGlass, expected[i].glass);
        EXPECT_EQ(g->m_strDoorGlass, expected[i].doorGlass);
        EXPECT_EQ(g->m_strLabel, "Glass");
        EXPECT_EQ(g->m_strDoorLabel, expected[i].doorLabel);
    }
    // from version 4 the file's own overrides stand
    CT9Object newer;
    load(designBytes(4, 4), newer);
    EXPECT_EQ(newer.m_oGlassList.size(), 1u);
}

// Lengths, doors and glass follow the loaded order version; material lines
// and questions the loaded system version; none the design's own version.
TEST(T9Object, NestedRecordsFollowTheLoadedVersions) {
    {
        // Order 5 lies below the order gates at 5, 7 and 25 and in the range of ten cut slots. The
        // side adjustment in slot 10 is therefore 0, while the non-standard flag in slot 8 is
        // still read as 1.
        const LoadedVersions oldOrder{91, 11, 5};
        CT9Object d;
        load(designBytes(20, 20, oldOrder), d, oldOrder);
        EXPECT_EQ(d.m_strHandleColour, "Black"); // the design's own gate
        EXPECT_EQ(d.m_oDoorList.Lookup("2")->m_strHandleColour, "Default");
        EXPECT_EQ(d.m_oDoorList.Lookup("2")->m_strLowThresholdType, "");
        EXPECT_EQ(d.m_oGlassList.Lookup("3")->m_dUGlass, 0.0);
        EXPECT_EQ(d.m_oLengthList.Lookup("Mullion - M1")->cutEntry().sideAdjustment(), 0);
        EXPECT_EQ(d.m_oLengthList.Lookup("Mullion - M1")->cutEntry().nonStandard(), 1);
    }
    {
        // System 18 is the last version without unit and price on a material line. The order
        // version stays at 33, so the glass U value must still arrive, which shows that the two
        // versions are applied separately.
        const LoadedVersions oldSystem{18, 11, 33};
        CT9Object d;
        load(designBytes(20, 20, oldSystem), d, oldSystem);
        EXPECT_EQ(d.m_oAddInLenList.Lookup("1")->m_strUnit, "");
        EXPECT_EQ(d.m_oLengthList.Lookup("Mullion - M1")->m_oMaterialList.Lookup("1")->m_dPrice, 0.0);
        EXPECT_EQ(d.m_oInLenQuestList.Lookup("Seal")->m_dAdjustment, 0.0);
        EXPECT_EQ(d.m_oUValueList.Lookup("1")->m_strGlassCode, "Default");
        EXPECT_EQ(d.m_oGlassList.Lookup("3")->m_dUGlass, 1.1);
    }
}

TEST(T9Object, CountsBeyondTheTablesAreDamage) {
    // Offset 20 is the sixth 32-bit value, the pane count. `kSectionCountOffset` works out to
    // 511328, past the tables and six more counters, and the transom section count follows four
    // bytes later. The tables have 900 entries, so 901 is the first count that does not fit.
    struct Case {
        std::size_t offset;
        std::int32_t value;
    };
    for (const Case c :
         {Case{20, 901}, Case{20, -1}, Case{kSectionCountOffset, 901}, Case{kSectionCountOffset + 4, -5}}) {
        SCOPED_TRACE(std::to_string(c.offset) + " = " + std::to_string(c.value));
        Bytes bytes = designBytes(20, 20);
        // Writes the value low byte first. The cast to unsigned keeps the shift free of sign bits:
        // 901 becomes 85 03 00 00 and -1 becomes FF FF FF FF.
        for (std::size_t i = 0; i < 4; ++i)
            bytes[c.offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.value) >> (8 * i));
        CT9Object d;
        LoadedVersions v = current();
        platform::CArchive ar(bytes, records::recordRegistry(), v);
        EXPECT_THROW(d.Serialize(ar), platform::ArchiveError);
    }
    // the offsets above are those of the counts
    CT9Object d;
    load(designBytes(20, 20), d);
    EXPECT_EQ(d.m_nMullionSectionCount, 1);
    // Guards the offset itself. If a field is added to the layout in front of the counts, the loop
    // above would damage something else, and this line and the one before it help to show that.
    EXPECT_EQ(designBytes(20, 20)[kSectionCountOffset], 1);
}

TEST(T9Object, OffsetsOfPanesBeyondTheTwentiethAreNotStored) {
    CT9Object d;
    load(designBytes(20, 20), d);
    // The table in memory reaches at least to pane 39, but twenty panes go to the file. Setting
    // panes 20 and 39 must not change the written bytes.
    d.m_oPaneGeorgianV.offset(20, 0) = 5.0;
    d.m_oPaneGeorgianH.offset(39, 19) = 6.0;
    const Bytes written = store(d);
    EXPECT_EQ(written, designBytes(20, 20));
    CT9Object back;
    // Loading a current design has to clear the panes it does not store. Without that, an object
    // used twice would keep the 7.0 of the design it held before.
    back.m_oPaneGeorgianV.offset(20, 0) = 7.0;
    load(written, back);
    EXPECT_EQ(back.m_oPaneGeorgianV.offset(20, 0), 0.0);
    EXPECT_EQ(back.m_oPaneGeorgianH.offset(39, 19), 0.0);
    EXPECT_EQ(back.m_oPaneGeorgianV.offset(19, 19), 14.0);
}

// ---- copying --------------------------------------------------------------

std::string readAll(const std::string& path) {
    // A file that cannot be opened gives an empty text, so a picture that was not copied shows up
    // as a failed comparison with its contents.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the contents are on file when
    // a copy is made next. Opening it this way also replaces what the file held.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(T9Object, CopyIsDeepAndCarriesEveryField) {
    CT9Object source;
    load(designBytes(20, 20), source);
    // Pane 30 is past the twenty stored ones, so a copy made by writing and reading back would
    // lose this value. Finding 7.5 in the copy shows that memory-only values are carried over as
    // well.
    source.m_oPaneGeorgianV.offset(30, 5) = 7.5; // in memory only
    source.m_oPaneGeorgianH.offset(39, 19) = 8.5;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";

    CT9Object copy(source, 5, folder, true);
    EXPECT_EQ(copy.m_strPicture, "BMP15-5");
    EXPECT_EQ(copy.m_strOutlinePicture, "BMPRA15-5");
    EXPECT_EQ(copy.m_oPaneGeorgianV.offset(30, 5), 7.5);
    EXPECT_EQ(copy.m_oPaneGeorgianH.offset(39, 19), 8.5);
    EXPECT_EQ(copy.m_nVersion, source.m_nVersion);
    // The copy has new picture names, and names are part of the stored bytes. They are put back so
    // that the comparison covers the remaining fields.
    copy.m_strPicture = source.m_strPicture;
    copy.m_strOutlinePicture = source.m_strOutlinePicture;
    EXPECT_EQ(store(copy), store(source));

    // One change per kind of member: plain tables, answers and each list of objects, including the
    // material line nested in a length. Any part shared with the source would change the source's
    // bytes in the last check.
    copy.m_oFrozenPanes[0].glassWidth() = 1;
    copy.m_oGeorgianVBars.position(1) = 1.0;
    copy.m_oGenAnsList.SetAt("Trickle Vents ?", "No");
    copy.m_oAddInLenList.Lookup("1")->m_strCode = "X";
    copy.m_oLengthList.Lookup("Mullion - M1")->m_oMaterialList.Lookup("1")->m_strCode = "X";
    copy.m_oDoorList.Lookup("2")->m_strGlass = "X";
    copy.m_oGlassList.Lookup("3")->m_strDoorGlass[0] = "X";
    copy.m_oUValueList.Lookup("1")->m_dUFrame = 9.0;
    copy.m_oInLenQuestList.Lookup("Seal")->m_nSize = 99;
    // The offsets set for panes 30 and 39 do not disturb this comparison, since they are not
    // stored.
    EXPECT_EQ(store(source), designBytes(20, 20));
}

TEST(T9Object, CopyRenamesThePicturesByMode) {
    // Names have the form prefix, number, dash, number. Item mode replaces the number after the
    // dash, order mode the one before it, and the prefix stays: "BMP7-10" with order 120 becomes
    // "BMP120-10".
    struct Case {
        const char *picture, *outline;
        bool itemMode;
        std::int32_t number;
        const char *newPicture, *newOutline;
    };
    for (const Case c : {Case{"BMP15-2", "BMPRA15-2", true, 5, "BMP15-5", "BMPRA15-5"},
                         Case{"BMP15-12", "BMPRA15-12", true, 3, "BMP15-3", "BMPRA15-3"},
                         Case{"BMP15-2", "BMPRA15-2", false, 31, "BMP31-2", "BMPRA31-2"},
                         Case{"BMP7-10", "BMPRA7-10", false, 120, "BMP120-10", "BMPRA120-10"},
                         Case{"", "", true, 5, "", ""}, Case{"", "", false, 5, "", ""}}) {
        // The cases include numbers whose digit count changes, such as 12 to 3 and 15 to 120
        // places apart in length, because the whole digit run has to be replaced. An empty name
        // stays empty in both modes.
        SCOPED_TRACE(std::string(c.picture) + (c.itemMode ? " item " : " order ") + std::to_string(c.number));
        CT9Object source;
        source.m_strPicture = c.picture;
        source.m_strOutlinePicture = c.outline;
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        CT9Object copy(source, c.number, folder, c.itemMode);
        EXPECT_EQ(copy.m_strPicture, c.newPicture);
        EXPECT_EQ(copy.m_strOutlinePicture, c.newOutline);
    }
}

TEST(T9Object, CopyCopiesThePictureFilesBetweenFolders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString() + "/";
    // Folder names end with a slash because the file name is appended to them directly.
    const std::string from = root + "Order/";
    const std::string to = root + "Archive/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(from)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(to)));
    writeAll(from + "BMP15-2.bmp", "picture");
    writeAll(from + "BMPRA15-2.bmp", "outline");

    CT9Object source;
    source.m_strPicture = "BMP15-2";
    source.m_strOutlinePicture = "BMPRA15-2";

    // item mode, within the folder
    CT9Object item(source, 5, from, true);
    EXPECT_EQ(readAll(from + "BMP15-5.bmp"), "picture");
    EXPECT_EQ(readAll(from + "BMPRA15-5.bmp"), "outline");
    EXPECT_EQ(readAll(from + "BMP15-2.bmp"), "picture");

    // order mode into another folder, replacing an older picture there
    writeAll(to + "BMP31-2.bmp", "stale");
    // The file set up above under the target name is there to show that an existing picture is
    // overwritten. The last check of this block makes sure that nothing was left in the source
    // folder under the new name.
    CT9Object order(source, 31, from, false, to);
    EXPECT_EQ(readAll(to + "BMP31-2.bmp"), "picture");
    EXPECT_EQ(readAll(to + "BMPRA31-2.bmp"), "outline");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(from + "BMP31-2.bmp")));

    // a picture that was never drawn is no failure
    QFile::remove(QString::fromStdString(from + "BMPRA15-2.bmp"));
    // The outline file is gone, yet the copy takes on the new outline name and the other picture
    // is still copied. One missing file neither stops the copy nor leaves an empty file behind.
    CT9Object missing(source, 6, from, true);
    EXPECT_EQ(missing.m_strOutlinePicture, "BMPRA15-6");
    EXPECT_EQ(readAll(from + "BMP15-6.bmp"), "picture");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(from + "BMPRA15-6.bmp")));
}

} // namespace
