#pragma once

class FrameServices;

namespace reports {

// "UValue Report", "UValue Pic Report" and "UValue Indv Report" of the
// Reports menu.
void registerUValueCommands(FrameServices& frame);

} // namespace reports
