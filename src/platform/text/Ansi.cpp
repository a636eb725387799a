/*
 * Converts between Windows-1252 bytes and QString, and trims, upper-cases and compares byte
 * strings without asking the process locale. One table of 32 code points serves both directions:
 * fromAnsi indexes it by byte, toAnsi searches it by code point, and outside 0x80..0x9F a byte
 * equals its code point. The case functions work on the bytes directly and never pass through
 * QString.
 */
#include "platform/text/Ansi.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {

namespace {

// 0x80..0x9F; the undefined bytes map to the C1 code point of the same value.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

char16_t toUnicode(std::uint8_t b) {
    if (b >= 0x80 && b < 0xA0)
        return kHighTable[b - 0x80];
    return b;
}

// The byte for a BMP code point, or -1 when 1252 has none.
int toByte(char16_t u) {
    // U+0080..U+009F must go through the table: U+0081 is found at index 1 and gives 0x81, while
    // U+0080 is not in it and gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == u)
            return static_cast<int>(0x80 + i);
    return -1;
}

std::uint8_t upperByte(std::uint8_t b) {
    if (b >= 'a' && b <= 'z')
        return b - 0x20;
    // These letters lie 0x20 above their capitals, so 0xE9 (é) becomes 0xC9 (É). 0xF7 is the
    // division sign, which the subtraction would turn into the multiplication sign 0xD7.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7)
        return b - 0x20;
    switch (b) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return b;
    }
}

// Undoes upperByte for the letters that one changes, so the two must be kept in step.
std::uint8_t lowerByte(std::uint8_t b) {
    if (b >= 'A' && b <= 'Z')
        return b + 0x20;
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
        return b + 0x20;
    switch (b) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return b;
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

QString fromAnsi(std::string_view cp1252) {
    // A byte gives exactly one UTF-16 unit, as the table holds nothing above U+FFFF, so the loop
    // fills the whole uninitialised string.
    QString out(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* dst = out.data();
    for (char c : cp1252)
        *dst++ = QChar(toUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::string toAnsi(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The pair is consumed together to give one '?'. A lone surrogate falls through to toByte,
        // which finds no byte, and also gives one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        const int b = toByte(c.unicode());
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

std::string trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(upperByte(static_cast<std::uint8_t>(c)));
    return out;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Folding to lower case decides where the signs between 'Z' and 'a' sort: '_' (0x5F) comes
        // before 'a' (0x61), but would follow 'A' (0x41) if letters were folded to capitals. The
        // unsigned cast keeps bytes from 0x80 up after ASCII.
        const int ca = lowerByte(static_cast<std::uint8_t>(a[i]));
        const int cb = lowerByte(static_cast<std::uint8_t>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Equal over the common length, so the shorter text sorts first: "ab" before "ABC".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace platform
