#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive/RecordMap.h"
#include "platform/text/Text.h"
#include "records/COrderMaterialObject.h"
#include "records/KeyWalk.h"

// The numbering every rule database shares: categories and rules take the
// keys "1", "2", ... from a counter that is moved on at each new entry, so
// that the keys of deleted entries are never handed out again.
namespace databases {

inline std::string keyText(std::int32_t number) {
    return platform::Format("%ld", static_cast<long>(number));
}

// One past the counter, moved on past any key already in use so that a file
// whose counter fell behind never loses an entry. Nullopt when the numbers
// are used up.
template <class T>
std::optional<std::int32_t> nextFreeNumber(std::int32_t counter, const platform::RecordMap<T>& map) {
    for (std::int64_t number = static_cast<std::int64_t>(std::max<std::int32_t>(counter, 0)) + 1;
         number <= std::numeric_limits<std::int32_t>::max(); ++number)
        if (!map.contains(keyText(static_cast<std::int32_t>(number))))
            return static_cast<std::int32_t>(number);
    return std::nullopt;
}

// Stores the entry under the next free key and sets the counter to it; the
// key, or empty (and the entry dropped) when the numbers are used up.
template <class T>
std::string storeUnderNextKey(std::int32_t& counter, platform::RecordMap<T>& map, std::unique_ptr<T> entry) {
    const std::optional<std::int32_t> number = nextFreeNumber(counter, map);
    if (!number)
        return {};
    std::string key = keyText(*number);
    map.SetAt(key, std::move(entry));
    counter = *number;
    return key;
}

// "Copy" of a list: `copy(source)` renamed `name` and stored as a new
// category. The new key, or empty when `key` names no category.
template <class T, class Copier>
std::string copyCategoryUnderNextKey(std::int32_t& counter, platform::RecordMap<T>& map,
                                     const std::string& key, const std::string& name, Copier&& copy) {
    const T* source = map.Lookup(key);
    if (!source)
        return {};
    std::unique_ptr<T> copied = copy(*source);
    copied->m_strName = name;
    return storeUnderNextKey(counter, map, std::move(copied));
}

// One row of an editor's list of materials in pieces.
struct RuleMaterialRow {
    std::string code;
    std::int32_t quantity = 0;
    std::string description;
    std::string picture;
    std::string category;
};

// One row of an editor's list of materials in length: the thickness shown in
// the complete list and the adjustment to the cut length (mm).
struct LengthMaterialRow {
    std::string code;
    std::int32_t thickness = 0;
    std::string description;
    std::string picture;
    std::string category;
    std::int32_t adjustment = 0;
};

// Replaces the lines of `lines` by one per row, numbered from 1, with
// `lastNo` left at the last number.
void writePieceLines(platform::RecordMap<COrderMaterialObject>& lines, std::int32_t& lastNo,
                     const std::vector<RuleMaterialRow>& rows);
void writeLengthLines(platform::RecordMap<COrderMaterialObject>& lines, std::int32_t& lastNo,
                      const std::vector<LengthMaterialRow>& rows);

// The codes of the lines in key order, joined by ", " (the rule lists'
// material columns).
std::string joinedCodes(const platform::RecordMap<COrderMaterialObject>& lines);

} // namespace databases
