#pragma once

class FrameServices;

namespace databases {

// Hooks Database > Customer Database and Database > Material Database to
// their dialogs.
void registerDatabaseCommands(FrameServices& frame);

} // namespace databases
