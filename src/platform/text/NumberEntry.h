#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What was wrong with a number typed into a field.
enum class NumberProblem { None, NotANumber, BelowRange, AboveRange };

// A number read from a field: the value when it is a number within the
// field's range, otherwise the problem and the message that tells the user
// what to enter ("Please enter an integer.", "Enter a number." or "Enter a
// number between 1 and 1000.").
// Callers that must stay silent for some problems (a quantity below 1 adds
// nothing) look at the problem; the others show the message.
template <typename T> struct NumberEntry {
    std::optional<T> value;
    NumberProblem problem = NumberProblem::None;
    std::string message;

    explicit operator bool() const { return value.has_value(); }
};

// A whole number within [min, max]. Blanks around it are allowed, a sign
// too; anything else around the digits makes it no number. A number too
// large for any integer is out of range, never wrapped round.
NumberEntry<std::int32_t> parseInteger(std::string_view text, std::int32_t min, std::int32_t max);

// A finite number within [min, max], read in the "C" locale. "inf", "nan" and
// numbers beyond the double range ("1e999") are refused.
NumberEntry<double> parseNumber(std::string_view text, double min, double max);

// The message for a number outside [min, max].
std::string numberRangeMessage(double min, double max);

} // namespace platform
