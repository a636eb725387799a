/*
 * Adds the system, U-value, report, material queue and system table classes to the registry passed
 * in. recordRegistry() calls it once while building its table, after the rule records and before
 * the material records.
 */
#include "records/RecordRegistry.h"

#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/CReportObject.h"
#include "records/CSysTableObject.h"
#include "records/CSystemObject.h"
#include "records/CUValueObject.h"

namespace records {

void registerShopfrontRecords(platform::ClassRegistry& registry) {
    registry.add<CSystemObject>();
    registry.add<CUValueObject>();
    registry.add<CReportObject>();
    registry.add<CMatInPieceQObject>();
    registry.add<CMatInLenQObject>();
    registry.add<CMatLowThresholdQObject>();
    registry.add<CSysTableObject>();
}

} // namespace records
