#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;

// Numbers typed into the database dialogs, read in the "C" locale whatever the
// user's, and refused with a message when they are not wholly a number, not
// finite or outside the field's range. A refused field takes the focus.
namespace databases {

// Largest price, size or charge a field takes.
inline constexpr double kMaxFieldAmount = 1e9;

bool readDouble(QLineEdit* edit, double& value, double low = 0.0, double high = kMaxFieldAmount);
bool readInteger(QLineEdit* edit, std::int32_t& value, std::int32_t low, std::int32_t high);

// How the dialogs show a number: as short as it reads back the same.
std::string numberText(double value);

} // namespace databases
