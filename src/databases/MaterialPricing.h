#pragma once

#include <cstdint>
#include <optional>

class CMaterialObject;

// The price arithmetic of the material database, kept apart from the dialogs
// so that the editor, the price update and the import all round the same way.
namespace databases {

// The markups a selling price can be worked out from (percent of the selling
// price, so 100 would divide by zero).
inline constexpr std::int32_t kMinMarkup = 0;
inline constexpr std::int32_t kMaxMarkup = 99;

// cost x 100 / (100 - markup), cut to two decimals and raised by 0.01 when
// the third decimal is 5 or more. Nullopt for a markup outside 0..99 or a
// cost that is not a finite number.
std::optional<double> CalculateSellingPrice(double costPrice, std::int32_t markup);

// How "U&pdate CP" changes the cost price of each selected material.
enum class CostPriceUpdate { Percent, Value, Swap };

// Changes the cost price and works the selling price out again from the
// material's markup; the colour variants keep their prices. False, with the
// material untouched, when its markup gives no selling price or the new cost
// price would be negative or not a finite number.
bool UpdateCostPrice(CMaterialObject& material, CostPriceUpdate how, double number);

} // namespace databases
