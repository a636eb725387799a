#pragma once

#include <string>

#include "reports/common/takeoff/TakeOffContext.h"

class COrderObject;

namespace reports {

class TakeOffSink;

// One pass of the take-off family over an order: its window designs (with
// their doors), folding doors, horizontal sliders, vertical sliders and patio
// doors in key order, then the order's own additional materials.
class OrderTakeOff {
public:
    OrderTakeOff(const TakeOffContext& context, TakeOffSink& sink) : m_ctx(context), m_sink(sink) {}

    // False when a window design's system is gone: the report is to be
    // ignored. Product items without their system are skipped.
    bool TakeOff(const COrderObject& order, const std::string& orderNo);

    // The order's additional materials: each line in length once at its
    // length, each line in pieces its quantity, in no item's colour.
    void CalculateOrderAdditional(const COrderObject& order, const std::string& orderNo);

private:
    const TakeOffContext& m_ctx;
    TakeOffSink& m_sink;
};

} // namespace reports
