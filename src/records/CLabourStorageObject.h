#pragma once

#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"

// The labour of one labour name while a report is built. Lives only as long
// as the report; its Serialize does nothing.
class CLabourStorageObject : public platform::CObject {
    BRELM_RECORD(CLabourStorageObject)
public:
    CLabourStorageObject() = default;
    // The first labour of a name.
    CLabourStorageObject(double rate, std::int32_t quantity, std::string unit);
    CLabourStorageObject(const CLabourStorageObject&) = default;
    CLabourStorageObject& operator=(const CLabourStorageObject&) = default;

    // A further labour of the same name: the amount grows by quantity x rate
    // and the rate becomes the average over the whole quantity. While the
    // quantity sums to 0 the rate stays as it was.
    void Add(double rate, std::int32_t quantity);

    std::int32_t m_nQuantity = 0;
    double m_dRate = 0.0;
    double m_dAmount = 0.0;
    std::string m_strUnit;
};
