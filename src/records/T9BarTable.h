#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace records {

// The georgian bars of one direction: 20 entries of two doubles, the bar's
// position in mm from the window's left (top) edge and 1.0 when the bar falls
// on a mullion (transom).
class T9BarTable {
public:
    static constexpr std::size_t kBars = 20;

    double& position(std::size_t i) { return m_values.at(first(i)); }
    double& onMember(std::size_t i) { return m_values.at(first(i) + 1); }
    double position(std::size_t i) const { return m_values.at(first(i)); }
    double onMember(std::size_t i) const { return m_values.at(first(i) + 1); }

    // Entry after entry, position first, as the file holds them.
    std::span<double, 2 * kBars> values() { return m_values; }
    std::span<const double, 2 * kBars> values() const { return m_values; }

    bool operator==(const T9BarTable&) const = default;

private:
    // An index past the last bar gives a slot past the end, which at() refuses.
    static std::size_t first(std::size_t i) { return i < kBars ? 2 * i : 2 * kBars; }

    std::array<double, 2 * kBars> m_values{};
};

} // namespace records
