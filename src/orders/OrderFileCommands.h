#pragma once

class FrameServices;

// The log-on check at start and the Orders Management commands: archiving,
// copying back from an archive, the switch folder, other order folders,
// backups and restore. Where the program must end, the main frame is closed
// (its exit sequence saves unless saving was forbidden).
namespace orders {

// Start-up: another user's id recorded in the order file, or no id at all,
// ends the program without saving.
void CheckLogOnId(FrameServices& frame);

void OnOrdersmanagementArchiveSelectedOrders(FrameServices& frame);
void OnOrdersManagementCopyOrderFromArchive(FrameServices& frame);
void OnOrdersManagementSetSwitchOrderFolderPath(FrameServices& frame);
void OnOrdersManagementSwtichOrderFolder(FrameServices& frame);
void OnOrdersManagementSelectDifferentOrderFolder(FrameServices& frame);
void OnOrdersManagementBackupFolders(FrameServices& frame);
void OnOrdersManagementOpenBackupFolderPath(FrameServices& frame);
void OnOrdersManagementRestoreOrderFile(FrameServices& frame);

} // namespace orders
