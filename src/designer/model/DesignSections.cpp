/*
 * Joins the switched-on grid segments of a design into mullion and transom sections, the
 * continuous member pieces, and answers questions about their ends and numbers. buildSections
 * picks by cut style which direction runs through and which is cut at crossings, and has
 * scanSections fill the two section tables. The query functions then read those tables, counting
 * entries by their in-use marks rather than by the stored section counts. Entries must therefore
 * stay packed from index 0.
 */
#include "designer/model/DesignSections.h"

#include "designer/model/DesignGrid.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CT9Object.h"

namespace designer {

// Stops at the first entry not in use, so anything behind a gap is not seen by the numbering or
// the lookup. The limit is tested before the entry is read, which ends the walk on a full table.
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
    // With two transom lines a mullion has segments 0 to 2: a run 0 to 2 has both ends on the
    // frame, 0 to 1 one end, and 1 to 1 none. In a grid with a single segment, the run 0 to 0
    // counts twice and gives both.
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

// Mullion segments are the grid rows, so the last one has the number of transom lines as its
// index; for transoms it is the number of mullion lines.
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

// Gives the same numbers, from 1 in table order, that scanSections assigns, so it restores them
// after entries have changed.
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

// A converted transom is flagged even when its thickness equals the system's.
std::int32_t nonStandardFlag(std::int32_t thickness, std::int32_t systemThickness, bool convertedTransom) {
    return (convertedTransom || thickness != systemThickness) ? 1 : 0;
}

namespace {

// One direction of the grid: `lines` member lines of `segments` segments each
// (rows for mullions, columns for transoms).
struct SectionScan {
    // For mullions these are M lines of T + 1 segments, for transoms T lines of M + 1.
    std::int32_t lines;
    std::int32_t segments;
    // mm between two grid lines across (position) and along (length).
    double across;
    double along;
};

// Makes the sections of one direction: a run of "on" segments of a line is
// one section, also closed before a segment where `cutBefore` holds.
template <class On, class CutBefore, class Segment>
void scanSections(records::T9SectionTable& table, std::int32_t& count, const SectionScan& scan, On on,
                  CutBefore cutBefore, Segment segment) {
    // sectionCount goes by the in-use marks, so entries left from a longer earlier result would be
    // counted if they were not cleared.
    table.clear();
    std::int32_t number = 0;
    const auto close = [&](std::int32_t line, std::int32_t first, std::int32_t last) {
        // Sections beyond the table's capacity are dropped, and number stays at the limit, so the
        // count handed back matches the entries written.
        if (number >= static_cast<std::int32_t>(records::T9SectionTable::kEntries))
            return;
        auto s = table[static_cast<std::size_t>(number)];
        ++number;
        s.inUse() = 1;
        s.gridLine() = line;
        s.firstSegment() = first;
        s.lastSegment() = last;
        // The start point comes from the first segment and the end point from the last, so the
        // section spans the whole run.
        const auto start = segment(line, first);
        const auto end = segment(line, last);
        s.x1() = start.x1();
        s.y1() = start.y1();
        s.x2() = end.x2();
        s.y2() = end.y2();
        s.position() = static_cast<std::int32_t>(scan.across * (line + 1));
        s.length() = static_cast<std::int32_t>(scan.along * (last - first + 1));
        s.memberNumber() = number;
        s.endKind() = sectionEndKind(first, last, scan.segments - 1);
    };
    for (std::int32_t line = 0; line < scan.lines; ++line) {
        std::int32_t first = -1;
        for (std::int32_t seg = 0; seg < scan.segments; ++seg) {
            if (!on(line, seg)) {
                if (first >= 0)
                    close(line, first, seg - 1);
                first = -1;
                continue;
            }
            // The run ends before this segment, and the segment then opens the next one below.
            // Three segments on with a cut before 2 give sections 0 to 1 and 2 to 2.
            if (first >= 0 && cutBefore(line, seg)) {
                close(line, first, seg - 1);
                first = -1;
            }
            if (first < 0)
                first = seg;
        }
        // A run that reaches the end of the line meets no off segment to close it.
        if (first >= 0)
            close(line, first, scan.segments - 1);
    }
    count = number;
}

} // namespace

void buildSections(CT9Object& design, const records::T9SegmentTable& workMullions,
                   const records::T9SegmentTable& workTransoms, std::int32_t effectiveWidth,
                   std::int32_t effectiveHeightNoCill) {
    const GridCounts grid = gridCounts(design);
    const std::int32_t M = grid.mullions;
    const std::int32_t T = grid.transoms;
    const double colMm = effectiveWidth / static_cast<double>(M + 1);
    const double rowMm = effectiveHeightNoCill / static_cast<double>(T + 1);
    // Lines are 0-based here, 1-based in the segment index.
    const auto mullionOn = [&](std::int32_t line, std::int32_t row) {
        return workMullions[*mullionSegmentIndex(M, T, line + 1, row)].on() == 1;
    };
    const auto transomOn = [&](std::int32_t line, std::int32_t column) {
        return workTransoms[*transomSegmentIndex(M, T, line + 1, column)].on() == 1;
    };
    const auto mullionSegment = [&](std::int32_t line, std::int32_t row) {
        return workMullions[*mullionSegmentIndex(M, T, line + 1, row)];
    };
    const auto transomSegment = [&](std::int32_t line, std::int32_t column) {
        return workTransoms[*transomSegmentIndex(M, T, line + 1, column)];
    };
    // A transom stops before column c where mullion line c runs through it;
    // a mullion before row r where transom line r runs through it.
    const auto mullionThrough = [&](std::int32_t line, std::int32_t column) {
        // Transom line `line` lies between rows `line` and `line + 1`, and the mullion before a
        // column has the 0-based index column - 1. Both segments must be on: a mullion that only
        // meets the transom from one side does not cut it. The column is at least 1, because
        // scanSections asks for a cut only inside an open run.
        return mullionOn(column - 1, line) && mullionOn(column - 1, line + 1);
    };
    const auto transomThrough = [&](std::int32_t line, std::int32_t row) {
        return transomOn(row - 1, line) && transomOn(row - 1, line + 1);
    };
    const auto never = [](std::int32_t, std::int32_t) { return false; };
    const SectionScan mullions{M, T + 1, colMm, rowMm};
    const SectionScan transoms{T, M + 1, rowMm, colMm};
    // The ending LM lets mullions run through and cuts transoms; any other style does the reverse.
    // In a 2 x 2 grid with all segments on, LM gives one mullion section over rows 0 to 1 and two
    // transom sections of one column each. Both scans read only the working segments, so neither
    // depends on the other's result.
    if (design.m_strCutStyle.ends_with("LM")) {
        scanSections(design.m_oMullionSections, design.m_nMullionSectionCount, mullions, mullionOn, never,
                     mullionSegment);
        scanSections(design.m_oTransomSections, design.m_nTransomSectionCount, transoms, transomOn,
                     mullionThrough, transomSegment);
    } else {
        scanSections(design.m_oTransomSections, design.m_nTransomSectionCount, transoms, transomOn, never,
                     transomSegment);
        scanSections(design.m_oMullionSections, design.m_nMullionSectionCount, mullions, mullionOn,
                     transomThrough, mullionSegment);
    }
}

} // namespace designer
