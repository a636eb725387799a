/*
 * Adds the order item classes for folding doors, patio doors and the two other item kinds to the
 * registry that recordRegistry() is filling.
 */
#include "records/RecordRegistry.h"

#include "records/CFoldingDoorOrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"

namespace records {

void registerItemRecords(platform::ClassRegistry& registry) {
    registry.add<CFoldingDoorOrderObject>();
    registry.add<CSecGlzOrderObject>();
    registry.add<CPatioOrderObject>();
    registry.add<CVerSldrOrderObject>();
}

} // namespace records
