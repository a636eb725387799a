/*
 * Works out which member records a design should have, checks the stored ones against that, and
 * sizes panes from them. Panes and members meet through sequence numbers: each pane side holds the
 * sequence of a length record, which findLengthBySequence resolves and panesOnMember follows
 * backwards. outerPieces feeds expectedMemberNames, and designFaults takes the place of a name in
 * that list as its required sequence. The design is only read, and faults are returned as text.
 */
#include "designer/model/DesignMembers.h"

#include <algorithm>
#include <array>
#include <set>

#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

// The order matters: paneClearSize stores thicknesses by place in this array and reads left and
// right from 0 and 1, top and bottom from 2 and 3.
constexpr std::array<records::T9Side, 4> kSides = {records::T9Side::Left, records::T9Side::Right,
                                                   records::T9Side::Top, records::T9Side::Bottom};

// An inner member lies between two panes and takes half its thickness from each, while an outer
// frame takes all of it from the one pane beside it. The half is a whole number, so 65 gives 32.
std::int32_t sideShare(std::int32_t sideKind, std::int32_t thickness) {
    return sideKind == kSideOuterFrame ? thickness : thickness / 2;
}

std::string sideName(records::T9Side side) {
    switch (side) {
    case records::T9Side::Left:
        return "left";
    case records::T9Side::Right:
        return "right";
    case records::T9Side::Top:
        return "top";
    case records::T9Side::Bottom:
        return "bottom";
    }
    return {};
}

} // namespace

const CLengthObject* findLengthBySequence(const CT9Object& design, std::int32_t sequence) {
    // The list is keyed by member name, so a sequence has to be searched for. If two records share
    // one, the first in list order is returned. The pointer refers to the design's own record and
    // lasts only as long as that record does.
    for (const auto& entry : design.m_oLengthList)
        if (entry.value->m_nSequence == sequence)
            return entry.value.get();
    return nullptr;
}

std::vector<PaneSide> panesOnMember(const CT9Object& design, std::int32_t sequence) {
    std::vector<PaneSide> sides;
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        const auto pane = design.m_oFrozenPanes[i];
        // A pane with two sides linked to the same member is listed once for each side.
        for (const auto side : kSides)
            if (pane.sideLink(side) == sequence)
                sides.push_back({i, side});
    }
    return sides;
}

std::int32_t clearSize(std::int32_t nominal, std::int32_t sideKindA, std::int32_t thicknessA,
                       std::int32_t sideKindB, std::int32_t thicknessB) {
    // A nominal 1000 between an outer frame of 70 and an inner member of 60 leaves 1000 - 70 - 30
    // = 900. The result isn't held above 0.
    return nominal - sideShare(sideKindA, thicknessA) - sideShare(sideKindB, thicknessB);
}

std::optional<PaneSize> paneClearSize(const CT9Object& design, std::size_t paneIndex) {
    const auto pane = design.m_oFrozenPanes[paneIndex];
    std::array<std::int32_t, 4> thickness{};
    for (std::size_t s = 0; s < kSides.size(); ++s) {
        const CLengthObject* record = findLengthBySequence(design, pane.sideLink(kSides[s]));
        // One side without a record leaves the whole size unknown, since a thickness of 0 would
        // give a pane that is too large.
        if (!record)
            return std::nullopt;
        thickness[s] = record->m_nThickness;
    }
    using records::T9Side;
    return PaneSize{clearSize(pane.nominalWidth(), pane.sideKind(T9Side::Left), thickness[0],
                              pane.sideKind(T9Side::Right), thickness[1]),
                    clearSize(pane.nominalHeight(), pane.sideKind(T9Side::Top), thickness[2],
                              pane.sideKind(T9Side::Bottom), thickness[3])};
}

OuterPieces outerPieces(const CT9Object& design) {
    OuterPieces pieces;
    const auto style = findCutStyle(design.m_strCutStyle);
    // Only a cut style that splits a side adds to its count, by one for each member that reaches
    // it. Two mullions up to the top add 2 to the top pieces. An unknown cut style adds nothing.
    if (style && style->splitTopBottom) {
        const std::size_t n = mullionSectionCount(design);
        for (std::size_t i = 0; i < n; ++i) {
            pieces.top += mullionReachesTop(design, i) ? 1 : 0;
            pieces.bottom += mullionReachesBottom(design, i) ? 1 : 0;
        }
    }
    if (style && style->splitLeftRight) {
        const std::size_t n = transomSectionCount(design);
        for (std::size_t i = 0; i < n; ++i) {
            pieces.left += transomReachesLeft(design, i) ? 1 : 0;
            pieces.right += transomReachesRight(design, i) ? 1 : 0;
        }
    }
    return pieces;
}

std::vector<std::string> expectedMemberNames(const CT9Object& design) {
    std::vector<std::string> names;
    const auto add = [&](std::int32_t kind, std::size_t count) {
        for (std::size_t i = 1; i <= count; ++i)
            names.push_back(memberName(kind, static_cast<std::int32_t>(i)));
    };
    const OuterPieces pieces = outerPieces(design);
    // The order of these calls fixes the sequence numbers that designFaults expects. With 2
    // mullions and 1 transom, the first top piece has sequence 4.
    add(kMemberMullion, mullionSectionCount(design));
    add(kMemberTransom, transomSectionCount(design));
    add(kMemberOuterTop, static_cast<std::size_t>(pieces.top));
    add(kMemberOuterBottom, static_cast<std::size_t>(pieces.bottom));
    add(kMemberOuterLeft, static_cast<std::size_t>(pieces.left));
    add(kMemberOuterRight, static_cast<std::size_t>(pieces.right));
    return names;
}

std::vector<std::string> designFaults(const CT9Object& design) {
    std::vector<std::string> faults;
    if (!gridFits(design.m_nMullionLines, design.m_nTransomLines))
        faults.push_back("grid of " + std::to_string(design.m_nMullionLines) + " x " +
                         std::to_string(design.m_nTransomLines) + " lines does not fit the tables");
    if (design.m_nPaneCount < 0 ||
        design.m_nPaneCount > static_cast<std::int32_t>(records::T9PaneTable::kEntries))
        faults.push_back("pane count " + std::to_string(design.m_nPaneCount) + " outside the table");

    const auto checkNumbers = [&](const records::T9SectionTable& table, const char* prefix) {
        const std::size_t n = sectionCount(table);
        for (std::size_t i = 0; i < n; ++i)
            if (table[i].memberNumber() != static_cast<std::int32_t>(i + 1))
                faults.push_back(std::string(prefix) + std::to_string(i + 1) + " numbered " +
                                 std::to_string(table[i].memberNumber()));
    };
    checkNumbers(design.m_oMullionSections, "M");
    checkNumbers(design.m_oTransomSections, "T");

    std::int32_t vents = 0;
    std::int32_t fixed = 0;
    const std::size_t panes = paneCount(design);
    for (std::size_t i = 0; i < panes; ++i) {
        const auto pane = design.m_oFrozenPanes[i];
        // Vents and other panes are numbered apart, each from 1 in table order: a fixed pane, a
        // vent and another fixed pane must be 1, 1 and 2.
        const std::int32_t expected = pane.ventFlag() == 1 ? ++vents : ++fixed;
        if (pane.paneNumber() != expected)
            faults.push_back("pane " + std::to_string(i) + " numbered " + std::to_string(pane.paneNumber()) +
                             " instead of " + std::to_string(expected));
    }

    const std::vector<std::string> names = expectedMemberNames(design);
    // The list serves to check order and the set to find leftovers: records whose name no member
    // of the design accounts for.
    const std::set<std::string> expected(names.begin(), names.end());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A missing record is reported once, without a second fault about its sequence.
        const CLengthObject* record = design.m_oLengthList.Lookup(names[i]);
        if (!record)
            faults.push_back("no length record \"" + names[i] + "\"");
        else if (record->m_nSequence != static_cast<std::int32_t>(i + 1))
            faults.push_back("length record \"" + names[i] + "\" has sequence " +
                             std::to_string(record->m_nSequence) + " instead of " + std::to_string(i + 1));
    }
    for (const auto& entry : design.m_oLengthList)
        if (!expected.contains(entry.key))
            faults.push_back("length record \"" + entry.key + "\" belongs to no member");

    for (std::size_t i = 0; i < panes; ++i) {
        const auto pane = design.m_oFrozenPanes[i];
        // A side without a record also keeps paneClearSize from giving a size for the pane.
        for (const auto side : kSides)
            if (!findLengthBySequence(design, pane.sideLink(side)))
                faults.push_back("pane " + std::to_string(i) + " " + sideName(side) +
                                 " side links to no record " + std::to_string(pane.sideLink(side)));
    }
    return faults;
}

} // namespace designer
