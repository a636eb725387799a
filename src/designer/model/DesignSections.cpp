#include "designer/model/DesignSections.h"

#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

namespace designer {

std::size_t sectionCount(const records::T9SectionTable& table) {
    std::size_t n = 0;
    while (n < records::T9SectionTable::kEntries && table[n].inUse() == 1)
        ++n;
    return n;
}

std::size_t mullionSectionCount(const CT9Object& design) {
    return sectionCount(design.m_oMullionSections);
}

std::size_t transomSectionCount(const CT9Object& design) {
    return sectionCount(design.m_oTransomSections);
}

std::int32_t sectionEndKind(std::int32_t firstSegment, std::int32_t lastSegment,
                            std::int32_t lastGridSegment) {
    const int onFrame = (firstSegment == 0 ? 1 : 0) + (lastSegment == lastGridSegment ? 1 : 0);
    switch (onFrame) {
    case 2:
        return kBothEndsOnFrame;
    case 1:
        return kOneEndOnFrame;
    default:
        return kNoEndOnFrame;
    }
}

std::int32_t mullionEndKind(const CT9Object& design, std::size_t section) {
    const auto s = design.m_oMullionSections[section];
    return sectionEndKind(s.firstSegment(), s.lastSegment(), design.m_nTransomLines);
}

std::int32_t transomEndKind(const CT9Object& design, std::size_t section) {
    const auto s = design.m_oTransomSections[section];
    return sectionEndKind(s.firstSegment(), s.lastSegment(), design.m_nMullionLines);
}

bool mullionReachesTop(const CT9Object& design, std::size_t section) {
    return design.m_oMullionSections[section].firstSegment() == 0;
}

bool mullionReachesBottom(const CT9Object& design, std::size_t section) {
    return design.m_oMullionSections[section].lastSegment() == design.m_nTransomLines;
}

bool transomReachesLeft(const CT9Object& design, std::size_t section) {
    return design.m_oTransomSections[section].firstSegment() == 0;
}

bool transomReachesRight(const CT9Object& design, std::size_t section) {
    return design.m_oTransomSections[section].lastSegment() == design.m_nMullionLines;
}

void numberSections(records::T9SectionTable& table) {
    const std::size_t n = sectionCount(table);
    for (std::size_t i = 0; i < n; ++i)
        table[i].memberNumber() = static_cast<std::int32_t>(i + 1);
}

std::optional<std::size_t> findSectionByNumber(const records::T9SectionTable& table, std::int32_t number) {
    const std::size_t n = sectionCount(table);
    for (std::size_t i = 0; i < n; ++i)
        if (table[i].memberNumber() == number)
            return i;
    return std::nullopt;
}

std::int32_t nonStandardFlag(std::int32_t thickness, std::int32_t systemThickness, bool convertedTransom) {
    return (convertedTransom || thickness != systemThickness) ? 1 : 0;
}

} // namespace designer
