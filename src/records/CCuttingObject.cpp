#include "records/CCuttingObject.h"

#include "records/TakeOffSupport.h"

void CCuttingObject::Serialize(platform::CArchive&) {}

bool CCuttingObject::roomForCut(std::string& problems) const {
    if (m_aCutLengths.size() < kMaxCuts)
        return true;
    records::appendProblemOnce(problems, "\nMORE THAN 70000 CUTS OF : " + m_strColouredCode +
                                             " : IGNORING THE REST.. Report INCORRECT\n");
    return false;
}

bool CCuttingObject::AppendCut(std::int32_t lengthMm, std::string& problems) {
    if (!roomForCut(problems))
        return false;
    m_aCutLengths.push_back(lengthMm);
    return true;
}

bool CCuttingObject::AddCuts(double lengthMm, std::int32_t times, std::string& problems) {
    const std::int32_t length = records::truncateToInt32(lengthMm);
    for (std::int32_t i = 0; i < times; ++i) {
        if (!AppendCut(length, problems))
            return false;
        m_nTotalLength = records::clampToInt32(std::int64_t{m_nTotalLength} + length);
    }
    return true;
}
