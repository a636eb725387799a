#pragma once

class CMainFrame;

namespace orders {

// Hooks the Orders menu's Add New, Load, View and Delete Work Order commands
// to their dialogs.
void registerOrderCommands(CMainFrame& frame);

} // namespace orders
