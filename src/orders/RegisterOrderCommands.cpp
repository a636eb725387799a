#include "orders/RegisterOrderCommands.h"

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "orders/OrderCommands.h"

namespace orders {

namespace {
// What follows an order command. The item list arrives with its own dialog;
// until then the order simply stays current.
void afterCommand(FrameServices& frame, NextStep next) {
    if (next == NextStep::RunMergeQuotation)
        frame.triggerCommand(ID_REPORTS_MERGEQUOTATION);
}
} // namespace

void registerOrderCommands(FrameServices& frame) {
    frame.setCommandHandler(ID_ORDERS_ADDNEWWORKORDER,
                            [&frame] { afterCommand(frame, AddNewWorkOrder(frame.docs(), frame.window())); });
    frame.setCommandHandler(ID_ORDERS_LOADWORKORDER, [&frame] {
        afterCommand(frame, LoadWorkOrder(frame.docs(), frame.kernel(), frame.window()));
    });
    frame.setCommandHandler(ID_ORDERS_VIEWWORKORDER, [&frame] {
        afterCommand(frame, ViewWorkOrder(frame.docs(), frame.kernel(), frame.window()));
    });
    frame.setCommandHandler(ID_ORDERS_DELETEWORKORDER, [&frame] {
        afterCommand(frame, DeleteWorkOrder(frame.docs(), frame.kernel(), frame.window()));
    });
}

} // namespace orders
