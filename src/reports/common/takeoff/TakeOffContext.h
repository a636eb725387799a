#pragma once

#include <string>
#include <string_view>

#include "reports/common/takeoff/TakeOffOptions.h"

class CSystemDoc;

namespace kernel {
class Kernel;
class Lookups;
} // namespace kernel

namespace reports {

// What every take-off reads: the system file, the look-ups and the kernel,
// and the report's switches.
struct TakeOffContext {
    const CSystemDoc& systems;
    const kernel::Lookups& lookups;
    kernel::Kernel& kernel;
    TakeOffOptions options;
};

// The code of a "code - description" text, trimmed.
std::string CodeOf(std::string_view text);

} // namespace reports
