/*
 * Reads numbers out of edit fields and formats them for display. Both readers convert the text,
 * parse it, check the range and write to `value` only on success; every failure goes through
 * refuse, so the caller's variable keeps what it had.
 */
#include "databases/NumberField.h"

#include <QLineEdit>

#include "databases/NumberText.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"

namespace databases {

namespace {

std::string rangeText(double low, double high) {
    return platform::Format("%.15g and %.15g", low, high);
}

// Always returns false so that a reader can report and fail in one statement. Selecting the text
// lets the next keystroke replace the refused entry.
bool refuse(QLineEdit* edit, const std::string& message) {
    ui::prompter().message(message);
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace

bool readDouble(QLineEdit* edit, double& value, double low, double high) {
    const std::optional<double> parsed = parseNumberText(platform::toAnsi(edit->text()));
    if (!parsed)
        return refuse(edit, "Please enter a number.");
    // Both limits are themselves allowed. A NaN, which would slip through these comparisons, has
    // already been turned down by parseNumberText.
    if (*parsed < low || *parsed > high)
        return refuse(edit, "Please enter a number between " + rangeText(low, high) + ".");
    value = *parsed;
    return true;
}

bool readInteger(QLineEdit* edit, std::int32_t& value, std::int32_t low, std::int32_t high) {
    const std::string text = platform::toAnsi(edit->text());
    const std::optional<long long> parsed = parseIntegerText(text);
    // A run of digits too long for any integer is an integer out of range.
    const bool tooLong = !parsed && parseNumberText(text) && text.find_first_of(".eE") == std::string::npos;
    if (!parsed && !tooLong)
        return refuse(edit, "Please enter an integer.");
    // tooLong has to be tested first, because `parsed` is empty in that case and must not be
    // dereferenced. Typing 99999999999999999999 gets this range message, while 1.5 gets the one
    // above.
    if (tooLong || *parsed < low || *parsed > high)
        return refuse(edit, platform::Format("Please enter an integer between %d and %d.", low, high));
    value = static_cast<std::int32_t>(*parsed);
    return true;
}

std::string numberText(double value) {
    return platform::Format("%.15g", value);
}

} // namespace databases
