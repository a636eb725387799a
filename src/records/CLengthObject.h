#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/COrderMaterialObject.h"
#include "records/T9CutEntry.h"

// One member of a window design (a mullion, a transom or a piece of the outer
// frame) with its length and its own copy of the system's material list. Keyed
// in the design by the member name.
class CLengthObject : public platform::CObject {
    BRELM_RECORD(CLengthObject)
public:
    enum Kind : std::int32_t {
        kMullion = 1,
        kTransom = 2,
        kOuterTop = 3,
        kOuterBottom = 4,
        kOuterLeft = 5,
        kOuterRight = 6,
    };

    CLengthObject() = default;
    // Deep: the material lines are copied one by one.
    CLengthObject(const CLengthObject& other);
    CLengthObject& operator=(const CLengthObject&) = delete;

    records::T9CutEntry<std::int32_t> cutEntry() { return records::T9CutEntry<std::int32_t>(m_nCutEntry); }
    records::T9CutEntry<const std::int32_t> cutEntry() const {
        return records::T9CutEntry<const std::int32_t>(m_nCutEntry);
    }

    // The member's materials in length.
    platform::RecordMap<COrderMaterialObject> m_oMaterialList;
    // "Mullion - M%d", "Transome - T%d", "Outer Top %d", ...
    std::string m_strName;
    std::int32_t m_nLength = 0; // mm
    std::int32_t m_nSpare = 0;
    // 1 both ends at the frame, 2 one end, 3 none.
    std::int32_t m_nEndKind = 0;
    std::int32_t m_nKind = 0;
    // 1, 2, ... in the order the records are made; panes link to it.
    std::int32_t m_nSequence = 0;
    std::int32_t m_nThickness = 0; // mm
    std::int32_t m_nSpare2 = 0;
    // The system's count field of the list the materials came from.
    std::int32_t m_nSystemCount = 0;
    std::array<std::int32_t, records::T9CutEntry<std::int32_t>::kSlots> m_nCutEntry{};
};
