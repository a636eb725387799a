/*
 * Adds the two material record classes to the caller's registry and keeps no state itself.
 */
#include "records/RegisterMaterialRecords.h"

#include "records/CMaterialColourObject.h"
#include "records/CMaterialObject.h"

namespace records {

void registerMaterialRecords(platform::ClassRegistry& registry) {
    registry.add<CMaterialObject>();
    registry.add<CMaterialColourObject>();
}

} // namespace records
