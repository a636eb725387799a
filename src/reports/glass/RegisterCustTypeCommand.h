#pragma once

class CMainFrame;

namespace reports {

// Hooks Library > Customer Type Report Parameters to its dialog.
void registerCustTypeCommand(CMainFrame& frame);

} // namespace reports
