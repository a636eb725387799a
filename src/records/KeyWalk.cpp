#include "records/KeyWalk.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace records {

std::optional<std::int32_t> keyWalkNumber(std::string_view key) {
    // At most ten digits, so the value below fits in 64 bits before the check.
    if (key.empty() || key.size() > 10 || key.front() == '0')
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::vector<std::size_t> keyWalkOrder(const std::vector<std::string_view>& keys) {
    std::vector<std::pair<std::int32_t, std::size_t>> numbered;
    std::vector<std::size_t> rest;
    numbered.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const auto n = keyWalkNumber(keys[i]))
            numbered.emplace_back(*n, i);
        else
            rest.push_back(i);
    }
    // Keys are unique, so no two entries share a number.
    std::ranges::sort(numbered);
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const auto& [n, i] : numbered)
        order.push_back(i);
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

} // namespace records
