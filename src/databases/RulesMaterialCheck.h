#pragma once

#include <string>

#include "platform/archive/RecordMap.h"

class CRuleCategoryObject;

namespace kernel {
class Lookups;
}

namespace databases {

// What a check of the rules against the material database found.
struct MaterialCheckResult {
    bool found = false;
    std::string text;
};

// The rules database's "&Material Check": every material line of the vent
// and outer rules whose code the material look-up does not find (an empty
// code never exists), listed under its category and rule, each code followed
// by ",". Reads only.
MaterialCheckResult
SystemIntegrityCheckRulesDatabase(const platform::RecordMap<CRuleCategoryObject>& categories,
                                  const kernel::Lookups& lookups);

} // namespace databases
