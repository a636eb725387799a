#include "records/CSecGlzOrderObject.h"

#include "records/ProductRecordParts.h"

namespace {

// The order version above which the item keeps its handle and hinge colours.
constexpr std::int32_t kHandleColoursAbove = 28;

} // namespace

CSecGlzOrderObject::CSecGlzOrderObject(const CSecGlzOrderObject& other) : platform::CObject(other) {
    records::parts::copySlidingItem(*this, other);
}

void CSecGlzOrderObject::Serialize(platform::CArchive& ar) {
    records::parts::serializeSlidingItem(ar, *this, kHandleColoursAbove);
}
