#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/CArchive.h"
#include "records/TakeOffMaterial.h"

// The cut lengths of one coloured material while a report is built. Lives
// only as long as the report; its Serialize writes and reads nothing.
class CCuttingObject : public platform::CObject, public TakeOffMaterial {
    BRELM_RECORD(CCuttingObject)
public:
    // Cuts of one coloured material in one report. Further cuts are refused
    // with a line in the problem text rather than growing without bound.
    static constexpr std::size_t kMaxCuts = 70000;

    CCuttingObject() = default;
    CCuttingObject(const CCuttingObject&) = default;
    CCuttingObject& operator=(const CCuttingObject&) = default;

    // Appends `times` cuts of `lengthMm` truncated to whole millimetres, each
    // raising the total length. Cuts beyond kMaxCuts are dropped and noted once
    // in `problems` under m_strColouredCode; false when any was dropped.
    bool AddCuts(double lengthMm, std::int32_t times, std::string& problems);
    // One cut into the list only, the total length untouched: for the pieces
    // that splitting a too-long cut appends. Refused as above when full.
    bool AppendCut(std::int32_t lengthMm, std::string& problems);

    std::int32_t GetCutCount() const { return static_cast<std::int32_t>(m_aCutLengths.size()); }

    // Whole millimetres in the order added; the bar packing reorders and
    // shortens the list in place. Never longer than kMaxCuts.
    std::vector<std::int32_t> m_aCutLengths;
    std::int32_t m_nTotalLength = 0;
    // The order and item that added the last cuts, and where that item's
    // cuts begin in m_aCutLengths.
    std::string m_strOrderStamp;
    std::string m_strItemStamp;
    std::int32_t m_nItemStartIndex = 0;

private:
    bool roomForCut(std::string& problems) const;
};
