#pragma once

class CMainFrame;

namespace databases {

// Hooks Database > Customer Database to its dialog.
void registerDatabaseCommands(CMainFrame& frame);

} // namespace databases
