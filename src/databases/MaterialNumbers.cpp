/*
 * Searches upward for an unused material key without reserving it: until the document changes, a
 * second call returns the same number.
 */
#include "databases/MaterialNumbers.h"

#include <algorithm>
#include <limits>

#include "platform/text/Text.h"
#include "records/CMaterialDoc.h"

namespace databases {

std::optional<std::int32_t> NextFreeMaterialNumber(const CMaterialDoc& doc) {
    // With 7 next and keys "7" and "8" taken, the result is 9.
    for (std::int64_t number = std::max<std::int32_t>(doc.m_nNextMaterialNo, 1);
         number < std::numeric_limits<std::int32_t>::max(); ++number)
        if (!doc.m_oMaterialMap.contains(platform::Format("%ld", static_cast<long>(number))))
            return static_cast<std::int32_t>(number);
    return std::nullopt;
}

} // namespace databases
