#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/archive/LoadedVersions.h"

// An input that begins with this byte carries the loaded versions in its
// next three (system, material, order) and the document after them, so that
// the fields gated on another file's version are reached; any other input is
// a document read with all versions 0.
inline constexpr std::uint8_t kFuzzVersionsMark = 0xB7;

// Reads the bytes as each of the six document kinds. Damage must end in a
// clean error; anything else (a crash, a sanitizer report, a huge
// allocation) is a fault.
void fuzzDocuments(const std::uint8_t* data, std::size_t size);

// The input that reads `document` with `versions` loaded. A version above
// 255 cannot be framed and is taken as 255.
std::vector<std::uint8_t> fuzzInput(const platform::LoadedVersions& versions,
                                    std::span<const std::uint8_t> document);
