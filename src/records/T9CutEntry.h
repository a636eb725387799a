#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace records {

// The cut entry a member length record keeps of its member: 15 slots. Files
// of order version 6 or below hold the first 10 slots, of versions 7 to 23 the
// first 12.
template <class Int> class T9CutEntry {
public:
    static constexpr std::size_t kSlots = 15;

    explicit T9CutEntry(std::span<Int, kSlots> values) : m_slots(values) {}

    // Designer pixels.
    Int& x1() const { return m_slots[0]; }
    Int& y1() const { return m_slots[1]; }
    Int& x2() const { return m_slots[2]; }
    Int& y2() const { return m_slots[3]; }
    Int& length() const { return m_slots[4]; }
    Int& kind() const { return m_slots[5]; } // 1 mullion .. 6 outer right
    Int& endKind() const { return m_slots[6]; }
    Int& memberNumber() const { return m_slots[7]; }
    Int& nonStandard() const { return m_slots[8]; }
    Int& specialTransom() const { return m_slots[9]; }
    // Added to the side lengths of a low-threshold door.
    Int& sideAdjustment() const { return m_slots[10]; }
    // 1 on a mullion shared with brick work, 2 on the outer pieces around it.
    Int& brickWork() const { return m_slots[11]; }
    // mm, as the section's position.
    Int& position() const { return m_slots[12]; }
    // Slots 13 and 14 are carried unchanged.

    std::span<Int, kSlots> allSlots() const { return m_slots; }

private:
    std::span<Int, kSlots> m_slots;
};

} // namespace records
