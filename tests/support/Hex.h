#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Bytes from hex written out by hand: pairs of hex digits, with spaces, line
// breaks, '|' separators and "// comments" to the end of a line ignored.
std::vector<std::uint8_t> hex(std::string_view text);

// "41 42 ..." for failure messages.
std::string toHex(const std::vector<std::uint8_t>& bytes, std::size_t max = 256);

// Little-endian pieces for building fixtures in code.
void appendI32(std::vector<std::uint8_t>& out, std::int32_t v);
void appendI16(std::vector<std::uint8_t>& out, std::int16_t v);
void appendF64(std::vector<std::uint8_t>& out, double v);
void appendText(std::vector<std::uint8_t>& out, std::string_view text); // short form only (< 255)
void appendBytes(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more);

} // namespace testsupport
