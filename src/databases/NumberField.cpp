#include "databases/NumberField.h"

#include <charconv>
#include <cmath>

#include <QLineEdit>

#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"

namespace databases {

namespace {

std::string rangeText(double low, double high) {
    return platform::Format("%.15g and %.15g", low, high);
}

bool refuse(QLineEdit* edit, const std::string& message) {
    ui::prompter().message(message);
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace

std::optional<double> parseNumberText(const std::string& raw) {
    std::string_view text = raw;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool readDouble(QLineEdit* edit, double& value, double low, double high) {
    const std::optional<double> parsed = parseNumberText(platform::toAnsi(edit->text()));
    if (!parsed)
        return refuse(edit, "Please enter a number.");
    if (*parsed < low || *parsed > high)
        return refuse(edit, "Please enter a number between " + rangeText(low, high) + ".");
    value = *parsed;
    return true;
}

bool readInteger(QLineEdit* edit, std::int32_t& value, std::int32_t low, std::int32_t high) {
    std::string text = platform::trim(platform::toAnsi(edit->text()));
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    long long parsed = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || ptr != text.data() + text.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range))
        return refuse(edit, "Please enter an integer.");
    if (ec == std::errc::result_out_of_range || parsed < low || parsed > high)
        return refuse(edit, platform::Format("Please enter an integer between %d and %d.", low, high));
    value = static_cast<std::int32_t>(parsed);
    return true;
}

std::string numberText(double value) {
    return platform::Format("%.15g", value);
}

} // namespace databases
