#include "databases/MaterialPricing.h"

#include <cmath>

#include "records/CMaterialObject.h"

namespace databases {

std::optional<double> CalculateSellingPrice(double costPrice, std::int32_t markup) {
    if (markup < kMinMarkup || markup > kMaxMarkup || !std::isfinite(costPrice))
        return std::nullopt;
    const double s = costPrice * 100.0 / (100.0 - markup);
    // The cents are cut, then the third decimal decides whether to round up;
    // both steps run on the same double so that prices agree with the files
    // of the earlier program.
    double price = std::trunc(s * 100.0) / 100.0;
    const double thousandths = std::trunc(s * 1000.0);
    if (std::isfinite(thousandths) && std::fmod(thousandths, 10.0) > 4.0)
        price += 0.01;
    if (!std::isfinite(price))
        return std::nullopt;
    return price;
}

bool UpdateCostPrice(CMaterialObject& material, CostPriceUpdate how, double number) {
    double cost = material.m_dCostPrice;
    switch (how) {
    case CostPriceUpdate::Value:
        cost += number;
        break;
    case CostPriceUpdate::Percent:
        cost = cost * number / 100.0 + cost;
        break;
    case CostPriceUpdate::Swap:
        cost = material.m_dSellingPrice;
        break;
    }
    // A cost price below zero would be refused by the editor ever after.
    const std::optional<double> selling = CalculateSellingPrice(cost, material.m_nMarkup);
    if (!selling || cost < 0.0)
        return false;
    material.m_dCostPrice = cost;
    material.m_dSellingPrice = *selling;
    return true;
}

} // namespace databases
