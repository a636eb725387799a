/*
 * Turns one product item into cut lengths, pieces, glass panes, labour and printed rows. Each
 * Calculate method finds the item's system by name, works inwards from the outer size to glass and
 * panel sizes through the kernel, then adds beads and the materials that rules or answers call
 * for. Results reach the shared sink in two ways: through its add calls, or by the kernel writing
 * straight into the sink's cut and piece maps. The item must have been begun on the sink
 * beforehand, because its colour is read from there. Printed rows mostly describe one item, while
 * the quantity is multiplied into the counts.
 */
#include "reports/common/takeoff/ProductTakeOff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "kernel/Kernel.h"
#include "kernel/Lookups.h"
#include "kernel/StyleRow.h"
#include "platform/text/Format.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CLenAdjRuleCatgObject.h"
#include "records/CMatRuleCategoryObject.h"
#include "records/CMatRuleObject.h"
#include "records/CMaterialObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemDoc.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"
#include "reports/common/PrintFilters.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/takeoff/RuleMatching.h"
#include "reports/common/takeoff/TakeOffSink.h"

namespace reports {

namespace {

// Linear search on the system's own name rather than the map key; the first match wins. The cast
// at the end gives the null the same pointer type as the other return, which the deduced return
// type needs.
template <class Map> auto* systemNamed(const Map& map, const std::string& name) {
    for (const auto& e : map)
        if (e.value->m_strSystemName == name)
            return e.value.get();
    return static_cast<decltype(map.begin()->value.get())>(nullptr);
}

// The clamp bounds the 1-based panel loops that index m_dPaneWidth. A style that yields no panels
// gives 0, and those loops then do nothing.
std::int32_t panelCount(const std::string& style) {
    return std::clamp(kernel::StylePanelCount(style), 0, kernel::kMaxStylePanels);
}

// A rate is charged when either side of the panel has its letter, and once even when both sides
// do: a panel with "L" on the left and right adds one "L" line, not two.
void profileLabour(TakeOffSink& sink, const std::string& prefix, const std::string& left,
                   const std::string& right, std::initializer_list<std::pair<const char*, double>> rates,
                   std::int32_t q) {
    for (const auto& [letter, rate] : rates)
        if (left == letter || right == letter)
            sink.addLabour(prefix + letter, rate, q, "Length");
}

// Every product pane may be charged at 0.3 m2 at least.
GlassPane productPane(const std::string& glass, double width, double height, std::int32_t count,
                      std::string label) {
    // The 0.3 is the least area in square metres that a pane may be charged at.
    return GlassPane{CodeOf(glass), glass, width, height, count, std::move(label), 0.3, true};
}

} // namespace

// The kind prefix is added only when both label options are on; otherwise panes carry the bare
// style code.
std::string ProductTakeOff::glassLabel(const char* prefix, const std::string& style) const {
    return m_ctx.options.glassReportLabels && m_ctx.options.productKindLabels ? prefix + style : style;
}

// Rounds up to the next half kilogram, but lets an excess of up to 0.01 kg go: 12.004 stays 12,
// 12.3 becomes 12.5, 12.5 stays 12.5 and 12.6 becomes 13.
double ProductTakeOff::RoundUpHalfKg(double weight) {
    const double whole = std::floor(weight);
    const double fraction = weight - whole;
    if (fraction > 0.5)
        return whole + 1.0;
    if (fraction > 0.01)
        return whole + 0.5;
    return whole;
}

// Every material in the list is cut from the same base length, each with its own adjustment: a
// base of 1200 with an adjustment of -5 is cut at 1195. The count is passed on unchanged, so
// callers must already have multiplied in the sides and the quantity.
void ProductTakeOff::addList(const MaterialList& list, double length, std::int32_t count) {
    for (const auto& e : list)
        m_sink.addLength(e.value->m_strCode, length + e.value->m_nLengthAdj, count);
}

// Scales each material's own quantity: a line of 4 with times 3 adds 12 pieces.
void ProductTakeOff::addPieceList(const MaterialList& list, double times) {
    for (const auto& e : list)
        m_sink.addPieces(e.value->m_strCode, e.value->m_nQtyOrLength * times, {});
}

void ProductTakeOff::addCill(std::int32_t cill, const std::string& material, double length,
                             const std::string& prefix, double labour, std::int32_t q) {
    // A thickness of 1 or less means the item has no cill, so no row, length or labour is added.
    if (cill <= 1)
        return;
    const std::string code = CodeOf(material);
    // The row shows one cill at its length cut down to whole millimetres. The length taken off
    // below keeps its fraction and is counted for the full quantity.
    m_sink.componentRow("Cill",
                        platform::Format("1 * %d  :  %s", static_cast<std::int32_t>(length),
                                         ColouredMaterialText(m_ctx.lookups, code, m_sink.colour()).c_str()));
    m_sink.addLength(code, length, q);
    m_sink.addLabour(prefix + " Cill", labour, q, "Length");
}

void ProductTakeOff::addStyleRule(const RuleList& rules, const std::string& name, double length,
                                  std::int32_t q, bool pieces, bool lengths) {
    // There is no break, so several rules with the same name all apply. The two flags let a caller
    // take just the pieces or just the lengths of a rule.
    for (const auto& r : rules) {
        const CMatRuleObject& rule = *r.value;
        if (rule.m_strName != name)
            continue;
        if (lengths)
            addList(rule.m_oInLenList, length, q);
        if (pieces)
            addPieceList(rule.m_oInPcList, q);
    }
}

// Shared by horizontal sliders and patio doors, whose systems hold the same outer lists under
// different member names. H1 is the height above the cill. The frame and the cill are switched
// separately, so a report can leave out one and keep the other.
template <class Item, class System>
void ProductTakeOff::addSlidingFrame(const Item& item, const System& s, const std::string& kind, double W,
                                     double H1, std::int32_t q, bool frame, bool cill) {
    // The lambda is called on the spot and returns a reference into s, so nothing is copied. The
    // unused branch is discarded at compile time, which is needed because neither system type is
    // expected to have the other's member.
    const auto& out = [&s]() -> const auto& {
        if constexpr (std::is_same_v<System, CSecGlzSystemObject>)
            return s.m_oSecGlzOutSysPage;
        else
            return s.m_oPatioOutSysPage;
    }
    ();
    if (frame) {
        addList(out.m_oInLenWTopList, W, q);
        addList(out.m_oInLenWBtmList, W, q);
        // Top and bottom are one length each, from separate lists, while both sides come from one
        // list, hence the doubled count.
        addList(out.m_oInLenHList, H1, 2 * q);
        addPieceList(out.m_oInPieceWList, q);
        m_sink.componentRow(" ", {});
        outerRows(W, H1);
        m_sink.addLabour(kind + " Outer", s.m_dOuterLabour, q, "Box");
        if (item.m_dAddLabour > 0.0)
            m_sink.addLabour(kind + " Additional Labour", item.m_dAddLabour, q, "Qty");
    }
    if (cill)
        addCill(item.m_nCillThk, item.m_strCillMaterial, W + item.m_dCillWidthAdd, kind, s.m_dCillLabour, q);
}

// Each pane takes two bead lengths across and two up. With n = 3 panes and q = 2 items that is 12
// widths and 12 heights, and the piece list is taken 6 times.
template <class Bead, class Item>
void ProductTakeOff::addPaneBeads(const Bead& bead, const Item& item, std::int32_t n, double gw, double gh,
                                  std::int32_t q) {
    // With this option on, each pane's bead follows its own width, counted from index 1. Otherwise
    // all panes share the equal width gw, which gives the same number of beads but one length.
    if (m_ctx.options.paneBeadWidths) {
        for (std::int32_t i = 1; i <= n; ++i)
            addList(bead.m_oInLenWList,
                    item.m_dPaneWidth[static_cast<std::size_t>(i)] + bead.m_dInsertOnGlassWidth, 2 * q);
    } else {
        addList(bead.m_oInLenWList, gw + bead.m_dInsertOnGlassWidth, 2 * n * q);
    }
    addList(bead.m_oInLenHList, gh + bead.m_dInsertOnGlassHeight, 2 * n * q);
    addPieceList(bead.m_oInPieceWList, static_cast<double>(n) * q);
}

// Takes off the materials chosen as answers to the item's questions, those in length first and
// then those in pieces. A question counts only if it is required and has a real answer; "Not
// Required" is treated like an empty one.
template <class Item>
void ProductTakeOff::addQuestions(const Item& item, double width, double height, std::int32_t q) {
    const bool adjust = m_ctx.options.matInLenAdjustment;
    for (const auto& e : item.m_oInLenQuestList) {
        const CMatInLenQObject& question = *e.value;
        if (question.m_nRequired != 1 || question.m_strAnswers.empty() ||
            question.m_strAnswers == "Not Required")
            continue;
        const std::string code = CodeOf(question.m_strAnswers);
        // The adjustment is added to the side lengths below but not to the fixed size that a
        // question may give.
        const double adj = adjust ? question.m_dAdjustment : 0.0;
        // Each marked side gives one cut. With top, left and right set on a 1000 by 2100 item and
        // an adjustment of -10, that is one cut of 990 and two of 2090.
        const std::int32_t widths = (question.m_nTop != 0) + (question.m_nBottom != 0);
        const std::int32_t heights = (question.m_nLeft != 0) + (question.m_nRight != 0);
        const std::string description = descriptionOf(code);
        const auto entry = [&](double length) {
            m_sink.componentEntry(question.m_strQuestion,
                                  platform::Format("%.0f * %s", length, description.c_str()));
        };
        // One entry is printed per side for a single item, while the sink gets each cut counted
        // for all q items.
        for (std::int32_t k = 0; k < widths; ++k) {
            entry(width + adj);
            m_sink.addLength(code, width + adj, q);
        }
        for (std::int32_t k = 0; k < heights; ++k) {
            entry(height + adj);
            m_sink.addLength(code, height + adj, q);
        }
        // A fixed size with a quantity comes on top of the marked sides, not instead of them. Both
        // values must be above zero.
        if (question.m_nSize > 0 && question.m_nQuantity > 0) {
            m_sink.componentEntry(question.m_strQuestion,
                                  platform::Format("%d * %d * %s", question.m_nQuantity, question.m_nSize,
                                                   description.c_str()));
            m_sink.addLength(code, question.m_nSize, question.m_nQuantity * q);
        }
    }
    bool spaced = false;
    for (const auto& e : item.m_oInPieceQuestList) {
        const CMatInPieceQObject& question = *e.value;
        if (question.m_nRequired != 1 || question.m_strAnswers.empty() ||
            question.m_strAnswers == "Not Required")
            continue;
        const std::string code = CodeOf(question.m_strAnswers);
        // The blank row is written once, before the first question that passes the checks, so an
        // item without such questions gets no stray gap.
        if (!spaced)
            m_sink.componentRow(" ", {});
        spaced = true;
        m_sink.componentRow(question.m_strQuestion,
                            platform::Format("%d * %s - %s", question.m_nQuantity, code.c_str(),
                                             descriptionOf(code).c_str()));
        m_sink.addPieces(code, static_cast<double>(question.m_nQuantity) * q, question.m_strQuestion);
    }
}

std::string ProductTakeOff::descriptionOf(const std::string& code) const {
    return DescriptionOf(m_ctx.lookups, code);
}

// Prints the answers as rows and takes off no material. Answers are trimmed before they are
// compared, so blank ones and a padded "Not Required" are dropped. An empty filter lets every
// question through.
void ProductTakeOff::answerRows(const platform::StringMap& answers, const AnswerFilter& prints,
                                const std::string& handleColour) {
    for (const auto& [question, answer] : answers) {
        const std::size_t b = answer.find_first_not_of(" \t\r\n");
        if (b == std::string::npos)
            continue;
        const std::string text = answer.substr(b, answer.find_last_not_of(" \t\r\n") - b + 1);
        if (text == "Not Required" || (prints && !prints(question)))
            continue;
        // The colour is put in front only for questions whose name starts with "Handle", and only
        // when a colour other than "Default" was given.
        if (!handleColour.empty() && handleColour != "Default" && question.rfind("Handle", 0) == 0)
            m_sink.componentRow(question, handleColour + " - " + text);
        else
            m_sink.componentRow(question, text);
    }
}

// Matches each answered vent question against the rules for one panel's size and weight. A match
// lets the rules write their materials to the sink; a miss becomes a line in the problems text
// that names the item, the rule and the panel.
void ProductTakeOff::panelVentQuestions(const platform::StringMap& answers, double width, double height,
                                        double glassWeight, std::int32_t q, std::int32_t panel,
                                        std::int32_t itemNo, const std::string& reference) {
    for (const auto& [question, answer] : answers) {
        if (answer.empty() || answer == "Not Required")
            continue;
        const CRuleCategoryObject* category = FindRuleCategory(m_ctx.systems.m_oRuleCatMap, answer);
        if (!category)
            return;
        // The sizes are in millimetres, so the division gives square metres: a 900 by 1200 panel
        // is 1.08, and with glass at 20 kg per square metre the query weight is 21.6 kg. Glass
        // alone is counted here, not the profiles.
        VentRuleQuery query{"TOP HUNG", width, height, width * height / 1000000.0 * glassWeight};
        const VentRuleResult result = MatchVentRules(*category, query, q, m_sink);
        if (result.matched)
            continue;
        char buf[512];
        // A long reference or question is cut at the buffer's end. The failure text is appended to
        // the string afterwards, so it is not shortened by this.
        std::snprintf(
            buf, sizeof buf,
            "\nWin No: %d, Win Ref: %s, Rule: %s, Size: %.0f * %.0f, Weight: %.2f, Qty: %d, V%d Outside the "
            "limitation.",
            itemNo, reference.c_str(), question.c_str(), width, height, query.weight, q, panel);
        m_sink.problems() += buf + FailureText(result) + "\n";
    }
}

// Works like the vent questions but on the whole item's size, without a weight, and reads no
// result back from the matching.
void ProductTakeOff::outerQuestions(const platform::StringMap& answers, double width, double height,
                                    std::int32_t q) {
    for (const auto& [question, answer] : answers) {
        if (answer.empty() || answer == "Not Required")
            continue;
        const CRuleCategoryObject* category = FindRuleCategory(m_ctx.systems.m_oRuleCatMap, answer);
        if (!category)
            return;
        MatchOuterRules(*category, width, height, q, m_sink);
    }
}

void ProductTakeOff::outerRows(double width, double sideLength) {
    m_sink.componentRow("Outer Top / Bottom", platform::Format("2 * %.0f", width));
    m_sink.componentRow("Outer Left / Right", platform::Format("2 * %.0f", sideLength));
}

void ProductTakeOff::paneGlassRow(double width, double height, const std::string& glass) {
    m_sink.componentRow("Panel Glass ", platform::Format("%.0f * %.0f  :  %s", width, height, glass.c_str()));
}

// ---- folding doors ----------------------------------------------------------------

bool ProductTakeOff::CalculateFoldingDoor(const CFoldingDoorOrderObject& item) {
    const CFoldingDoorSystemObject* found = systemNamed(m_ctx.systems.m_oFDSystemMap, item.m_strSystem);
    if (!found)
        return false;
    const CFoldingDoorSystemObject& s = *found;
    kernel::Kernel& k = m_ctx.kernel;
    // A quantity of zero or less is taken as one item. The other products do the same.
    const std::int32_t q = std::max(1, item.m_nQuantity);
    const std::int32_t n = panelCount(item.m_strStyleCode);
    const double W = item.m_nWidth;
    const double H = item.m_nHeight;
    const double C = item.m_nCillThk;
    // H1 is what is left above the cill: a height of 2100 with a cill of 150 gives 1950.
    const double H1 = H - C;
    const std::string& colour = m_sink.colour();
    std::string& problems = m_sink.problems();

    // Outer frame.
    const auto& out = s.m_oFDoorOutSysPage;
    if (m_ctx.options.fdMidRail && item.m_strMidRail == "Yes") {
        // The rail is stored as a height from the bottom but printed from the top. With H1 = 1950
        // and the rail at 900 it is 1050 from the frame; a top thickness of 70 and an overlap of
        // 10 make that 990 from the stile.
        const double fromFrame = H1 - item.m_dMidRailFromBottom;
        m_sink.componentRow("Mid Rail",
                            platform::Format("from Top of Frame = %.0f :  from Top of Stile = %.0f",
                                             fromFrame, fromFrame - out.m_TopWidthThk + s.m_dTopOverlap));
    }
    // The side length depends on how the corners are cut. For H = 2100, top 70, bottom 60 and both
    // adjustments 5, "Square" loses both thicknesses and gives 1980, "Mitre" keeps the full 2100,
    // and any other style loses only the bottom and gives 2045.
    double sh = H;
    if (item.m_strOuterCutting == "Square")
        sh = H - out.m_TopWidthThk - out.m_BottomWidthThk + s.m_dHeightCutTopAdj + s.m_dHeightCutBtmAdj;
    else if (item.m_strOuterCutting != "Mitre")
        sh = H - out.m_BottomWidthThk + s.m_dHeightCutBtmAdj;
    // The cill comes off after the choice above, so it shortens the sides for every cutting style.
    sh -= C;
    addList(out.m_oInLenWTopList, W, q);
    addList(out.m_oInLenWBtmList, W, q);
    addList(out.m_oInLenHList, sh, 2 * q);
    addPieceList(out.m_oInPieceWList, q);
    m_sink.componentRow(" ", {});
    m_sink.componentRow("Outer Cut Style", item.m_strOuterCutting);
    outerRows(W, sh);
    m_sink.addLabour("FD Outer", s.m_dOuterLabour, q, "Box");
    if (item.m_dAddLabour > 0.0)
        m_sink.addLabour("FD Additional Labour", item.m_dAddLabour, q, "Qty");
    addCill(item.m_nCillThk, item.m_strCillMaterial, W + item.m_dCillWidthAdd, "FD", s.m_dCillLabour, q);

    // Glass.
    const bool midRail = m_ctx.options.fdMidRail && item.m_strMidRail == "Yes";
    // One glass width serves all panels. The top and bottom heights are worked out in any case but
    // are used only when there is a mid rail.
    const double gw = k.GetFDGlassWidth(item.m_strStyleCode, W, s);
    const double gh = k.GetFDGlassHeight(H1, s);
    const double topGh = k.GetFDGlassTopHeight(H1 - item.m_dMidRailFromBottom, s);
    const double bottomGh = k.GetFDGlassBottomHeight(item.m_dMidRailFromBottom, s);
    const std::string label = glassLabel("FD-", item.m_strStyleCode);
    // The row counts the n panes of one door, whereas the panes given to the sink are counted n *
    // q.
    const auto glassRow = [&](const char* row, double height) {
        m_sink.componentRow(
            row, platform::Format("%d * %.0f * %.0f  :  %s", n, gw, height, item.m_strDoorGlass.c_str()));
    };
    m_sink.componentRow(" ", {});
    if (midRail) {
        // A mid rail splits each panel into two panes of different heights, so they go in as two
        // separate entries.
        m_sink.addGlassPane(productPane(item.m_strDoorGlass, gw, topGh, n * q, label));
        m_sink.addGlassPane(productPane(item.m_strDoorGlass, gw, bottomGh, n * q, label));
        glassRow("Top Panel Glass", topGh);
        glassRow("Bottom Panel Glass", bottomGh);
    } else {
        m_sink.addGlassPane(productPane(item.m_strDoorGlass, gw, gh, n * q, label));
        glassRow("Panel Glass", gh);
    }
    m_sink.componentRow(" ", {});

    // Panels.
    for (std::int32_t i = 1; i <= n; ++i) {
        std::string left;
        std::string right;
        // The panel height comes from the undivided glass height even with a mid rail, since the
        // stiles run past the rail.
        const double ph = k.GetFDPanelHeight(gh, s);
        double mw = 0.0;
        if (midRail) {
            // These two only receive output from the rail call and are not read again. The side
            // letters used below are those that the panel width call fills in.
            std::string l2;
            std::string r2;
            mw = k.GetFDMidRailWidth(item.m_strStyleCode, i, gw, s, l2, r2);
            k.AddFDMidRailMaterial(mw, q, s, *m_sink.orderCutMap(), m_sink.orderPieceMap(), colour,
                                   &m_sink.itemCutMap(), &m_sink.itemPieceMap(), problems);
        }
        // This must come before the row, the material and the labour, which all use the left and
        // right letters it sets.
        const double pw = k.GetFDPanelWidth(item.m_strStyleCode, i, gw, s, left, right);
        std::string panel = platform::Format("%d * %.0f   :   %s - %s", static_cast<std::int32_t>(pw), ph,
                                             left.c_str(), right.c_str());
        if (midRail)
            panel += platform::Format("  :  MidRail : %d", static_cast<std::int32_t>(mw));
        m_sink.componentRow(platform::Format("Panel %d", i), panel);
        // The kernel adds to the order's and the item's maps itself, so these cuts do not pass
        // through addLength. The dereference requires a sink that provides an order cut map.
        k.AddFDPanelMaterial(pw, ph, q, left, right, s, &item, *m_sink.orderCutMap(), m_sink.orderPieceMap(),
                             colour, &m_sink.itemCutMap(), &m_sink.itemPieceMap(), problems);
        m_sink.addLabour("FD Panel", s.m_dPanelLabour, q, "Box");
        profileLabour(m_sink, "FD ", left, right,
                      {{"SL", s.m_dSLLabour},
                       {"L", s.m_dLLabour},
                       {"E", s.m_dELabour},
                       {"DL", s.m_dDLLabour},
                       {"ML", s.m_dMLLabour}},
                      q);
    }

    // Beads.
    const auto& bead = s.m_oFDoorBeadSysPage;
    const double bw = gw + bead.m_dInsertOnGlassWidth;
    if (midRail) {
        // Two panes per panel double the bead widths: 3 panels on one door need 12 widths, 6
        // heights for the top panes and 6 for the bottom ones.
        addList(bead.m_oInLenWList, bw, 4 * n * q);
        addList(bead.m_oInLenHList, topGh + bead.m_dInsertOnGlassHeight, 2 * n * q);
        addList(bead.m_oInLenHList, bottomGh + bead.m_dInsertOnGlassHeight, 2 * n * q);
        addPieceList(bead.m_oInPieceWList, 2.0 * n * q);
    } else {
        addList(bead.m_oInLenWList, bw, 2 * n * q);
        addList(bead.m_oInLenHList, gh + bead.m_dInsertOnGlassHeight, 2 * n * q);
        addPieceList(bead.m_oInPieceWList, static_cast<double>(n) * q);
    }

    // Style attachments and style-length rules.
    if (!m_ctx.options.productAttachments)
        return true;
    const RuleList& styleRules = s.m_oFDoorStyleRulesSysPage.m_oRuleList;
    addStyleRule(styleRules, item.m_strStyleCode, H - C, q);
    // A rule may also be named after the cutting style. From such a rule only the pieces are
    // taken, not the lengths.
    addStyleRule(styleRules, item.m_strOuterCutting, H - C, q, true, false);
    const auto styleLength = [&](const RuleList& rules) {
        for (const auto& r : rules) {
            const CMatRuleObject& rule = *r.value;
            if (rule.m_strName != item.m_strStyleCode)
                continue;
            // A limit of 1 or less is no limit, and passing either one is enough. A rule with
            // width 3000 and height 0 leaves a 3000 wide door alone and applies at 3001.
            if (!((rule.m_nWidth > 1 && W > rule.m_nWidth) || (rule.m_nHeight > 1 && H1 > rule.m_nHeight)))
                continue;
            addList(rule.m_oInLenList, H - C, q);
            addPieceList(rule.m_oInPcList, q);
        }
    };
    styleLength(s.m_oFDoorStyleLenRulesSysPage.m_oRuleList);
    // The category's rules are added to those of the system's own page. The first category of that
    // name is used and the search stops there.
    if (m_ctx.options.fdStyleLenCategory && !s.m_strStyleLenRuleCategory.empty())
        for (const auto& c : m_ctx.systems.m_oStyleLenRuleCatMap)
            if (c.value->m_strName == s.m_strStyleLenRuleCategory) {
                styleLength(c.value->m_oRuleList);
                break;
            }
    return true;
}

// ---- horizontal sliders and patio doors --------------------------------------

bool ProductTakeOff::CalculateSecGlz(const CSecGlzOrderObject& item) {
    const CSecGlzSystemObject* found = systemNamed(m_ctx.systems.m_oSGSystemMap, item.m_strSystem);
    if (!found)
        return false;
    const CSecGlzSystemObject& s = *found;
    kernel::Kernel& k = m_ctx.kernel;
    const std::int32_t q = std::max(1, item.m_nQuantity);
    const std::int32_t n = panelCount(item.m_strStyleCode);
    const double W = item.m_nWidth;
    const double H1 = item.m_nHeight - item.m_nCillThk;
    const std::string& colour = m_sink.colour();
    std::string& problems = m_sink.problems();

    // The frame uses the full width but only the height above the cill, the same H1 that the glass
    // height below starts from.
    addSlidingFrame(item, s, "SG", W, H1, q);

    // This is the width each pane would have if all were equal. It goes to the glass rules and,
    // unless beads follow the panes, to the beads; the panes themselves use the item's stored
    // widths.
    const double gw = k.GetSGDefEqualGlassWidth(item.m_strStyleCode, W, s);
    const double gh = k.GetSGGlassHeight(H1, s);
    const std::string glass = CodeOf(item.m_strDoorGlass);
    const double glassWeight = m_ctx.lookups.GetMaterialWeight(glass);
    m_sink.componentRow(" ", {});
    for (std::int32_t i = 1; i <= n; ++i) {
        m_sink.addGlassPane(productPane(item.m_strDoorGlass, item.m_dPaneWidth[static_cast<std::size_t>(i)],
                                        gh, q, glassLabel("SG-", item.m_strStyleCode)));
        paneGlassRow(item.m_dPaneWidth[static_cast<std::size_t>(i)], gh, item.m_strDoorGlass);
        // Called inside the loop because the glass rule's materials are needed once per pane.
        k.CalculateSGGlassRule(item, glass, s.m_strGlassRule, colour, gw, gh, q, m_sink.orderCutMap(),
                               m_sink.orderPieceMap(), problems, &m_sink.itemCutMap(),
                               &m_sink.itemPieceMap());
    }
    m_sink.componentRow(" ", {});
    const double ph = k.GetSGPanelHeight(gh, s);
    for (std::int32_t i = 1; i <= n; ++i) {
        std::string left;
        std::string right;
        // Panel width starts from this pane's stored width, and the call also fills in the side
        // letters that the row, the material and the labour use.
        const double pw = k.GetSGPanelWidth(item.m_strStyleCode, i,
                                            item.m_dPaneWidth[static_cast<std::size_t>(i)], s, left, right);
        m_sink.componentRow(
            platform::Format("Panel %d", i),
            platform::Format("%.0f * %.0f   :   %s - %s", pw, ph, left.c_str(), right.c_str()));
        k.AddSGPanelMaterial(pw, ph, q, left, right, s, &item, *m_sink.orderCutMap(), m_sink.orderPieceMap(),
                             colour, &m_sink.itemCutMap(), &m_sink.itemPieceMap(), problems);
        m_sink.addLabour("SG Panel", s.m_dPanelLabour, q, "Box");
        profileLabour(
            m_sink, "SG ", left, right,
            {{"L", s.m_dLLabour}, {"I", s.m_dILabour}, {"I2", s.m_dI2Labour}, {"ML", s.m_dMLLabour}}, q);
        // The rules are tried for every panel with its own size, so one panel may match while
        // another is reported as a problem.
        panelVentQuestions(item.m_oVentAnsList, pw, ph, glassWeight, q, i, 0, item.m_strReference);
    }
    addPaneBeads(s.m_oSecGlzBeadSysPage, item, n, gw, gh, q);

    answerRows(item.m_oVentAnsList);
    answerRows(item.m_oOuterAnsList);
    // The two calls above only print the answers. Material for the outer answers is added here,
    // against the size above the cill.
    outerQuestions(item.m_oOuterAnsList, W, H1, q);
    addQuestions(item, W, H1, q);
    if (m_ctx.options.productAttachments) {
        addStyleRule(s.m_oSecGlzStyleRulesSysPage.m_oRuleList, item.m_strStyleCode,
                     item.m_nHeight - item.m_nCillThk, q);
        ApplyMaterialRules(s.m_oSecGlzAttchRulesSysPage.m_oRuleList, q, m_sink);
    }
    return true;
}

bool ProductTakeOff::CalculatePatio(const CPatioOrderObject& item) {
    const CPatioSystemObject* found = systemNamed(m_ctx.systems.m_oPatioSystemMap, item.m_strSystem);
    if (!found)
        return false;
    const CPatioSystemObject& s = *found;
    kernel::Kernel& k = m_ctx.kernel;
    const std::int32_t q = std::max(1, item.m_nQuantity);
    const std::string& style = item.m_strStyleCode;
    const std::int32_t n = panelCount(style);
    const double W = item.m_nWidth;
    const double H1 = item.m_nHeight - item.m_nCillThk;
    const std::string& colour = m_sink.colour();
    std::string& problems = m_sink.problems();
    // With patioFilters off every section passes; with it on, the system's print settings for the
    // current report decide.
    const auto prints = [&](const char* row) {
        return !m_ctx.options.patioFilters ||
               CheckPReportPrint(s, row, m_ctx.options.report, m_ctx.options.quotationFiltering);
    };

    addSlidingFrame(item, s, "P", W, H1, q, prints("Outer"), prints("Cill"));

    // Panel i's letter follows the count and the group digit (or "-").
    const auto letter = [&](std::int32_t i) {
        // Panel 1 is at index 2: in "2-SF" panel 1 is "S" and panel 2 is "F". A style too short
        // for its count gives an empty letter, which is handled as a panel that is not fixed.
        const auto at = static_cast<std::size_t>(i) + 1;
        return at < style.size() ? std::string(1, style[at]) : std::string();
    };
    const double gw = k.GetPDefEqualGlassWidth(style, W, s);
    const double gh = k.GetPGlassHeight(H1, s);
    // Fixed panes may have a glass height of their own. With the option off both heights are
    // equal, and the later tests for "F" make no difference to the glass.
    const double ghFixed = m_ctx.options.patioFixedGlassHeight ? k.GetPGlassHeightFixed(H1, s) : gh;
    const std::string glass = CodeOf(item.m_strDoorGlass);
    const double glassWeight = m_ctx.lookups.GetMaterialWeight(glass);
    m_sink.componentRow(" ", {});
    for (std::int32_t i = 1; i <= n; ++i) {
        const double h = letter(i) == "F" ? ghFixed : gh;
        m_sink.addGlassPane(productPane(item.m_strDoorGlass, item.m_dPaneWidth[static_cast<std::size_t>(i)],
                                        h, q, glassLabel("P-", style)));
        paneGlassRow(item.m_dPaneWidth[static_cast<std::size_t>(i)], h, item.m_strDoorGlass);
        // The rule gets the equal width but this pane's own height, so fixed and moving panes may
        // be matched differently.
        k.CalculatePGlassRule(glass, s.m_strGlassRule, colour, gw, h, q, m_sink.orderCutMap(),
                              m_sink.orderPieceMap(), problems, &m_sink.itemCutMap(), &m_sink.itemPieceMap());
    }
    m_sink.componentRow(" ", {});
    const bool panels = prints("Patio Panel");
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::string kind = letter(i);
        const double ph = k.GetPPanelHeight(kind, kind == "F" ? ghFixed : gh, s);
        const double paneWidth = item.m_dPaneWidth[static_cast<std::size_t>(i)];
        std::string left;
        std::string right;
        // Worked out even when the panel section is filtered out, because the vent questions at
        // the end of the loop need the rail width.
        const double rail = k.GetPPanelRailWidth(style, i, paneWidth, s, left, right);
        // The filter covers more than the row: with panels switched off, their material and labour
        // are left out of the take-off as well.
        if (panels) {
            if (kind == "F") {
                m_sink.componentRow(platform::Format("Panel %d", i),
                                    platform::Format("Fixed : %s - %s", left.c_str(), right.c_str()));
            } else {
                // Separate receivers keep this call from overwriting the letters set by the rail
                // call. The panel width itself is only printed; the material is cut from the rail
                // width.
                std::string l2;
                std::string r2;
                const double pw = k.GetPPanelWidth(style, i, paneWidth, s, l2, r2);
                m_sink.componentRow(platform::Format("Panel %d", i),
                                    platform::Format("%.0f * %.0f   :   %s - %s   :   Rail : %.0f", pw, ph,
                                                     left.c_str(), right.c_str(), rail));
            }
            k.AddPPanelMaterial(rail, ph, kind, q, left, right, s, &item, *m_sink.orderCutMap(),
                                m_sink.orderPieceMap(), colour, &m_sink.itemCutMap(), &m_sink.itemPieceMap(),
                                problems);
            m_sink.addLabour("P Panel", s.m_dPanelLabour, q, "Box");
            profileLabour(
                m_sink, "P ", left, right,
                {{"L", s.m_dLLabour}, {"I", s.m_dILabour}, {"I2", s.m_dI2Labour}, {"ML", s.m_dMLLabour}}, q);
        }
        // This stands outside the panel filter, so vent rules are still matched and problems still
        // reported when panels are not printed.
        panelVentQuestions(item.m_oVentAnsList, rail, ph, glassWeight, q, i, 0, item.m_strReference);
    }
    if (prints("Bead"))
        addPaneBeads(s.m_oPatioBeadSysPage, item, n, gw, gh, q);
    // Each panel with the letter "D" takes the dummy panel's piece list once per item.
    for (std::int32_t i = 1; i <= n && prints("Dummy Panel"); ++i)
        if (letter(i) == "D")
            addPieceList(s.m_oInPieceList_PatioDPanelSysPage, q);

    // This filter is applied whatever patioFilters says, unlike the one used for the sections
    // above.
    const AnswerFilter patioRows = [&](const std::string& question) {
        return CheckPReportPrint(s, question, m_ctx.options.report, m_ctx.options.quotationFiltering);
    };
    answerRows(item.m_oVentAnsList, patioRows, item.m_strHandleColour);
    answerRows(item.m_oOuterAnsList, patioRows);
    outerQuestions(item.m_oOuterAnsList, W, H1, q);
    addQuestions(item, W, H1, q);
    if (m_ctx.options.productAttachments) {
        addStyleRule(s.m_oPatioStyleRulesSysPage.m_oRuleList, style, item.m_nHeight - item.m_nCillThk, q);
        ApplyMaterialRules(s.m_oPatioAttchRulesSysPage.m_oRuleList, q, m_sink);
    }
    if (!s.m_strLenAdjToApply.empty())
        for (const auto& c : m_ctx.systems.m_oLenAdjCatMap) {
            if (c.value->m_strName != s.m_strLenAdjToApply)
                continue;
            for (const auto& r : c.value->m_oRuleList) {
                // The factor scales the outer width or, for any other dimension name, the height
                // above the cill: 0.5 on a width of 2400 gives 1200. Each material's own
                // adjustment is then added in addList.
                const double base = r.value->m_dFactor * (r.value->m_strDimension == "OUTER WIDTH" ? W : H1);
                addList(r.value->m_oMatList, base, q);
            }
            // Only the first category with the wanted name is applied.
            break;
        }
    return true;
}

// ---- vertical sliders ---------------------------------------------------------

bool ProductTakeOff::CalculateVerSldr(const CVerSldrOrderObject& item, std::int32_t itemNo) {
    const CVerSldrSystemObject* found = systemNamed(m_ctx.systems.m_oVSSystemMap, item.m_strSystem);
    if (!found)
        return false;
    const CVerSldrSystemObject& s = *found;
    kernel::Kernel& k = m_ctx.kernel;
    const std::int32_t q = std::max(1, item.m_nQuantity);
    const double W = item.m_nWidth;
    const double H1 = item.m_nHeight - item.m_nCillThk;
    const std::string& colour = m_sink.colour();
    std::string& problems = m_sink.problems();
    const auto prints = [&](const char* row) {
        return !m_ctx.options.productFilters ||
               CheckVSReportPrint(s, row, m_ctx.options.report, m_ctx.options.quotationFiltering);
    };

    if (prints("Outer")) {
        const auto& out = s.m_oVerSldrOutSysPage;
        addList(out.m_oInLenWTopList, W, q);
        addList(out.m_oInLenWBtmList, W, q);
        // Both cut adjustments are added to the height above the cill: 1400 with 10 and -15 gives
        // sides of 1395. The row below repeats the sum so that it shows the length really cut.
        addList(out.m_oInLenHList, H1 + s.m_dHeightCutTopAdj + s.m_dHeightCutBtmAdj, 2 * q);
        addPieceList(out.m_oInPieceWList, q);
        m_sink.componentRow("Outer", platform::Format("Top / Bottom : 2 * %.0f,   Left / Right : 2 * %.0f", W,
                                                      H1 + s.m_dHeightCutTopAdj + s.m_dHeightCutBtmAdj));
        m_sink.addLabour("VS Outer", s.m_dOuterLabour, q, "Box");
        if (item.m_dAddLabour > 0.0)
            m_sink.addLabour("VS Additional Labour", item.m_dAddLabour, q, "Qty");
    }
    if (prints("Cill"))
        addCill(item.m_nCillThk, item.m_strCillMaterial, W + item.m_dCillWidthAdd, "VS", s.m_dCillLabour, q);

    const std::string glass = CodeOf(item.m_strGlass);
    // The two sashes are sized separately, since the drop can make their heights differ.
    const double tgw = k.GetVSGlassWidth("Top", W, s);
    const double tgh = k.GetVSGlassHeight("Top", H1, item.m_nDrop, s);
    const double bgw = k.GetVSGlassWidth("Bottom", W, s);
    const double bgh = k.GetVSGlassHeight("Bottom", H1, item.m_nDrop, s);
    // The section filter matters for glass only when vsGlassFilter is on. If glass is filtered
    // out, the panes, the rows and the glass rule materials all go together.
    if (!m_ctx.options.vsGlassFilter || prints("Glass")) {
        // Reports with their own glass labels need to tell the two sashes apart; elsewhere both
        // panes carry the plain style code.
        const bool own = m_ctx.options.glassReportLabels && m_ctx.options.productKindLabels;
        m_sink.addGlassPane(
            productPane(item.m_strGlass, tgw, tgh, q, item.m_strStyleCode + (own ? " Top" : "")));
        m_sink.addGlassPane(
            productPane(item.m_strGlass, bgw, bgh, q, item.m_strStyleCode + (own ? " Bottom" : "")));
        m_sink.componentRow(" ", {});
        m_sink.componentRow("Top Vent Glass",
                            platform::Format("%.0f * %.0f  :  %s", tgw, tgh, item.m_strGlass.c_str()));
        m_sink.componentRow("Bottom Vent Glass",
                            platform::Format("%.0f * %.0f  :  %s", bgw, bgh, item.m_strGlass.c_str()));
        k.CalculateVSGlassRule(item, glass, s.m_strGlassRule, colour, tgw, tgh, q, m_sink.orderCutMap(),
                               m_sink.orderPieceMap(), problems, &m_sink.itemCutMap(),
                               &m_sink.itemPieceMap());
        k.CalculateVSGlassRule(item, glass, s.m_strGlassRule, colour, bgw, bgh, q, m_sink.orderCutMap(),
                               m_sink.orderPieceMap(), problems, &m_sink.itemCutMap(),
                               &m_sink.itemPieceMap());
    }
    // Kept outside the filters because balances, beads and vent questions below use these sizes
    // even when the panel section is not printed.
    const double tpw = k.GetVSPanelWidth("Top", tgw, s);
    const double tph = k.GetVSPanelHeight("Top", tgh, s);
    const double bpw = k.GetVSPanelWidth("Bottom", bgw, s);
    const double bph = k.GetVSPanelHeight("Bottom", bgh, s);
    if (prints("Vent Panel")) {
        m_sink.componentRow(" ", {});
        m_sink.componentRow("Panel", platform::Format("Top Panel %.0f * %.0f,  Bottom Panel %.0f * %.0f", tpw,
                                                      tph, bpw, bph));
        k.AddVSPanelMaterial("Top", tpw, tph, q, s, &item, *m_sink.orderCutMap(), m_sink.orderPieceMap(),
                             colour, &m_sink.itemCutMap(), &m_sink.itemPieceMap(), problems);
        m_sink.addLabour("VS Panel", s.m_dPanelLabour, q, "Box");
        k.AddVSPanelMaterial("Bottom", bpw, bph, q, s, &item, *m_sink.orderCutMap(), m_sink.orderPieceMap(),
                             colour, &m_sink.itemCutMap(), &m_sink.itemPieceMap(), problems);
        m_sink.addLabour("VS Panel", s.m_dPanelLabour, q, "Box");
    }
    if (m_ctx.options.vsBalance && prints("Vent Balance"))
        CalculateVSBalance(item, s, tpw, tph, bpw, bph, tgw, tgh, bgw, bgh, itemNo);
    if (prints("Bead")) {
        const auto& bead = s.m_oVerSldrBeadSysPage;
        // Beads are cut to the panel size here, with no insert added to the glass size as the
        // other products do. Each sash takes two widths and two heights.
        addList(bead.m_oInLenWList, tpw, 2 * q);
        addList(bead.m_oInLenHList, tph, 2 * q);
        addPieceList(bead.m_oInPieceWList, 2.0 * q);
        addList(bead.m_oInLenWList, bpw, 2 * q);
        addList(bead.m_oInLenHList, bph, 2 * q);
        addPieceList(bead.m_oInPieceWList, 2.0 * q);
    }
    const double glassWeight = m_ctx.lookups.GetMaterialWeight(glass);
    // Both sashes answer the same questions, each with its own size. The numbers 1 and 2 mark the
    // top and the bottom sash in a problem line.
    panelVentQuestions(item.m_oVentAnsList, tpw, tph, glassWeight, q, 1, itemNo, item.m_strReference);
    panelVentQuestions(item.m_oVentAnsList, bpw, bph, glassWeight, q, 2, itemNo, item.m_strReference);
    answerRows(item.m_oVentAnsList);
    answerRows(item.m_oOuterAnsList);
    outerQuestions(item.m_oOuterAnsList, W, H1, q);
    addQuestions(item, W, H1, q);
    if (m_ctx.options.productAttachments && prints("VS - Style Attachment"))
        addStyleRule(s.m_oVerSldrStyleRulesSysPage.m_oRuleList, item.m_strStyleCode, H1, q);
    return true;
}

void ProductTakeOff::CalculateVSBalance(const CVerSldrOrderObject& item, const CVerSldrSystemObject& s,
                                        double topWidth, double topHeight, double bottomWidth,
                                        double bottomHeight, double topGlassWidth, double topGlassHeight,
                                        double bottomGlassWidth, double bottomGlassHeight,
                                        std::int32_t itemNo) {
    kernel::Kernel& k = m_ctx.kernel;
    const std::int32_t q = std::max(1, item.m_nQuantity);
    const std::string glass = CodeOf(item.m_strGlass);
    // Weights are rounded up before the lookup, so the balance rules see half-kilogram steps and a
    // sash is not rated below its weight beyond the small tolerance.
    const double topWeight = RoundUpHalfKg(
        k.GetVSPanelWeight("Top", glass, topWidth, topHeight, topGlassWidth, topGlassHeight, s, item));
    const double bottomWeight = RoundUpHalfKg(k.GetVSPanelWeight(
        "Bottom", glass, bottomWidth, bottomHeight, bottomGlassWidth, bottomGlassHeight, s, item));
    double bottomPanel = bottomHeight;
    // When the bottom sash is the shorter one, its balance height is taken from an equal split of
    // the window instead. The weight above still comes from the real panel size.
    if (bottomHeight < topHeight) {
        const double drop = k.GetVSEqualGlassDropHeight(item.m_nHeight, s);
        bottomPanel = k.GetVSPanelHeight("Bottom", k.GetVSGlassHeight("Bottom", item.m_nHeight, drop, s), s);
    }
    struct Sash {
        const char* name;
        const char* heightLabel;
        const char* noRule;
        double height;
        double weight;
    };
    // Each sash carries its own label, message, adjusted height and weight, so one loop can serve
    // both. The system's balance adjustment is already in the height, which is therefore the value
    // used for the lookup, the row and the message.
    const Sash sashes[] = {
        {"Top", "Top Vent Height", " No Balance Rules Applicable for Top Vent.",
         s.m_dTVBalanceAdj + topHeight, topWeight},
        {"Bottom", "Bottom Vent Height", " No Balance Rules Applicable for Bottom Vent.",
         s.m_dBVBalanceAdj + bottomPanel, bottomWeight},
    };
    for (const Sash& sash : sashes) {
        const std::string text = k.GetVSBalanceMat(sash.name, s.m_strBalanceRule, sash.height, sash.weight);
        // The row is printed even when no rule fits, with "No Rule" in place of the material. The
        // height is shown in inches too: 635 mm prints as 25.
        m_sink.componentRow(std::string("Balance ") + sash.name + " Panel",
                            platform::Format("%s - %.0f mm (%0.0f inch) - %.1f kg",
                                             text.empty() ? "No Rule" : text.c_str(), sash.height,
                                             sash.height / 25.4, sash.weight));
        // A missing rule is noted as a problem, and the loop goes on so that the other sash is
        // still handled.
        if (text.empty()) {
            char buf[512];
            std::snprintf(buf, sizeof buf, "\nWin No: %d, Win Ref: %s, %s: %.0f mm, %s Weight: %.1f kg",
                          itemNo, item.m_strReference.c_str(), sash.heightLabel, sash.height,
                          std::string(sash.name) == "Top" ? "Top Vent" : "Bottom Vent", sash.weight);
            m_sink.problems() += buf + std::string(sash.noRule) + "\n";
            continue;
        }
        const std::string code = CodeOf(text);
        const CMaterialObject* material = m_ctx.lookups.GetMaterialObject(code);
        if (!material) {
            // An unknown material makes the whole report invalid, so the method stops here.
            // AppendOnce keeps the message from piling up when several items use the same code.
            pricing::AppendOnce(m_sink.problems(),
                                "Material not found " + code + " !!!!\nIgnore report.!!!!");
            return;
        }
        // The number of balances per sash is the quantity on the material's own record: 2 there
        // and 3 windows add 6 pieces.
        m_sink.addPieces(code, static_cast<double>(material->m_nQuantity) * q, {});
    }
}

} // namespace reports
