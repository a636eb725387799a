/*
 * Pins down the order in which keyed maps are walked: keys that are plain positive 32-bit numbers
 * first, by value, then the remaining keys as the map holds them. The same expectations are put to
 * a record map and a string map, as a key list and as a visit with a callback. The number rule
 * itself is tested last, on its own.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/CMaterialColourObject.h"
#include "records/KeyWalk.h"

namespace {

using Keys = std::vector<std::string>;

// Puts each key's name into its record, so a visit that pairs a key with the wrong record is
// noticed. Keys are added in the given order, which the tests take as the map's own order.
platform::RecordMap<CMaterialColourObject> mapWithKeys(const Keys& keys) {
    platform::RecordMap<CMaterialColourObject> map;
    for (const auto& key : keys) {
        auto c = std::make_unique<CMaterialColourObject>();
        c->m_strColour = "colour " + key;
        map.SetAt(key, std::move(c));
    }
    return map;
}

platform::StringMap stringMapWithKeys(const Keys& keys) {
    platform::StringMap map;
    for (const auto& key : keys)
        map.SetAt(key, "value " + key);
    return map;
}

} // namespace

TEST(KeyWalk, ListsNumberedKeysInNumberOrderWithGapsSkippedAndEveryOtherKeyAfterInMapOrder) {
    struct Case {
        const char* what;
        Keys mapOrder;
        Keys walked;
    };
    // In the long case only "2" counts as a number, so it moves to the front and the other eight
    // keep their order. 2147483648 is one past the largest 32-bit signed value, so it is treated
    // as a name.
    const Case cases[] = {
        {"gaps of deleted records", {"5", "1", "2"}, {"1", "2", "5"}},
        {"numbers compare as numbers", {"10", "9", "100", "1"}, {"1", "9", "10", "100"}},
        {"a number far beyond the count", {"2000000000", "1"}, {"1", "2000000000"}},
        {"names only", {"B", "A", "C"}, {"B", "A", "C"}},
        {"names among numbers", {"B", "3", "A", "1"}, {"1", "3", "B", "A"}},
        // What "%ld" of 1, 2, ... never writes: the walk cannot reach these.
        {"keys no counter writes",
         {"0", "01", "-1", "+2", " 3", "", "2147483648", "99999999999", "2"},
         {"2", "0", "01", "-1", "+2", " 3", "", "2147483648", "99999999999"}},
        {"the largest counter value", {"2147483647", "7"}, {"7", "2147483647"}},
        {"empty map", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(records::keysInKeyOrder(mapWithKeys(c.mapOrder)), c.walked);
        EXPECT_EQ(records::keysInKeyOrder(stringMapWithKeys(c.mapOrder)), c.walked);
    }
}

TEST(KeyWalk, VisitsEveryEntryOnceWithItsOwnRecord) {
    auto map = mapWithKeys({"X", "2", "1"});
    Keys seen;
    records::forEachInKeyOrder(map, [&](const std::string& key, CMaterialColourObject& c) {
        seen.push_back(key + "=" + c.m_strColour);
        // Written through the reference, so the loop below can tell that the callback received the
        // map's own records and not copies.
        c.m_strCode = "visited";
    });
    EXPECT_EQ(seen, (Keys{"1=colour 1", "2=colour 2", "X=colour X"}));
    for (const auto& e : map)
        EXPECT_EQ(e.value->m_strCode, "visited");

    Keys values;
    records::forEachInKeyOrder(
        stringMapWithKeys({"A", "3", "1"}),
        [&](const std::string& key, const std::string& value) { values.push_back(key + "=" + value); });
    EXPECT_EQ(values, (Keys{"1=value 1", "3=value 3", "A=value A"}));
}

TEST(KeyWalk, NumberOfAKey) {
    EXPECT_EQ(records::keyWalkNumber("1"), std::optional<std::int32_t>(1));
    EXPECT_EQ(records::keyWalkNumber("2147483647"), std::optional<std::int32_t>(2147483647));
    // A key counts only if it is exactly how the number would be printed, so "007" and "1 " are
    // refused. 4294967297 is 2^32 + 1 and would pass for 1 if it were cut to 32 bits.
    for (const char* unreachable : {"", "0", "007", "1a", "1 ", "-5", "4294967297", "12345678901"})
        EXPECT_EQ(records::keyWalkNumber(unreachable), std::nullopt) << '"' << unreachable << '"';
}
