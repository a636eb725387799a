#pragma once

class FrameServices;

namespace reports {

// Hooks the Reports menu's "Work Order Concise" and "Cutting Details
// Report" to the frame.
void registerProductionCommands(FrameServices& frame);

} // namespace reports
