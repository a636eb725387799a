#pragma once

class FrameServices;

namespace reports {

// Hooks the glass, delivery and glass label reports and the folding-door
// workbook of the Reports menu to their views.
void registerGlassCommands(FrameServices& frame);

} // namespace reports
