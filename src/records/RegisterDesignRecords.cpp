/*
 * Adds the design record classes to the registry it is given, which must happen while that
 * registry is still being built.
 */
#include "records/RegisterDesignRecords.h"

#include "records/CDoorOrderObject.h"
#include "records/CGlassUpdateObject.h"
#include "records/CLengthObject.h"
#include "records/CT9Object.h"

namespace records {

void registerDesignRecords(platform::ClassRegistry& registry) {
    registry.add<CT9Object>();
    registry.add<CLengthObject>();
    registry.add<CDoorOrderObject>();
    registry.add<CGlassUpdateObject>();
}

} // namespace records
