#pragma once

#include "platform/archive/RecordMap.h"
#include "records/CAddMatPcObject.h"
#include "records/CCuttingObject.h"

namespace kernel {

// A report's accumulators, each keyed by its coloured material code and kept
// in the order the materials were first met, which is the order the report
// lists them in.
using CutMap = platform::RecordMap<CCuttingObject>;
using PieceMap = platform::RecordMap<CAddMatPcObject>;

} // namespace kernel
