#pragma once

class FrameServices;

namespace designer {

// Hooks Library > View Library to the library browser.
void registerLibraryCommand(FrameServices& frame);

} // namespace designer
