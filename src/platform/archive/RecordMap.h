#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/archive/CArchive.h"
#include "platform/archive/KeyIndex.h"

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
    // The class library's name for size(), which much of the program uses.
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
        m_index.appended(key, m_entries.size());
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
    static constexpr std::size_t npos = KeyIndex::npos;

    std::size_t find(std::string_view key) const {
        return m_index.find(key, m_entries.size(), [this](std::size_t i) -> const std::string& {
            return m_entries[i].key;
        });
    }
    void dropIndex() { m_index.clear(); }

    std::vector<Entry> m_entries;
    KeyIndex m_index;
};

} // namespace platform
