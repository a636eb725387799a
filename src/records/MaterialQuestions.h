#pragma once

#include <cstdint>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"

// The material questions of a product system: questions answered by a
// material in pieces and by a material in length, each map with the last key
// used. Held by value in the system record, written without an object tag.
// m_oInPieceQuestList_VerSldrMatQuestSysPage is
// m_oVerSldrMatQuestSysPage.m_oInPieceQuestList.
class MaterialQuestions {
public:
    MaterialQuestions() = default;
    // Deep: every question is copied.
    MaterialQuestions(const MaterialQuestions& other);
    MaterialQuestions& operator=(const MaterialQuestions&) = delete;

    void Serialize(platform::CArchive& ar);

    std::int32_t m_nInPieceQuestCtr = 0;
    std::int32_t m_nInLenQuestCtr = 0;
    platform::RecordMap<CMatInPieceQObject> m_oInPieceQuestList;
    platform::RecordMap<CMatInLenQObject> m_oInLenQuestList;
};
