#pragma once

#include <string>

class FrameServices;
class QPrinter;

namespace reports {

class CReportView;

// File > Print, Print Preview and Print Setup and the report window's own
// commands (Insert Note, Save to comma seperated file), each going to the
// report window in front. They are enabled while a report serving them is
// in front; Print Setup always is. `releaseLabel` is the program's version
// text in the footers.
void registerReportCommands(FrameServices& frame, std::string releaseLabel);

// The printer every report prints on; Print Setup changes it.
QPrinter& reportPrinter();

// The report window in front of the frame's report windows, or null.
CReportView* activeReportView(const FrameServices& frame);

// The views tell when they come to the front and when they go.
void reportActivated(CReportView* view);
void reportClosed(CReportView* view);

} // namespace reports
