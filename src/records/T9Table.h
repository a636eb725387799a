#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace records {

// One of a window design's fixed tables: 900 entries of `Width` 32-bit slots,
// each read and changed through a view that names its slots. The values live
// on the heap because a design carries about half a megabyte of tables.
template <std::size_t Width, template <class> class View> class T9Table {
public:
    static constexpr std::size_t kEntries = 900;
    static constexpr std::size_t kWidth = Width;

    T9Table() : m_values(kEntries * Width, 0) {}

    View<std::int32_t> operator[](std::size_t i) { return View<std::int32_t>(entrySlots(i)); }
    View<const std::int32_t> operator[](std::size_t i) const {
        return View<const std::int32_t>(entrySlots(i));
    }

    std::span<std::int32_t, Width> entrySlots(std::size_t i) {
        check(i);
        return std::span<std::int32_t, Width>(m_values.data() + i * Width, Width);
    }
    std::span<const std::int32_t, Width> entrySlots(std::size_t i) const {
        check(i);
        return std::span<const std::int32_t, Width>(m_values.data() + i * Width, Width);
    }

    // All entries one after the other, as the file holds them.
    std::span<std::int32_t> values() { return m_values; }
    std::span<const std::int32_t> values() const { return m_values; }

    void clear() { std::ranges::fill(m_values, 0); }

    bool operator==(const T9Table&) const = default;

private:
    static void check(std::size_t i) {
        if (i >= kEntries)
            throw std::out_of_range("design table entry beyond 900");
    }

    std::vector<std::int32_t> m_values;
};

// Slot `base + i` of a run of `count` slots, refusing an index outside the run
// so that one field's index can never reach into its neighbour.
template <class Int, std::size_t N>
Int& t9Slot(std::span<Int, N> run, std::size_t base, std::size_t i, std::size_t count) {
    if (i >= count)
        throw std::out_of_range("design table slot index");
    return run[base + i];
}

} // namespace records
