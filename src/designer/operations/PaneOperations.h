#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CT9Object;

namespace designer {

class DesignSession;

// What a pane operation of the operation chooser did: the design changed,
// or a refusal to show (the design then stays as it was).
struct OperationResult {
    bool changed = false;
    std::string message;
};

inline constexpr const char* kDummyNotAllowed = "Not allowed with this System !!!";
inline constexpr const char* kRemoveDummyBeforeInsertingRC =
    "Please remove the Dummy Trans/Mull, before inserting RC.!";
inline constexpr const char* kRemoveDummyBeforeRemovingRC =
    "Please remove the Dummy Trans/Mull, before removing RC.!";

// "Dummy Transome/Mullion" on pane `pane`: whether the counts must be asked
// (the pane takes dummy members), the members come off, or it is refused.
enum class DummyToggle { NotAllowed, AskCounts, Remove, Nothing };
DummyToggle dummyToggle(const DesignSession& session, std::size_t pane);

// The pane takes `mullions` dummy mullions and `transoms` dummy transoms
// (each 0 to 4), evenly spaced in its glass: a vent of type 0 (2) becomes 1
// (3), a dummy casement becomes type 8.
OperationResult addDummyMembers(DesignSession& session, std::size_t pane, std::int32_t mullions,
                                std::int32_t transoms);
// Types 1, 3 and 8 go back to 0, 2 and 4, their dummy slots cleared.
OperationResult removeDummyMembers(CT9Object& design, std::size_t pane);

// Where dummy member k (from 0) of `count` lies in a pane, from the window's
// edge and within the vent, for one direction.
struct DummyPosition {
    std::int32_t fromWindow = 0;
    std::int32_t withinVent = 0;
};
DummyPosition dummyPosition(std::int32_t k, std::int32_t count, std::int32_t glassSize, double memberThk,
                            double base, double offset, std::int32_t edge, std::int32_t ventThk);

// "Rebate Changer (Single)" and "(Multiple)"; the multiple one works on
// every pane, as the clicked pane's kind says.
OperationResult singleRebateChanger(CT9Object& design, std::size_t pane);
OperationResult multipleRebateChanger(CT9Object& design, std::size_t clickedPane);
// "Dummy Cashment (Single)" and "(Multiple)".
OperationResult singleDummyCasement(CT9Object& design, std::size_t pane);
OperationResult multipleDummyCasement(CT9Object& design);

// After any chooser operation: member records, side links and glass.
void refreshAfterOperation(DesignSession& session);

} // namespace designer
