#pragma once

#include <cstdint>
#include <optional>

class CMaterialDoc;

namespace databases {

// The number a new material takes: the document's next material number,
// moved on past any key already in use (customer materials from 5000 and
// older imports can hold them), so that a new material never replaces one.
// Nullopt when the numbers are used up.
std::optional<std::int32_t> NextFreeMaterialNumber(const CMaterialDoc& doc);

} // namespace databases
