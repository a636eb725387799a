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
        const std::size_t pos = find(key);
        return pos == npos ? nullptr : m_entries[pos].value.get();
    }
    bool contains(std::string_view key) const { return find(key) != npos; }

    // Replaces the record under an existing key in place (the old record is
    // freed), or appends a new entry.
    T& SetAt(std::string key, std::unique_ptr<T> value) {
        const std::size_t pos = find(key);
        if (pos != npos) {
            m_entries[pos].value = std::move(value);
            return *m_entries[pos].value;
        }
        if (m_indexed)
            m_index.emplace(key, m_entries.size());
        m_entries.push_back(Entry{std::move(key), std::move(value)});
        return *m_entries.back().value;
    }

    // Frees the record; false when the key is absent.
    bool RemoveKey(std::string_view key) {
        const std::size_t pos = find(key);
        if (pos == npos)
            return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
        dropIndex();
        return true;
    }

    void RemoveAll() {
        m_entries.clear();
        dropIndex();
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
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // Most maps hold a handful of records, where a scan beats hashing; a
    // large map gets its index on the first look-up that needs one.
    static constexpr std::size_t kIndexFrom = 16;

    std::size_t find(std::string_view key) const {
        if (m_entries.size() < kIndexFrom) {
            for (std::size_t i = 0; i < m_entries.size(); ++i)
                if (m_entries[i].key == key)
                    return i;
            return npos;
        }
        if (!m_indexed) {
            m_index.clear();
            m_index.reserve(m_entries.size() * 2);
            for (std::size_t i = 0; i < m_entries.size(); ++i)
                m_index.emplace(m_entries[i].key, i);
            m_indexed = true;
        }
        auto it = m_index.find(std::string(key));
        return it == m_index.end() ? npos : it->second;
    }
    void dropIndex() {
        m_index.clear();
        m_indexed = false;
    }

    std::vector<Entry> m_entries;
    mutable std::unordered_map<std::string, std::size_t> m_index;
    mutable bool m_indexed = false;
};

} // namespace platform
