/*
 * Works out the cuts, pieces, glass panes and labour that one window design needs and hands them
 * to a sink, keeping no totals of its own. CalculateSFWindow is the way in: it picks the system,
 * fixes the quantity and indexes the members by sequence, and the other steps read that shared
 * state, so it has to run first. The steps walk the members or the panes, derive sizes from the
 * design and the system's allowances, and send amounts with the window quantity already multiplied
 * in, often beside a text row. Rules come last, once the cuts and pieces before them have reached
 * the sink.
 */
#include "reports/common/takeoff/WindowTakeOff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/Kernel.h"
#include "platform/text/Format.h"
#include "records/CLengthObject.h"
#include "records/CMaterialObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CRuleObject.h"
#include "records/CSystemDoc.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/takeoff/DoorTakeOff.h"
#include "reports/common/takeoff/RuleMatching.h"
#include "reports/common/takeoff/TakeOffSink.h"

namespace reports {

namespace {

using records::T9Side;

// A string shorter than the prefix is simply unequal: compare clips the range to what is there, so
// "Out" against "Outer" gives false and nothing is thrown.
bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// The format must hold one conversion for an int, as in "Outer Top %d". The result is cut at 63
// characters.
std::string format(const char* fmt, std::int32_t n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, n);
    return buf;
}

// "Outer Top 1" as "OT1", "Mullion 2" as "M2": the initials and the number.
std::string shortMemberName(const std::string& name) {
    std::string initials;
    std::string number;
    bool wordStart = true;
    for (char c : name) {
        if (c == ' ') {
            wordStart = true;
        } else if (c >= '0' && c <= '9') {
            // Digits are gathered apart from the initials and put at the end, so "Outer Top 12"
            // gives "OT12". A digit also ends the word start, so a letter right after it adds no
            // initial.
            number += c;
            wordStart = false;
        } else {
            if (wordStart)
                initials += c;
            wordStart = false;
        }
    }
    return initials + number;
}

// "Mullion - M2" as "M2": the letter and the member's number.
std::string memberNumber(char letter, const std::string& name) {
    // The position of the last character that is not a digit. A name ending in no digits gives the
    // letter alone, since substr may start at the very end; a name of digits only is taken whole.
    const std::size_t digits = name.find_last_not_of("0123456789");
    return letter + (digits == std::string::npos ? name : name.substr(digits + 1));
}

// The bound for every walk over m_oFrozenPanes. Clamping comes before the cast because a negative
// count would turn into a huge unsigned one.
std::size_t paneCount(const CT9Object& design) {
    return static_cast<std::size_t>(std::clamp<std::int32_t>(design.m_nPaneCount, 0, 900));
}

// Dummy mullions and transoms are limited to four a pane, and a negative count means none. The
// position lookups are indexed from 0 up to this count less one.
std::size_t clampCount(std::int32_t n) {
    return static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, 4));
}

} // namespace

// The hanging side as CalculateVentQuestion puts it in its rule query. Numbers without a case of
// their own, 0 and 6 among them, count as top hung.
const char* WindowTakeOff::HungText(std::int32_t openingType) {
    switch (openingType) {
    case 1:
    case 5:
        return "RIGHT HUNG";
    case 2:
        return "BOTTOM HUNG";
    case 3:
    case 4:
    case 7:
        return "LEFT HUNG";
    default:
        return "TOP HUNG";
    }
}

// Cuts a side at the break heights, taking one gap from the first and the last piece and two from
// those between. With length 2500, heights 1000, 800, 0 and gap 5 the pieces are 995, 790 and 695.
// A length of zero or less gives no pieces.
std::vector<double> WindowTakeOff::SplitByBreakHeights(double length, const std::int32_t* heights,
                                                       std::size_t count, double gap) {
    std::vector<double> pieces;
    double rest = length;
    bool first = true;
    // Each pass either takes a height off or ends, so a side is cut in at most
    // one pass per height plus the last piece; heights below 1 end it at once.
    while (rest > 0.0 && count > 0) {
        // The heights are used again from the first when they run out before the length does: one
        // height of 1000 in a length of 2500 with gap 5 gives 995, 990 and 495.
        for (std::size_t i = 0; i < count && rest > 0.0; ++i) {
            const double h = heights[i];
            // The test is strict, so a rest that just equals the height becomes the last piece and
            // no empty piece follows it.
            if (h >= 1.0 && rest > h) {
                pieces.push_back(h - (first ? gap : 2.0 * gap));
                first = false;
                rest -= h;
            } else {
                // What is left is the last piece; setting the rest to zero ends both loops.
                pieces.push_back(rest - gap);
                rest = 0.0;
            }
        }
    }
    // Without heights the loop above never runs, so the whole length is one piece, less one gap.
    if (count == 0 && rest > 0.0)
        pieces.push_back(rest - gap);
    return pieces;
}

// With the question filters off every question counts, and the report's row settings are not
// asked.
bool WindowTakeOff::questionPrints(const std::string& question) const {
    return !m_ctx.options.questionFilters || prints(question);
}

// Asks whether this report wants the named row for the current system, so m_system must be set.
// The steps use it to skip the take-off of a row as well as its text.
bool WindowTakeOff::prints(const std::string& row) const {
    return CheckReportPrint(*m_system, row, m_ctx.options.report, m_ctx.options.quotationFiltering);
}

// Each material carries its own correction to the common length: a length of 1200 with an
// adjustment of -6 is sent as 1194. The count must already have the window quantity in it.
void WindowTakeOff::addList(const MaterialList& list, double length, std::int32_t count) {
    for (const auto& e : list)
        m_sink.addLength(e.value->m_strCode, length + e.value->m_nLengthAdj, count);
}

// In these lists the shared quantity-or-length field is a number of pieces, so it is multiplied by
// the times given. The pieces go in under an empty key.
void WindowTakeOff::addPieceList(const MaterialList& list, std::int32_t times) {
    for (const auto& e : list)
        m_sink.addPieces(e.value->m_strCode, static_cast<double>(e.value->m_nQtyOrLength) * times, {});
}

// Finds a member by its sequence number, which is also what a pane's side link holds. Numbers
// below 1, beyond the list or without a member give null, so callers must test the result.
const CLengthObject* WindowTakeOff::member(std::int32_t sequence) const {
    if (sequence < 1 || static_cast<std::size_t>(sequence) >= m_bySequence.size())
        return nullptr;
    return m_bySequence[static_cast<std::size_t>(sequence)];
}

const CLengthObject* WindowTakeOff::named(const std::string& name) const {
    return m_design->m_oLengthList.Lookup(name);
}

// A member that is not there counts as no thickness.
double WindowTakeOff::thicknessOf(const std::string& name) const {
    const CLengthObject* m = named(name);
    return m ? m->m_nThickness : 0.0;
}

// A pane's own glass is filed under its zero-based index written as text, not under its printed
// pane number. An entry with an empty glass counts as none, and the design's default for vents or
// for fixed panes is used.
std::string WindowTakeOff::paneGlass(std::size_t pane, bool vent) const {
    if (const CGlassUpdateObject* g = m_design->m_oGlassList.Lookup(std::to_string(pane)))
        if (!g->m_strGlass.empty())
            return g->m_strGlass;
    return vent ? m_design->m_strDefVentGlass : m_design->m_strDefFixedGlass;
}

// Each call stands for one pane in each window, so the count is the window quantity. The whole
// glass entry goes along with its code, and the pane index is kept so that the sink can tell which
// pane is glazed.
void WindowTakeOff::addPane(std::size_t pane, bool vent, double width, double height, std::string label) {
    const std::string text = paneGlass(pane, vent);
    m_sink.addGlassPane(GlassPane{CodeOf(text), text, width, height, m_q, std::move(label),
                                  m_design->m_dMinGlassArea, false, static_cast<std::int32_t>(pane)});
}

// The sliding label replaces the numbered one only when both options are on, the system's category
// is "VS" and the caller has such a label; null means it has none. The own label must contain a %d
// for the pane number.
std::string WindowTakeOff::paneLabel(const char* own, const char* sliding, std::int32_t pane) const {
    if (m_ctx.options.glassReportLabels && m_ctx.options.slidingSashLabels && sliding &&
        m_system->m_strCategory == "VS")
        return sliding;
    return format(own, pane);
}

// Sends a member's length once for each material on it. The materials' own length adjustments
// count only when the report asks for them, unlike in addList, which applies them without asking.
void WindowTakeOff::addMemberLines(const CLengthObject& m, double length, bool split) {
    const bool adjust = m_ctx.options.memberLineAdjustment;
    if (!split) {
        for (const auto& e : m.m_oMaterialList)
            m_sink.addLength(e.value->m_strCode, length + (adjust ? e.value->m_nLengthAdj : 0), m_q);
        return;
    }
    // The pieces are worked out once for the member, so all its materials are cut at the same
    // places. An adjustment is then added to each piece, not shared out among them.
    const auto pieces =
        SplitByBreakHeights(length, m_design->m_nBreakHeights.data(), 5, m_design->m_nExtensionGap);
    for (const auto& e : m.m_oMaterialList)
        for (double piece : pieces)
            m_sink.addLength(e.value->m_strCode, piece + (adjust ? e.value->m_nLengthAdj : 0), m_q);
}

// Takes off one window design. Returns false, with nothing sent to the sink and the earlier state
// untouched, when no system bears the design's system name. Only a pointer to the design is kept,
// so it must outlive the use of this object's other methods.
bool WindowTakeOff::CalculateSFWindow(const CT9Object& design, std::int32_t itemNo) {
    const CSystemObject* system = nullptr;
    // The first system of that name in the map's order is taken.
    for (const auto& e : m_ctx.systems.m_oSystemMap)
        if (e.value->m_strSystemName == design.m_strSystem) {
            system = e.value.get();
            break;
        }
    if (!system)
        return false;
    m_design = &design;
    m_system = system;
    m_itemNo = itemNo;
    // A quantity of zero or less is taken as one window.
    m_q = std::max(1, design.m_nQuantity);
    // One slot more than there are members, so a sequence number, which starts at 1, can be used
    // as the index; slot 0 stays null. With five members the usable slots are 1 to 5.
    m_bySequence.assign(design.m_oLengthList.size() + 1, nullptr);
    for (const auto& e : design.m_oLengthList) {
        const auto seq = e.value->m_nSequence;
        // A member whose sequence falls outside the slots is left out of the walks by sequence,
        // though named() can still find it. If two share a number, the later one in the list's
        // order holds the slot.
        if (seq >= 1 && static_cast<std::size_t>(seq) < m_bySequence.size())
            m_bySequence[static_cast<std::size_t>(seq)] = e.value.get();
    }

    // With this option only the outer, mullion, transome and vent lengths enter the item's own
    // list; what follows goes to the order alone until the listing is switched back on at the end.
    const bool frameOnly = m_ctx.options.listFrameMembersOnly;
    if (frameOnly)
        m_sink.setItemListing(true);
    if (prints("Outer"))
        CalculateOuter();
    if (prints("Mullion"))
        CalculateMullion();
    if (prints("Transome"))
        CalculateTransome();
    if (prints("Vent"))
        CalculateVent();
    if (frameOnly)
        m_sink.setItemListing(false);
    if (prints("Dummy Mullion"))
        CalculateDm();
    if (prints("Dummy Transome"))
        CalculateDt();
    if (prints("Dummy Vent"))
        CalculateDC();
    if (prints("Rebate Changer"))
        CalculateRC();
    if (prints("Cill"))
        CalculateCill();
    if (prints("Add On"))
        CalculateAddOn();
    // The question steps are not tied to one row here: each of them filters its questions one by
    // one through questionPrints.
    CalculateVentQuestion();
    CalculateOuterQuestion();
    CalculateMatInLenQuestion();
    CalculateMatInPieceQuestion();
    if (prints("Fixed Glass"))
        CalculateFGlass();
    // One row governs both opening vents and dummy casements, since both are glazed with the vent
    // deductions.
    if (prints("Vent Glass")) {
        CalculateVGlass();
        CalculateDCGlass();
    }
    if (prints("Dummy T/M Vent Glass"))
        CalculateDmtGlass();
    if (prints("Bead"))
        CalculateBead();
    // Doors are left to their own class, which gets the same context and sink. The fixed glass and
    // bead steps here pass door panes over.
    DoorTakeOff(m_ctx, m_sink).CalculateDoor(design, itemNo);
    if (m_ctx.options.windowAdditionalAndRules) {
        const bool additional = prints(m_ctx.options.additionalRow);
        if (additional)
            CalculateWindowAdditional();
        // The rules follow the additional row only if the report ties them to it. With that row
        // off and rulesByAdditionalRow off, the design's own materials are left out but the rules
        // still run.
        if (additional || !m_ctx.options.rulesByAdditionalRow) {
            CalculateMatRules();
            CalculateLengthRules();
        }
    }
    // The sink outlives this item, and an item is expected to begin listed, so the listing must be
    // on again before returning.
    if (frameOnly)
        m_sink.setItemListing(true);
    return true;
}

// ---- frame and members ------------------------------------------------------

void WindowTakeOff::CalculateOuter() {
    // Takes the frame's members in sequence order. The cut style decides which of them run through
    // and which fit between others, so the recorded length is corrected by style and by the side
    // the member is on; a style without a branch keeps the recorded length.
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    // The outer frame is one box of labour for each window, however many members it has.
    m_sink.addLabour("Outer", s.m_dOuterLabour, m_q, "Box");
    if (m_ctx.options.outerAdditionalLabour && d.m_dAddLabour > 0.0)
        m_sink.addLabour("Additional Labour", d.m_dAddLabour, m_q, "Qty");
    // The insert is doubled because a member has two ends. It is used below only for the top and
    // bottom members of style FHLM.
    const double mitre = m_ctx.options.fhlmOuterMitreInsert ? 2.0 * s.m_dTrnMitreInsert : 0.0;
    const std::string& style = d.m_strCutStyle;
    for (std::size_t seq = 1; seq < m_bySequence.size(); ++seq) {
        const CLengthObject* rec = m_bySequence[seq];
        if (!rec || !startsWith(rec->m_strName, "Outer"))
            continue;
        const std::string& name = rec->m_strName;
        const bool horizontal = startsWith(name, "Outer Top") || startsWith(name, "Outer Bottom");
        const bool side = startsWith(name, "Outer Left") || startsWith(name, "Outer Right");
        double L = rec->m_nLength;
        bool split = false;
        const auto n = static_cast<std::int32_t>(seq);
        // Here the top and bottom fit between the sides: a recorded 1200 with sides 60 thick
        // becomes 1080. A side that is not found takes nothing off.
        if (style == "FHLT" && horizontal) {
            L = rec->m_nLength - thicknessOf("Outer Left 1") - thicknessOf("Outer Right 1");
        } else if (style == "FHLM" && horizontal) {
            const bool top = startsWith(name, "Outer Top");
            for (std::size_t i = 0; i < paneCount(d); ++i) {
                const auto p = d.m_oFrozenPanes[i];
                // A top member is matched by a pane linked to it at either its top or its bottom,
                // a bottom member only by a pane resting on it. The first such pane in pane order
                // sets the length.
                const bool over = top ? (p.sideLink(T9Side::Top) == n || p.sideLink(T9Side::Bottom) == n)
                                      : p.sideLink(T9Side::Bottom) == n;
                if (!over)
                    continue;
                // A bottom member under brickwork gets length zero. Otherwise the pane's clear
                // width is used, with the mitre insert for both ends.
                L = (!top && p.paneType() == records::kPaneBrickWork) ? 0.0 : p.clearWidth() + mitre;
                break;
            }
        } else if (style == "FHLM" && side) {
            // The sides keep their recorded length in this style, but are cut into pieces when the
            // design has its break height flag set.
            split = d.m_nBreakHeightFlag != 0;
        } else if (style == "FWLT" && side) {
            // The clear height of the first pane that touches the member replaces the recorded
            // length; if none does, that length stands.
            for (std::size_t i = 0; i < paneCount(d); ++i) {
                const auto p = d.m_oFrozenPanes[i];
                if (p.sideLink(T9Side::Left) == n || p.sideLink(T9Side::Right) == n) {
                    L = p.clearHeight();
                    break;
                }
            }
        } else if (style == "FWLM" && side) {
            // The reverse of FHLT: the sides fit between top and bottom, so 1500 with members 50
            // thick becomes 1400.
            L = rec->m_nLength - thicknessOf("Outer Top 1") - thicknessOf("Outer Bottom 1");
        } else if (style == "MLM" && side && rec->cutEntry().sideAdjustment() != 0) {
            L = rec->m_nLength + rec->cutEntry().sideAdjustment();
        }
        // The row shows the length before any split and before the materials' own adjustments, so
        // it can differ from what the sink receives as cuts.
        m_sink.componentEntry("Outer", platform::Format("%s : %.0f", shortMemberName(name).c_str(), L));
        addMemberLines(*rec, L, split);
    }
    // Outside the loop on purpose: the frame's pieces are counted once for each window, not once
    // for each member.
    addPieceList(s.m_oInPieceWList_OutPage, m_q);
}

void WindowTakeOff::CalculateMullion() {
    // Takes each mullion in sequence order. The end kind decides the correction: kind 1 is treated
    // as meeting the frame at top and bottom, while kinds 2 and 3 have each end looked up among
    // the panes.
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    const bool fhlm = d.m_strCutStyle == "FHLM";
    for (std::size_t seq = 1; seq < m_bySequence.size(); ++seq) {
        const CLengthObject* rec = m_bySequence[seq];
        if (!rec || !startsWith(rec->m_strName, "Mullion"))
            continue;
        m_sink.addLabour("Mullion", s.m_dMulLabour, m_q, "Length");
        double L = rec->m_nLength;
        bool split = false;
        // For kind 1, style FHLM takes off the outer top and bottom; in other styles the mullion
        // keeps its length and may be cut at the break heights instead. The two never happen
        // together.
        if (rec->m_nEndKind == 1) {
            if (fhlm)
                L -= thicknessOf("Outer Top 1") + thicknessOf("Outer Bottom 1");
            else
                split = d.m_nBreakHeightFlag != 0;
        } else if (rec->m_nEndKind == 2 || rec->m_nEndKind == 3) {
            const auto cut = rec->cutEntry();
            const auto n = static_cast<std::int32_t>(seq);
            for (std::size_t i = 0; i < paneCount(d); ++i) {
                const auto p = d.m_oFrozenPanes[i];
                // Only panes whose right side is this mullion are looked at, so a pane on the
                // other side of it cannot take the same end off a second time.
                if (p.sideLink(T9Side::Right) != n)
                    continue;
                // Whether a cut point lies on the pane's right edge, with two units of tolerance
                // each way. Of several panes stacked along the mullion, this picks those where it
                // really ends.
                const auto inStrip = [&](std::int32_t x, std::int32_t y) {
                    return x >= p.right() - 2 && x <= p.right() + 2 && y >= p.top() - 2 &&
                           y <= p.bottom() + 2;
                };
                // An end on another member loses half of that member's thickness: 1500 ending on
                // one of 70 becomes 1465. An end on the frame loses the outer's whole thickness,
                // but only for kind 2 in style FHLM: with an outer of 60 the same mullion then
                // comes to 1405.
                const auto deduct = [&](T9Side end, const char* outer) {
                    const CLengthObject* m = p.sideKind(end) == 2 ? member(p.sideLink(end)) : nullptr;
                    if (m)
                        L -= m->m_nThickness / 2;
                    else if (rec->m_nEndKind == 2 && fhlm)
                        L -= thicknessOf(format(outer, p.sideLink(end)));
                };
                if (inStrip(cut.x1(), cut.y1()))
                    deduct(T9Side::Top, "Outer Top %d");
                if (inStrip(cut.x2(), cut.y2()))
                    deduct(T9Side::Bottom, "Outer Bottom %d");
            }
        }
        // Mitred mullions are lengthened at both ends, after the deductions: 1405 with an insert
        // of 20 becomes 1445.
        if (d.m_strCutStyle == "MLM" || d.m_strCutStyle == "MLT")
            L += 2.0 * s.m_dMulMitreInsert;
        m_sink.componentEntry("Mullion",
                              platform::Format("%s : %.0f", memberNumber('M', rec->m_strName).c_str(), L));
        addMemberLines(*rec, L, split);
        // Inside the loop, so each mullion brings its own pieces, unlike the outer frame's.
        addPieceList(s.m_oInPieceList_MulPage, m_q);
    }
}

void WindowTakeOff::CalculateTransome() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    const std::string& style = d.m_strCutStyle;
    // With the option, every style ending in "LM" gets the insert, FHLM and FWLM included, and MLT
    // does not. Without it only MLM and MLT do.
    const bool mitre = m_ctx.options.transomInsertForLmStyles
                           ? (style.size() >= 2 && style.compare(style.size() - 2, 2, "LM") == 0)
                           : (style == "MLM" || style == "MLT");
    for (std::size_t seq = 1; seq < m_bySequence.size(); ++seq) {
        const CLengthObject* rec = m_bySequence[seq];
        if (!rec || !startsWith(rec->m_strName, "Transome"))
            continue;
        m_sink.addLabour("Transome", s.m_dTrnLabour, m_q, "Length");
        double L = rec->m_nLength;
        const auto n = static_cast<std::int32_t>(seq);
        // A transome of kind 1 is shortened only in style FWLT, by the thickness of both outer
        // sides; in other styles its recorded length stands.
        if (rec->m_nEndKind == 1) {
            if (style == "FWLT")
                L -= thicknessOf("Outer Left 1") + thicknessOf("Outer Right 1");
        } else if (rec->m_nEndKind == 2 || rec->m_nEndKind == 3) {
            for (std::size_t i = 0; i < paneCount(d); ++i) {
                const auto p = d.m_oFrozenPanes[i];
                // The pane must lie against the transome and be exactly as wide as its recorded
                // length. A transome with no such pane, for instance one that spans several, keeps
                // the recorded length.
                if ((p.sideLink(T9Side::Top) != n && p.sideLink(T9Side::Bottom) != n) ||
                    p.nominalWidth() != rec->m_nLength)
                    continue;
                L = p.clearWidth();
                // In this style a kind 2 transome also gets the thickness of the outer it meets: a
                // clear width of 800 and an outer of 60 give 860. A left side of kind 1 is the
                // frame; otherwise the right side is taken.
                if (style == "FWLT" && rec->m_nEndKind == 2) {
                    if (p.sideKind(T9Side::Left) == 1)
                        L += thicknessOf(format("Outer Left %d", p.sideLink(T9Side::Left)));
                    else
                        L += thicknessOf(format("Outer Right %d", p.sideLink(T9Side::Right)));
                }
                break;
            }
        }
        // Added after a pane's clear width may have replaced the length; done earlier, it would be
        // lost.
        if (mitre)
            L += 2.0 * s.m_dTrnMitreInsert;
        m_sink.componentEntry("Transome",
                              platform::Format("%s : %.0f", memberNumber('T', rec->m_strName).c_str(), L));
        addMemberLines(*rec, L, false);
        addPieceList(s.m_oInPieceList_TrnPage, m_q);
        // The extra list is for standard transomes of a Z-transom design. The kernel's look at the
        // neighbouring panes comes last, so it is asked only when the cheaper tests have passed.
        // The length includes any mitre insert.
        if (m_ctx.options.zTransomNtList && d.m_nZTransom != 0 && rec->cutEntry().nonStandard() == 0 &&
            m_ctx.kernel.CheckTransomeNeighboursForFG(n, d))
            addList(s.m_oInLenWNTList_ZTFGBdPage, L, m_q);
    }
}

// ---- vents and dummy members ---------------------------------------------

void WindowTakeOff::CalculateVent() {
    // Takes off the opening panes. A vent's outer size is the glass size plus its allowance on
    // both sides, so glass 500 wide with an allowance of 35 makes a vent of 570. Other steps build
    // the same sum, and they must agree.
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto p = d.m_oFrozenPanes[i];
        if (p.ventFlag() != 1)
            continue;
        const double vw = p.glassWidth() + 2.0 * s.m_nVentWidthThk;
        const double vh = p.glassHeight() + 2.0 * s.m_nVentHeightThk;
        if (s.m_strCategory == "VS")
            m_sink.componentEntry("Slider (Top)", platform::Format("%.0f * %.0f", vw, vh));
        else
            m_sink.componentEntry("Vent", platform::Format("V%d : %.0f * %.0f", p.paneNumber(), vw, vh));
        m_sink.addLabour("Vent", s.m_dVentLabour, m_q, "Box");
        // Two widths and two heights make the box; the pieces are counted once for each vent.
        addList(s.m_oInLenWList_VntPage, vw, 2 * m_q);
        addList(s.m_oInLenHList_VntPage, vh, 2 * m_q);
        addPieceList(s.m_oInPieceWList_VntPage, m_q);
    }
}

// Whether a pane is divided by dummy members, which decides how it is glazed and beaded. The
// non-opening type counts only with the option on; with it off, the fixed glass and bead steps
// treat that pane as an ordinary fixed one.
bool WindowTakeOff::isDummyMemberPane(std::size_t pane) const {
    const auto p = m_design->m_oFrozenPanes[pane];
    const auto type = p.paneType();
    if (p.ventFlag() == 1)
        return type == records::kPaneVentDummyMembers || type == records::kPaneVentRebateChangerDummy;
    return type == records::kPaneDummyCasementDummy && m_ctx.options.dummyCasementWithMembers;
}

// Takes off the upright dummy members. Each runs the height of the glass plus an insert at both
// ends, and all those in a pane have the same length.
void WindowTakeOff::CalculateDm() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        if (!isDummyMemberPane(i))
            continue;
        const auto p = d.m_oFrozenPanes[i];
        const auto m = static_cast<std::int32_t>(clampCount(p.dummyMullionCount()));
        if (m < 1)
            continue;
        const double length = p.glassHeight() + 2.0 * s.m_dMulDummyInsert;
        const std::string pane = platform::Format(
            "%s%d", p.paneType() == records::kPaneDummyCasementDummy ? "DV" : "V", p.paneNumber());
        // Only the first entry of a pane names it: "WFL V1 : dm1 = 300", then "dm2 = 600". The
        // temporary string behind c_str() lives until the whole call has ended, so it is still
        // there when it is formatted.
        for (std::int32_t k = 0; k < m; ++k)
            m_sink.componentEntry("Dummy Mullion",
                                  platform::Format("%s%d = %d",
                                                   k == 0 ? ("WFL " + pane + " : dm").c_str() : "dm", k + 1,
                                                   p.ventDummyMullionPos(static_cast<std::size_t>(k))));
        // This row prints the length with its fraction dropped; the cuts below keep it.
        m_sink.componentEntry("Dummy Mullion", platform::Format("%s - dm = %d * %d", pane.c_str(), m,
                                                                static_cast<std::int32_t>(length)));
        addList(s.m_oInLenList_MulPage, length, m * m_q);
    }
}

// The clear widths between a pane's dummy mullions, one more than there are mullions, in which the
// dummy transoms are cut. Calculate_dmtArray works out its cell widths by the same sums, so a
// change to one belongs in both.
std::vector<double> WindowTakeOff::dummyTransomSegments(std::size_t pane) const {
    const auto p = m_design->m_oFrozenPanes[pane];
    const CSystemObject& s = *m_system;
    const std::size_t m = clampCount(p.dummyMullionCount());
    // An undivided pane is one segment as wide as the glass.
    if (m == 0)
        return {static_cast<double>(p.glassWidth())};
    std::vector<double> segments;
    const double half = s.m_dMulThk / 2.0;
    // Positions are to mullion centres and include the vent's allowance, so that and half a
    // mullion come off. With glass 1000, allowance 30, mullions 40 thick and positions 330 and
    // 680, the segments are 280, 310 and 330; with the two mullions they make up 1000.
    segments.push_back(p.ventDummyMullionPos(0) - s.m_nVentHeightThk - half);
    for (std::size_t k = 1; k < m; ++k)
        segments.push_back(p.ventDummyMullionPos(k) - p.ventDummyMullionPos(k - 1) - s.m_dMulThk);
    // The last position is brought back to the glass edge by taking the allowance off before it is
    // subtracted from the glass width.
    segments.push_back(p.glassWidth() - (p.ventDummyMullionPos(m - 1) - s.m_nVentHeightThk) - half);
    return segments;
}

// Takes off the cross dummy members. Since the mullions run through, each transom is cut into one
// length for each column between them.
void WindowTakeOff::CalculateDt() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        if (!isDummyMemberPane(i))
            continue;
        const auto p = d.m_oFrozenPanes[i];
        const auto n = static_cast<std::int32_t>(clampCount(p.dummyTransomCount()));
        if (n < 1)
            continue;
        const bool dummyCasement = p.paneType() == records::kPaneDummyCasementDummy;
        const bool withMullions = p.dummyMullionCount() > 0;
        const std::string pane = platform::Format("%s%d", dummyCasement ? "DV" : "V", p.paneNumber());
        const std::vector<double> segments = dummyTransomSegments(i);
        // Writes the transoms' positions, with the pane named only in front of the first. The flag
        // chooses between positions within the vent and positions from the frame.
        const auto drops = [&](const char* row, const std::string& lead, bool fromFrame) {
            for (std::int32_t k = 0; k < n; ++k) {
                const auto at = static_cast<std::size_t>(k);
                m_sink.componentEntry(
                    row, platform::Format("%sdt%d = %d", k == 0 ? lead.c_str() : "", k + 1,
                                          fromFrame ? p.dummyTransomPos(at) : p.ventDummyTransomPos(at)));
            }
        };
        const char* dropIn = dummyCasement && !withMullions ? "Drop in " : "Drop ";
        drops("Dummy Transome", dropIn + pane + " : ", false);
        // One row for each column; the column number is left out when the pane has only one.
        for (std::size_t c = 0; c < segments.size(); ++c) {
            const double length = segments[c] + 2.0 * s.m_dTrnDummyInsert;
            m_sink.componentEntry("Dummy Transome",
                                  segments.size() == 1
                                      ? platform::Format("%s - dt = %d * %.0f", pane.c_str(), n, length)
                                      : platform::Format("%s - dt (Column %d) = %d * %.0f", pane.c_str(),
                                                         static_cast<int>(c + 1), n, length));
        }
        // A dummy casement's transoms are also set out from the window's top.
        if (dummyCasement)
            drops("DT Drop from Frame", (withMullions ? "Drop " : "Drop for ") + pane + " : ", true);
        for (double segment : segments) {
            // Each column needs every transom once. Two transoms in a pane with one mullion make
            // two columns of two lengths, so an order of three windows counts 6 for each column
            // and 12 in all.
            m_sink.addLabour("Transome", s.m_dTrnLabour, n * m_q, "Length");
            addList(s.m_oInLenList_TrnPage, segment + 2.0 * s.m_dTrnDummyInsert, n * m_q);
        }
    }
}

// Takes off the non-opening panes made up to look like vents. They use the vent's sizes and length
// lists, with labour and pieces of their own. A pane divided by dummy members joins in only with
// the option on, which keeps it from being counted as fixed too.
void WindowTakeOff::CalculateDC() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto p = d.m_oFrozenPanes[i];
        const auto type = p.paneType();
        if (p.ventFlag() == 1 ||
            !(type == records::kPaneDummyCasement ||
              (type == records::kPaneDummyCasementDummy && m_ctx.options.dummyCasementWithMembers)))
            continue;
        m_sink.addLabour("Dummy Vent", s.m_dDummyVentLabour, m_q, "Box");
        const double vw = p.glassWidth() + 2.0 * s.m_nVentWidthThk;
        const double vh = p.glassHeight() + 2.0 * s.m_nVentHeightThk;
        m_sink.componentEntry("Dummy Vent", platform::Format("DV%d : %.0f * %.0f", p.paneNumber(), vw, vh));
        addList(s.m_oInLenWList_VntPage, vw, 2 * m_q);
        addList(s.m_oInLenHList_VntPage, vh, 2 * m_q);
        addPieceList(s.m_oDummyInPieceWList_VntPage, m_q);
    }
}

void WindowTakeOff::CalculateRC() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    // Casement type 2 uses one pair of allowances for opening and fixed panes alike; other systems
    // have a pair for each.
    const bool pivot = s.m_nCasementType == 2;
    const double fixedW = pivot ? s.m_nPTWidthThk : s.m_nRCWidthThk;
    const double fixedH = pivot ? s.m_nPTHeightThk : s.m_nRCHeightThk;
    const double ventW = pivot ? s.m_nPTWidthThk : s.m_nVntRCWidthThk;
    const double ventH = pivot ? s.m_nPTHeightThk : s.m_nVntRCHeightThk;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto p = d.m_oFrozenPanes[i];
        const auto type = p.paneType();
        if (type != records::kPaneVentRebateChanger && type != records::kPaneVentRebateChangerDummy &&
            type != records::kPaneFixedRebateChanger && type != records::kPaneZTransomRebateChanger)
            continue;
        const bool zt = type == records::kPaneZTransomRebateChanger;
        if (zt)
            m_sink.addLabour("Z RebateChanger", s.m_dZTRCLabour, m_q, "Box");
        else
            m_sink.addLabour("RebateChanger", s.m_dRCLabour, m_q, "Box");
        const bool vent = p.ventFlag() == 1;
        double rw = 0.0;
        double rh = 0.0;
        // Opening panes are tested first, so the Z-transom sizes and lists apply only to panes
        // that do not open.
        if (vent) {
            // Starts from the vent's outer size, takes the overlap off both sides and adds the
            // changer's allowance to both. Glass 500 with allowance 35, overlap 8 and changer 20
            // gives 500 + 70 - 16 + 40 = 594.
            rw = p.glassWidth() + 2.0 * s.m_nVentWidthThk - 2.0 * s.m_dVentOverlap + 2.0 * ventW;
            rh = p.glassHeight() + 2.0 * s.m_nVentHeightThk - 2.0 * s.m_dVentOverlap + 2.0 * ventH;
        } else if (zt) {
            rw = p.glassWidth() + 2.0 * s.m_dZTRCInsert;
            rh = p.glassHeight();
        } else {
            rw = p.glassWidth() + 2.0 * fixedW;
            rh = p.glassHeight() + 2.0 * fixedH;
        }
        std::int32_t wCount = 2;
        std::int32_t hCount = 2;
        // On a pivot the hinge interrupts one pair of sides, so these are cut as four halves in
        // place of two lengths: 1010 with a hinge of 10 becomes four of 500. Opening type 6 breaks
        // the heights, other types the widths.
        if (pivot) {
            if (p.openingType() == 6) {
                rh = (rh - s.m_nPTHingeThk) * 0.5;
                hCount = 4;
            } else {
                rw = (rw - s.m_nPTHingeThk) * 0.5;
                wCount = 4;
            }
        }
        const char* row = s.m_strCategory == "VS" ? "Slider (Lower)" : "Rebate Changer";
        // A Z-transom pane's changer runs up its sides; across it only where
        // the frame is, which its lists say.
        if (zt)
            m_sink.componentEntry(row, platform::Format("ZT RC%d : %d * %.0f", p.paneNumber(), hCount, rh));
        else
            m_sink.componentEntry(
                row, platform::Format("RC%d : %d * %.0f, %d * %.0f", p.paneNumber(), wCount, rw, hCount, rh));
        if (vent) {
            addList(s.m_oInLenWList_VntRCPage, rw, wCount * m_q);
            addList(s.m_oInLenHList_VntRCPage, rh, hCount * m_q);
            addPieceList(s.m_oInPieceWList_VntRCPage, m_q);
        } else if (zt) {
            // A side of kind 1 is the frame. Top and bottom are tested apart because each has its
            // own list and is a single length.
            if (p.sideKind(T9Side::Top) == 1)
                addList(s.m_oInLenWTopList_ZTRCPage, rw, m_q);
            if (p.sideKind(T9Side::Bottom) == 1)
                addList(s.m_oInLenWBtmList_ZTRCPage, rw, m_q);
            addList(s.m_oInLenHList_ZTRCPage, rh, hCount * m_q);
            addPieceList(s.m_oInPieceWList_ZTRCPage, m_q);
        } else if (type == records::kPaneFixedRebateChanger) {
            addList(s.m_oInLenWList_RCPage, rw, wCount * m_q);
            addList(s.m_oInLenHList_RCPage, rh, hCount * m_q);
            addPieceList(s.m_oInPieceWList_RCPage, m_q);
        }
    }
}

void WindowTakeOff::CalculateCill() {
    const CT9Object& d = *m_design;
    // A thickness of 0 or 1 stands for no cill. CalculateLengthRules makes the same test, so the
    // two have to change together.
    if (d.m_nCillThk <= 1)
        return;
    const double L = d.m_nWidth + d.m_dCillWidthAdd;
    const std::string code = CodeOf(d.m_strCillMaterial);
    m_sink.componentEntry(
        "Cill", platform::Format("1 * %.0f  :  %s", L,
                                 ColouredMaterialText(m_ctx.lookups, code, m_sink.colour()).c_str()));
    // The cill material itself is cut at the plain length; the materials that go with it get their
    // own adjustments through addList.
    m_sink.addLength(code, L, m_q);
    m_sink.addLabour("Cill", m_system->m_dCillLabour, m_q, "Length");
    addList(m_system->m_oInLenList_CilPage, L, m_q);
}

void WindowTakeOff::CalculateAddOn() {
    const CT9Object& d = *m_design;
    // An empty material code means that no add-on is fitted, whatever the side flags say.
    const std::string code = CodeOf(d.m_strAddOnMaterial);
    if (code.empty())
        return;
    // The top piece fits between the side pieces: a width of 1200 with add-ons 20 thick on both
    // sides leaves 1160. The sides are counted on the way for the lengths further down.
    double aw = d.m_nWidth;
    std::int32_t sides = 0;
    if (d.m_nLeftAddOn != 0) {
        aw -= d.m_nAddOnThk;
        ++sides;
    }
    if (d.m_nRightAddOn != 0) {
        aw -= d.m_nAddOnThk;
        ++sides;
    }
    double height = d.m_nHeight;
    if (d.m_nTopAddOn != 0) {
        m_sink.componentEntry("AddOn", platform::Format("1 * %.0f  :  %s", aw, d.m_strAddOnMaterial.c_str()));
        m_sink.addLength(code, aw, m_q);
        // Taken off only when there is a top piece, because the sides stand below it. They also
        // stop above the cill: 1500 less 20 for the top and 30 for the cill is 1450.
        height -= d.m_nAddOnThk;
    }
    if (sides > 0) {
        m_sink.componentEntry("AddOn", platform::Format("%d * %.0f", sides, height - d.m_nCillThk));
        m_sink.addLength(code, height - d.m_nCillThk, sides * m_q);
    }
}

// ---- questions -----------------------------------------------------------------

void WindowTakeOff::CalculateVentQuestion() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    // Looked up once for the design from its default vent glass, and used to weigh each vent
    // below.
    const double glassWeight = m_ctx.lookups.GetMaterialWeight(CodeOf(d.m_strDefVentGlass));
    for (const auto& [question, answer] : d.m_oVentAnsList) {
        // Unanswered and declined questions need nothing. The answer, not the question, names the
        // rule category to search.
        if (answer.empty() || answer == "Not Required" || !questionPrints(question))
            continue;
        const CRuleCategoryObject* category = FindRuleCategory(m_ctx.systems.m_oRuleCatMap, answer);
        if (!category)
            return;
        for (std::size_t i = 0; i < paneCount(d); ++i) {
            const auto p = d.m_oFrozenPanes[i];
            if (p.ventFlag() != 1)
                continue;
            VentRuleQuery query;
            query.hung = HungText(p.openingType());
            query.width = p.glassWidth() + 2.0 * s.m_nVentWidthThk;
            query.height = p.glassHeight() + 2.0 * s.m_nVentHeightThk;
            // The division turns square millimetres into square metres: 600 by 1000 is 0.6, which
            // at a weight of 20 gives 12. The whole vent's area is used, not just the glass.
            query.weight = query.width * query.height / 1000000.0 * glassWeight;
            // The matcher is given the sink and the quantity, so this method adds no pieces or
            // lengths of its own; it only writes the rows, or the problem text when nothing
            // matched.
            const VentRuleResult result = MatchVentRules(*category, query, m_q, m_sink);
            if (result.matched) {
                // The vent is named in front of its first material only; the lead is emptied after
                // that.
                std::string lead = platform::Format("V%d = ", p.paneNumber());
                for (const CRuleObject* rule : result.rules)
                    for (const auto& line : rule->m_oMatList) {
                        m_sink.componentEntry(question, lead + line.value->m_strCode);
                        lead.clear();
                    }
                continue;
            }
            char buf[512];
            // The message is cut to the buffer if a reference or question is very long. The reason
            // for the failure is appended apart from it, so it is kept whole.
            std::snprintf(
                buf, sizeof buf,
                "\nWin No: %d, Win Ref: %s, Rule: %s, Size: %.0f * %.0f, Weight: %.2f, Qty: %d, V%d "
                "Outside the limitation.",
                m_itemNo, d.m_strReference.c_str(), question.c_str(), query.width, query.height, query.weight,
                m_q, p.paneNumber());
            m_sink.problems() += buf;
            m_sink.problems() += FailureText(result);
            m_sink.problems() += "\n";
        }
    }
}

void WindowTakeOff::CalculateOuterQuestion() {
    // As for the vents, but each question is matched once against the whole window's size, and no
    // problem text is written here.
    const CT9Object& d = *m_design;
    for (const auto& [question, answer] : d.m_oOuterAnsList) {
        if (answer.empty() || answer == "Not Required" || !questionPrints(question))
            continue;
        const CRuleCategoryObject* category = FindRuleCategory(m_ctx.systems.m_oRuleCatMap, answer);
        if (!category)
            return;
        MatchOuterRules(*category, d.m_nWidth, d.m_nHeight, m_q, m_sink);
    }
}

std::string WindowTakeOff::descriptionOf(const std::string& code) const {
    return DescriptionOf(m_ctx.lookups, code);
}

void WindowTakeOff::CalculateMatInLenQuestion() {
    const CT9Object& d = *m_design;
    for (const auto& e : d.m_oInLenQuestList) {
        const CMatInLenQObject& q = *e.value;
        // A question counts only if it is marked required, has a real answer and is wanted by the
        // report.
        if (q.m_nRequired != 1 || q.m_strAnswers.empty() || q.m_strAnswers == "Not Required" ||
            !questionPrints(q.m_strQuestion))
            continue;
        const std::string code = CodeOf(q.m_strAnswers);
        const double adj = m_ctx.options.matInLenAdjustment ? q.m_dAdjustment : 0.0;
        // Each flag adds one, so there are none, one or two widths, and likewise heights. A width
        // of 1200 with top and bottom set and an adjustment of -10 gives two cuts of 1190.
        const std::int32_t widths = (q.m_nTop != 0) + (q.m_nBottom != 0);
        const std::int32_t heights = (q.m_nLeft != 0) + (q.m_nRight != 0);
        const std::string description = descriptionOf(code);
        for (std::int32_t k = 0; k < widths; ++k) {
            m_sink.componentEntry(q.m_strQuestion,
                                  platform::Format("%.0f * %s", d.m_nWidth + adj, description.c_str()));
            m_sink.addLength(code, d.m_nWidth + adj, m_q);
        }
        for (std::int32_t k = 0; k < heights; ++k) {
            m_sink.componentEntry(q.m_strQuestion,
                                  platform::Format("%.0f * %s", d.m_nHeight + adj, description.c_str()));
            m_sink.addLength(code, d.m_nHeight + adj, m_q);
        }
        // A size of its own is cut besides the edges, as given: the adjustment is not applied to
        // it. Both size and quantity must be above zero.
        if (q.m_nSize > 0 && q.m_nQuantity > 0) {
            m_sink.componentEntry(q.m_strQuestion, platform::Format("%d * %d * %s", q.m_nQuantity, q.m_nSize,
                                                                    description.c_str()));
            m_sink.addLength(code, q.m_nSize, q.m_nQuantity * m_q);
        }
    }
}

void WindowTakeOff::CalculateMatInPieceQuestion() {
    const CT9Object& d = *m_design;
    for (const auto& e : d.m_oInPieceQuestList) {
        const CMatInPieceQObject& q = *e.value;
        if (q.m_nRequired != 1 || q.m_strAnswers.empty() || q.m_strAnswers == "Not Required" ||
            !questionPrints(q.m_strQuestion))
            continue;
        const std::string code = CodeOf(q.m_strAnswers);
        m_sink.componentEntry(q.m_strQuestion,
                              platform::Format("%d * %s", q.m_nQuantity, descriptionOf(code).c_str()));
        // With the option, a trickle vent is bought in apart and kept out of the ordinary pieces.
        // Other answers go in with the question as their key.
        if (m_ctx.options.trickleVentAsExtra && q.m_strQuestion == "Trickle Vent")
            m_sink.addExtraMaterial(code, m_q * q.m_nQuantity);
        else
            m_sink.addPieces(code, static_cast<double>(q.m_nQuantity) * m_q, q.m_strQuestion);
    }
}

// ---- glass and beads ------------------------------------------------------------

void WindowTakeOff::CalculateFGlass() {
    // Glazes the panes that are truly fixed. Each size is the glass size plus twice an allowance;
    // as that is added, only a negative value makes the glass smaller: 500 with -5 gives 490.
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto p = d.m_oFrozenPanes[i];
        const auto type = p.paneType();
        // Opening panes, dummy casements and, with the option, those with dummy members are glazed
        // by the other glass steps; taking them here as well would count their glass twice.
        // Brickwork has none.
        if (p.ventFlag() == 1 || type == records::kPaneDummyCasement || type == records::kPaneDoor ||
            type == records::kPaneBrickWork ||
            (type == records::kPaneDummyCasementDummy && m_ctx.options.dummyCasementWithMembers))
            continue;
        double w = 0.0;
        double h = 0.0;
        if (type == records::kPaneFixedRebateChanger) {
            w = p.glassWidth() + 2.0 * s.m_dRCGlassWidthDed;
            h = p.glassHeight() + 2.0 * s.m_dRCGlassHeightDed;
        } else if (type == records::kPaneZTransomRebateChanger && m_ctx.options.zTransomFixedGlass) {
            w = p.glassWidth() + 2.0 * s.m_dZTGlassWidthDed;
            h = p.glassHeight() + 2.0 * s.m_dZTGlassHeightDed;
            // A vertical contact of 2 adds one further correction, to the height alone.
            if (p.verticalContact() == 2)
                h += s.m_dZTTrnFGInsertAdj;
        } else {
            w = p.glassWidth() + 2.0 * s.m_dFixedGlassWidthDed;
            h = p.glassHeight() + 2.0 * s.m_dFixedGlassHeightDed;
        }
        // A bottom side of kind 2 rests on a member. If that is a special transom the glass height
        // is corrected once more, whichever allowance was used above. A link without a member
        // changes nothing.
        if (p.sideKind(T9Side::Bottom) == 2)
            if (const CLengthObject* below = member(p.sideLink(T9Side::Bottom)))
                if (below->m_nKind == CLengthObject::kTransom && below->cutEntry().specialTransom() != 0)
                    h += s.m_nDoorGlassAdjAboveTrn;
        if (s.m_strCategory == "VS")
            m_sink.componentEntry("SL-2 Glass", platform::Format("%.0f * %.0f", w, h));
        else
            m_sink.componentEntry("Fixed Glass",
                                  platform::Format("FG%d = %.0f * %.0f", p.paneNumber(), w, h));
        // The index finds the pane's glass; the pane number is what is printed. The two are not
        // interchangeable.
        addPane(i, false, w, h, paneLabel("FG%d", "SL-2", p.paneNumber()));
    }
}

void WindowTakeOff::CalculateVGlass() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto p = d.m_oFrozenPanes[i];
        // A vent divided by dummy members is left to CalculateDmtGlass, which glazes it cell by
        // cell.
        if (p.ventFlag() != 1 || isDummyMemberPane(i))
            continue;
        const double w = p.glassWidth() + 2.0 * s.m_dVentGlassWidthDed;
        const double h = p.glassHeight() + 2.0 * s.m_dVentGlassHeightDed;
        if (s.m_strCategory == "VS")
            m_sink.componentEntry("SL-1 Glass", platform::Format("%.0f * %.0f", w, h));
        else
            m_sink.componentEntry("Vent Glass", platform::Format("VG%d = %.0f * %.0f", p.paneNumber(), w, h));
        addPane(i, true, w, h, paneLabel("VG%d", "SL-1", p.paneNumber()));
    }
}

void WindowTakeOff::CalculateDCGlass() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto p = d.m_oFrozenPanes[i];
        if (p.ventFlag() == 1 || p.paneType() != records::kPaneDummyCasement)
            continue;
        const double w = p.glassWidth() + 2.0 * s.m_dVentGlassWidthDed;
        const double h = p.glassHeight() + 2.0 * s.m_dVentGlassHeightDed;
        m_sink.componentEntry("Dummy Vent Glass",
                              platform::Format("DVG%d = %.0f * %.0f", p.paneNumber(), w, h));
        // The pane does not open, yet it is passed as a vent so that it falls back on the default
        // vent glass. There is no sliding label for it, hence the null.
        addPane(i, true, w, h,
                paneLabel(m_ctx.options.glassReportLabels ? "DVG%d" : "VG%d", nullptr, p.paneNumber()));
    }
}

// Divides a pane into the clear widths and heights between its dummy members; each width combined
// with each height is one cell. Design and system are passed in, and none of the current window's
// state is read.
WindowTakeOff::Cells WindowTakeOff::Calculate_dmtArray(const CT9Object& design, const CSystemObject& system,
                                                       std::size_t pane) {
    const auto p = design.m_oFrozenPanes[pane];
    Cells cells;
    const std::size_t m = clampCount(p.dummyMullionCount());
    const std::size_t n = clampCount(p.dummyTransomCount());
    // Without mullions the pane is a single column as wide as the glass; the heights are handled
    // in the same way further down.
    if (m == 0) {
        cells.widths.push_back(p.glassWidth());
    } else {
        const double half = system.m_dMulThk / 2.0;
        cells.widths.push_back(p.ventDummyMullionPos(0) - system.m_nVentHeightThk - half);
        for (std::size_t k = 1; k < m; ++k)
            cells.widths.push_back(p.ventDummyMullionPos(k) - p.ventDummyMullionPos(k - 1) -
                                   system.m_dMulThk);
        cells.widths.push_back(p.glassWidth() - (p.ventDummyMullionPos(m - 1) - system.m_nVentHeightThk) -
                               half);
    }
    if (n == 0) {
        cells.heights.push_back(p.glassHeight());
    } else {
        const double half = system.m_dTrnThk / 2.0;
        // The same sums as for the widths, with the transom's thickness. Glass 1200 high,
        // allowance 30, a transom 40 thick at 630: the cells are 630 - 30 - 20 = 580 above and
        // 1200 - 600 - 20 = 580 below.
        cells.heights.push_back(p.ventDummyTransomPos(0) - system.m_nVentWidthThk - half);
        for (std::size_t k = 1; k < n; ++k)
            cells.heights.push_back(p.ventDummyTransomPos(k) - p.ventDummyTransomPos(k - 1) -
                                    system.m_dTrnThk);
        cells.heights.push_back(p.glassHeight() - (p.ventDummyTransomPos(n - 1) - system.m_nVentWidthThk) -
                                half);
    }
    return cells;
}

void WindowTakeOff::CalculateDmtGlass() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        if (!isDummyMemberPane(i))
            continue;
        const auto p = d.m_oFrozenPanes[i];
        const Cells cells = Calculate_dmtArray(d, s, i);
        // Letters run across a row before going down, so two by two cells are a and b, then c and
        // d. With at most four members each way there are no more than 25 cells, which ends at y.
        char letter = 'a';
        const bool dummyVent = p.ventFlag() != 1 && m_ctx.options.glassReportLabels;
        std::string lead = platform::Format("V%d = ", p.paneNumber());
        for (double h : cells.heights)
            for (double w : cells.widths) {
                // The deduction applies to every cell, since each has a pane of glass of its own.
                const double gw = w + 2.0 * s.m_dVentGlassWidthDed;
                const double gh = h + 2.0 * s.m_dVentGlassHeightDed;
                m_sink.componentEntry("Dummy MT Glass",
                                      lead + platform::Format("(%c)%.0f * %.0f", letter, gw, gh));
                lead.clear();
                char label[32];
                // The letter moves on only here, so the row above and this label carry the same
                // one.
                std::snprintf(label, sizeof label, dummyVent ? "DVG%d(%c)" : "VG%d(%c)", p.paneNumber(),
                              letter++);
                addPane(i, true, gw, gh, label);
            }
    }
}

// Adds the glazing beads, chosen by the same division of panes as the glass: dummy casements,
// fixed panes, plain vents, and vents divided into cells. Each bead length is the glass or cell
// size plus an allowance at both ends.
void WindowTakeOff::CalculateBead() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    for (std::size_t i = 0; i < paneCount(d); ++i) {
        const auto p = d.m_oFrozenPanes[i];
        const auto type = p.paneType();
        const double gw = p.glassWidth();
        const double gh = p.glassHeight();
        const bool withMembers = m_ctx.options.dummyCasementWithMembers;
        const auto beadEntry = [&](const char* prefix, double w, double h) {
            m_sink.componentEntry(
                "Bead", platform::Format("%s%d = 2 * %.0f, 2 * %.0f", prefix, p.paneNumber(), w, h));
        };
        if (p.ventFlag() != 1) {
            const bool dummyCasement = type == records::kPaneDummyCasement ||
                                       (type == records::kPaneDummyCasementDummy && withMembers);
            if (dummyCasement) {
                beadEntry("BDVG", gw + 2.0 * s.m_nBdWidthThk, gh + 2.0 * s.m_nBdHeightThk);
                addList(s.m_oInLenWList_BdPage, gw + 2.0 * s.m_nBdWidthThk, 2 * m_q);
                addList(s.m_oInLenHList_BdPage, gh + 2.0 * s.m_nBdHeightThk, 2 * m_q);
                // The surround is already counted; this adds two full-length beads for each dummy
                // member. One transom and two mullions bring 2 more widths and 4 more heights, so
                // 4 and 6 in all for each window. With no members the counts are zero.
                if (type == records::kPaneDummyCasementDummy) {
                    const auto n = static_cast<std::int32_t>(clampCount(p.dummyTransomCount()));
                    const auto m = static_cast<std::int32_t>(clampCount(p.dummyMullionCount()));
                    // Beads along the dummy mullions and transoms.
                    if (m > 0)
                        m_sink.componentEntry(
                            "Bead", platform::Format("BDVM = 2 * %.0f", gh + 2.0 * s.m_nBdHeightThk));
                    if (n > 0)
                        m_sink.componentEntry(
                            "Bead", platform::Format("BDVT = 2 * %.0f", gw + 2.0 * s.m_nBdWidthThk));
                    addList(s.m_oInLenWList_BdPage, gw + 2.0 * s.m_nBdWidthThk, 2 * n * m_q);
                    addList(s.m_oInLenHList_BdPage, gh + 2.0 * s.m_nBdHeightThk, 2 * m * m_q);
                }
                continue;
            }
            // Tested only after the dummy casements; what gets past it is an ordinary fixed pane.
            if (type == records::kPaneDoor || type == records::kPaneBrickWork)
                continue;
            // The flag belongs to the design, so all its ordinary fixed panes take the Z-transom
            // beads, whichever transome they lie against.
            if (d.m_nZTransom != 0) {
                m_sink.addLabour("Bead", s.m_dZTFGBdLabour, m_q, "Box");
                beadEntry("ZTBFG", gw + 2.0 * s.m_nZTFGBdWidthThk, gh + 2.0 * s.m_nZTFGBdHeightThk);
                addList(s.m_oInLenWList_ZTFGBdPage, gw + 2.0 * s.m_nZTFGBdWidthThk, m_q);
                addList(s.m_oInLenHList_ZTFGBdPage, gh + 2.0 * s.m_nZTFGBdHeightThk, 2 * m_q);
                addPieceList(s.m_oInPieceWList_ZTFGBdPage, m_q);
            } else {
                m_sink.addLabour("Bead", s.m_dFGBdLabour, m_q, "Box");
                beadEntry("BFG", gw + 2.0 * s.m_nFGBdWidthThk, gh + 2.0 * s.m_nFGBdHeightThk);
                addList(s.m_oInLenWList_FGBdPage, gw + 2.0 * s.m_nFGBdWidthThk, 2 * m_q);
                addList(s.m_oInLenHList_FGBdPage, gh + 2.0 * s.m_nFGBdHeightThk, 2 * m_q);
                addPieceList(s.m_oInPieceWList_FGBdPage, m_q);
            }
            continue;
        }
        // An undivided vent is beaded round once and brings its bead pieces with it.
        if (!isDummyMemberPane(i)) {
            m_sink.addLabour("Bead", s.m_dBdLabour, m_q, "Box");
            beadEntry("BVG", gw + 2.0 * s.m_nBdWidthThk, gh + 2.0 * s.m_nBdHeightThk);
            addList(s.m_oInLenWList_BdPage, gw + 2.0 * s.m_nBdWidthThk, 2 * m_q);
            addList(s.m_oInLenHList_BdPage, gh + 2.0 * s.m_nBdHeightThk, 2 * m_q);
            addPieceList(s.m_oInPieceWList_BdPage, m_q);
            continue;
        }
        // Uses the same cells as the glass, so each pane of glass gets a surround of beads and a
        // box of labour of its own.
        const Cells cells = Calculate_dmtArray(d, s, i);
        std::string cellBeads = platform::Format("BV%d = ", p.paneNumber());
        bool firstCell = true;
        for (double h : cells.heights)
            for (double w : cells.widths) {
                // All cells share one row, separated by commas. The sizes are printed with the
                // fraction dropped, while the lengths sent below keep it.
                cellBeads += platform::Format("%s2 * %d, 2 * %d", firstCell ? "" : ", ",
                                              static_cast<std::int32_t>(w + 2.0 * s.m_nBdWidthThk),
                                              static_cast<std::int32_t>(h + 2.0 * s.m_nBdHeightThk));
                firstCell = false;
                m_sink.addLabour("Bead", s.m_dBdLabour, m_q, "Box");
                addList(s.m_oInLenWList_BdPage, w + 2.0 * s.m_nBdWidthThk, 2 * m_q);
                addList(s.m_oInLenHList_BdPage, h + 2.0 * s.m_nBdHeightThk, 2 * m_q);
            }
        m_sink.componentEntry("Bead", cellBeads);
    }
}

// ---- own materials and rules ------------------------------------------------------

void WindowTakeOff::CalculateWindowAdditional() {
    // The materials entered on the design itself. The same field is a length in the first list,
    // cut once for each window, and a number of pieces in the second.
    for (const auto& e : m_design->m_oAddInLenList)
        m_sink.addLength(e.value->m_strCode, e.value->m_nQtyOrLength, m_q);
    for (const auto& e : m_design->m_oAddInPieceList)
        m_sink.addPieces(e.value->m_strCode, static_cast<double>(e.value->m_nQtyOrLength) * m_q, {});
}

void WindowTakeOff::CalculateMatRules() {
    // Kept after the other steps, because what a rule may copy is what the sink already holds for
    // the item.
    ApplyMaterialRules(m_system->m_oMatRuleList_MatRPage, m_q, m_sink);
}

void WindowTakeOff::CalculateLengthRules() {
    const CT9Object& d = *m_design;
    const CSystemObject& s = *m_system;
    const CRuleCategoryObject* category =
        FindRuleCategory(m_ctx.systems.m_oLenRuleCatMap, s.m_strVORuleAnswers);
    // A system whose answer names no category has no length rules, and nothing is added.
    if (!category)
        return;
    const bool pivot = s.m_nCasementType == 2;
    for (const auto& r : category->m_oRuleList) {
        const CRuleObject& rule = *r.value;
        // In these rules the upper range field is the distance between fixings.
        const double spacing = rule.m_nRangeMax;
        // A rule without a spacing has no count.
        if (!(spacing > 0.0))
            continue;
        // One more than the number of spacings, and not rounded: 1200 at 300 gives 5, while 1250
        // gives about 5.17. A side of no length gets none, where the plain sum would give 1.
        const auto t = [&](double x) { return x == 0.0 ? 0.0 : x / spacing + 1.0; };
        double c = 0.0;
        const std::string& type = rule.m_strType;
        if (type == "OUTER") {
            // All four sides: 1200 by 1500 at 300 gives 2 * 5 + 2 * 6 = 22.
            c = 2.0 * t(d.m_nWidth) + 2.0 * t(d.m_nHeight);
        } else if (type == "MULLION" || type == "TRANSOME") {
            const std::string_view prefix = type == "MULLION" ? "Mullion" : "Transome";
            for (std::size_t seq = 1; seq < m_bySequence.size(); ++seq) {
                const CLengthObject* rec = m_bySequence[seq];
                if (!rec || !startsWith(rec->m_strName, prefix))
                    continue;
                // Members are counted in whole spacings, unlike the sides: 1250 at 300 gives 4 and
                // so 5 pieces, and a member of 200, shorter than one spacing, gets none.
                const auto q = static_cast<std::int64_t>(rec->m_nLength / spacing);
                c += q == 0 ? 0.0 : static_cast<double>(q + 1);
            }
        } else if (type == "VENT") {
            // The count is summed over all the vents from their outer size, not from the glass.
            for (std::size_t i = 0; i < paneCount(d); ++i) {
                const auto p = d.m_oFrozenPanes[i];
                if (p.ventFlag() == 1)
                    c += 2.0 * t(p.glassWidth() + 2.0 * s.m_nVentWidthThk) +
                         2.0 * t(p.glassHeight() + 2.0 * s.m_nVentHeightThk);
            }
        } else if (type == "REBATE CHANGER") {
            // Opening and fixed panes use the same allowance here, without the overlap and vent
            // terms of CalculateRC.
            const double rcw = pivot ? s.m_nPTWidthThk : s.m_nRCWidthThk;
            const double rch = pivot ? s.m_nPTHeightThk : s.m_nRCHeightThk;
            for (std::size_t i = 0; i < paneCount(d); ++i) {
                const auto type2 = d.m_oFrozenPanes[i].paneType();
                if (type2 == records::kPaneVentRebateChanger ||
                    type2 == records::kPaneVentRebateChangerDummy ||
                    type2 == records::kPaneFixedRebateChanger) {
                    const auto p = d.m_oFrozenPanes[i];
                    c += 2.0 * t(p.glassWidth() + 2.0 * rcw) + 2.0 * t(p.glassHeight() + 2.0 * rch);
                }
            }
        } else if (type == "CILL") {
            // The cill length is the one CalculateCill cuts, counted twice.
            if (d.m_nCillThk > 1)
                c = 2.0 * t(d.m_nWidth + d.m_dCillWidthAdd);
        } else {
            // A type that is not known adds nothing, not even a count of zero.
            continue;
        }
        // The count is for one window and may have a fraction; it is multiplied by the rule's
        // quantity and the number of windows and passed on unrounded.
        for (const auto& e : rule.m_oMatList)
            m_sink.addPieces(e.value->m_strCode, static_cast<double>(e.value->m_nQtyOrLength) * m_q * c, {});
    }
}

} // namespace reports
