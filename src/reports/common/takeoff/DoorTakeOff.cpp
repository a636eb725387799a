/*
 * Works out what the doors of one design need and hands it to the sink as lengths, pieces, glass
 * panes, labour and a text entry. CalculateDoor walks the door panes, finds each door's order and
 * system and stores them in members that the other methods read. Each leaf is first reduced to a
 * grid of cell widths and heights; bars, glass and beads are all derived from that grid, for the
 * quantities as well as for the text. Print filters decide section by section what is counted and
 * written. Quantities are multiplied by the design's quantity, while the text describes a single
 * door.
 */
#include "reports/common/takeoff/DoorTakeOff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/DoorStyles.h"
#include "kernel/Lookups.h"
#include "platform/text/Format.h"
#include "records/CDoorOrderObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CRuleObject.h"
#include "records/CSystemDoc.h"
#include "records/CT9Object.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/takeoff/RuleMatching.h"
#include "reports/common/takeoff/TakeOffSink.h"

namespace reports {

namespace {

// Styles 5 to 8 are single doors with a mid rail, 13 to 16 double ones. Style 0 falls outside both
// ranges just as style 1 does, so callers may pass the raw style.
bool hasMidRail(std::int32_t style) {
    return (style >= 5 && style <= 8) || (style >= 13 && style <= 16);
}
bool isDouble(std::int32_t style) {
    return style >= 9 && style <= 16;
}
// Cuts towards zero instead of rounding: 1234.9 becomes 1234.
double whole(double v) {
    return std::trunc(v);
}

// Bar blocks: V-bar count, H-bar count, the mid rail's H-bar number, four
// V-bar positions across the window, four within the door, five H-bar drops
// from the window's top, five within the door.
struct BarBlock {
    std::int32_t vBars = 0;
    std::int32_t hBars = 0;
    std::int32_t midRailBar = 0;
    // These point into the door order's own array, so a block must not outlive its door.
    const std::int32_t* vPositions = nullptr;
    const std::int32_t* hPositions = nullptr;
    const std::int32_t* hDropsFromFrame = nullptr;
};

// The clamps keep every later read inside its run: four V-bars end at entry 10, five H-bars at
// entry 15 for the drops from the frame and at entry 20 for those within the door.
BarBlock barBlock(const std::array<std::int32_t, 22>& b) {
    return BarBlock{std::clamp(b[0], 0, 4), std::clamp(b[1], 0, 5), b[2],
                    b.data() + 7,           b.data() + 16,          b.data() + 11};
}

// An empty list gives an empty string, which barText relies on to leave out a label.
std::string joined(const std::vector<std::string>& entries, const char* separator) {
    std::string out;
    for (const std::string& e : entries)
        out += (out.empty() ? "" : separator) + e;
    return out;
}

// Finds the clear cells between stiles, rails and bars. The widths run from left to right and the
// heights from top to bottom; n bars give n + 1 cells. Bar positions are measured from the door's
// edges, so stile and rail sizes are taken off the first cell, and the last cell is what remains
// of the clear size.
DoorTakeOff::Leaf leafCells(const CDoorOrderObject& door, const CDoorSystemObject& sys, bool right) {
    DoorTakeOff::Leaf leaf;
    const std::int32_t style = door.m_nDoorStyle == 0 ? 1 : door.m_nDoorStyle;
    double cw = 0.0;
    if (!isDouble(style)) {
        cw = door.m_nWidth - sys.m_nHingeStileThk - sys.m_nLockStileThk;
    } else {
        // Whole-number division: a door 1801 wide counts 900 for each equal leaf. Unequal leaves
        // split at the width from left, and the right one takes the rest.
        double leafWidth = door.m_nWidth / 2;
        if (door.m_nUnequalDoor != 0)
            leafWidth = right ? door.m_nWidth - door.m_nWidthFromLeft : door.m_nWidthFromLeft;
        // Odd double styles deduct the strike stile at the meeting side, even ones the lock stile.
        const double meeting = style % 2 == 1 ? sys.m_nStrikeStileThk : sys.m_nLockStileThk;
        // An 1800 door with equal leaves, both stiles 100 and an overlap of 10 leaves 900 - 100 -
        // 100 - 10 = 690.
        cw = leafWidth - meeting - sys.m_nHingeStileThk - door.m_nLsSsOverlap;
    }
    const double ch = door.m_nHeight - door.m_nTopRail - door.m_nBottomRail;
    const BarBlock bars = barBlock(right ? door.m_nBarBlock2 : door.m_nBarBlock1);
    leaf.vBars = bars.vBars;
    const double s = (!isDouble(style) && style % 2 == 1) ? sys.m_nLockStileThk : sys.m_nHingeStileThk;
    const double t = sys.m_nVBarThk;
    // Half a bar in whole numbers, so a bar 25 thick takes 12 from an outer cell.
    const double halfT = static_cast<std::int32_t>(t) / 2;
    // The right leaf's bars stand from the door's left edge: within the leaf
    // they stand past the left leaf and the meeting stiles' overlap.
    const double from =
        right ? (door.m_nUnequalDoor != 0 ? door.m_nWidthFromLeft : door.m_nWidth / 2) + door.m_nLsSsOverlap
              : 0.0;
    if (bars.vBars == 0) {
        leaf.widths.push_back(cw);
    } else {
        // With a clear width of 700, a stile of 100, bars 20 thick and positions 300 and 600, the
        // cells are 190, 280 and 190. Together with two bars of 20 they fill the 700 again.
        leaf.widths.push_back(bars.vPositions[0] - from - s - halfT);
        for (std::int32_t i = 1; i < bars.vBars; ++i)
            leaf.widths.push_back(bars.vPositions[i] - bars.vPositions[i - 1] - t);
        leaf.widths.push_back(cw - (bars.vPositions[bars.vBars - 1] - from - s) - halfT);
    }
    const bool mid = hasMidRail(style);
    // The bar index counts from 0 but midRailBar from 1. The mid rail takes the place of one
    // H-bar, with its own thickness.
    const auto half = [&](std::int32_t bar) {
        const bool isMid = mid && bar + 1 == bars.midRailBar;
        return static_cast<double>((isMid ? door.m_nMidRail : sys.m_nHBarThk) / 2);
    };
    // Starts one past the last row, which means that no row lies below a mid rail; the loop
    // further down lowers it when one is found.
    leaf.firstRowBelowMidRail = static_cast<std::size_t>(bars.hBars) + 1;
    if (bars.hBars == 0) {
        leaf.heights.push_back(ch);
        leaf.firstRowBelowMidRail = 1;
    } else {
        const std::int32_t* q = bars.hPositions;
        // For a clear height of 1800, a top rail of 100 and one bar 20 thick at 1000, the rows are
        // 1000 - 100 - 10 = 890 and 1800 - 900 - 10 = 890.
        leaf.heights.push_back(q[0] - door.m_nTopRail - half(0));
        for (std::int32_t i = 1; i < bars.hBars; ++i)
            leaf.heights.push_back(q[i] - q[i - 1] - half(i - 1) - half(i));
        leaf.heights.push_back(ch - (q[bars.hBars - 1] - door.m_nTopRail) - half(bars.hBars - 1));
        // Boundary i lies under row i. If the second bar is the mid rail, i is 1 and row 2 is the
        // first one below it.
        for (std::int32_t i = 0; i < bars.hBars; ++i) {
            const bool isMid = mid && i + 1 == bars.midRailBar;
            leaf.boundaryIsMidRail.push_back(isMid);
            if (isMid)
                leaf.firstRowBelowMidRail = static_cast<std::size_t>(i) + 1;
        }
    }
    return leaf;
}

} // namespace

DoorTakeOff::Leaf DoorTakeOff::Calculate_dmtDoorArrayLeft(const CDoorOrderObject& door,
                                                          const CDoorSystemObject& system) {
    return leafCells(door, system, false);
}

DoorTakeOff::Leaf DoorTakeOff::Calculate_dmtDoorArrayRight(const CDoorOrderObject& door,
                                                           const CDoorSystemObject& system) {
    return leafCells(door, system, true);
}

// Reads the current system, so it may be called only after CalculateDoor has set it.
bool DoorTakeOff::prints(const std::string& row) const {
    return CheckDoorReportPrint(*m_system, row, m_ctx.options.report, m_ctx.options.quotationFiltering);
}

// The count is for one door; the design's quantity is multiplied in here, so callers must not do
// it themselves.
void DoorTakeOff::AddDoorMaterials(const MaterialList& list, double length, std::int32_t count) {
    for (const auto& e : list)
        m_sink.addLength(e.value->m_strCode, length, count * m_q);
}

// Handles all doors of one design and collects their text into a single entry, sent at the end. An
// early return sends no entry, but what earlier panes gave the sink stays there.
void DoorTakeOff::CalculateDoor(const CT9Object& design, std::int32_t /*itemNo*/) {
    m_design = &design;
    // A quantity of 0 or less counts as one.
    m_q = std::max(1, design.m_nQuantity);
    m_text.clear();
    // A door the row cannot describe leaves the whole row out.
    bool rowWhole = true;
    // A negative count would turn into a huge index after the cast, so the range is enforced
    // first.
    const auto panes = static_cast<std::size_t>(std::clamp(design.m_nPaneCount, 0, 900));
    for (std::size_t i = 0; i < panes; ++i) {
        const auto pane = design.m_oFrozenPanes[i];
        if (pane.paneType() != records::kPaneDoor)
            continue;
        const std::string number = std::to_string(pane.paneNumber());
        // Doors are matched by their number as text, and the first match wins.
        const CDoorOrderObject* door = nullptr;
        for (const auto& e : design.m_oDoorList)
            if (e.value->m_strDoorNo == number) {
                door = e.value.get();
                break;
            }
        if (!door) {
            // With a message set, a missing door ends the design. Without one the other doors are
            // still counted, and only the text entry is dropped.
            if (!m_ctx.options.missingDoorMessage.empty()) {
                m_sink.message(m_ctx.options.missingDoorMessage);
                return;
            }
            rowWhole = false;
            continue;
        }
        const CDoorSystemObject* system = nullptr;
        for (const auto& e : m_ctx.systems.m_oDoorSystemMap)
            if (e.value->m_strSystemName == door->m_strSystem) {
                system = e.value.get();
                break;
            }
        if (!system) {
            pricing::AppendOnce(m_sink.problems(), "\nERROR..System not found..!!!\n");
            m_sink.message("ERROR..System not found..!!!");
            return;
        }
        // The helpers below take the door, its system and its number from these members, so they
        // must be set before the first of them runs.
        m_door = door;
        m_system = system;
        m_doorNo = pane.paneNumber();
        // Labour is booked for each door whatever the print filters say.
        m_sink.addLabour("Door", door->m_nLabour, m_q, "Door");
        doorHeading();
        calculateMembers();
        const Leaf left = Calculate_dmtDoorArrayLeft(*door, *system);
        const bool two = isDouble(door->m_nDoorStyle);
        const Leaf right = two ? Calculate_dmtDoorArrayRight(*door, *system) : Leaf{};
        CalculateDoorDMT(left);
        if (two)
            CalculateDoorDMT(right);
        barText(left, two ? &right : nullptr);
        // One filter governs the glass text and the glass quantities together, so neither appears
        // without the other. The beads below follow the same pattern.
        if (prints("Fixed Glass")) {
            glassText(left, two ? &right : nullptr);
            CalculateDoorGlass(left, false, i);
            if (two)
                CalculateDoorGlass(right, true, i);
        }
        if (prints("Bead")) {
            beadText(left, two ? &right : nullptr);
            CalculateDoorBead(left);
            if (two)
                CalculateDoorBead(right);
        }
        m_text += "\n.\n";
        CalculateDoorMatInPieceQuestion();
        CalculateDoorMatInLenQuestion();
        CalculateDoorVentQuestion();
        ApplyMaterialRules(system->m_oDoorMatRPage.m_oRuleList, m_q, m_sink);
        m_text += "\n\t";
    }
    if (rowWhole && !m_text.empty())
        m_sink.componentEntry("Door", m_text);
}

void DoorTakeOff::doorHeading() {
    const CDoorOrderObject& d = *m_door;
    const std::int32_t style = d.m_nDoorStyle == 0 ? 1 : d.m_nDoorStyle;
    m_text += platform::Format("D%d (%s) : %.0f * %.0f (Actual Door size)", m_doorNo,
                               kernel::DoorStyles::GetDoorStyle(d.m_nDoorStyle).c_str(),
                               static_cast<double>(d.m_nWidth), static_cast<double>(d.m_nHeight));
    // A door without a threshold type has none to name either.
    if (!d.m_strLowThresholdType.empty() && d.m_strLowThresholdType != "None")
        m_text += "\nLow Threshold Type : " + d.m_strLowThresholdType;
    if (!d.m_strNotes.empty()) {
        // Each line break in the note is followed by tabs, so that the following lines stay
        // indented.
        m_text += "\n\t\tDoor Note : ";
        for (char c : d.m_strNotes) {
            m_text += c;
            if (c == '\n')
                m_text += "\t\t\t";
        }
    }
    if (isDouble(style) && d.m_nUnequalDoor != 0)
        m_text += platform::Format("\n.\n\t\tWidth from Left : %ld", static_cast<long>(d.m_nWidthFromLeft));
    if (hasMidRail(style)) {
        m_text += platform::Format("\n\t\tMid Rail from BOTTOM of FRAME : %ld",
                                   static_cast<long>(d.m_nMidrailFromBottom));
        // The derived height is the mid rail's drop from the top of the door, as vBarLengths uses
        // it: 2100 - 1100 prints 1000.
        m_text += platform::Format("\n.\n\t\tMid Rail from BOTTOM of STILE : %.0f\n.",
                                   static_cast<double>(d.m_nHeight) - d.m_nDerivedHeight);
    }
}

namespace {

// One leaf's cells as "(a)w * h" rows: cells of a row joined by ", ", each
// row ending on a new indented line.
template <class Cell> std::string cellRows(const DoorTakeOff::Leaf& leaf, Cell cell) {
    // The letter runs on from row to row, so a grid of two by two is lettered a, b and then c, d.
    // It starts again at a with each leaf.
    std::string out;
    char letter = 'a';
    for (double h : leaf.heights) {
        for (std::size_t c = 0; c < leaf.widths.size(); ++c) {
            if (c > 0)
                out += ", ";
            out += cell(letter, leaf.widths[c], h);
            ++letter;
        }
        out += "\n\t\t\t";
    }
    return out;
}

} // namespace

// The insert is added on both sides of a cell: a width of 340 with an insert of 8 prints as 356.
void DoorTakeOff::glassText(const Leaf& left, const Leaf* right) {
    const CDoorSystemObject& s = *m_system;
    const auto cell = [&](char letter, double w, double h) {
        return platform::Format("(%c)%.0f * %.0f", letter, w + 2.0 * s.m_nGlassInsertOnWidth,
                                h + 2.0 * s.m_nGlassInsertOnHeight);
    };
    m_text += "\n.\n";
    m_text += right ? "\nLeft Door Glass:" : "\nDoor Glass:";
    m_text += cellRows(left, cell);
    if (right)
        m_text += "\nRight Door Glass:" + cellRows(*right, cell);
}

// Two beads run along the width and two along the height of each cell; the cell letter is not
// printed.
void DoorTakeOff::beadText(const Leaf& left, const Leaf* right) {
    const CDoorSystemObject& s = *m_system;
    const auto cell = [&](char, double w, double h) {
        return platform::Format("2 * %.0f, 2 * %.0f", w + 2.0 * s.m_dBeadWidthAdj,
                                h + 2.0 * s.m_dBeadHeightAdj);
    };
    std::string beads = cellRows(left, cell);
    if (right)
        beads += cellRows(*right, cell);
    m_text += "\n.\n\t\tBead : " + beads;
}

// Books rails, stiles, drip and anti finger trap jambs and writes a line for each. The sink gets
// lengths cut to whole numbers while the text rounds the raw ones: 790.6 is booked as 790 and
// printed as 791.
void DoorTakeOff::calculateMembers() {
    const CDoorOrderObject& d = *m_door;
    const CDoorSystemObject& s = *m_system;
    const std::int32_t style = d.m_nDoorStyle == 0 ? 1 : d.m_nDoorStyle;
    const double W = d.m_nWidth;
    const double H = d.m_nHeight;
    const bool two = isDouble(style);
    const bool unequal = two && d.m_nUnequalDoor != 0;
    const bool mid = hasMidRail(style);
    const auto line = [this](const char* label, std::int32_t count, double length) {
        m_text += platform::Format("\n\t\t%s : %d @ %.0f", label, count, length);
    };
    const double single = W - s.m_dSingleDoorRailDed;
    // W is a double, so half of 1801 is 900.5 here, unlike the whole-number half in leafCells.
    const double half = W / 2 - s.m_dDoubleDoorRailDed;
    const double right = W - d.m_nWidthFromLeft - s.m_dDoubleDoorRailDed;
    const double left = d.m_nWidthFromLeft - s.m_dDoubleDoorRailDed;
    // Books one rail position across the door: one length on a single door, one for each leaf when
    // they differ, or two equal ones. The extra deduction is taken from each length.
    const auto rails = [&](const MaterialList& list, double extra) {
        if (!two) {
            AddDoorMaterials(list, whole(single - extra), 1);
        } else if (unequal) {
            AddDoorMaterials(list, whole(right - extra), 1);
            AddDoorMaterials(list, whole(left - extra), 1);
        } else {
            AddDoorMaterials(list, whole(half - extra), 2);
        }
    };
    // This one filter covers the bottom rails as well.
    if (prints("Top Rail")) {
        rails(s.m_oInLenTRList_DoorRailPage, 0.0);
        rails(s.m_oInLenBRList_DoorRailPage, 0.0);
        if (unequal) {
            line("Top / Bottom Rail Right", 2, right);
            line("Top / Bottom Rail Left", 2, left);
        } else {
            // Doors with a mid rail have already closed the paragraph.
            if (!mid)
                m_text += "\n.";
            // Top and bottom rails share a length, hence 2 on a single door and 4 on two equal
            // leaves.
            line("Top / Bottom Rail", two ? 4 : 2, two ? half : single);
        }
    }
    if (mid && prints("Mid Rail")) {
        rails(s.m_oInLenMRList_DoorRailPage, s.m_dMidRailAdj);
        if (unequal) {
            line("Mid Rail Right", 1, right - s.m_dMidRailAdj);
            line("Mid Rail Left", 1, left - s.m_dMidRailAdj);
        } else {
            line("Mid Rail", two ? 2 : 1, (two ? half : single) - s.m_dMidRailAdj);
        }
    }
    // All three stile kinds have the same length. A double door takes two hinge stiles, one lock
    // stile and one strike stile; a single door takes one hinge and one lock stile.
    const double stile = H - s.m_dHingeLockStileDed;
    if (prints("Hinge Stile")) {
        AddDoorMaterials(s.m_oInLenHSList_DoorStlPage, whole(stile), two ? 2 : 1);
        line("Hinge Stile", two ? 2 : 1, stile);
    }
    if (prints("Lock Stile")) {
        AddDoorMaterials(s.m_oInLenLSList_DoorStlPage, whole(stile), 1);
        line("Lock Stile", 1, stile);
    }
    if (two && prints("Strike Stile")) {
        AddDoorMaterials(s.m_oInLenSSList_DoorStlPage, whole(stile), 1);
        line("Strike Stile", 1, stile);
    }
    if (prints("Drip")) {
        const double drip = two ? W / 2 - s.m_dDoubleDoorDripDed : W - s.m_dSingleDoorDripDed;
        AddDoorMaterials(s.m_oInLenDPList_DoorBdDpPage, whole(drip), two ? 2 : 1);
        line("Drip", two ? 2 : 1, drip);
    }
    // The system must have the part and the filter must allow it.
    if (s.m_nAntiFingerTrap != 0 && prints("Anti Finger Jam")) {
        const double jam = H - s.m_dAntiFingerTrapJamAdj;
        AddDoorMaterials(s.m_oInLenFJList_DoorBdDpPage, whole(jam), two ? 2 : 1);
        line("Anti Finger Trap Jam Height", two ? 2 : 1, jam);
    }
}

// V-bars run the full clear height, or in two sections when a mid rail interrupts them, with the
// cutting adjustment at both ends. For a height of 2100, rails of 100 and 200, a mid rail of 150
// at 1100 and an adjustment of 5, the sections are 1100 - 75 - 100 + 10 = 935 and 2100 - 1100 - 75
// - 200 + 10 = 735.
std::vector<double> DoorTakeOff::vBarLengths() const {
    const CDoorOrderObject& d = *m_door;
    const double adj = 2.0 * m_system->m_dVBarCuttingAdj;
    if (!hasMidRail(d.m_nDoorStyle))
        return {whole(d.m_nHeight - d.m_nTopRail - d.m_nBottomRail + adj)};
    const double p = d.m_nDerivedHeight;
    const double halfR = d.m_nMidRail / 2;
    return {whole(p - halfR - d.m_nTopRail + adj), whole(d.m_nHeight - p - halfR - d.m_nBottomRail + adj)};
}

// H-bars are cut between the V-bars, one piece for each cell width. The mid rail is left out
// because calculateMembers books it: two H-bars, one of them the mid rail, with one V-bar give two
// pieces.
std::vector<double> DoorTakeOff::hBarPieces(const Leaf& leaf) const {
    std::vector<double> pieces;
    for (bool mid : leaf.boundaryIsMidRail) {
        if (mid)
            continue;
        for (double w : leaf.widths)
            pieces.push_back(whole(w + 2.0 * m_system->m_dHBarCuttingAdj));
    }
    return pieces;
}

// Uses the same two length helpers as barText, so the booked bars and the printed ones agree. With
// a mid rail each V-bar is counted once in both sections.
void DoorTakeOff::CalculateDoorDMT(const Leaf& leaf) {
    const CDoorSystemObject& s = *m_system;
    if (leaf.vBars >= 1)
        for (double length : vBarLengths())
            AddDoorMaterials(s.m_oInLenVBList_DoorBarPage, length, leaf.vBars);
    for (double piece : hBarPieces(leaf))
        AddDoorMaterials(s.m_oInLenHBList_DoorBarPage, piece, 1);
}

void DoorTakeOff::barText(const Leaf& left, const Leaf* right) {
    const CDoorOrderObject& d = *m_door;
    m_text += "\n";
    bool first = true;
    // Leaves out a label that has no entries, and puts a line break only between lines that are
    // written.
    const auto line = [&](const std::string& label, const std::string& entries) {
        if (entries.empty())
            return;
        m_text += (first ? "" : "\n") + label + entries;
        first = false;
    };
    const auto vBars = [&](const Leaf& leaf) {
        std::string out;
        if (leaf.vBars >= 1)
            for (double length : vBarLengths())
                out += platform::Format("%s%d * %.0f", out.empty() ? "" : ",  ", leaf.vBars, length);
        return out;
    };
    const auto hBars = [&](const Leaf& leaf) {
        std::vector<std::string> entries;
        for (double piece : hBarPieces(leaf))
            entries.push_back(platform::Format("1 * %.0f", piece));
        return joined(entries, ",  ");
    };
    const std::string leftName = right ? "Left Door " : "Door ";
    line(leftName + "VBar :  ", vBars(left));
    line(leftName + "HBar :  ", hBars(left));
    if (right) {
        line("Right Door VBar :  ", vBars(*right));
        line("Right Door HBar :  ", hBars(*right));
    }

    const bool mid = hasMidRail(d.m_nDoorStyle);
    const auto positions = [&](const char* label, const std::vector<std::string>& entries, const char* sep) {
        if (!entries.empty())
            m_text += label + joined(entries, sep);
    };
    // Bars other than the mid rail, by their drop within the door or from
    // the window's top.
    const auto drops = [&](const BarBlock& b, bool fromFrame) {
        // The numbering still counts the mid rail: if bar 2 is the mid rail, the entries are HB1
        // and HB3.
        std::vector<std::string> entries;
        for (std::int32_t k = 0; k < b.hBars; ++k)
            if (!(mid && k + 1 == b.midRailBar))
                entries.push_back(
                    platform::Format("HB%d = %d", k + 1, (fromFrame ? b.hDropsFromFrame : b.hPositions)[k]));
        return entries;
    };
    const BarBlock lb = barBlock(d.m_nBarBlock1);
    std::vector<std::string> across;
    for (std::int32_t k = 0; k < lb.vBars; ++k)
        across.push_back(platform::Format("VB%d = %d", k + 1, lb.vPositions[k]));
    positions("\nLeft Door Width From Left : ", across, ", ");
    positions("\nLeft Door Drop From STILE : ", drops(lb, false), ", ");
    positions("\nLeft Door Drop From FRAME : ", drops(lb, true), ", ");
    if (!right)
        return;
    const BarBlock rb = barBlock(d.m_nBarBlock2);
    // The right leaf's bars also within the leaf.
    const double leftLeaf = d.m_nUnequalDoor != 0 ? d.m_nWidthFromLeft : d.m_nWidth / 2;
    across.clear();
    // Prints the position from the door's left edge, then the one within the leaf: 1300 with a
    // left leaf of 900 and an overlap of 10 shows 390 in brackets. Each entry ends in a blank, so
    // the separator is empty.
    for (std::int32_t k = 0; k < rb.vBars; ++k)
        across.push_back(platform::Format("VB%d = %d (%.0f) ", k + 1, rb.vPositions[k],
                                          rb.vPositions[k] - leftLeaf - d.m_nLsSsOverlap));
    positions("\nRight Door Width From Left : ", across, "");
    positions("\nRight Door Drop From STILE : ", drops(rb, false), ", ");
}

void DoorTakeOff::CalculateDoorGlass(const Leaf& leaf, bool right, std::size_t pane) {
    const CDoorSystemObject& s = *m_system;
    // The glass list is keyed by the pane's index in the design, not by the door number.
    const CGlassUpdateObject* glass = m_design->m_oGlassList.Lookup(std::to_string(pane));
    // A slot without a text of its own falls back to the glass of the whole door.
    const auto glassOf = [&](std::size_t index) {
        if (glass && !glass->m_strDoorGlass[index].empty())
            return glass->m_strDoorGlass[index];
        return m_door->m_strGlass;
    };
    char label[32];
    std::snprintf(label, sizeof label, m_ctx.options.joinedDoorLabels ? "Door-%d" : "Door - %d", m_doorNo);
    for (std::size_t row = 0; row < leaf.heights.size(); ++row) {
        const bool below = !leaf.boundaryIsMidRail.empty() && row >= leaf.firstRowBelowMidRail &&
                           std::find(leaf.boundaryIsMidRail.begin(), leaf.boundaryIsMidRail.end(), true) !=
                               leaf.boundaryIsMidRail.end();
        // Slots 0 and 1 belong to the left leaf, above and below the mid rail, and slots 2 and 3
        // to the right one. Without a mid rail every row uses the upper slot.
        const std::string text = glassOf((right ? 2 : 0) + (below ? 1 : 0));
        for (double w : leaf.widths) {
            m_sink.addGlassPane(GlassPane{CodeOf(text), text, whole(w + 2.0 * s.m_nGlassInsertOnWidth),
                                          whole(leaf.heights[row] + 2.0 * s.m_nGlassInsertOnHeight), m_q,
                                          label, m_design->m_dMinGlassArea});
            // Booked for every cell: a quantity of 2 in a leaf with four cells and a design
            // quantity of 3 comes to 24.
            for (const auto& e : s.m_oInPieceList_DoorGlPage)
                m_sink.addPieces(e.value->m_strCode, static_cast<double>(e.value->m_nQtyOrLength) * m_q, {});
        }
    }
}

// Each cell gets its own four beads, so a leaf of two by two takes eight along the widths and
// eight along the heights.
void DoorTakeOff::CalculateDoorBead(const Leaf& leaf) {
    const CDoorSystemObject& s = *m_system;
    for (double h : leaf.heights)
        for (double w : leaf.widths) {
            AddDoorMaterials(s.m_oInLenBDList_DoorBdDpPage, whole(w + 2.0 * s.m_dBeadWidthAdj), 2);
            AddDoorMaterials(s.m_oInLenBDList_DoorBdDpPage, whole(h + 2.0 * s.m_dBeadHeightAdj), 2);
        }
}

// Handles and hinges may have a colour of their own on the door. The description in that colour is
// used if there is one; an empty or "Default" colour, or a missing description, falls back to the
// general one. Only the text is affected, as the piece is booked under its plain code.
std::string DoorTakeOff::fittingDescription(const std::string& code) const {
    const kernel::ColouredMaterial m = m_ctx.lookups.GetColouredMaterial(code, m_sink.colour());
    const std::string* colour = m.internalCategory == "Handle"  ? &m_door->m_strHandleColour
                                : m.internalCategory == "Hinge" ? &m_door->m_strHingeColour
                                                                : nullptr;
    if (colour && !colour->empty() && *colour != "Default")
        if (const auto fitting = m_ctx.lookups.GetColouredMaterial(code, *colour).description)
            return *fitting;
    return DescriptionOf(m_ctx.lookups, code);
}

void DoorTakeOff::CalculateDoorMatInPieceQuestion() {
    for (const auto& e : m_door->m_oInPieceQuestList) {
        const CMatInPieceQObject& q = *e.value;
        // Only a required question with a real answer that the filter lets through is counted.
        if (q.m_nRequired != 1 || q.m_strAnswers.empty() || q.m_strAnswers == "Not Required" ||
            !prints(q.m_strQuestion))
            continue;
        const std::string code = CodeOf(q.m_strAnswers);
        m_text += "\n" + q.m_strQuestion + " : " +
                  platform::Format("%d * %s", q.m_nQuantity, fittingDescription(code).c_str());
        m_sink.addPieces(code, static_cast<double>(q.m_nQuantity) * m_q, q.m_strQuestion);
    }
}

void DoorTakeOff::CalculateDoorMatInLenQuestion() {
    const CDoorOrderObject& d = *m_door;
    for (const auto& e : d.m_oInLenQuestList) {
        const CMatInLenQObject& q = *e.value;
        if (q.m_nRequired != 1 || q.m_strAnswers.empty() || q.m_strAnswers == "Not Required" ||
            !prints(q.m_strQuestion))
            continue;
        const std::string code = CodeOf(q.m_strAnswers);
        const std::string description = DescriptionOf(m_ctx.lookups, code);
        std::vector<std::string> entries;
        // Top and bottom take the door's width, left and right its height. The flags say only
        // whether a side is wanted, so each chosen side gives one length.
        const std::pair<std::int16_t, std::int32_t> sides[] = {{q.m_nTop, d.m_nWidth},
                                                               {q.m_nBottom, d.m_nWidth},
                                                               {q.m_nLeft, d.m_nHeight},
                                                               {q.m_nRight, d.m_nHeight}};
        for (const auto& [flag, length] : sides) {
            if (flag == 0)
                continue;
            entries.push_back(platform::Format("%d * %s", length, description.c_str()));
            m_sink.addLength(code, length, m_q);
        }
        // A size of its own comes on top of the sides and needs both a size and a quantity above
        // 0.
        if (q.m_nSize > 0 && q.m_nQuantity > 0) {
            entries.push_back(
                platform::Format("%d * %d * %s", q.m_nQuantity, q.m_nSize, description.c_str()));
            m_sink.addLength(code, q.m_nSize, q.m_nQuantity * m_q);
        }
        m_text += "\n\t\t" + q.m_strQuestion + " : " + joined(entries, ", ");
    }
}

void DoorTakeOff::CalculateDoorVentQuestion() {
    const CDoorOrderObject& d = *m_door;
    // The height is cast first so that the product is not formed in whole numbers, where it could
    // overflow. A door of 1000 * 2100 gives 2.1, and a glass weight of 20 makes that 42.
    const double weight = d.m_nWidth * static_cast<double>(d.m_nHeight) / 1000000.0 *
                          m_ctx.lookups.GetMaterialWeight(CodeOf(d.m_strGlass));
    for (const auto& [question, answer] : d.m_oVentAnsList) {
        if (!prints(question))
            continue;
        const CRuleCategoryObject* category =
            answer.empty() ? nullptr : FindRuleCategory(m_ctx.systems.m_oRuleCatMap, answer);
        if (!category)
            return;
        VentRuleQuery query;
        query.width = d.m_nWidth;
        query.height = d.m_nHeight;
        query.weight = weight;
        const VentRuleResult result = MatchVentRules(*category, query, m_q, m_sink);
        if (result.matched) {
            // The text lists the quantities as the rules hold them, without the design's quantity.
            std::vector<std::string> pieces;
            for (const CRuleObject* rule : result.rules)
                for (const auto& line : rule->m_oMatList)
                    pieces.push_back(platform::Format("%d * %s", line.value->m_nQtyOrLength,
                                                      line.value->m_strCode.c_str()));
            m_text += "\n" + question + " : " + joined(pieces, ", ");
            continue;
        }
        // No rule covers this size and weight: the question gets a problem line instead of a text
        // line, and the loop goes on. A message longer than the buffer is cut off.
        char buf[512];
        std::snprintf(buf, sizeof buf,
                      "\n\nRule: %s, Size: %d * %d, Weight: %.2f, Qty: %d, D%d Outside the limitation.",
                      question.c_str(), d.m_nWidth, d.m_nHeight, weight, m_q, m_doorNo);
        m_sink.problems() += buf;
    }
}

} // namespace reports
