#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/archive/CArchive.h"

namespace platform {

// A string-keyed map of owned records that keeps insertion order. A map read
// from a file keeps file order, so a file read and written back is the same
// bytes. Lookup is by exact, case-sensitive key.
template <class T>
class RecordMap {
public:
    struct Entry {
        std::string key;
        std::unique_ptr<T> value;
    };

    RecordMap() = default;
    RecordMap(RecordMap&&) noexcept = default;
    RecordMap& operator=(RecordMap&&) noexcept = default;
    RecordMap(const RecordMap&) = delete;
    RecordMap& operator=(const RecordMap&) = delete;

    std::size_t size() const { return m_entries.size(); }
    // The class library's name for size(); callers written from the Parts use it.
    std::size_t GetCount() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    T* Lookup(std::string_view key) const {
        auto it = m_index.find(std::string(key));
        return it == m_index.end() ? nullptr : m_entries[it->second].value.get();
    }
    bool contains(std::string_view key) const { return m_index.count(std::string(key)) != 0; }

    // Replaces the record under an existing key in place (the old record is
    // freed), or appends a new entry.
    T& SetAt(std::string key, std::unique_ptr<T> value) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_entries[it->second].value = std::move(value);
            return *m_entries[it->second].value;
        }
        m_index.emplace(key, m_entries.size());
        m_entries.push_back(Entry{std::move(key), std::move(value)});
        return *m_entries.back().value;
    }

    // Frees the record; false when the key is absent.
    bool RemoveKey(std::string_view key) {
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

    void RemoveAll() {
        m_entries.clear();
        m_index.clear();
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    const Entry& at(std::size_t i) const { return m_entries.at(i); }

    // Deep copy through the record's copy constructor.
    template <class Copier>
    void copyFrom(const RecordMap& other, Copier&& copy) {
        RemoveAll();
        for (const auto& e : other.m_entries)
            SetAt(e.key, copy(*e.value));
    }
    void copyFrom(const RecordMap& other) {
        copyFrom(other, [](const T& v) { return std::make_unique<T>(v); });
    }

    void Serialize(CArchive& ar) {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<std::uint32_t>(m_entries.size()));
            for (const auto& e : m_entries) {
                ar.WriteString(e.key);
                ar.WriteObject(*e.value);
            }
            return;
        }
        RemoveAll();
        // Each entry needs at least a one-byte key length and a two-byte tag.
        const std::uint32_t n = ar.ReadCount(3);
        m_entries.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            std::string key = ar.ReadString();
            SetAt(std::move(key), ar.ReadObjectOf<T>());
        }
    }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

} // namespace platform
