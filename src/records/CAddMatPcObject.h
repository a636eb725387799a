#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/CArchive.h"
#include "records/TakeOffMaterial.h"

// The piece count of one coloured material while a report is built, with the
// count per key that the callers give (the answer or rule that added the
// pieces). Lives only as long as the report; its Serialize does nothing.
class CAddMatPcObject : public platform::CObject, public TakeOffMaterial {
    BRELM_RECORD(CAddMatPcObject)
public:
    static constexpr std::size_t kMaxSubCounts = 20;

    struct SubCount {
        std::string m_strKey;
        std::int32_t m_nCount = 0;
    };

    CAddMatPcObject();
    CAddMatPcObject(const CAddMatPcObject&) = default;
    CAddMatPcObject& operator=(const CAddMatPcObject&) = default;

    // Starts the count: `count` (fraction dropped) is the total and the only
    // sub-count, under `key`.
    void Add(double count, std::string_view key);
    // Adds `count` (fraction dropped) to every sub-count of `key`, or to a new
    // one when none has it. A key that finds the table full is noted once in
    // `problems` and its pieces are counted in the total only.
    void Update(double count, std::string_view key, std::string& problems);

    std::int32_t GetSubCountNo() const { return static_cast<std::int32_t>(m_aSubCounts.size()); }

    // Always the sum of the sub-counts and m_nUnlistedCount.
    std::int32_t m_nTotal = 0;
    std::vector<SubCount> m_aSubCounts; // never more than kMaxSubCounts
    // Pieces of keys that came when every sub-count was in use.
    std::int32_t m_nUnlistedCount = 0;
};
