#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"

namespace records {

// Lists a record map in key order: the keys "1", "2", "3", ... with missing
// numbers skipped, which is the order in which records were added, because a
// new record takes the map's counter plus one and deleted keys are never
// reused.
//
// The walk in its plain form ("try the next number until as many entries as
// the map holds were found") would never end on a map holding a key that is
// not such a number. Here every key that the walk can reach (a decimal number
// from 1 to 2147483647 written without sign or leading zeros, as "%ld" writes
// it) comes first in numeric order, which is exactly what the plain walk
// gives; the entries it could never reach ("0", "01", "-3", "A", "", numbers
// beyond the 32-bit counter) follow in map order. The walk visits every entry
// exactly once and takes O(n log n), however large the numbers are.

// The number the walk reaches a key by, or none for a key it never reaches.
std::optional<std::int32_t> keyWalkNumber(std::string_view key);

// Positions (0 .. keys.size() - 1) of the keys in walk order.
std::vector<std::size_t> keyWalkOrder(const std::vector<std::string_view>& keys);

template <class T> std::vector<std::size_t> keyWalkOrder(const platform::RecordMap<T>& map) {
    std::vector<std::string_view> keys;
    keys.reserve(map.size());
    for (const auto& e : map)
        keys.push_back(e.key);
    return keyWalkOrder(keys);
}

inline std::vector<std::size_t> keyWalkOrder(const platform::StringMap& map) {
    std::vector<std::string_view> keys;
    keys.reserve(map.size());
    for (const auto& e : map)
        keys.push_back(e.first);
    return keyWalkOrder(keys);
}

// The keys in walk order. Take these when the visit changes the map.
template <class Map> std::vector<std::string> keysInKeyOrder(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const std::size_t i : keyWalkOrder(map)) {
        const auto& e = map.at(i);
        if constexpr (requires { e.key; })
            keys.push_back(e.key);
        else
            keys.push_back(e.first);
    }
    return keys;
}

// Calls visit(key, record) for each entry in walk order. The visit may change
// the records but must not add or remove entries.
template <class T, class Visit> void forEachInKeyOrder(const platform::RecordMap<T>& map, Visit&& visit) {
    for (const std::size_t i : keyWalkOrder(map)) {
        const auto& e = map.at(i);
        visit(e.key, *e.value);
    }
}

// Calls visit(key, value) for each entry in walk order.
template <class Visit> void forEachInKeyOrder(const platform::StringMap& map, Visit&& visit) {
    for (const std::size_t i : keyWalkOrder(map)) {
        const auto& e = map.at(i);
        visit(e.first, e.second);
    }
}

} // namespace records
