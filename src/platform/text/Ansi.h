#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace platform {

// Windows-1252 bytes to Unicode. The five bytes that 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 code points of the same value,
// so that every byte string survives fromAnsi followed by toAnsi.
QString fromAnsi(std::string_view cp1252);

// Unicode to Windows-1252 bytes; a character with no 1252 byte becomes '?'
// (one '?' per code point, also for characters outside the BMP).
std::string toAnsi(const QString& text);

// Without leading and trailing spaces, tabs, CR and LF.
std::string trim(std::string_view text);

// ASCII and the 1252 letters (accented Latin, Š, Œ, Ž, Ÿ) in upper case;
// ß and µ have no single-byte capital and stay as they are.
std::string toUpper(std::string_view text);

// Negative, zero or positive like strcmp, comparing the texts with ASCII and
// 1252 letters folded to lower case (the order a C-locale stricmp gives).
int compareNoCase(std::string_view a, std::string_view b);

} // namespace platform
