#include "designer/model/DesignGrid.h"

#include "records/CT9Object.h"

namespace designer {

namespace {

constexpr std::int64_t kEntries = static_cast<std::int64_t>(records::T9SegmentTable::kEntries);

std::optional<std::size_t> entry(std::int64_t index) {
    if (index < 0 || index >= kEntries)
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

} // namespace

bool gridFits(std::int32_t mullionLines, std::int32_t transomLines) {
    if (mullionLines < 0 || transomLines < 0)
        return false;
    return (std::int64_t{mullionLines} + 1) * (std::int64_t{transomLines} + 1) <= kEntries;
}

std::optional<std::size_t> mullionSegmentIndex(std::int32_t mullionLines, std::int32_t transomLines,
                                               std::int32_t line, std::int32_t row) {
    if (line < 1 || line > mullionLines || row < 0 || row > transomLines)
        return std::nullopt;
    return entry(std::int64_t{row} * mullionLines + (line - 1));
}

std::optional<std::size_t> transomSegmentIndex(std::int32_t mullionLines, std::int32_t transomLines,
                                               std::int32_t line, std::int32_t column) {
    if (line < 1 || line > transomLines || column < 0 || column > mullionLines)
        return std::nullopt;
    return entry((std::int64_t{line} - 1) * (std::int64_t{mullionLines} + 1) + column);
}

bool mullionSegmentOn(const CT9Object& design, std::int32_t line, std::int32_t row) {
    const auto i = mullionSegmentIndex(design.m_nMullionLines, design.m_nTransomLines, line, row);
    return i && design.m_oMullionSegments[*i].on() == 1;
}

bool transomSegmentOn(const CT9Object& design, std::int32_t line, std::int32_t column) {
    const auto i = transomSegmentIndex(design.m_nMullionLines, design.m_nTransomLines, line, column);
    return i && design.m_oTransomSegments[*i].on() == 1;
}

} // namespace designer
