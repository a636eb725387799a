#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "records/T9Table.h"

namespace records {

// One entry of the mullion or transom grid-segment table: 5 slots, the end
// points in the library editor's pixels.
template <class Int> class T9SegmentEntry {
public:
    static constexpr std::size_t kSlots = 5;

    explicit T9SegmentEntry(std::span<Int, kSlots> values) : m_slots(values) {}

    Int& on() const { return m_slots[0]; } // 1 = the segment is a member
    Int& x1() const { return m_slots[1]; }
    Int& y1() const { return m_slots[2]; }
    Int& x2() const { return m_slots[3]; }
    Int& y2() const { return m_slots[4]; }

    std::span<Int, kSlots> allSlots() const { return m_slots; }

private:
    std::span<Int, kSlots> m_slots;
};

using T9SegmentTable = T9Table<5, T9SegmentEntry>;

} // namespace records
