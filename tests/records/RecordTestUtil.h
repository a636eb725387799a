#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive/CArchive.h"
#include "records/RecordRegistry.h"
#include "support/Hex.h"

namespace recordtest {

// The versions this program writes: material 11, system 91, order 33.
inline platform::LoadedVersions current() { return platform::LoadedVersions{91, 11, 33}; }

// A record's own fields, written by calling its Serialize directly (no tag),
// as a record held by value or the body of one inside a map.
template <class T>
std::vector<std::uint8_t> store(T& record, platform::LoadedVersions v = current()) {
    platform::CArchive ar(records::recordRegistry(), v);
    record.Serialize(ar);
    return ar.takeBuffer();
}

// Reads a record's fields from `bytes` and checks that every byte was used.
template <class T>
void load(const std::vector<std::uint8_t>& bytes, T& record, platform::LoadedVersions v = current()) {
    platform::CArchive ar(bytes, records::recordRegistry(), v);
    record.Serialize(ar);
    EXPECT_TRUE(ar.atEnd()) << ar.remaining() << " bytes left of " << bytes.size();
}

} // namespace recordtest
