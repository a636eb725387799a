#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/AppConstants.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"

// One horizontal-slider (secondary glazing) line of an order. It shares its
// layout with the patio door except for the version that brought the handle
// and hinge colours; the spare values are set by nothing but kept for the
// file.
class CSecGlzOrderObject : public platform::CObject {
    BRELM_RECORD(CSecGlzOrderObject)
public:
    CSecGlzOrderObject() = default;
    // Deep: answers are copied entry by entry, questions record by record.
    CSecGlzOrderObject(const CSecGlzOrderObject& other);
    CSecGlzOrderObject& operator=(const CSecGlzOrderObject&) = delete;

    std::int32_t m_nSpareNo = 0;
    std::int16_t m_nSpareFlag = 0;
    // Cleared whenever the item's system changes; nothing else sets them.
    std::int32_t m_nSysFlag1 = 0;
    std::int32_t m_nSysFlag2 = 0;
    std::int32_t m_nWidth = 2000;  // mm
    std::int32_t m_nHeight = 2200; // mm
    std::int32_t m_nBottomRailThk = 0;
    std::int32_t m_nQuantity = 1;
    std::int32_t m_nTopRailThk = 0;
    std::int32_t m_nLabour = 0;
    std::string m_strNotes;
    std::string m_strSystem;
    std::string m_strSpareText1;
    // "SG:" and the style code when the item is created.
    std::string m_strReference;
    // Material code and description joined by " - ".
    std::string m_strDoorGlass;
    // Its first digit is the number of panes.
    std::string m_strStyleCode;
    std::string m_strSpareText2;
    std::string m_strColour{records::kDefaultColour};
    // "Default" means the frame colour.
    std::string m_strHandleColour = "Default";
    std::string m_strHingeColour = "Default";
    std::string m_strSpareText3;
    // The item list shows no cill at 1 mm or less.
    std::int32_t m_nCillThk = 0;
    // Code, description and thickness joined by " - ".
    std::string m_strCillMaterial;
    double m_dCillWidthAdd = 0.0; // mm added to the outer width
    // Entries 1 to 8 are mullions 1 to 8 (mm from the left) and panes 1 to
    // 8 (mm, left to right); entry 0 is unused.
    std::array<double, 9> m_dMullionPos{};
    std::array<double, 9> m_dPaneWidth{};
    double m_dAddLabour = 0.0;
    // Question text to answer.
    platform::StringMap m_oOuterAnsList;
    platform::StringMap m_oGenAnsList; // kept empty by the sheet
    platform::StringMap m_oVentAnsList;
    // Copies of the system's questions with this item's answers, keyed by
    // the question text.
    platform::RecordMap<CMatInPieceQObject> m_oInPieceQuestList;
    platform::RecordMap<CMatInLenQObject> m_oInLenQuestList;
};
