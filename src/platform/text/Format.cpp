/*
 * Builds printf-style text in a std::string, with Format passing its arguments on to FormatV, and
 * resets the numeric locale such output depends on.
 */
#include "platform/text/Format.h"

#include <clocale>
#include <cstdio>

namespace platform {

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = FormatV(fmt, args);
    va_end(args);
    return out;
}

std::string FormatV(const char* fmt, va_list args) {
    // Most texts are short: one pass into a buffer on the stack.
    char small[256];
    // vsnprintf uses up the list it is given, so each pass works on its own copy of args.
    va_list probe;
    va_copy(probe, args);
    const int needed = std::vsnprintf(small, sizeof small, fmt, probe);
    va_end(probe);
    // A formatting error (negative) and an empty text both give an empty string.
    if (needed <= 0)
        return {};
    if (static_cast<std::size_t>(needed) < sizeof small)
        return std::string(small, static_cast<std::size_t>(needed));
    std::string out(static_cast<std::size_t>(needed), '\0');
    va_list write;
    va_copy(write, args);
    // The extra byte is for the terminator, which lands on the string's own. Texts of 256
    // characters and more come here, as the small buffer holds 255 and the terminator.
    std::vsnprintf(out.data(), out.size() + 1, fmt, write);
    va_end(write);
    return out;
}

void restoreNumericLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace platform
