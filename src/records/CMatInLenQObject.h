#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// A question answered by a material in length: whether it is required, on
// which frame sides the material is cut, and its size and quantity.
class CMatInLenQObject : public platform::CObject {
    BRELM_RECORD(CMatInLenQObject)
public:
    CMatInLenQObject() = default;
    CMatInLenQObject(const CMatInLenQObject&) = default;
    CMatInLenQObject& operator=(const CMatInLenQObject&) = default;

    std::string m_strQuestion;
    std::string m_strAnswers;
    // 16-bit flags, 1 = yes.
    std::int16_t m_nRequired = 0;
    std::int16_t m_nTop = 0;
    std::int16_t m_nBottom = 0;
    std::int16_t m_nLeft = 0;
    std::int16_t m_nRight = 0;
    std::int32_t m_nSize = 0;
    std::int32_t m_nQuantity = 0;
    // The material questions page keeps a size adjustment here.
    double m_dAdjustment = 0.0;
};
