/*
 * Turns text typed into a field into a number within its range, or into a problem with a message
 * for the user. Both parsers trim the text, rule out what is no number or too large to hold, and
 * leave the field's own limits to checked. Refusals are built by refused, so an entry has either a
 * value or a problem with its message.
 */
#include "platform/text/NumberEntry.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "platform/text/Ansi.h"
#include "platform/text/Format.h"

namespace platform {

namespace {

constexpr const char* kNotANumber = "Enter a number.";
constexpr const char* kNotAnInteger = "Please enter an integer.";

// T only matters for NotANumber, where it picks the wording; both range problems show the same
// message with the limits.
template <typename T> NumberEntry<T> refused(NumberProblem problem, double min, double max) {
    NumberEntry<T> entry;
    entry.problem = problem;
    if (problem != NumberProblem::NotANumber)
        entry.message = numberRangeMessage(min, max);
    else if constexpr (std::is_integral_v<T>)
        entry.message = kNotAnInteger;
    else
        entry.message = kNotANumber;
    return entry;
}

// Both limits are allowed values. A NaN would pass both comparisons, so parseNumber has to refuse
// it beforehand.
template <typename T> NumberEntry<T> checked(T value, T min, T max) {
    if (value < min)
        return refused<T>(NumberProblem::BelowRange, min, max);
    if (value > max)
        return refused<T>(NumberProblem::AboveRange, min, max);
    NumberEntry<T> entry;
    entry.value = value;
    return entry;
}

} // namespace

std::string numberRangeMessage(double min, double max) {
    // %.15g writes whole limits without decimals, 1000 rather than 1000.000000, and has digits
    // enough for any 32-bit integer.
    return Format("Enter a number between %.15g and %.15g.", min, max);
}

NumberEntry<std::int32_t> parseInteger(std::string_view text, std::int32_t min, std::int32_t max) {
    const std::string trimmed = trim(text);
    std::string_view digits = trimmed;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    // One sign has been taken off, so a digit must follow: "", "-", "+-5" and "- 5" all stop here.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return refused<std::int32_t>(NumberProblem::NotANumber, min, max);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (end != digits.data() + digits.size() && error != std::errc::result_out_of_range)
        return refused<std::int32_t>(NumberProblem::NotANumber, min, max);
    // Whatever does not fit 32 bits is beyond every field's range.
    if (error == std::errc::result_out_of_range || magnitude > 0x80000000ull)
        return refused<std::int32_t>(negative ? NumberProblem::BelowRange : NumberProblem::AboveRange, min,
                                     max);
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    // A magnitude of 2147483648 got this far because it is valid with a minus sign. Without one it
    // must be refused before the cast to 32 bits.
    if (value > INT32_MAX)
        return refused<std::int32_t>(NumberProblem::AboveRange, min, max);
    return checked<std::int32_t>(static_cast<std::int32_t>(value), min, max);
}

NumberEntry<double> parseNumber(std::string_view text, double min, double max) {
    const std::string trimmed = trim(text);
    const char* begin = trimmed.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    // strtod leaves end at begin when it read nothing, and otherwise at the first character it did
    // not use, so "" and "12abc" are both refused.
    if (end == begin || *end != '\0' || std::isnan(value))
        return refused<double>(NumberProblem::NotANumber, min, max);
    // Overflow gives an infinity, as "inf" does; underflow keeps the tiny value.
    if (std::isinf(value))
        return refused<double>(value < 0 ? NumberProblem::BelowRange : NumberProblem::AboveRange, min, max);
    return checked(value, min, max);
}

} // namespace platform
