/*
 * Holds four pixel edges in one array, reachable by name or as a whole block. Nothing orders or
 * checks the edges, so right may be less than left.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace records {

// A rectangle of a design's drawing in pixels, stored as four 32-bit values.
class T9Rect {
public:
    std::int32_t& left() { return m_values[0]; }
    std::int32_t& top() { return m_values[1]; }
    std::int32_t& right() { return m_values[2]; }
    std::int32_t& bottom() { return m_values[3]; }
    std::int32_t left() const { return m_values[0]; }
    std::int32_t top() const { return m_values[1]; }
    std::int32_t right() const { return m_values[2]; }
    std::int32_t bottom() const { return m_values[3]; }

    // A view of the rectangle's own storage in left, top, right, bottom order: writing through it
    // changes the edges, and it must not outlive the rectangle.
    std::span<std::int32_t, 4> values() { return m_values; }
    std::span<const std::int32_t, 4> values() const { return m_values; }

    bool operator==(const T9Rect&) const = default;

private:
    std::array<std::int32_t, 4> m_values{};
};

} // namespace records
