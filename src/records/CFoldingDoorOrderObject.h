#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/AppConstants.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"

// One folding-door line of an order. Later fields follow the loaded order
// version; the spare values are set by nothing but kept for the file.
class CFoldingDoorOrderObject : public platform::CObject {
    BRELM_RECORD(CFoldingDoorOrderObject)
public:
    CFoldingDoorOrderObject() = default;
    // Deep: answers are copied entry by entry, questions record by record.
    CFoldingDoorOrderObject(const CFoldingDoorOrderObject& other);
    CFoldingDoorOrderObject& operator=(const CFoldingDoorOrderObject&) = delete;

    std::int32_t m_nSpareNo = 0;
    std::int16_t m_nSpareFlag = 0;
    // Cleared whenever the item's system changes; nothing else sets them.
    std::int32_t m_nSysFlag1 = 0;
    std::int32_t m_nSysFlag2 = 0;
    std::int32_t m_nWidth = 2000;  // overall, mm
    std::int32_t m_nHeight = 2200; // overall, mm
    std::int32_t m_nSpareInt1 = 0;
    std::int32_t m_nBottomRailThk = 0;
    std::int32_t m_nMidRailThk = 0;
    std::int32_t m_nQuantity = 1;
    std::int32_t m_nTopRailThk = 0;
    std::int32_t m_nLabour = 0;
    std::int32_t m_nSpareInt2 = 0;
    std::int32_t m_nSpareInt3 = 0;
    // Chosen notes are joined by CR LF.
    std::string m_strNotes;
    std::string m_strSystem;
    std::string m_strSpareText1;
    std::string m_strReference;
    // Material code and description joined by " - ".
    std::string m_strDoorGlass;
    std::string m_strStyleCode;
    std::string m_strSpareText2;
    std::string m_strColour{records::kDefaultColour};
    // "Default" means the frame colour.
    std::string m_strHandleColour = "Default";
    std::string m_strHingeColour = "Default";
    std::string m_strSpareText3;
    // "Mitre", "Square" or "Mitre Top, Square Bottom".
    std::string m_strOuterCutting;
    // The item list shows no cill at 1 mm or less.
    std::int32_t m_nCillThk = 0;
    // Code, description and thickness joined by " - ".
    std::string m_strCillMaterial;
    double m_dCillWidthAdd = 0.0; // mm added to the outer width
    double m_dMidRailFromBottom = 0.0;
    std::string m_strMidRail = "No"; // "Yes" or "No"
    double m_dAddLabour = 0.0;
    // Kept empty by the sheet, but carried for the file.
    platform::StringMap m_oGenAnsList;
    platform::StringMap m_oGenAnsList2;
    // Copies of the system's questions with this item's answers, keyed by
    // the question text.
    platform::RecordMap<CMatInPieceQObject> m_oInPieceQuestList;
    platform::RecordMap<CMatInLenQObject> m_oInLenQuestList;
};
