/*
 * Connects order menu command ids to the functions that do the work, by storing a handler for each
 * id in the frame. A work order command returns a NextStep, which afterCommand turns into the
 * follow-up: another command, a modal item list, or nothing. The management commands take the
 * frame itself and have no follow-up step here.
 */
#include "orders/RegisterOrderCommands.h"

#include <utility>

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "orders/CViewOrderDlg.h"
#include "orders/OrderCommands.h"
#include "orders/OrderFileCommands.h"

namespace orders {

namespace {
// What follows an order command: the item list of the order made current, or
// the merged quotation of the orders chosen.
void afterCommand(FrameServices& frame, NextStep next) {
    // A NextStep that matches neither test ends the command without a follow-up.
    if (next == NextStep::RunMergeQuotation) {
        frame.triggerCommand(ID_REPORTS_MERGEQUOTATION);
    } else if (next == NextStep::OpenItemList) {
        CViewOrderDlg items(frame.docs(), frame.lookups(), frame.kernel(), frame.window());
        items.DoModal();
    }
}
} // namespace

void registerOrderCommands(FrameServices& frame) {
    // The inner call runs to its end first, since its result is the argument that picks the
    // follow-up. The handler holds the frame by reference, so the frame must outlive it.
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

    const std::pair<int, void (*)(FrameServices&)> management[] = {
        {ID_ORDERSMANAGEMENT_ARCHIVESELECTEDORDERS, OnOrdersmanagementArchiveSelectedOrders},
        {ID_ORDERSMANAGEMENT_COPYORDERFROMARCHIVE, OnOrdersManagementCopyOrderFromArchive},
        {ID_ORDERSMANAGEMENT_SETSWITCHORDERFOLDERPATH, OnOrdersManagementSetSwitchOrderFolderPath},
        {ID_ORDERSMANAGEMENT_SWITCHORDERFOLDER, OnOrdersManagementSwtichOrderFolder},
        {ID_ORDERSMANAGEMENT_SELECTDIFFERENTORDERFOLDER, OnOrdersManagementSelectDifferentOrderFolder},
        {ID_ORDERSMANAGEMENT_BACKUPFOLDERS, OnOrdersManagementBackupFolders},
        {ID_ORDERSMANAGEMENT_OPENBACKUPFOLDERPATH, OnOrdersManagementOpenBackupFolderPath},
        {ID_ORDERSMANAGEMENT_RESTOREORDERFILE, OnOrdersManagementRestoreOrderFile},
    };
    // The function pointer is captured by value because the table is local and gone once this
    // function returns.
    for (const auto& [id, command] : management)
        frame.setCommandHandler(id, [&frame, command] { command(frame); });
}

} // namespace orders
