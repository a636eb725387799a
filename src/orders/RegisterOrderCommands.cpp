#include "orders/RegisterOrderCommands.h"

#include <QAction>

#include "app/CMainFrame.h"
#include "orders/OrderCommands.h"

namespace orders {

namespace {
// What follows an order command. The item list arrives with its own dialog;
// until then the order simply stays current.
void afterCommand(CMainFrame& frame, NextStep next) {
    if (next == NextStep::RunMergeQuotation)
        if (QAction* merge = frame.action(CMainFrame::ID_REPORTS_MERGEQUOTATION))
            merge->trigger();
}
} // namespace

void registerOrderCommands(CMainFrame& frame) {
    frame.setCommandHandler(CMainFrame::ID_ORDERS_ADDNEWWORKORDER,
                            [&frame] { afterCommand(frame, AddNewWorkOrder(frame.docs(), &frame)); });
    frame.setCommandHandler(CMainFrame::ID_ORDERS_LOADWORKORDER, [&frame] {
        afterCommand(frame, LoadWorkOrder(frame.docs(), frame.kernel(), &frame));
    });
    frame.setCommandHandler(CMainFrame::ID_ORDERS_VIEWWORKORDER, [&frame] {
        afterCommand(frame, ViewWorkOrder(frame.docs(), frame.kernel(), &frame));
    });
    frame.setCommandHandler(CMainFrame::ID_ORDERS_DELETEWORKORDER, [&frame] {
        afterCommand(frame, DeleteWorkOrder(frame.docs(), frame.kernel(), &frame));
    });
}

} // namespace orders
