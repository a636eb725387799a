#pragma once

class FrameServices;

namespace reports {

// "Sales Report" and "Ind Detail Report" of the Reports menu.
void registerSalesCommands(FrameServices& frame);

} // namespace reports
