#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// strftime-like formatting that always writes English names, whatever
// LC_TIME says: file stamps and printed dates must read the same on every
// machine. Conversions: %d %m %Y %y %H %M %S %b (Jan..Dec) %B (January..)
// %a (Sun..Sat) %%. Any other conversion is copied through unchanged.
std::string formatTime(const std::tm& t, std::string_view fmt);

// formatTime on the current local time.
std::string formatNow(std::string_view fmt);

// Reads "%d-%b-%Y" dates such as "05-Mar-2024": a day of one or two digits, an
// English month abbreviation in any letter case, and a four-digit year or a
// two-digit one meaning 20yy. Anything else, including a day the month does
// not have and surrounding blanks, gives nullopt. The result has tm_mday,
// tm_mon, tm_year, tm_wday and tm_yday set, the time of day 0 and tm_isdst -1.
std::optional<std::tm> parseDate(std::string_view text);

} // namespace platform
