#pragma once

#include "platform/archive/ClassRegistry.h"

namespace records {

// Every record class of our files, by the class name the files carry.
const platform::ClassRegistry& recordRegistry();

// Each group of record classes registers itself here.
void registerCoreRecords(platform::ClassRegistry& registry);
void registerItemRecords(platform::ClassRegistry& registry);
void registerRuleRecords(platform::ClassRegistry& registry);
void registerShopfrontRecords(platform::ClassRegistry& registry);

} // namespace records
