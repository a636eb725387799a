#include "records/RecordRegistry.h"

#include "records/CCustomerObject.h"
#include "records/COrderMaterialObject.h"
#include "records/RegisterMaterialRecords.h"

namespace records {

const platform::ClassRegistry& recordRegistry() {
    static const platform::ClassRegistry registry = [] {
        platform::ClassRegistry r;
        registerCoreRecords(r);
        registerItemRecords(r);
        registerRuleRecords(r);
        registerShopfrontRecords(r);
        registerMaterialRecords(r);
        return r;
    }();
    return registry;
}

void registerCoreRecords(platform::ClassRegistry& registry) {
    registry.add<COrderMaterialObject>();
    registry.add<CCustomerObject>();
}

} // namespace records
