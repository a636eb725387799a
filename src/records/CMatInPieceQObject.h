#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// A question answered by a material in pieces. In a system the answers are
// the comma-separated options; in an order item, the answer chosen.
class CMatInPieceQObject : public platform::CObject {
    BRELM_RECORD(CMatInPieceQObject)
public:
    CMatInPieceQObject() = default;
    CMatInPieceQObject(const CMatInPieceQObject&) = default;
    CMatInPieceQObject& operator=(const CMatInPieceQObject&) = default;

    // The first option: the answers up to the first ',' (all of them when
    // there is no comma).
    std::string GetDefaultAnswer() const;

    std::string m_strQuestion;
    std::string m_strAnswers;
    std::int16_t m_nRequired = 0; // 1 = required
    std::int32_t m_nQuantity = 0;
};
