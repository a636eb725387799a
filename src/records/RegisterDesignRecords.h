#pragma once

#include "platform/archive/ClassRegistry.h"

namespace records {

// The window design record and the records nested only in it.
void registerDesignRecords(platform::ClassRegistry& registry);

} // namespace records
