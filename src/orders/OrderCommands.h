#pragma once

#include <cstdint>
#include <optional>
#include <string>

class DocumentSet;
class QWidget;

namespace kernel {
class Kernel;
}

// The Orders menu's commands, without the main frame: each runs its dialog
// and says what the frame has to do after it.
namespace orders {

enum class NextStep {
    Nothing,
    // Open the item list on the current order.
    OpenItemList,
    // Run the merged quotation of the order document's merge list.
    RunMergeQuotation,
};

// The number a new order gets: the last order number plus one, or, should
// that number already be taken (a damaged counter), one more than the highest
// number in use, so that no order is ever replaced. nullopt when the numbers
// are used up.
std::optional<std::int32_t> NextOrderNumber(const DocumentSet& docs);

// The new-order dialog; OK stores the new order, makes it current and takes
// its number as the last order number. Cancel changes nothing.
NextStep AddNewWorkOrder(DocumentSet& docs, QWidget* parent = nullptr);

// The order list in load mode.
NextStep LoadWorkOrder(DocumentSet& docs, const kernel::Kernel& kernel, QWidget* parent = nullptr);

// The item list of the current order; without one, "Load the Order First.!!!"
// and the order list first.
NextStep ViewWorkOrder(DocumentSet& docs, const kernel::Kernel& kernel, QWidget* parent = nullptr);

// The order list in delete mode. Always Nothing.
NextStep DeleteWorkOrder(DocumentSet& docs, const kernel::Kernel& kernel, QWidget* parent = nullptr);

// Removes one order and the work-order pictures of its window designs from
// the order folder; a deleted current order leaves none current. False when
// there is no such order.
bool DeleteOrder(DocumentSet& docs, const std::string& key);

} // namespace orders
