/*
 * Runs the text helpers on fixed inputs with known results: conversion between Windows-1252 bytes
 * and QString, printf-style formatting, date stamps and their parsing, trimming and case, and
 * numbers checked against a range. Letters beyond ASCII in byte strings are written as hex
 * escapes, because the helpers work on Windows-1252 and not on UTF-8. Two tests need a foreign
 * locale: foreignLocale finds an installed one and ScopedLocale switches to it until the test
 * ends. setlocale acts on the whole process, so a category left switched would reach into later
 * tests.
 */
#include <clocale>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/Text.h"

using platform::compareNoCase;
using platform::Format;
using platform::formatTime;
using platform::fromAnsi;
using platform::parseDate;
using platform::toAnsi;
using platform::toUpper;
using platform::trim;

namespace {

// Tuesday 5 March 2024, 07:08:09.
std::tm fixedTime() {
    // tm counts years from 1900 and months from 0, so 2 is March. The weekday is set by hand,
    // since formatTime prints the field as it stands. Fields not named here, such as tm_yday, stay
    // 0.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 8;
    t.tm_sec = 9;
    t.tm_wday = 2;
    return t;
}

// Switches one locale category for the scope of a test and back afterwards.
class ScopedLocale {
public:
    ScopedLocale(int category, const char* name) : m_category(category) {
        // setlocale returns a pointer to storage that a later call may overwrite, so the old name
        // is copied, and before the switch, since afterwards the query would give the new name.
        m_old = std::setlocale(category, nullptr);
        // Null means the locale cannot be set and the category stays as it was. The destructor
        // then sets the same name again, which changes nothing.
        m_active = std::setlocale(category, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(m_category, m_old.c_str()); }
    bool active() const { return m_active; }

private:
    int m_category;
    std::string m_old;
    bool m_active = false;
};

// The first installed locale whose month names are not English.
const char* foreignLocale(int category) {
    // Each probe is switched back at the end of its round, so the caller gets a name and not an
    // active locale, and needs a ScopedLocale of its own. That the locale can be set is the one
    // condition tested here; callers look at what it prints before they rely on it.
    for (const char* name :
         {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "es_ES.UTF-8", "de_DE"}) {
        ScopedLocale probe(category, name);
        if (probe.active())
            return name;
    }
    return nullptr;
}

} // namespace

TEST(AnsiText, EveryByteRoundTrips) {
    // Byte 0 is among them, so the string has a NUL inside and the conversions must go by length.
    // The size of 256 below means one UTF-16 unit for each byte.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = fromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toAnsi(text), all);
    // Goes through the bytes one at a time, so that a failure names the byte.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(toAnsi(fromAnsi(std::string(1, static_cast<char>(b)))),
                  std::string(1, static_cast<char>(b)))
            << "byte " << b;
}

TEST(AnsiText, NamedCharacters) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    // Windows-1252 departs from Latin-1 between 80 and 9F, hence the weight on that range: byte 80
    // is U+20AC, while E9 and A0 have the same number as their code points.
    const Case cases[] = {
        {0x80, u'\u20AC'}, // €
        {0xE9, u'\u00E9'}, // é
        {0x93, u'\u201C'}, // “
        {0x9F, u'\u0178'}, // Ÿ
        {0x8A, u'\u0160'}, // Š
        {0xA0, u'\u00A0'}, // no-break space
        {0x81, u'\u0081'}, // undefined in 1252: kept as the C1 code point
        {0x9D, u'\u009D'},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(fromAnsi(byte), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(toAnsi(QString(QChar(c.unicode))), byte) << int(c.byte);
    }
}

TEST(AnsiText, CharactersWithoutAByteBecomeQuestionMarks) {
    EXPECT_EQ(toAnsi(QString::fromUtf8("a\u03A9b")), "a?b");     // Greek omega
    EXPECT_EQ(toAnsi(QString::fromUtf8("x\U0001F600y")), "x?y"); // one '?' for a surrogate pair
    // Byte 80 decodes to the euro sign, so encoding U+0080 to it would bring back a different
    // character. U+0081 does have a byte, since no other character lays claim to 81.
    EXPECT_EQ(toAnsi(QString(QChar(0x0080))), "?");              // C1 code point 1252 puts € on
    // The expected text is split because a hex escape takes in all the hex digits that follow, and
    // the 5 would become part of it. The escape for the euro sign in the input has a fixed four
    // digits, so the 5 after it stands apart.
    EXPECT_EQ(toAnsi(QString::fromUtf8("caf\u00E9 \u20AC5")), "caf\xE9 \x80"
                                                              "5");
}

TEST(Format, PrintfConversions) {
    EXPECT_EQ(Format("%ld", 42L), "42");
    EXPECT_EQ(Format("%ld", -2147483648L), "-2147483648");
    // The double nearest to 1234.565 lies just above it, so two decimals round up to 1234.57.
    EXPECT_EQ(Format("%.2f", 1234.565), "1234.57");
    EXPECT_EQ(Format("%.2f +VAT", 0.0), "0.00 +VAT");
    EXPECT_EQ(Format("%s-%ld", "BMP12", 3L), "BMP12-3");
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(Format, LongResultIsNotCut) {
    // 10000 characters and the two of "|7" make 10002. The tail is compared by itself, as a cut
    // would lose it first.
    const std::string big(10000, 'x');
    const std::string out = Format("%s|%d", big.c_str(), 7);
    ASSERT_EQ(out.size(), 10002u);
    EXPECT_EQ(out.substr(0, 10000), big);
    EXPECT_EQ(out.substr(10000), "|7");
}

TEST(Format, DecimalPointAfterRestoringNumericLocale) {
    const char* name = foreignLocale(LC_NUMERIC);
    if (!name)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    ScopedLocale german(LC_NUMERIC, name);
    // Format has to show the comma first. Without this check the test would also pass where the
    // locale changes nothing, and would say nothing about restoreNumericLocale.
    if (Format("%.1f", 1.5) != "1,5")
        GTEST_SKIP() << name << " writes a decimal point itself";
    // Whatever this sets, the destructor of the scoped locale puts back the name saved before the
    // test switched.
    platform::restoreNumericLocale();
    EXPECT_EQ(Format("%.2f", 1.5), "1.50");
}

TEST(DateText, Stamps) {
    // The last case has an unknown conversion and a lone percent sign at the end; both come out as
    // written. The case before it shows the doubled percent sign shrinking to one.
    const struct {
        const char* fmt;
        const char* expected;
    } cases[] = {
        {"-%Y-%m-%d-%H%M%S", "-2024-03-05-070809"},
        {"-%d%b%Y-%H%M%S", "-05Mar2024-070809"},
        {"-%d%b-%H%M%S", "-05Mar-070809"},
        {"%d-%b-%Y", "05-Mar-2024"},
        {"%d-%b-%y", "05-Mar-24"},
        {"%B %a 100%%", "March Tue 100%"},
        {"%q %", "%q %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTime(fixedTime(), c.fmt), c.expected) << c.fmt;
}

TEST(DateText, EveryMonthAndDayName) {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::tm t = fixedTime();
    for (int m = 0; m < 12; ++m) {
        t.tm_mon = m;
        EXPECT_EQ(formatTime(t, "%b"), months[m]);
    }
    t.tm_mon = 8;
    EXPECT_EQ(formatTime(t, "%B"), "September");
    // The date stays the same while tm_wday changes, so the day name must come from that field and
    // not from a calculation on the date.
    for (int d = 0; d < 7; ++d) {
        t.tm_wday = d;
        EXPECT_EQ(formatTime(t, "%a"), days[d]);
    }
    t.tm_mon = 12; // out of range: no read past the table
    EXPECT_EQ(formatTime(t, "%b"), "?");
}

TEST(DateText, EnglishWhateverTheTimeLocale) {
    const char* name = foreignLocale(LC_TIME);
    if (!name)
        GTEST_SKIP() << "no non-English locale installed";
    ScopedLocale foreign(LC_TIME, name);
    std::tm t = fixedTime();
    // May is spelt Mai, mai or may in German, French and Spanish, so the check below can tell
    // these from English. tm_wday is still 2 from fixedTime, hence Tue in the expected text.
    t.tm_mon = 4;
    char local[64];
    // strftime follows LC_TIME and serves as the control: if it prints the English name too, the
    // locale proves nothing about formatTime.
    std::strftime(local, sizeof local, "%b", &t);
    if (std::string(local) == "May")
        GTEST_SKIP() << name << " has English month names";
    EXPECT_EQ(formatTime(t, "%d-%b-%Y %B %a"), "05-May-2024 May Tue");
}

TEST(DateText, NowIsLocalTime) {
    const char* fmt = "-%Y-%m-%d-%H%M%S";
    // The clock may pass to the next second during the call, so the stamp of either end is
    // accepted. Both go through localtime_r, so a stamp in UTC would fail wherever local time
    // differs from it.
    const std::time_t before = std::time(nullptr);
    const std::string now = platform::formatNow(fmt);
    const std::time_t after = std::time(nullptr);
    std::tm a{}, b{};
    localtime_r(&before, &a);
    localtime_r(&after, &b);
    EXPECT_TRUE(now == formatTime(a, fmt) || now == formatTime(b, fmt)) << now;
}

TEST(DateText, ParseDate) {
    // The weekday is not in the text but worked out by parseDate, with 0 for Sunday. The day may
    // have one digit and the month any case. Two-digit years are counted from 2000, so 99 is 2099
    // and not 1999.
    const struct {
        const char* text;
        int year, month, day, weekday; // month 1..12
    } valid[] = {
        {"05-Mar-2024", 2024, 3, 5, 2}, {"5-mar-2024", 2024, 3, 5, 2}, {"29-FEB-2024", 2024, 2, 29, 4},
        {"31-Dec-99", 2099, 12, 31, 4}, {"01-Jan-24", 2024, 1, 1, 1},  {"01-Jan-2000", 2000, 1, 1, 6},
    };
    for (const auto& c : valid) {
        const std::optional<std::tm> t = parseDate(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->tm_year + 1900, c.year) << c.text;
        EXPECT_EQ(t->tm_mon + 1, c.month) << c.text;
        EXPECT_EQ(t->tm_mday, c.day) << c.text;
        EXPECT_EQ(t->tm_wday, c.weekday) << c.text;
    }
    // tm_yday counts from 0, so the last day of a year of 365 days is 364.
    EXPECT_EQ(parseDate("31-Dec-2023")->tm_yday, 364);
    EXPECT_EQ(formatTime(*parseDate("05-Mar-2024"), "%d-%b-%Y"), "05-Mar-2024");

    // The whole text has to match: blanks around it are refused, not trimmed. A year has two or
    // four digits, so 202 and 20245 fail. 29 February is accepted above for the leap year 2024 and
    // refused here for 2023. One year has the letter O in place of a zero, and the day of eleven
    // digits is too large for an int.
    const char* invalid[] = {
        "",
        "05-Mar-",
        "05-Mar-202",
        "05-Mar-20245",
        "05-Mar-2024 ",
        " 05-Mar-2024",
        "29-Feb-2023",
        "31-Apr-2024",
        "00-Jan-2024",
        "32-Jan-2024",
        "123-Mar-2024",
        "-5-Mar-2024",
        "05-Mrz-2024",
        "05-March-2024",
        "05/Mar/2024",
        "05-Mar-2O24",
        "aa-Mar-2024",
        "05-Mar-2024x",
        "99999999999-Mar-2024",
    };
    for (const char* text : invalid)
        EXPECT_FALSE(parseDate(text)) << '"' << text << '"';
}

TEST(TextHelpers, TrimUpperAndCompare) {
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trim(" \r\n\t "), "");
    EXPECT_EQ(trim("x"), "x");

    EXPECT_EQ(toUpper("abc xyz 09_"), "ABC XYZ 09_");
    // No single distance leads to the capital in Windows-1252: E9 goes to C9, 20 hex lower, but 9A
    // to 8A, 10 lower, and FF to 9F, 60 lower.
    EXPECT_EQ(toUpper("\xE9\xE0\x9A\x9C\x9E\xFF"), "\xC9\xC0\x8A\x8C\x8E\x9F"); // éàšœžÿ
    // F7 lies among the small letters between E0 and FE. Taking off 20 hex as for its neighbours
    // would give D7, the multiplication sign.
    EXPECT_EQ(toUpper("\xDF\xB5\xF7"), "\xDF\xB5\xF7");                         // ß µ ÷ have no capital

    EXPECT_EQ(compareNoCase("White", "WHITE"), 0);
    EXPECT_EQ(compareNoCase("caf\xE9", "CAF\xC9"), 0);
    EXPECT_LT(compareNoCase("apple", "Banana"), 0);
    EXPECT_GT(compareNoCase("b", "A"), 0);
    // A text that is the beginning of the other sorts before it.
    EXPECT_LT(compareNoCase("abc", "ABCD"), 0);
    // The underscore is 95, between Z at 90 and z at 122, so folding to capitals would reverse
    // this result.
    EXPECT_GT(compareNoCase("Z", "_"), 0);    // letters fold to lower case, as stricmp does
    // E9 is 233 as an unsigned byte but -23 as a signed char, which would put é before z.
    EXPECT_GT(compareNoCase("\xE9", "z"), 0); // bytes compare unsigned
}

TEST(NumberEntry, IntegersAreCheckedAgainstTheirRangeNeverWrapped) {
    using platform::NumberProblem;
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
        NumberProblem problem;
    };
    // Blanks around the number and a leading plus are accepted, blanks inside are not. Both
    // wrapping cases come to 1 modulo 4294967296: one is that number plus 1, the other 1 minus
    // that number. The entry of 23 digits does not fit 64 bits either, yet it is reported as above
    // the range and not as something other than a number.
    const Case cases[] = {
        {"7", 7, NumberProblem::None},
        {"  +12\t", 12, NumberProblem::None},
        {"1", 1, NumberProblem::None},
        {"1000", 1000, NumberProblem::None},
        {"0", std::nullopt, NumberProblem::BelowRange},
        {"1001", std::nullopt, NumberProblem::AboveRange},
        // Would wrap round to 1 in 32 bits.
        {"4294967297", std::nullopt, NumberProblem::AboveRange},
        {"-4294967295", std::nullopt, NumberProblem::BelowRange},
        {"99999999999999999999999", std::nullopt, NumberProblem::AboveRange},
        {"", std::nullopt, NumberProblem::NotANumber},
        {"-", std::nullopt, NumberProblem::NotANumber},
        {"12abc", std::nullopt, NumberProblem::NotANumber},
        {"1.5", std::nullopt, NumberProblem::NotANumber},
        {"1 2", std::nullopt, NumberProblem::NotANumber},
    };
    for (const Case& c : cases) {
        const auto entry = platform::parseInteger(c.text, 1, 1000);
        EXPECT_EQ(entry.value, c.value) << c.text;
        EXPECT_EQ(entry.problem, c.problem) << c.text;
        // Both range problems share one message that quotes the limits, and a valid entry has an
        // empty one.
        const char* message = c.problem == NumberProblem::None         ? ""
                              : c.problem == NumberProblem::NotANumber ? "Please enter an integer."
                                                                       : "Enter a number between 1 and 1000.";
        EXPECT_EQ(entry.message, message) << c.text;
    }
    // The whole 32-bit range is there for fields that take it.
    EXPECT_EQ(platform::parseInteger("-2147483648", INT32_MIN, INT32_MAX).value, INT32_MIN);
    EXPECT_EQ(platform::parseInteger("2147483647", INT32_MIN, INT32_MAX).value, INT32_MAX);
    // One past the largest value. A refused entry converts to false, so the result can be tested
    // without looking at its problem field.
    EXPECT_FALSE(platform::parseInteger("2147483648", INT32_MIN, INT32_MAX));
}

TEST(NumberEntry, RealNumbersMustBeFiniteAndWithinRange) {
    using platform::NumberProblem;
    struct Case {
        const char* text;
        std::optional<double> value;
        NumberProblem problem;
    };
    // Infinity is out of range on the side of its sign, and 1e999, too large for a double, is
    // treated the same way. NaN is neither below the lower limit nor above the upper one, so those
    // two comparisons alone would let it in. In "12,5" the comma is no decimal point, and the 12
    // before it is not taken as the answer.
    const Case cases[] = {
        {"12.5", 12.5, NumberProblem::None},
        {" 0 ", 0.0, NumberProblem::None},
        {"1e3", 1000.0, NumberProblem::None},
        {"1000.01", std::nullopt, NumberProblem::AboveRange},
        {"-0.01", std::nullopt, NumberProblem::BelowRange},
        {"inf", std::nullopt, NumberProblem::AboveRange},
        {"-inf", std::nullopt, NumberProblem::BelowRange},
        {"1e999", std::nullopt, NumberProblem::AboveRange},
        {"nan", std::nullopt, NumberProblem::NotANumber},
        {"12,5", std::nullopt, NumberProblem::NotANumber},
        {"", std::nullopt, NumberProblem::NotANumber},
    };
    for (const Case& c : cases) {
        const auto entry = platform::parseNumber(c.text, 0, 1000);
        // Zero is a valid entry here, so it has to stay distinct from having no value; the
        // optional keeps the two apart.
        EXPECT_EQ(entry.value, c.value) << c.text;
        if (c.problem == NumberProblem::NotANumber) {
            EXPECT_EQ(entry.message, "Enter a number.") << c.text;
        }
        EXPECT_EQ(entry.problem, c.problem) << c.text;
        if (c.problem == NumberProblem::AboveRange || c.problem == NumberProblem::BelowRange) {
            EXPECT_EQ(entry.message, "Enter a number between 0 and 1000.") << c.text;
        }
    }
    // Limits are written without needless decimals: 0.5 keeps its fraction and 100 has none.
    EXPECT_EQ(platform::numberRangeMessage(0.5, 100), "Enter a number between 0.5 and 100.");
}
