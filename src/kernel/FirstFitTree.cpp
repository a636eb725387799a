/*
 * Keeps a tree of minimum lengths in one array: node 1 is the root, node n has children 2n and
 * 2n+1, and piece i sits at leaf m_leaves + i. A search enters only ranges whose minimum fits the
 * room, and a removal refreshes the minima above its leaf. A separate cursor tracks the first
 * piece left.
 */
#include "kernel/FirstFitTree.h"

#include <algorithm>
#include <limits>

namespace kernel {

namespace {
// Exceeds every 32-bit length, so removed pieces and padding leaves fit no room below it.
constexpr std::int64_t kGone = std::numeric_limits<std::int64_t>::max();
}

FirstFitTree::FirstFitTree(std::span<const std::int32_t> lengths)
    : m_present(lengths.size()), m_count(lengths.size()) {
    while (m_leaves < lengths.size())
        m_leaves *= 2;
    m_min.assign(2 * m_leaves, kGone);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        m_min[m_leaves + i] = lengths[i];
    for (std::size_t n = m_leaves - 1; n >= 1; --n)
        m_min[n] = std::min(m_min[2 * n], m_min[2 * n + 1]);
}

std::optional<std::size_t> FirstFitTree::descend(std::size_t node, std::size_t lo, std::size_t hi,
                                                 std::size_t from, std::int64_t room) const {
    if (hi <= from || m_min[node] > room)
        return std::nullopt;
    if (hi - lo == 1)
        return lo;
    const std::size_t mid = lo + (hi - lo) / 2;
    // Left goes first to keep list order: lengths 5, 3, 4 with room 4 from position 0 give
    // position 1, not 2.
    if (auto left = descend(2 * node, lo, mid, from, room))
        return left;
    return descend(2 * node + 1, mid, hi, from, room);
}

std::optional<std::size_t> FirstFitTree::firstFitting(std::size_t from, std::int64_t room) const {
    if (from >= m_count)
        return std::nullopt;
    return descend(1, 0, m_leaves, from, room);
}

std::optional<std::size_t> FirstFitTree::firstPresent() const {
    if (m_present == 0)
        return std::nullopt;
    return m_firstPresent;
}

void FirstFitTree::remove(std::size_t position) {
    std::size_t n = m_leaves + position;
    if (m_min[n] == kGone)
        return;
    m_min[n] = kGone;
    for (n /= 2; n >= 1; n /= 2)
        m_min[n] = std::min(m_min[2 * n], m_min[2 * n + 1]);
    --m_present;
    // Pieces never come back, so the cursor only moves forward.
    while (m_present > 0 && m_min[m_leaves + m_firstPresent] == kGone)
        ++m_firstPresent;
}

} // namespace kernel
