#pragma once

#include <string>

#include "kernel/TakeOffMaps.h"

namespace kernel {
class Kernel;
class Lookups;
} // namespace kernel

namespace reports {

// Packs every material in length of a priced report into stock bars, each on
// its own bar or, bar by bar, on its replacement's when that wastes less
// (`replacement` is the report's replacement answer; "NO" packs without).
// Materials cut without bars are left as they are. A replacement that is the
// material itself stops all packing with a line in `problems`: false then.
bool SortCuttingMaterial(const kernel::Kernel& kernel, const kernel::Lookups& lookups, kernel::CutMap& cuts,
                         const std::string& replacement, std::string& problems);

} // namespace reports
