#pragma once

class CChildFrame;
class CMainFrame;
class QWidget;

// Opening and closing of report windows, and the background picture the
// report windows hide.
namespace reportwindows {

// Shows or hides the background picture. Showing also asks for the title to
// be rewritten (timer 65 of the frame).
void SetSplashscreen(CMainFrame& frame, bool show);

// A report command: hides both toolbars and the background picture, then
// opens `view` (the frame takes it) in a new maximised report window with its
// own carrier document. When the view is destroyed, both toolbars and the
// background come back, also when another report is still open.
CChildFrame* openReportWindow(CMainFrame& frame, QWidget* view);

} // namespace reportwindows
