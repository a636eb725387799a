/*
 * Writes dates and times with fixed English names and reads day-month-year dates back. formatTime
 * walks the format once and appends to its result, and formatNow merely feeds it the local time.
 * parseDate moves one position through the text field by field, gives up at the first mismatch,
 * and works out the weekday and day of the year itself. Both directions share the month table,
 * whose first three letters serve as the abbreviation.
 */
#include "platform/text/DateText.h"

#include <array>
#include <cstdio>

#include "platform/text/Ansi.h"

namespace platform {

namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The width is a minimum and nothing is cut: 5 at width 2 gives "05", 123 gives "123". The buffer
// holds any 32-bit int with its sign.
void appendNumber(std::string& out, int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    out += buf;
}

// A field out of its range writes "?" rather than reading past a table.
template <std::size_t N> const char* nameAt(const std::array<const char*, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "?";
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month0 counts from 0 and indexes the table unchecked, so it must be 0..11.
int daysInMonth(int year, int month0) {
    static constexpr std::array<int, 12> kDaysIn = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month0 == 1 && isLeap(year) ? 29 : kDaysIn[static_cast<std::size_t>(month0)];
}

// Sakamoto's method; 0 is Sunday.
int weekday(int year, int month0, int day) {
    static constexpr std::array<int, 12> kOffset = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count towards the year before, which puts the leap day at the end of
    // the counted year. For 5 March 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 5 = 2522, and 2522 %
    // 7 = 2, a Tuesday.
    if (month0 < 2)
        --year;
    const int w =
        (year + year / 4 - year / 100 + year / 400 + kOffset[static_cast<std::size_t>(month0)] + day) % 7;
    return w < 0 ? w + 7 : w;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads at most one digit more than a field may have, so that an overlong
// field is seen by the caller's count check and the value cannot overflow.
int readDigits(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
    int value = 0;
    const std::size_t start = pos;
    // Without a digit pos stays put and the value is 0, so callers must look at how far pos moved,
    // not at the value.
    while (pos < text.size() && pos - start <= maxDigits && isDigit(text[pos]))
        value = value * 10 + (text[pos++] - '0');
    return value;
}

} // namespace

std::string formatTime(const std::tm& t, std::string_view fmt) {
    std::string out;
    out.reserve(fmt.size() + 16);
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        // A '%' that ends the format is copied as it is, which also keeps the ++i below inside
        // fmt.
        if (fmt[i] != '%' || i + 1 == fmt.size()) {
            out += fmt[i];
            continue;
        }
        const char conv = fmt[++i];
        switch (conv) {
        case 'd':
            appendNumber(out, t.tm_mday, 2);
            break;
        case 'm':
            appendNumber(out, t.tm_mon + 1, 2);
            break;
        case 'Y':
            appendNumber(out, t.tm_year + 1900, 4);
            break;
        case 'y':
            // Adding 100 before the second remainder keeps the result in 0..99 for negative years
            // too: -1 gives 99, 2024 gives 24.
            appendNumber(out, ((t.tm_year + 1900) % 100 + 100) % 100, 2);
            break;
        case 'H':
            appendNumber(out, t.tm_hour, 2);
            break;
        case 'M':
            appendNumber(out, t.tm_min, 2);
            break;
        case 'S':
            appendNumber(out, t.tm_sec, 2);
            break;
        case 'b':
            out += std::string_view(nameAt(kMonths, t.tm_mon)).substr(0, 3);
            break;
        case 'B':
            out += nameAt(kMonths, t.tm_mon);
            break;
        case 'a':
            out += nameAt(kDays, t.tm_wday);
            break;
        case '%':
            out += '%';
            break;
        default:
            out += '%';
            out += conv;
            break;
        }
    }
    return out;
}

std::string formatNow(std::string_view fmt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return formatTime(local, fmt);
}

std::optional<std::tm> parseDate(std::string_view text) {
    std::size_t pos = 0;
    const int day = readDigits(text, pos, 2);
    // The field starts at 0, so pos is also its digit count: a leading blank leaves 0 and "123-"
    // gives 3, and both are refused.
    if (pos < 1 || pos > 2 || pos >= text.size() || text[pos] != '-')
        return std::nullopt;
    ++pos;

    // The length is tested first so that text[pos + 3] exists. The month takes exactly three
    // characters: "5-March-2024" fails because 'c' stands where the dash must be.
    if (text.size() < pos + 4 || text[pos + 3] != '-')
        return std::nullopt;
    const std::string_view monthText = text.substr(pos, 3);
    int month0 = -1;
    for (std::size_t m = 0; m < kMonths.size(); ++m)
        if (compareNoCase(monthText, std::string_view(kMonths[m]).substr(0, 3)) == 0)
            month0 = static_cast<int>(m);
    if (month0 < 0)
        return std::nullopt;
    pos += 4;

    const std::size_t yearStart = pos;
    int year = readDigits(text, pos, 4);
    const std::size_t yearDigits = pos - yearStart;
    if (pos != text.size() || (yearDigits != 4 && yearDigits != 2))
        return std::nullopt;
    // The number of digits typed decides, not the value: "24" means 2024, but "0024" stays the
    // year 24.
    if (yearDigits == 2)
        year += 2000;

    // Needs the month and the full year settled, since February depends on both: 29-Feb-2024
    // passes, 29-Feb-2023 does not.
    if (day < 1 || day > daysInMonth(year, month0))
        return std::nullopt;

    std::tm t{};
    t.tm_mday = day;
    t.tm_mon = month0;
    t.tm_year = year - 1900;
    t.tm_wday = weekday(year, month0, day);
    // tm_yday starts at 0 from the braces above. For 5 March 2024 it becomes 31 + 29 + 4 = 64,
    // counting 1 January as 0.
    for (int m = 0; m < month0; ++m)
        t.tm_yday += daysInMonth(year, m);
    t.tm_yday += day - 1;
    // A negative value leaves it to mktime to find out whether summer time applies.
    t.tm_isdst = -1;
    return t;
}

} // namespace platform
