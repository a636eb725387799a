/*
 * Copies and serializes both question lists with their counters, which come first in the stream; a
 * copy therefore continues numbering where its source stopped.
 */
#include "records/MaterialQuestions.h"

MaterialQuestions::MaterialQuestions(const MaterialQuestions& other)
    : m_nInPieceQuestCtr(other.m_nInPieceQuestCtr), m_nInLenQuestCtr(other.m_nInLenQuestCtr) {
    m_oInPieceQuestList.copyFrom(other.m_oInPieceQuestList);
    m_oInLenQuestList.copyFrom(other.m_oInLenQuestList);
}

void MaterialQuestions::Serialize(platform::CArchive& ar) {
    ar.Io(m_nInPieceQuestCtr);
    ar.Io(m_nInLenQuestCtr);
    m_oInPieceQuestList.Serialize(ar);
    m_oInLenQuestList.Serialize(ar);
}
