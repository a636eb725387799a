#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/AppConstants.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"

// One vertical-slider line of an order. Later fields follow the loaded order
// version; the spare values are set by nothing but kept for the file.
class CVerSldrOrderObject : public platform::CObject {
    BRELM_RECORD(CVerSldrOrderObject)
public:
    CVerSldrOrderObject() = default;
    // Deep: answers are copied entry by entry, questions record by record.
    CVerSldrOrderObject(const CVerSldrOrderObject& other);
    CVerSldrOrderObject& operator=(const CVerSldrOrderObject&) = delete;

    // 1 when the user overrides the computed glass weight.
    std::int32_t m_nGlassWeightOvr = 0;
    std::int16_t m_nSpareFlag = 0;
    // 1: the drop gives both sashes equal glass.
    std::int16_t m_nEqualGlass = 1;
    // Cleared whenever the item's system changes; nothing else sets them.
    std::int32_t m_nSysFlag1 = 0;
    std::int32_t m_nSysFlag2 = 0;
    std::int32_t m_nWidth = 1100;  // mm
    std::int32_t m_nHeight = 2200; // mm
    std::int32_t m_nDrop = 1100;   // mm
    std::int32_t m_nSpareInt1 = 0;
    std::int32_t m_nQuantity = 1;
    std::int32_t m_nSpareInt2 = 0;
    std::int32_t m_nLabour = 0;
    std::string m_strNotes;
    std::string m_strSystem;
    std::string m_strSpareText1;
    std::string m_strReference;
    // Material code and description joined by " - ".
    std::string m_strGlass;
    // "VS" once the sheet has run.
    std::string m_strStyleCode;
    std::string m_strSpareText2;
    std::string m_strColour{records::kDefaultColour};
    // "Default" means the frame colour.
    std::string m_strHandleColour = "Default";
    std::string m_strHingeColour = "Default";
    std::string m_strSpareText3;
    std::int32_t m_nCillThk = 0;
    std::string m_strCillMaterial;
    double m_dCillWidthAdd = 0.0; // mm added to the outer width
    double m_dAddLabour = 0.0;
    // kg; 0 in files from before it was kept, so the sheet computes it.
    double m_dGlassWeight = 0.0;
    // Question text to answer.
    platform::StringMap m_oGenAnsList; // kept empty by the sheet
    platform::StringMap m_oVentAnsList;
    platform::StringMap m_oOuterAnsList;
    // Copies of the system's questions with this item's answers, keyed by
    // the question text.
    platform::RecordMap<CMatInPieceQObject> m_oInPieceQuestList;
    platform::RecordMap<CMatInLenQObject> m_oInLenQuestList;
};
