#pragma once

#include <vector>

#include "reports/common/PageTable.h"

namespace reports {

// One item of the work order as its pages are made: the line after its last
// and how many lines its first page and each further page hold.
struct WorkOrderItemLines {
    int endLine = 0;
    int firstPageLines = 32;
    int furtherPageLines = 65;
};

// Page ends by line counts: every item ends a page; an item longer than its
// first page runs one line short of it there, then whole further pages, then
// the rest. `linePositions` holds where each line starts; `textLength` ends
// the last page.
PageTable PagesByLineCounts(const std::vector<int>& linePositions, int textLength,
                            const std::vector<WorkOrderItemLines>& items);

// Each page taller than `height` broken before the first line that reaches
// below it. `lines` are the text's lines in order, `bottom` where the last
// one ends (the same units as their tops).
PageTable SplitTallPages(const PageTable& pages, const std::vector<TextLine>& lines, double bottom,
                         double height);

// The text's lines as these page tables count them: a table row is one line
// however many cells it has.
std::vector<TextLine> RowLines(const QTextDocument& document);
std::vector<TextLine> RowLines(const std::vector<TextLine>& textLines);
// Where each line starts.
std::vector<int> LineStarts(const std::vector<TextLine>& lines);

} // namespace reports
