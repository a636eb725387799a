/*
 * Turns hand-written hex text into bytes and bytes back into printable hex, and appends numbers
 * and short texts to a byte vector in little-endian order.
 */
#include "support/Hex.h"

#include <bit>
#include <cstdio>
#include <stdexcept>

namespace testsupport {

// Digits pair up across whatever is skipped, so "4 1" gives the single byte 0x41. Other
// characters, a lone '/' included, throw.
std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    // Holds the first digit of a pair until its partner comes; -1 means none is pending.
    int high = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            // Stops on the line break, which the outer loop's increment then passes.
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c == ' ' || c == '\n' || c == '\t' || c == '|' || c == '\r')
            continue;
        else
            throw std::invalid_argument(std::string("bad hex character '") + c + "'");
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<std::uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    if (high >= 0)
        throw std::invalid_argument("odd number of hex digits");
    return out;
}

// Two bytes give "41 42 " with a trailing space; "..." is added only when bytes were left out.
std::string toHex(const std::vector<std::uint8_t>& bytes, std::size_t max) {
    std::string s;
    char buf[4];
    for (std::size_t i = 0; i < bytes.size() && i < max; ++i) {
        std::snprintf(buf, sizeof buf, "%02X ", bytes[i]);
        s += buf;
    }
    if (bytes.size() > max)
        s += "...";
    return s;
}

void appendI32(std::vector<std::uint8_t>& out, std::int32_t v) {
    // Unsigned, so the shifts are plain bit moves: -2 becomes FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void appendI16(std::vector<std::uint8_t>& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out.push_back(static_cast<std::uint8_t>(u));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

void appendF64(std::vector<std::uint8_t>& out, double v) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void appendText(std::vector<std::uint8_t>& out, std::string_view text) {
    // The length must fit the one byte written before the text; 255 is refused too, which leaves
    // 254 as the longest.
    if (text.size() >= 255)
        throw std::invalid_argument("appendText takes short texts only");
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

void appendBytes(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace testsupport
