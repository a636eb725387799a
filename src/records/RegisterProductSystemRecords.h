#pragma once

#include "platform/archive/ClassRegistry.h"

namespace records {

// The five product system records: door, folding door, horizontal slider,
// patio door and vertical slider.
void registerProductSystemRecords(platform::ClassRegistry& registry);

} // namespace records
