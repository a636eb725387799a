#include "platform/archive/StringMap.h"

#include "platform/archive/CArchive.h"

namespace platform {

const std::string* StringMap::Lookup(std::string_view key) const {
    auto it = m_index.find(std::string(key));
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
}

bool StringMap::Lookup(std::string_view key, std::string& value) const {
    if (const std::string* v = Lookup(key)) {
        value = *v;
        return true;
    }
    return false;
}

void StringMap::SetAt(std::string key, std::string value) {
    auto it = m_index.find(key);
    if (it != m_index.end()) {
        m_entries[it->second].second = std::move(value);
        return;
    }
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool StringMap::RemoveKey(std::string_view key) {
    auto it = m_index.find(std::string(key));
    if (it == m_index.end())
        return false;
    const std::size_t pos = it->second;
    m_index.erase(it);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& [k, i] : m_index)
        if (i > pos)
            --i;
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
    const std::uint32_t n = ar.ReadCount(2);
    m_entries.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::string k = ar.ReadString();
        std::string v = ar.ReadString();
        SetAt(std::move(k), std::move(v));
    }
}

} // namespace platform
