/*
 * Builds the single table of record classes by running each group's registration function in turn,
 * then hands out the same read-only table to every caller. The core group is registered here as
 * well.
 */
#include "records/RecordRegistry.h"

#include "records/CCustomerObject.h"
#include "records/COrderMaterialObject.h"
#include "records/RegisterDesignRecords.h"
#include "records/RegisterMaterialRecords.h"
#include "records/RegisterProductSystemRecords.h"
#include "records/COrderObject.h"
#include "records/CLibraryObject.h"

namespace records {

const platform::ClassRegistry& recordRegistry() {
    // Filled on the first call only, and the language makes that initialisation safe when threads
    // race for it.
    static const platform::ClassRegistry registry = [] {
        platform::ClassRegistry r;
        // A group takes part only through its call here, so a new group needs its own line.
        registerCoreRecords(r);
        registerItemRecords(r);
        registerRuleRecords(r);
        registerShopfrontRecords(r);
        registerMaterialRecords(r);
        registerDesignRecords(r);
        registerProductSystemRecords(r);
        return r;
    }();
    return registry;
}

void registerCoreRecords(platform::ClassRegistry& registry) {
    registry.add<COrderMaterialObject>();
    registry.add<CCustomerObject>();
    registry.add<COrderObject>();
    registry.add<CLibraryObject>();
}

} // namespace records
