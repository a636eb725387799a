#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/DocumentFuzz.h"
#include "platform/files/Files.h"

// The fuzzer's corpus (seed files and every input it ever found interesting)
// runs as an ordinary test, so a fault it once found stays found.
TEST(FuzzCorpus, EveryInputReadsOrFailsCleanly) {
    const std::filesystem::path dir = std::filesystem::path(BRELM_TEST_DATA) / "fuzz" / "documents";
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto bytes = platform::files::readFile(entry.path().string());
        ASSERT_TRUE(bytes.has_value());
        fuzzDocuments(bytes->data(), bytes->size());
        ++count;
    }
    EXPECT_GT(count, 0u);
}
