/*
 * Implements the string map as a vector of pairs, which holds the order, with a KeyIndex beside it
 * that maps keys to vector positions. Changes must keep the two in step: appends are reported to
 * the index, and removals clear it.
 */
#include "platform/archive/StringMap.h"

#include "platform/archive/CArchive.h"

namespace platform {

std::size_t StringMap::find(std::string_view key) const {
    return m_index.find(key, m_entries.size(), [this](std::size_t i) -> const std::string& {
        return m_entries[i].first;
    });
}

// The pointer goes into the entry vector, so a later append or removal can invalidate it.
const std::string* StringMap::Lookup(std::string_view key) const {
    const std::size_t pos = find(key);
    return pos == npos ? nullptr : &m_entries[pos].second;
}

bool StringMap::Lookup(std::string_view key, std::string& value) const {
    if (const std::string* v = Lookup(key)) {
        value = *v;
        return true;
    }
    return false;
}

void StringMap::SetAt(std::string key, std::string value) {
    const std::size_t pos = find(key);
    if (pos != npos) {
        m_entries[pos].second = std::move(value);
        return;
    }
    // Must come before the move below, which empties key; the size before appending is the new
    // entry's position.
    m_index.appended(key, m_entries.size());
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool StringMap::RemoveKey(std::string_view key) {
    const std::size_t pos = find(key);
    if (pos == npos)
        return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    m_index.clear();
    return true;
}

void StringMap::RemoveAll() {
    m_entries.clear();
    m_index.clear();
}

void StringMap::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(m_entries.size()));
        for (const auto& [k, v] : m_entries) {
            ar.WriteString(k);
            ar.WriteString(v);
        }
        return;
    }
    RemoveAll();
    // Two empty strings still take a length byte each, hence two.
    const std::uint32_t n = ar.ReadCount(2);
    m_entries.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::string k = ar.ReadString();
        std::string v = ar.ReadString();
        // A repeated key keeps its first position and takes the last value.
        SetAt(std::move(k), std::move(v));
    }
}

} // namespace platform
