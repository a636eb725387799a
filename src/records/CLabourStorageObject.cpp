/*
 * Sums the labour of one name as quantity and amount and derives the rate from the two.
 */
#include "records/CLabourStorageObject.h"

#include <utility>

#include "records/TakeOffSupport.h"

CLabourStorageObject::CLabourStorageObject(double rate, std::int32_t quantity, std::string unit)
    : m_nQuantity(quantity), m_dRate(rate), m_dAmount(quantity * rate), m_strUnit(std::move(unit)) {}

void CLabourStorageObject::Serialize(platform::CArchive&) {}

void CLabourStorageObject::Add(double rate, std::int32_t quantity) {
    m_nQuantity = records::clampToInt32(std::int64_t{m_nQuantity} + quantity);
    // For example, 2 at 10.0 and then 3 at 20.0 give amount 80.0, quantity 5 and rate 16.0.
    m_dAmount += quantity * rate;
    if (m_nQuantity != 0)
        m_dRate = m_dAmount / m_nQuantity;
}
