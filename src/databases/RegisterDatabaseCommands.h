#pragma once

class FrameServices;

namespace databases {

// Hooks Database > Customer Database, Database > Material Database and
// Library > Rules Database to their dialogs.
void registerDatabaseCommands(FrameServices& frame);

} // namespace databases
