#pragma once

#include <cstddef>
#include <cstdint>

// Reads the bytes as each of the six document kinds. Damage must end in a
// clean error; anything else (a crash, a sanitizer report, a huge
// allocation) is a fault.
void fuzzDocuments(const std::uint8_t* data, std::size_t size);
