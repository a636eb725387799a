#pragma once

#include <functional>

namespace platform {

// Ends the process at once with `code`, saving nothing. Tests install a
// handler that throws instead, so a refused file can be checked without the
// test program ending.
[[noreturn]] void exitProcess(int code);
void setExitHandler(std::function<void(int)> handler);

} // namespace platform
