#include "reports/common/takeoff/DoorTakeOff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/DoorStyles.h"
#include "kernel/Lookups.h"
#include "platform/text/Format.h"
#include "records/CDoorOrderObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CSystemDoc.h"
#include "records/CT9Object.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/takeoff/RuleMatching.h"
#include "reports/common/takeoff/TakeOffSink.h"

namespace reports {

namespace {

bool hasMidRail(std::int32_t style) {
    return (style >= 5 && style <= 8) || (style >= 13 && style <= 16);
}
bool isDouble(std::int32_t style) {
    return style >= 9 && style <= 16;
}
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
    const std::int32_t* vPositions = nullptr;
    const std::int32_t* hPositions = nullptr;
};

BarBlock barBlock(const std::array<std::int32_t, 22>& b) {
    return BarBlock{std::clamp(b[0], 0, 4), std::clamp(b[1], 0, 5), b[2], b.data() + 7, b.data() + 16};
}

DoorTakeOff::Leaf leafCells(const CDoorOrderObject& door, const CDoorSystemObject& sys, bool right) {
    DoorTakeOff::Leaf leaf;
    const std::int32_t style = door.m_nDoorStyle == 0 ? 1 : door.m_nDoorStyle;
    double cw = 0.0;
    if (!isDouble(style)) {
        cw = door.m_nWidth - sys.m_nHingeStileThk - sys.m_nLockStileThk;
    } else {
        double leafWidth = door.m_nWidth / 2;
        if (door.m_nUnequalDoor != 0)
            leafWidth = right ? door.m_nWidth - door.m_nWidthFromLeft : door.m_nWidthFromLeft;
        const double meeting = style % 2 == 1 ? sys.m_nStrikeStileThk : sys.m_nLockStileThk;
        cw = leafWidth - meeting - sys.m_nHingeStileThk - door.m_nLsSsOverlap;
    }
    const double ch = door.m_nHeight - door.m_nTopRail - door.m_nBottomRail;
    const BarBlock bars = barBlock(right ? door.m_nBarBlock2 : door.m_nBarBlock1);
    leaf.vBars = bars.vBars;
    const double s = (!isDouble(style) && style % 2 == 1) ? sys.m_nLockStileThk : sys.m_nHingeStileThk;
    const double t = sys.m_nVBarThk;
    const double halfT = static_cast<std::int32_t>(t) / 2;
    if (bars.vBars == 0) {
        leaf.widths.push_back(cw);
    } else {
        leaf.widths.push_back(bars.vPositions[0] - s - halfT);
        for (std::int32_t i = 1; i < bars.vBars; ++i)
            leaf.widths.push_back(bars.vPositions[i] - bars.vPositions[i - 1] - t);
        leaf.widths.push_back(cw - (bars.vPositions[bars.vBars - 1] - s) - halfT);
    }
    const bool mid = hasMidRail(style);
    const auto half = [&](std::int32_t bar) {
        const bool isMid = mid && bar + 1 == bars.midRailBar;
        return static_cast<double>((isMid ? door.m_nMidRail : sys.m_nHBarThk) / 2);
    };
    leaf.firstRowBelowMidRail = static_cast<std::size_t>(bars.hBars) + 1;
    if (bars.hBars == 0) {
        leaf.heights.push_back(ch);
        leaf.firstRowBelowMidRail = 1;
    } else {
        const std::int32_t* q = bars.hPositions;
        leaf.heights.push_back(q[0] - door.m_nTopRail - half(0));
        for (std::int32_t i = 1; i < bars.hBars; ++i)
            leaf.heights.push_back(q[i] - q[i - 1] - half(i - 1) - half(i));
        leaf.heights.push_back(ch - (q[bars.hBars - 1] - door.m_nTopRail) - half(bars.hBars - 1));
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

bool DoorTakeOff::prints(const std::string& row) const {
    return CheckDoorReportPrint(*m_system, row, m_ctx.options.report, m_ctx.options.quotationFiltering);
}

void DoorTakeOff::AddDoorMaterials(const MaterialList& list, double length, std::int32_t count) {
    for (const auto& e : list)
        m_sink.addLength(e.value->m_strCode, length, count * m_q);
}

void DoorTakeOff::CalculateDoor(const CT9Object& design, std::int32_t /*itemNo*/) {
    m_design = &design;
    m_q = std::max(1, design.m_nQuantity);
    m_text.clear();
    // A door the row cannot describe leaves the whole row out.
    bool rowWhole = true;
    const auto panes = static_cast<std::size_t>(std::clamp(design.m_nPaneCount, 0, 900));
    for (std::size_t i = 0; i < panes; ++i) {
        const auto pane = design.m_oFrozenPanes[i];
        if (pane.paneType() != records::kPaneDoor)
            continue;
        const std::string number = std::to_string(pane.paneNumber());
        const CDoorOrderObject* door = nullptr;
        for (const auto& e : design.m_oDoorList)
            if (e.value->m_strDoorNo == number) {
                door = e.value.get();
                break;
            }
        if (!door) {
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
            return;
        }
        m_door = door;
        m_system = system;
        m_doorNo = pane.paneNumber();
        m_sink.addLabour("Door", door->m_nLabour, m_q, "Door");
        doorHeading();
        calculateMembers();
        const Leaf left = Calculate_dmtDoorArrayLeft(*door, *system);
        const bool two = isDouble(door->m_nDoorStyle);
        const Leaf right = two ? Calculate_dmtDoorArrayRight(*door, *system) : Leaf{};
        CalculateDoorDMT(left);
        if (two)
            CalculateDoorDMT(Calculate_dmtDoorArrayRight(*door, *system));
        if (prints("Fixed Glass")) {
            glassText(left, two ? &right : nullptr);
            CalculateDoorGlass(left, false, i);
            if (two)
                CalculateDoorGlass(Calculate_dmtDoorArrayRight(*door, *system), true, i);
        }
        if (prints("Bead")) {
            beadText(left, two ? &right : nullptr);
            CalculateDoorBead(left);
            if (two)
                CalculateDoorBead(Calculate_dmtDoorArrayRight(*door, *system));
        }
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
        m_text += platform::Format("\n.\n\t\tMid Rail from BOTTOM of STILE : %.0f\n.",
                                   static_cast<double>(d.m_nHeight) - d.m_nDerivedHeight);
    }
}

namespace {

// One leaf's cells as "(a)w * h" rows: cells of a row joined by ", ", each
// row ending on a new indented line.
template <class Cell> std::string cellRows(const DoorTakeOff::Leaf& leaf, Cell cell) {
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
    const double half = W / 2 - s.m_dDoubleDoorRailDed;
    const double right = W - d.m_nWidthFromLeft - s.m_dDoubleDoorRailDed;
    const double left = d.m_nWidthFromLeft - s.m_dDoubleDoorRailDed;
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
    if (s.m_nAntiFingerTrap != 0 && prints("Anti Finger Jam")) {
        const double jam = H - s.m_dAntiFingerTrapJamAdj;
        AddDoorMaterials(s.m_oInLenFJList_DoorBdDpPage, whole(jam), two ? 2 : 1);
        line("Anti Finger Trap Jam Height", two ? 2 : 1, jam);
    }
}

void DoorTakeOff::CalculateDoorDMT(const Leaf& leaf) {
    const CDoorOrderObject& d = *m_door;
    const CDoorSystemObject& s = *m_system;
    if (leaf.vBars >= 1) {
        const double adj = 2.0 * s.m_dVBarCuttingAdj;
        if (!hasMidRail(d.m_nDoorStyle)) {
            const double ch = d.m_nHeight - d.m_nTopRail - d.m_nBottomRail;
            AddDoorMaterials(s.m_oInLenVBList_DoorBarPage, whole(ch + adj), leaf.vBars);
        } else {
            const double p = d.m_nDerivedHeight;
            const double halfR = d.m_nMidRail / 2;
            AddDoorMaterials(s.m_oInLenVBList_DoorBarPage, whole(p - halfR - d.m_nTopRail + adj), leaf.vBars);
            AddDoorMaterials(s.m_oInLenVBList_DoorBarPage,
                             whole(d.m_nHeight - p - halfR - d.m_nBottomRail + adj), leaf.vBars);
        }
    }
    for (bool mid : leaf.boundaryIsMidRail) {
        if (mid)
            continue;
        for (double w : leaf.widths)
            AddDoorMaterials(s.m_oInLenHBList_DoorBarPage, whole(w + 2.0 * s.m_dHBarCuttingAdj), 1);
    }
}

void DoorTakeOff::CalculateDoorGlass(const Leaf& leaf, bool right, std::size_t pane) {
    const CDoorSystemObject& s = *m_system;
    const CGlassUpdateObject* glass = m_design->m_oGlassList.Lookup(std::to_string(pane));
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
        const std::string text = glassOf((right ? 2 : 0) + (below ? 1 : 0));
        for (double w : leaf.widths) {
            m_sink.addGlassPane(GlassPane{CodeOf(text), text, whole(w + 2.0 * s.m_nGlassInsertOnWidth),
                                          whole(leaf.heights[row] + 2.0 * s.m_nGlassInsertOnHeight), m_q,
                                          label, m_design->m_dMinGlassArea});
            for (const auto& e : s.m_oInPieceList_DoorGlPage)
                m_sink.addPieces(e.value->m_strCode, static_cast<double>(e.value->m_nQtyOrLength) * m_q, {});
        }
    }
}

void DoorTakeOff::CalculateDoorBead(const Leaf& leaf) {
    const CDoorSystemObject& s = *m_system;
    for (double h : leaf.heights)
        for (double w : leaf.widths) {
            AddDoorMaterials(s.m_oInLenBDList_DoorBdDpPage, whole(w + 2.0 * s.m_dBeadWidthAdj), 2);
            AddDoorMaterials(s.m_oInLenBDList_DoorBdDpPage, whole(h + 2.0 * s.m_dBeadHeightAdj), 2);
        }
}

void DoorTakeOff::CalculateDoorMatInPieceQuestion() {
    for (const auto& e : m_door->m_oInPieceQuestList) {
        const CMatInPieceQObject& q = *e.value;
        if (q.m_nRequired != 1 || q.m_strAnswers.empty() || q.m_strAnswers == "Not Required" ||
            !prints(q.m_strQuestion))
            continue;
        m_sink.addPieces(CodeOf(q.m_strAnswers), static_cast<double>(q.m_nQuantity) * m_q, q.m_strQuestion);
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
        const std::int32_t widths = (q.m_nTop != 0) + (q.m_nBottom != 0);
        const std::int32_t heights = (q.m_nLeft != 0) + (q.m_nRight != 0);
        for (std::int32_t k = 0; k < widths; ++k)
            m_sink.addLength(code, d.m_nWidth, m_q);
        for (std::int32_t k = 0; k < heights; ++k)
            m_sink.addLength(code, d.m_nHeight, m_q);
        if (q.m_nSize > 0 && q.m_nQuantity > 0)
            m_sink.addLength(code, q.m_nSize, q.m_nQuantity * m_q);
    }
}

void DoorTakeOff::CalculateDoorVentQuestion() {
    const CDoorOrderObject& d = *m_door;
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
        if (MatchVentRules(*category, query, m_q, m_sink).matched)
            continue;
        char buf[512];
        std::snprintf(buf, sizeof buf,
                      "\n\nRule: %s, Size: %d * %d, Weight: %.2f, Qty: %d, D%d Outside the limitation.",
                      question.c_str(), d.m_nWidth, d.m_nHeight, weight, m_q, m_doorNo);
        m_sink.problems() += buf;
    }
}

} // namespace reports
