#pragma once

class FrameServices;

namespace reports {

// Reports > "Quotation Report" and the quotation's three material commands.
void registerQuotationCommands(FrameServices& frame);

} // namespace reports
