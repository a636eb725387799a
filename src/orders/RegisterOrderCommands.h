#pragma once

class FrameServices;

namespace orders {

// Hooks the Orders menu's Add New, Load, View and Delete Work Order commands
// and the Orders Management commands to their dialogs.
void registerOrderCommands(FrameServices& frame);

} // namespace orders
