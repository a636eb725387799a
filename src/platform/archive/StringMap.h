/*
 * Declares a string map that remembers insertion order and can be stored in or loaded from a
 * CArchive. Entries live in a vector and look-ups go through a KeyIndex.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/archive/KeyIndex.h"

namespace platform {

class CArchive;

// A string-to-string map in insertion order (file order after reading).
class StringMap {
public:
    using Entry = std::pair<std::string, std::string>;

    std::size_t size() const { return m_entries.size(); }
    std::size_t GetCount() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // nullptr when the key is absent.
    const std::string* Lookup(std::string_view key) const;
    bool Lookup(std::string_view key, std::string& value) const;
    void SetAt(std::string key, std::string value);
    bool RemoveKey(std::string_view key);
    void RemoveAll();

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    const Entry& at(std::size_t i) const { return m_entries.at(i); }

    // Order counts: the same pairs inserted in a different order compare unequal. The index takes
    // no part.
    bool operator==(const StringMap& other) const { return m_entries == other.m_entries; }

    void Serialize(CArchive& ar);

private:
    static constexpr std::size_t npos = KeyIndex::npos;
    // Although const, this may build the index, whose members are mutable.
    std::size_t find(std::string_view key) const;

    std::vector<Entry> m_entries;
    KeyIndex m_index;
};

} // namespace platform
