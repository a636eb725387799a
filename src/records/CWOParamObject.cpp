#include "records/CWOParamObject.h"

void CWOParamObject::Serialize(platform::CArchive& ar) {
    // The last two flags came with system version 2.
    constexpr std::size_t kEarlyFlags = kFlagCount - 2;
    for (std::size_t i = 0; i < kEarlyFlags; ++i)
        ar.Io(m_byFlags[i]);
    if (ar.Above(ar.versions().system, 1))
        for (std::size_t i = kEarlyFlags; i < kFlagCount; ++i)
            ar.Io(m_byFlags[i]);
}
