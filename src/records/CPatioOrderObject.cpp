#include "records/CPatioOrderObject.h"

#include "records/ProductRecordParts.h"

namespace {

// The order version above which the item keeps its handle and hinge colours.
constexpr std::int32_t kHandleColoursAbove = 26;

} // namespace

CPatioOrderObject::CPatioOrderObject(const CPatioOrderObject& other) : platform::CObject(other) {
    records::parts::copySlidingItem(*this, other);
}

void CPatioOrderObject::Serialize(platform::CArchive& ar) {
    records::parts::serializeSlidingItem(ar, *this, kHandleColoursAbove);
}
