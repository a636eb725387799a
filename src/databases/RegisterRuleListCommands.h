#pragma once

class FrameServices;

namespace databases {

// Library > Material Replacement Rules, Balance Rules Database and Notes
// List Database.
void registerRuleListCommands(FrameServices& frame);

} // namespace databases
