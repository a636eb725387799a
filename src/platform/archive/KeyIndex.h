#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// The key look-up shared by the record and string maps. Most maps hold a
// handful of entries, where a scan beats hashing; a large map gets its index
// on the first look-up that needs one and keeps it until an entry goes.
class KeyIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // `keyAt(i)` gives the key of entry i of `count`.
    template <class KeyAt>
    std::size_t find(std::string_view key, std::size_t count, KeyAt&& keyAt) const {
        if (count < kIndexFrom) {
            for (std::size_t i = 0; i < count; ++i)
                if (keyAt(i) == key)
                    return i;
            return npos;
        }
        if (!m_indexed) {
            m_index.clear();
            m_index.reserve(count * 2);
            for (std::size_t i = 0; i < count; ++i)
                m_index.emplace(keyAt(i), i);
            m_indexed = true;
        }
        auto it = m_index.find(std::string(key));
        return it == m_index.end() ? npos : it->second;
    }
    // A new entry appended at `pos`.
    void appended(const std::string& key, std::size_t pos) {
        if (m_indexed)
            m_index.emplace(key, pos);
    }
    void clear() {
        m_index.clear();
        m_indexed = false;
    }

private:
    static constexpr std::size_t kIndexFrom = 16;
    mutable std::unordered_map<std::string, std::size_t> m_index;
    mutable bool m_indexed = false;
};

} // namespace platform
