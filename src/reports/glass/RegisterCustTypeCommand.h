#pragma once

class FrameServices;

namespace reports {

// Hooks Library > Customer Type Report Parameters to its dialog.
void registerCustTypeCommand(FrameServices& frame);

} // namespace reports
