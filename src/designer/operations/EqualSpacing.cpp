/*
 * Spreads a design's mullions or transoms evenly, or puts a lone transom a third of the way down.
 * Each operation reads the distinct section positions in ascending order, works out as many new
 * centres from the session's size and thicknesses, and hands both lists to one mover that pairs
 * them by index. Transom heights exclude the cill. The section tables are only read here; changes
 * go through the session's move calls.
 */
#include "designer/operations/EqualSpacing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "designer/model/DesignSections.h"
#include "designer/model/DesignSession.h"
#include "records/CT9Object.h"

namespace designer {

std::vector<std::int32_t> equalPositions(std::size_t count, std::int32_t extent, std::int32_t edgeThk,
                                         double memberThk) {
    if (count == 0)
        return {};
    if (count == 1)
        return {extent / 2};
    // Two members of 40 in 1000 with edges of 50 leave 820 free: boxes of 273 and a remainder of
    // 1, so the fraction is 1/3. The centres start as 343 and 656; the carry below makes the
    // second 657, leaving gaps of 273, 274 and 273.
    const auto n = static_cast<std::int32_t>(count);
    const std::int32_t free = extent - 2 * edgeThk - static_cast<std::int32_t>(n * memberThk);
    const std::int32_t box = free / (n + 1);
    const double fraction = static_cast<double>(free % (n + 1)) / (n + 1);
    std::vector<std::int32_t> positions(count);
    positions[0] = static_cast<std::int32_t>(memberThk / 2 + edgeThk + box);
    for (std::size_t k = 1; k < count; ++k)
        positions[k] = positions[k - 1] + static_cast<std::int32_t>(box + memberThk);
    // Each whole millimetre of the remainder reached at member k moves it and,
    // through the running sum, every member after it.
    std::int32_t previous = 0;
    std::int32_t carried = 0;
    for (std::size_t k = 1; k <= count; ++k) {
        const auto reached = static_cast<std::int32_t>(std::trunc(static_cast<double>(k) * fraction + 0.5));
        if (reached - previous >= 1)
            ++carried;
        previous = reached;
        positions[k - 1] += carried;
    }
    return positions;
}

// Truncates once, at the end: 1000 high, outers of 50 and a transom of 40 give 286.67 + 50 + 20,
// so 356.
std::int32_t oneThirdTransomPosition(std::int32_t heightNoCill, std::int32_t outerThk, double transomThk) {
    return static_cast<std::int32_t>((heightNoCill - 2 * outerThk - transomThk) / 3 + outerThk +
                                     transomThk / 2);
}

namespace {

// The set merges sections that share a position and sorts them into the order in which
// equalPositions numbers its results.
std::vector<std::int32_t> distinctPositions(const records::T9SectionTable& table) {
    std::set<std::int32_t> positions;
    const std::size_t n = sectionCount(table);
    for (std::size_t i = 0; i < n; ++i)
        positions.insert(table[i].position());
    return {positions.begin(), positions.end()};
}

// Moves every section at old[k] to now[k]; the numbers are collected first
// because a move may bring a section onto a position still to be handled.
bool moveAll(DesignSession& session, bool mullion, const std::vector<std::int32_t>& old,
             const std::vector<std::int32_t>& now) {
    const records::T9SectionTable& table =
        mullion ? session.design().m_oMullionSections : session.design().m_oTransomSections;
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;
    const std::size_t n = sectionCount(table);
    for (std::size_t k = 0; k < old.size(); ++k)
        for (std::size_t i = 0; i < n; ++i)
            if (table[i].position() == old[k] && old[k] != now[k])
                moves.emplace_back(table[i].memberNumber(), now[k]);
    for (const auto& [number, position] : moves)
        mullion ? session.moveMullion(number, position) : session.moveTransom(number, position);
    // True means there were positions, even if each was already in place and nothing moved.
    return !old.empty();
}

} // namespace

bool equaliseMullions(DesignSession& session) {
    const auto old = distinctPositions(session.design().m_oMullionSections);
    const SystemValues& v = session.values();
    // Across the width the outer member counts with its height thickness; the transoms use the
    // width thickness.
    return moveAll(session, true, old,
                   equalPositions(old.size(), session.size().width, v.outerHeightThk, v.mullionThk));
}

bool equaliseTransoms(DesignSession& session) {
    const auto old = distinctPositions(session.design().m_oTransomSections);
    const SystemValues& v = session.values();
    const std::int32_t extent = session.size().height - session.design().m_nCillThk;
    return moveAll(session, false, old, equalPositions(old.size(), extent, v.outerWidthThk, v.transomThk));
}

std::string oneThirdTransom(DesignSession& session) {
    const auto old = distinctPositions(session.design().m_oTransomSections);
    // Counts positions, not sections: two transoms at the same height pass and move together.
    if (old.size() > 1)
        return kOneThirdTooManyTransoms;
    if (old.empty())
        return {};
    const SystemValues& v = session.values();
    const std::int32_t extent = session.size().height - session.design().m_nCillThk;
    moveAll(session, false, old, {oneThirdTransomPosition(extent, v.outerWidthThk, v.transomThk)});
    return {};
}

} // namespace designer
