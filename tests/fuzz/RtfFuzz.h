#pragma once

#include <cstddef>
#include <cstdint>

// Reads the bytes as rich text and lays the result out on pages. Anything
// but a clean result (a crash, a sanitizer report, a hang, a huge
// allocation) is a fault.
void fuzzRtf(const std::uint8_t* data, std::size_t size);
