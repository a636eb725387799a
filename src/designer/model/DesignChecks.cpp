/*
 * Turns a design into text for checking: its member pieces with lengths and junction codes, its
 * pane counts, and a message for each vent that its rules don't allow. windowCheck is a gate in
 * front of pieceText and gives no text when the vents mix casement families. pieceText runs
 * memberPieces for the mullions and then the transoms, adds the four outer sides and ends with the
 * counts. ventRuleFailures stands apart from these and goes through answers, then vents, then
 * rules. The design is only read.
 */
#include "designer/model/DesignChecks.h"

#include <cstdlib>
#include <optional>

#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/model/MemberLengths.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "records/CRuleCategoryObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

using Section = records::T9SectionEntry<const std::int32_t>;

// The band is inclusive: with a band of 1, 100 and 101 match but 100 and 102 don't. It lets
// coordinates that were rounded separately still count as touching.
bool within(std::int32_t a, std::int32_t b, std::int32_t band) {
    return std::abs(a - b) <= band;
}

// The code of a member piece from the first two panes along it.
std::string memberCode(const CT9Object& design, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                       std::int32_t y2) {
    // The second search starts one index past the first hit, so the same pane isn't found twice.
    // Without a first pane the second search is skipped, and the junction code is chosen from two
    // empty classes.
    const auto a = paneHolding(design, x1, y1, x2, y2);
    std::optional<std::size_t> b;
    if (a)
        b = paneHolding(design, x1, y1, x2, y2, 1, *a + 1);
    const auto cls = [&](std::optional<std::size_t> i) -> std::optional<PaneClass> {
        if (!i)
            return std::nullopt;
        return paneClass(design.m_oFrozenPanes[*i]);
    };
    return std::string(junctionCodeText(memberJunctionCode(cls(a), cls(b))));
}

// An outer piece has panes on one side only, so a single pane decides the code. When none is found
// the code is empty, and addLine then leaves off the colon too.
std::string outerCode(const CT9Object& design, const OuterPiece& p) {
    const auto pane = paneHolding(design, p.x1, p.y1, p.x2, p.y2);
    if (!pane)
        return {};
    return std::string(junctionCodeText(outerJunctionCode(paneClass(design.m_oFrozenPanes[*pane]))));
}

void addLine(std::string& text, const std::string& line, const std::string& code) {
    text += line;
    if (!code.empty())
        text += " : " + code;
}

// The position of the first member of `table` lying across the point
// (x, y) within a pixel: a transom through a mullion's end, or the mirror.
std::optional<std::int32_t> memberAcross(const records::T9SectionTable& table, bool horizontal,
                                         std::int32_t x, std::int32_t y) {
    const std::size_t n = sectionCount(table);
    for (std::size_t i = 0; i < n; ++i) {
        const Section s = table[i];
        // `horizontal` is the direction of the members in `table`, so the end of a mullion is
        // looked up with true. A member's ends may be stored in either order, hence min and max.
        if (horizontal) {
            if (within(s.y1(), y, 1) && x >= std::min(s.x1(), s.x2()) - 1 &&
                x <= std::max(s.x1(), s.x2()) + 1)
                return s.position();
        } else if (within(s.x1(), x, 1) && y >= std::min(s.y1(), s.y2()) - 1 &&
                   y <= std::max(s.y1(), s.y2()) + 1) {
            return s.position();
        }
    }
    return std::nullopt;
}

// Mullion pieces (vertical) or transom pieces between the ends of the
// members across them.
void memberPieces(const CT9Object& design, const SystemValues& v, EffectiveSize size, bool vertical,
                  std::string& text) {
    const records::T9Rect& frame = design.m_rcFrame;
    // One walk serves both directions: `own` holds the members being cut and `across` those that
    // cut them. Two positions advance together, p0 in the units of position() for the lengths and
    // `from` in drawing coordinates for the pane lookup.
    const records::T9SectionTable& own = vertical ? design.m_oMullionSections : design.m_oTransomSections;
    const records::T9SectionTable& across = vertical ? design.m_oTransomSections : design.m_oMullionSections;
    const double acrossHalf = (vertical ? v.transomThk : v.mullionThk) / 2;
    const double startOuter = vertical ? 0.0 : v.outerHeightThk;
    // A mullion can run from 0 to the height less the cill, while a transom loses the outer
    // thickness at both ends. With a width of 2000 and an outer of 50, a transom runs from 50 to
    // 1950.
    const double fullEnd = vertical ? size.height - design.m_nCillThk : size.width - v.outerHeightThk;
    const std::size_t n = sectionCount(own);
    const std::size_t m = sectionCount(across);
    for (std::size_t i = 0; i < n; ++i) {
        const Section s = own[i];
        // Along the member: y for a mullion, x for a transom.
        const std::int32_t line = vertical ? s.x1() : s.y1();
        const std::int32_t start = vertical ? s.y1() : s.x1();
        const std::int32_t end = vertical ? s.y2() : s.x2();
        const std::int32_t frameStart = vertical ? frame.top() : frame.left();
        const std::int32_t frameEnd = vertical ? frame.bottom() : frame.right();
        const auto point = [&](std::int32_t along) {
            return vertical ? std::pair{line, along} : std::pair{along, line};
        };
        // A member that starts away from the frame begins at the far face of the member it starts
        // on: a transom at 1000 with thickness 60 gives 1030.
        double p0 = startOuter;
        if (!within(start, frameStart, 1)) {
            const auto [x, y] = point(start);
            const auto pos = memberAcross(across, vertical, x, y);
            p0 = pos ? *pos + acrossHalf : 0.0;
        }
        std::int32_t from = start;
        const auto addPiece = [&](std::int32_t length, std::int32_t to) {
            const auto [ax, ay] = point(from);
            const auto [bx, by] = point(to);
            const std::string code = memberCode(design, ax, ay, bx, by);
            addLine(text,
                    vertical ? platform::Format("\nMullion = %d : M%d", length, static_cast<int>(i + 1))
                             : platform::Format("\nTransome = %d : T%d", length, static_cast<int>(i + 1)),
                    code);
            from = to;
        };
        for (std::size_t j = 0; j < m; ++j) {
            const Section t = across[j];
            // Both ends of the other member are tried, as it may meet this line from either side.
            // One that passes over the line without an end on it makes no cut.
            for (const auto& [ex, ey] : {std::pair{t.x1(), t.y1()}, std::pair{t.x2(), t.y2()}}) {
                const std::int32_t endLine = vertical ? ex : ey;
                const std::int32_t endAlong = vertical ? ey : ex;
                if (!within(endLine, line, 1) || endAlong < std::min(start, end) - 1 ||
                    endAlong > std::max(start, end) + 1)
                    continue;
                // A cut at or before p0 is passed over, so two members that end at the same
                // position from opposite sides make one cut. The cuts must therefore come in
                // rising position. From 0, cuts at 700 and 1500 give pieces of 700 and 800.
                if (p0 < t.position()) {
                    addPiece(static_cast<std::int32_t>(t.position() - p0), endAlong);
                    p0 = t.position();
                }
            }
        }
        double last = 0.0;
        // The end may lie up to 5 pixels (mullion) or 4 (transom) from the frame and still count
        // as reaching it, a wider band than the 1 pixel allowed at the start.
        if (within(end, frameEnd, vertical ? 5 : 4)) {
            last = fullEnd - p0;
        } else {
            // Here the last piece stops at the near face of the member it ends on, half a
            // thickness before that member's position. From 1030 to a transom at 1800 with
            // thickness 60, it is 740.
            const auto [x, y] = point(end);
            const auto pos = memberAcross(across, vertical, x, y);
            last = (pos ? *pos : 0) - p0 - acrossHalf;
        }
        addPiece(static_cast<std::int32_t>(last), end);
    }
}

} // namespace

WindowCheckResult windowCheck(const CT9Object& design, const SystemValues& v, EffectiveSize size) {
    WindowCheckResult result;
    const std::size_t panes = paneCount(design);
    bool groups[3] = {false, false, false};
    for (std::size_t i = 0; i < panes; ++i) {
        const ConstPane p = design.m_oFrozenPanes[i];
        if (p.ventFlag() != 1)
            continue;
        const std::int32_t t = p.openingType();
        groups[t <= 3 ? 0 : (t <= 5 ? 1 : 2)] = true;
    }
    // Vents of types 1 and 3 share a family and pass, while types 3 and 4 set two flags and fail.
    // A design without vents sets no flag and passes.
    if (int(groups[0]) + int(groups[1]) + int(groups[2]) > 1)
        return result;
    result.correct = true;
    result.text = pieceText(design, v, size);
    return result;
}

std::string pieceText(const CT9Object& design, const SystemValues& v, EffectiveSize size) {
    std::string text;
    const std::size_t panes = paneCount(design);
    memberPieces(design, v, size, true, text);
    memberPieces(design, v, size, false, text);
    const records::T9Rect& frame = design.m_rcFrame;
    const auto outer = [&](const std::vector<OuterPiece>& pieces, const char* format) {
        for (const OuterPiece& p : pieces)
            addLine(text, platform::Format(format, p.length), outerCode(design, p));
    };
    outer(outerWidthPieces(design, v, size, true, frame.top(), 1, 1), "\nOuter Top = %d");
    outer(outerWidthPieces(design, v, size, true, frame.bottom(), 5, 1), "\nOuter Bottom = %d");
    outer(outerHeightPieces(design, size, true, frame.left(), 1), "\nOuter Left = %d");
    outer(outerHeightPieces(design, size, true, frame.right(), 3), "\nOuter Right = %d");

    // Rebate changers are counted on top of the pane's own kind, so a vent with one raises both
    // vents and rebateChangers, and a fixed pane with one raises both fixed and rebateChangers.
    int vents = 0, dummies = 0, fixed = 0, rebateChangers = 0;
    for (std::size_t i = 0; i < panes; ++i) {
        const ConstPane p = design.m_oFrozenPanes[i];
        const std::int32_t t = p.paneType();
        if (p.ventFlag() == 1) {
            ++vents;
            if (t == records::kPaneVentRebateChanger || t == records::kPaneVentRebateChangerDummy)
                ++rebateChangers;
            continue;
        }
        if (t == records::kPaneDummyCasement || t == records::kPaneDummyCasementDummy)
            ++dummies;
        else
            ++fixed;
        if (t == records::kPaneFixedRebateChanger || t == records::kPaneZTransomRebateChanger)
            ++rebateChangers;
    }
    text += "\n";
    if (vents)
        text += platform::Format("\nNumber of Vents = %d", vents);
    if (dummies)
        text += platform::Format("\nNumber of Dummy Vents = %d", dummies);
    if (fixed)
        text += platform::Format("\nNumber of Fix Glass = %d", fixed);
    if (rebateChangers)
        text += platform::Format("\nNumber of Rebate Changer = %d", rebateChangers);
    return text;
}

// ventRuleFailures compares this text with a rule's m_strType exactly, so spelling and capitals
// must stay as the rules have them. Types without a case, such as 0 and 6, count as top hung.
std::string_view ventRuleHungText(std::int32_t openingType) {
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

std::vector<VentRuleFailure> ventRuleFailures(const CT9Object& design, const SystemValues& v,
                                              const platform::RecordMap<CRuleCategoryObject>& categories,
                                              double glassWeight) {
    std::vector<VentRuleFailure> failures;
    const std::size_t panes = paneCount(design);
    for (const auto& [question, answer] : design.m_oVentAnsList) {
        // A blank answer and "Not Required" both mean that the question asks for no check.
        const std::string name = platform::trim(answer);
        if (name.empty() || name == "Not Required")
            continue;
        const CRuleCategoryObject* category = nullptr;
        // The category is looked up by its m_strName, not by its key in the map, and the first one
        // with that name is used.
        for (const auto& entry : categories)
            if (entry.value->m_strName == name) {
                category = entry.value.get();
                break;
            }
        // Failures already found for earlier answers are still returned.
        if (!category)
            return failures;
        for (std::size_t i = 0; i < panes; ++i) {
            const ConstPane vent = design.m_oFrozenPanes[i];
            if (vent.ventFlag() != 1)
                continue;
            // The rules apply to the vent's size, so its thickness is added to the glass on both
            // sides. With glass of 900 x 1100 and thicknesses of 50, the vent is 1000 x 1200,
            // which is 1.2 square metres, and a glass weight of 20 gives 24.
            const std::int32_t w = vent.glassWidth() + 2 * v.ventWidthThk;
            const std::int32_t h = vent.glassHeight() + 2 * v.ventHeightThk;
            const double weight = static_cast<double>(w) * h / 1000000.0 * glassWeight;
            const std::string_view hung = ventRuleHungText(vent.openingType());
            // One rule that allows the vent is enough, whatever the others say. The reasons are
            // therefore only noted in flags and used when no rule matched.
            bool matched = false;
            bool onWeight = false;
            bool onWidth = false;
            bool onHeight = false;
            for (const auto& entry : category->m_oRuleList) {
                const CRuleObject& rule = *entry.value;
                if (rule.m_strType != hung)
                    continue;
                // A rule has a range for one side and may limit the other: with m_nRangeDim at 1
                // the range is for the height and the limit for the width, otherwise the reverse.
                const bool heightRule = rule.m_nRangeDim == 1;
                const std::int32_t dim = heightRule ? h : w;
                const std::int32_t other = heightRule ? w : h;
                // Both bounds are exclusive, so a range of 400 to 1200 leaves out a side of
                // exactly 1200. A rule out of range sets no flag, and if that goes for all of them
                // the message says that no rules apply.
                if (!(rule.m_nRangeMin < dim && dim < rule.m_nRangeMax))
                    continue;
                // A maximum weight under 0.0005 means no weight limit, as 0 does for the other
                // side. Reaching a limit is already a failure: 24 against a maximum of 24 fails. A
                // rule broken on both counts notes the weight alone.
                if (rule.m_dMaxWeight >= 0.0005 && weight >= rule.m_dMaxWeight)
                    onWeight = true;
                else if (rule.m_nOtherDimLimit != 0 && other >= rule.m_nOtherDimLimit)
                    (heightRule ? onWidth : onHeight) = true;
                else
                    matched = true;
            }
            if (matched)
                continue;
            std::string message = platform::Format(
                "Rule: %s, Size: %d * %d, Weight: %.2f, Qty: %d, V%d Outside the limitation.",
                question.c_str(), w, h, weight, design.m_nQuantity, vent.paneNumber());
            // The flags may come from different rules, but the message names one reason, weight
            // before width before height.
            if (onWeight)
                message += " Failed on Weight.";
            else if (onWidth)
                message += " Failed on Width.";
            else if (onHeight)
                message += " Failed on Height.";
            else
                message += " No Rules Applicable.";
            failures.push_back({question, i, std::move(message)});
        }
    }
    return failures;
}

} // namespace designer
