#include "records/CAddMatPcObject.h"

#include "records/TakeOffSupport.h"

// Until the material's values are filled in, a piece accumulator counts as an
// accessory in pieces.
CAddMatPcObject::CAddMatPcObject() {
    m_nInPieces = 1;
    m_nAccessory = 1;
}

void CAddMatPcObject::Serialize(platform::CArchive&) {}

void CAddMatPcObject::Add(double count, std::string_view key) {
    const std::int32_t n = records::truncateToInt32(count);
    m_aSubCounts.assign(1, SubCount{std::string(key), n});
    m_nUnlistedCount = 0;
    m_nTotal = n;
}

void CAddMatPcObject::Update(double count, std::string_view key, std::string& problems) {
    const std::int32_t n = records::truncateToInt32(count);
    bool found = false;
    for (SubCount& s : m_aSubCounts) {
        if (s.m_strKey == key) {
            s.m_nCount = records::clampToInt32(std::int64_t{s.m_nCount} + n);
            found = true;
        }
    }
    if (!found) {
        if (m_aSubCounts.size() < kMaxSubCounts) {
            m_aSubCounts.push_back(SubCount{std::string(key), n});
        } else {
            records::appendProblemOnce(problems, "\nWe have an issue here.!!!\n");
            m_nUnlistedCount = records::clampToInt32(std::int64_t{m_nUnlistedCount} + n);
        }
    }
    std::int64_t sum = m_nUnlistedCount;
    for (const SubCount& s : m_aSubCounts)
        sum += s.m_nCount;
    m_nTotal = records::clampToInt32(sum);
}
