#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kernel {

// The pieces of a cut list that are not yet packed, in list order, answering
// "the first piece from this position on that fits what is left of the bar"
// in O(log n) where a scan would take O(n). This keeps first-fit packing of a
// full list at O(n log n); the packing order it gives is the scan's exactly.
class FirstFitTree {
public:
    explicit FirstFitTree(std::span<const std::int32_t> lengths);

    // The lowest position >= `from` still present whose length is <= `room`.
    std::optional<std::size_t> firstFitting(std::size_t from, std::int64_t room) const;
    // The lowest position still present; none when all are gone.
    std::optional<std::size_t> firstPresent() const;
    void remove(std::size_t position);
    bool empty() const { return m_present == 0; }

private:
    std::optional<std::size_t> descend(std::size_t node, std::size_t lo, std::size_t hi, std::size_t from,
                                       std::int64_t room) const;

    std::size_t m_leaves = 1;
    std::size_t m_present = 0;
    std::size_t m_firstPresent = 0;
    std::size_t m_count = 0;
    // Minimum length over each node's range; gone pieces count as no fit.
    std::vector<std::int64_t> m_min;
};

} // namespace kernel
