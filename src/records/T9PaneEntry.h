#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "records/T9Table.h"

namespace records {

// Pane types of slot 10.
enum T9PaneType : std::int32_t {
    kPanePlain = 0,
    kPaneVentDummyMembers = 1,
    kPaneVentRebateChanger = 2,
    kPaneVentRebateChangerDummy = 3,
    kPaneDummyCasement = 4,
    kPaneFixedRebateChanger = 5,
    kPaneDoor = 6,
    kPaneBrickWork = 7,
    kPaneDummyCasementDummy = 8,
    kPaneZTransomRebateChanger = 9,
};

// The four sides of a pane in the order the side slots keep them.
enum class T9Side : std::size_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// One entry of the bound-pane or frozen-pane table: 52 slots. `Int` is
// std::int32_t for a view that can change the entry, const std::int32_t for
// one that only reads it.
template <class Int> class T9PaneEntry {
public:
    static constexpr std::size_t kSlots = 52;

    explicit T9PaneEntry(std::span<Int, kSlots> values) : m_slots(values) {}

    Int& ventFlag() const { return m_slots[0]; } // 1 opening light, 0 fixed
    // The pane spans columns firstColumn() .. columnEnd() - 1 and rows
    // firstRow() .. rowEnd() - 1 of the grid.
    Int& firstColumn() const { return m_slots[1]; }
    Int& columnEnd() const { return m_slots[2]; }
    Int& firstRow() const { return m_slots[3]; }
    Int& rowEnd() const { return m_slots[4]; }
    // Designer pixels.
    Int& left() const { return m_slots[5]; }
    Int& top() const { return m_slots[6]; }
    Int& right() const { return m_slots[7]; }
    Int& bottom() const { return m_slots[8]; }
    Int& openingType() const { return m_slots[9]; }
    Int& paneType() const { return m_slots[10]; } // T9PaneType
    Int& dummyMullionCount() const { return m_slots[11]; }
    Int& dummyTransomCount() const { return m_slots[12]; }
    // i = 0..3; mm from the window's left (top) edge.
    Int& dummyMullionPos(std::size_t i) const { return t9Slot(m_slots, 13, i, 4); }
    Int& dummyTransomPos(std::size_t i) const { return t9Slot(m_slots, 17, i, 4); }
    // Vents and fixed panes are numbered apart; a door pane carries its door id.
    Int& paneNumber() const { return m_slots[21]; }
    // i = 0..3; mm within the vent.
    Int& ventDummyMullionPos(std::size_t i) const { return t9Slot(m_slots, 22, i, 4); }
    Int& ventDummyTransomPos(std::size_t i) const { return t9Slot(m_slots, 26, i, 4); }
    Int& nominalWidth() const { return m_slots[30]; }
    Int& nominalHeight() const { return m_slots[31]; }
    // 1 both frames, 2 one of them, 3 neither.
    Int& horizontalContact() const { return m_slots[32]; }
    Int& verticalContact() const { return m_slots[33]; }
    Int& doorStyle() const { return m_slots[34]; }
    // 1 outer frame, 2 member.
    Int& sideKind(T9Side side) const { return m_slots[35 + static_cast<std::size_t>(side)]; }
    // Sequence number of the member length record on that side.
    Int& sideLink(T9Side side) const { return m_slots[39 + static_cast<std::size_t>(side)]; }
    Int& clearWidth() const { return m_slots[43]; }
    Int& clearHeight() const { return m_slots[44]; }
    Int& glassWidth() const { return m_slots[45]; }
    Int& glassHeight() const { return m_slots[46]; }
    Int& brickNeighbourWidth() const { return m_slots[47]; }
    // Carried unchanged; nothing gives it a meaning.
    Int& spare() const { return m_slots[48]; }
    // Kept in the first pane's entry only.
    Int& frameTrickleVents() const { return m_slots[49]; }
    Int& ventTrickleVent() const { return m_slots[50]; }
    Int& restrictor() const { return m_slots[51]; }

    std::span<Int, kSlots> allSlots() const { return m_slots; }

private:
    std::span<Int, kSlots> m_slots;
};

using T9PaneTable = T9Table<52, T9PaneEntry>;

} // namespace records
