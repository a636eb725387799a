/*
 * Passes each libFuzzer input to fuzzDocuments and reports it as handled.
 */
#include "fuzz/DocumentFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzDocuments(data, size);
    return 0;
}
