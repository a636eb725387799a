/*
 * Walks one order and hands each item to the calculator for its kind, with all results going to
 * the one shared sink. Each item is begun on the sink before its calculator runs, since the
 * calculators write to the item begun last and take its colour from there. Only window designs
 * decide the returned flag.
 */
#include "reports/common/takeoff/OrderTakeOff.h"

#include "records/COrderObject.h"
#include "records/KeyWalk.h"
#include "reports/common/takeoff/ProductTakeOff.h"
#include "reports/common/takeoff/TakeOffSink.h"
#include "reports/common/takeoff/WindowTakeOff.h"

namespace reports {

bool OrderTakeOff::TakeOff(const COrderObject& order, const std::string& orderNo) {
    bool systemsFound = true;
    WindowTakeOff windows(m_ctx, m_sink);
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& e = order.m_oWindowMap.at(i);
        m_sink.beginItem(TakeOffItemOf(*e.value, orderNo, e.key));
        // The record key doubles as the item number. A failed design clears the flag but does not
        // end the pass, so later items are still taken off.
        if (!windows.CalculateSFWindow(*e.value, std::atoi(e.key.c_str())))
            systemsFound = false;
    }
    ProductTakeOff products(m_ctx, m_sink);
    for (std::size_t i : records::keyWalkOrder(order.m_oFoldingDoorMap)) {
        const auto& e = order.m_oFoldingDoorMap.at(i);
        m_sink.beginItem(TakeOffItemOf(*e.value, orderNo, e.key));
        // The result is dropped: a door whose system is not found adds nothing and leaves the flag
        // as it was.
        products.CalculateFoldingDoor(*e.value);
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oSecGlzMap)) {
        const auto& e = order.m_oSecGlzMap.at(i);
        m_sink.beginItem(TakeOffItemOf(*e.value, orderNo, e.key));
        products.CalculateSecGlz(*e.value);
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oVerSldrMap)) {
        const auto& e = order.m_oVerSldrMap.at(i);
        m_sink.beginItem(TakeOffItemOf(*e.value, orderNo, e.key));
        products.CalculateVerSldr(*e.value, std::atoi(e.key.c_str()));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oPatioMap)) {
        const auto& e = order.m_oPatioMap.at(i);
        m_sink.beginItem(TakeOffItemOf(*e.value, orderNo, e.key));
        products.CalculatePatio(*e.value);
    }
    CalculateOrderAdditional(order, orderNo);
    return systemsFound;
}

void OrderTakeOff::CalculateOrderAdditional(const COrderObject& order, const std::string& orderNo) {
    // Begun as a non-item, so that the order's extras do not fall under the last product.
    TakeOffItem none;
    none.orderNo = orderNo;
    none.isItem = false;
    m_sink.beginItem(none);
    for (const auto& e : order.m_oAddInLenMap)
        m_sink.addLength(e.value->m_strCode, e.value->m_nQtyOrLength, 1);
    for (const auto& e : order.m_oAddInPieceMap)
        m_sink.addPieces(e.value->m_strCode, e.value->m_nQtyOrLength, {});
}

} // namespace reports
