#pragma once

#include <cstdarg>
#include <string>

namespace platform {

// printf into a std::string of any length. Numbers follow LC_NUMERIC, which
// the program keeps at "C" (see restoreNumericLocale).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

// Sets LC_NUMERIC back to "C". QApplication adopts the user's locale, and a
// German one would make "%.2f" write a comma into files and reports.
void restoreNumericLocale();

} // namespace platform
