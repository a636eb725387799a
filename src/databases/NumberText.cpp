/*
 * Parses whole texts as numbers with std::from_chars, which ignores the locale. Both public
 * functions share parseWhole, and the one for doubles adds the check for finite values.
 */
#include "databases/NumberText.h"

#include <charconv>
#include <cmath>

namespace databases {

namespace {

// The plus sign is dropped because from_chars does not accept one. Blanks are stripped before it
// and not after, so " +5 " becomes "5" but "+ 5" becomes " 5" and fails to parse.
std::string_view bare(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

template <class T> std::optional<T> parseWhole(std::string_view text) {
    text = bare(text);
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end pointer must be
    // checked: "12mm" would otherwise read as 12.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseNumberText(std::string_view text) {
    const std::optional<double> value = parseWhole<double>(text);
    // from_chars accepts "inf" and "nan" as doubles, hence this test.
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::optional<long long> parseIntegerText(std::string_view text) {
    return parseWhole<long long>(text);
}

} // namespace databases
