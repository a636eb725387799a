#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace spreadsheet {

// The parts of a zip package in memory, in the order they were read or
// added. Names are the zip's own: '/'-separated, without a leading '/'.
class ZipPackage {
public:
    // The largest package read: workbooks that unpack to more are refused
    // rather than filling the memory (a damaged or hostile file can claim
    // any size).
    static constexpr std::uint64_t kMaxUnpackedBytes = 512ull << 20;

    // nullopt with *error set for anything that is not a readable zip.
    static std::optional<ZipPackage> read(std::span<const std::uint8_t> zipBytes, std::string* error);
    // The zip, deflated; nullopt with *error set when the zip library fails.
    std::optional<std::vector<std::uint8_t>> write(std::string* error) const;

    bool contains(const std::string& name) const;
    // Null when there is no such part.
    const std::vector<std::uint8_t>* find(const std::string& name) const;
    // Replaces the part's bytes or adds the part at the end.
    void put(const std::string& name, std::vector<std::uint8_t> bytes);
    void remove(const std::string& name);
    const std::vector<std::string>& names() const { return m_names; }

private:
    std::size_t indexOf(const std::string& name) const;

    std::vector<std::string> m_names;
    std::vector<std::vector<std::uint8_t>> m_parts;
};

} // namespace spreadsheet
