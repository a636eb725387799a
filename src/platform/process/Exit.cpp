#include "platform/process/Exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {
std::function<void(int)>& handler() {
    static std::function<void(int)> h;
    return h;
}
} // namespace

void exitProcess(int code) {
    if (handler())
        handler()(code);
    std::fflush(nullptr);
    std::_Exit(code);
}

void setExitHandler(std::function<void(int)> h) { handler() = std::move(h); }

} // namespace platform
