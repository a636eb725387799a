#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "records/T9SectionEntry.h"
#include "records/T9SegmentEntry.h"

class CT9Object;

namespace designer {

// The member sections of a worked-out design: a section is one continuous
// mullion (transom) made of the grid segments firstSegment .. lastSegment of
// one grid line.

// Used entries: the table ends at its first entry not marked in use.
std::size_t sectionCount(const records::T9SectionTable& table);
std::size_t mullionSectionCount(const CT9Object& design);
std::size_t transomSectionCount(const CT9Object& design);

// End kind of a section spanning segments first .. last, where the frame is
// met below segment 0 and beyond segment `lastGridSegment` (T for a mullion,
// whose segments are rows; M for a transom, whose segments are columns).
std::int32_t sectionEndKind(std::int32_t firstSegment, std::int32_t lastSegment,
                            std::int32_t lastGridSegment);
std::int32_t mullionEndKind(const CT9Object& design, std::size_t section);
std::int32_t transomEndKind(const CT9Object& design, std::size_t section);

// Whether the section reaches that frame side.
bool mullionReachesTop(const CT9Object& design, std::size_t section);
bool mullionReachesBottom(const CT9Object& design, std::size_t section);
bool transomReachesLeft(const CT9Object& design, std::size_t section);
bool transomReachesRight(const CT9Object& design, std::size_t section);

// Gives the used sections their member numbers M1, M2, ... (T1, T2, ...) in
// table order.
void numberSections(records::T9SectionTable& table);

// The section carrying member number `number`; std::nullopt when none does.
std::optional<std::size_t> findSectionByNumber(const records::T9SectionTable& table, std::int32_t number);

// The non-standard flag of a section: its thickness differs from the
// system's thickness for that member, or (transoms) it was converted to a
// 100 mm or Z transom.
std::int32_t nonStandardFlag(std::int32_t thickness, std::int32_t systemThickness,
                             bool convertedTransom = false);

// Builds both section tables from the working grid (on flags and designer
// pixels) for the design's cut style, and sets the two section counts. A
// long-mullion style makes mullions first, from runs of "on" segments, and
// then transoms that also stop at every mullion running through (on in the
// rows above and below); a long-transom style does the mirror. Positions and
// lengths are the grid shares of W' and H' - cill, truncated.
void buildSections(CT9Object& design, const records::T9SegmentTable& workMullions,
                   const records::T9SegmentTable& workTransoms, std::int32_t effectiveWidth,
                   std::int32_t effectiveHeightNoCill);

} // namespace designer
