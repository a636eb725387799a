#pragma once

#include <optional>
#include <string_view>

// Numbers read from text typed or imported, in the "C" locale whatever the
// user's: the whole text (blanks around it and a leading '+' aside) must be
// the number, and a double must be finite.
namespace databases {

std::optional<double> parseNumberText(std::string_view text);
std::optional<long long> parseIntegerText(std::string_view text);

} // namespace databases
