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

// A material's description, or its code when the database has no such
// material.
std::string DescriptionOf(const kernel::Lookups& lookups, const std::string& code);

// A material as the work order names it: its code in `colour` (its own code
// when it has none in that colour), " - " and its description.
std::string ColouredMaterialText(const kernel::Lookups& lookups, const std::string& code,
                                 const std::string& colour);

} // namespace reports
