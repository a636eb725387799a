#pragma once

class FrameServices;

namespace systems {

// Hooks Database > System Database to the system browser.
void registerSystemCommands(FrameServices& frame);

} // namespace systems
