#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/RtfFuzz.h"
#include "platform/files/Files.h"

// The rich-text fuzzer's corpus (seeds and every input it found interesting)
// runs as an ordinary test, so a fault it once found stays found.
TEST(RtfFuzzCorpus, EveryInputReadsAndLaysOut) {
    const std::filesystem::path dir = std::filesystem::path(BRELM_TEST_DATA) / "fuzz" / "rtf";
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = platform::files::readFile(entry.path().string());
        ASSERT_TRUE(bytes.has_value());
        fuzzRtf(bytes->data(), bytes->size());
        ++count;
    }
    EXPECT_GT(count, 0u);
}
