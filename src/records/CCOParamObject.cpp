#include "records/CCOParamObject.h"

void CCOParamObject::Serialize(platform::CArchive& ar) {
    for (std::uint8_t& flag : m_byFlags)
        ar.Io(flag);
}
