#pragma once

#include <cstdint>

class COrderObject;
class CT9Object;

namespace kernel {

// Small questions the reports ask of an order and its window designs.
class OrderQueries {
public:
    // The quantities of all the order's window designs, folding doors,
    // horizontal sliders, vertical sliders and patio doors added up; doors
    // set into designs belong to their design. A total beyond the 32-bit
    // range stops at its limit.
    static std::int32_t GetOrderNumOfItems(const COrderObject& order);

    // Whether the panes on both sides of transom `transom` (its member
    // length number) are fixed glass (plain, or beside a Z-transom rebate
    // changer). The pane below decides first; a transom with no pane below
    // is judged by the pane above alone, and one with no pane above is not.
    static bool CheckTransomeNeighboursForFG(std::int32_t transom, const CT9Object& design);
};

} // namespace kernel
