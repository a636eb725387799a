#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"

// A door set into a pane of a window design, keyed in the design by its door
// number. Its later fields follow the loaded order version.
class CDoorOrderObject : public platform::CObject {
    BRELM_RECORD(CDoorOrderObject)
public:
    CDoorOrderObject() = default;
    // Deep: answers are copied entry by entry, questions record by record.
    CDoorOrderObject(const CDoorOrderObject& other);
    CDoorOrderObject& operator=(const CDoorOrderObject&) = delete;

    std::int32_t m_nUnequalDoor = 0;
    std::int32_t m_nMidrailOverride = 0;
    std::int32_t m_nDefaultOverride = 0;
    std::int16_t m_nDoorStyle = 0; // 1 to 16
    std::int32_t m_nSpare1 = 0;
    std::int32_t m_nSpare2 = 0;
    std::int32_t m_nWidth = 0;  // mm
    std::int32_t m_nHeight = 0; // mm
    // Unequal-door and midrail positions, mm.
    std::int32_t m_nWidthFromLeft = 0;
    std::int32_t m_nMidrailFromBottom = 0;
    std::int32_t m_nRightVSections = 0;
    std::int32_t m_nLeftVSections = 0;
    std::int32_t m_nBottomHSections = 0;
    std::int32_t m_nTopHSections = 0;
    std::int32_t m_nBottomRail = 0; // mm
    std::int32_t m_nMidRail = 0;    // mm
    std::int32_t m_nQuantity = 1;
    std::int32_t m_nTopRail = 0; // mm
    std::int32_t m_nLabour = 0;
    // Worked out for styles 5 to 8 and 13 to 16.
    std::int32_t m_nDerivedHeight = 0;
    std::array<std::int32_t, 6> m_nSpareValues{};
    // mm.
    std::int32_t m_nTopOverlap = 0;
    std::int32_t m_nBottomOverlap = 0;
    std::int32_t m_nLeftOverlap = 0;
    std::int32_t m_nRightOverlap = 0;
    std::int32_t m_nLsSsOverlap = 0;
    // Section counts per leaf, derived from the section fields.
    std::array<std::int32_t, 22> m_nBarBlock1{};
    std::array<std::int32_t, 22> m_nBarBlock2{};
    std::string m_strNotes;
    std::string m_strSystem;
    std::string m_strDoorNo;
    std::string m_strSpareText;
    std::string m_strGlass;
    std::string m_strDoorType;
    std::string m_strFixType;
    std::string m_strColour;
    // "Default" means the frame colour.
    std::string m_strHandleColour = "Default";
    std::string m_strHingeColour = "Default";
    std::string m_strLowThresholdType;
    // mm.
    double m_dFrameThickness = 0.0;
    double m_dFrameAdjustment = 0.0;
    double m_dBottomOverlap = 0.0;
    // Question text to answer.
    platform::StringMap m_oGenAnsList;
    platform::StringMap m_oVentAnsList;
    platform::RecordMap<CMatInPieceQObject> m_oInPieceQuestList;
    platform::RecordMap<CMatInLenQObject> m_oInLenQuestList;
};
