#pragma once

#include "platform/archive/ClassRegistry.h"

namespace records {

// The material and colour-variant records of the material and
// customer-material files.
void registerMaterialRecords(platform::ClassRegistry& registry);

} // namespace records
