#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "records/T9Table.h"

namespace records {

// One entry of the mullion-section or transom-section table: 14 slots.
template <class Int> class T9SectionEntry {
public:
    static constexpr std::size_t kSlots = 14;

    explicit T9SectionEntry(std::span<Int, kSlots> values) : m_slots(values) {}

    // The table ends at the first entry not marked 1.
    Int& inUse() const { return m_slots[0]; }
    Int& gridLine() const { return m_slots[1]; } // 0-based
    // First and last grid segment: rows for a mullion, columns for a transom.
    Int& firstSegment() const { return m_slots[2]; }
    Int& lastSegment() const { return m_slots[3]; }
    // Designer pixels.
    Int& x1() const { return m_slots[4]; }
    Int& y1() const { return m_slots[5]; }
    Int& x2() const { return m_slots[6]; }
    Int& y2() const { return m_slots[7]; }
    // mm of the centre from the left edge (mullion) or the top edge (transom).
    Int& position() const { return m_slots[8]; }
    Int& length() const { return m_slots[9]; }
    Int& memberNumber() const { return m_slots[10]; }
    // 1 both ends on the frame, 2 one end, 3 neither.
    Int& endKind() const { return m_slots[11]; }
    Int& thickness() const { return m_slots[12]; }
    Int& nonStandard() const { return m_slots[13]; }

    std::span<Int, kSlots> allSlots() const { return m_slots; }

private:
    std::span<Int, kSlots> m_slots;
};

using T9SectionTable = T9Table<14, T9SectionEntry>;

} // namespace records
