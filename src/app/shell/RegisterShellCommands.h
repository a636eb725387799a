#pragma once

class FrameServices;

// Hooks Company Information, Help > General Notes and Tools > Calculator,
// NotePad and Excel Report to their work. The Tools programs are read from
// the user's profile each time, so a changed setting counts at once.
void registerShellCommands(FrameServices& frame);
