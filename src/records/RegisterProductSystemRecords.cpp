/*
 * Adds the product system classes to the caller's registry; a new system record has to be added
 * here before the registry built by recordRegistry() can include it.
 */
#include "records/RegisterProductSystemRecords.h"

#include "records/CDoorSystemObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CVerSldrSystemObject.h"

namespace records {

void registerProductSystemRecords(platform::ClassRegistry& registry) {
    registry.add<CDoorSystemObject>();
    registry.add<CFoldingDoorSystemObject>();
    registry.add<CSecGlzSystemObject>();
    registry.add<CPatioSystemObject>();
    registry.add<CVerSldrSystemObject>();
}

} // namespace records
