#pragma once

class FrameServices;

namespace databases {

// Hooks Database > Customer Database to its dialog.
void registerDatabaseCommands(FrameServices& frame);

} // namespace databases
