#include "records/RecordRegistry.h"

#include "records/CBalanceRuleObject.h"
#include "records/CCOParamObject.h"
#include "records/CColourReportParamObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CGlassRuleObject.h"
#include "records/CLenAdjRuleCatgObject.h"
#include "records/CLenAdjRuleObject.h"
#include "records/CMatRuleCategoryObject.h"
#include "records/CMatRuleObject.h"
#include "records/CNotesObject.h"
#include "records/CRuleCategoryObject.h"
#include "records/CRuleObject.h"
#include "records/CWOParamObject.h"

namespace records {

void registerRuleRecords(platform::ClassRegistry& registry) {
    registry.add<CRuleCategoryObject>();
    registry.add<CRuleObject>();
    registry.add<CMatRuleCategoryObject>();
    registry.add<CMatRuleObject>();
    registry.add<CLenAdjRuleCatgObject>();
    registry.add<CLenAdjRuleObject>();
    registry.add<CGlassRuleCategoryObject>();
    registry.add<CGlassRuleObject>();
    registry.add<CBalanceRuleObject>();
    registry.add<CNotesObject>();
    registry.add<CColourReportParamObject>();
    // Held by value in the system file and never written as objects; like
    // every record class they can still be created by name.
    registry.add<CWOParamObject>();
    registry.add<CCOParamObject>();
}

} // namespace records
