#pragma once

#include <string>
#include <vector>

#include "designer/model/SystemValues.h"

class CT9Object;
class DocumentLookups;

namespace designer {

// Links each pane side to the member length record beside it and works out
// the clear sizes (less the outer member, or half the mullion or transom),
// the glass sizes by pane type and the sizes of the doors in door panes. A
// side whose record is not found keeps its link and takes nothing off.
// Returns the keys of the doors whose size changed (their bars must follow).
std::vector<std::string> linkSidesAndSizes(CT9Object& design, const SystemValues& values);

// Makes one glass record per pane from the design's default glasses.
void initGlassRecords(CT9Object& design, const DocumentLookups& lookups);
// Refreshes the glass records the user has not changed; door panes take
// their door's glass for the four door panes.
void updateGlassRecords(CT9Object& design, const DocumentLookups& lookups);

} // namespace designer
