#pragma once

#include <cstddef>

#include "kernel/StyleRow.h"

namespace kernel {

// The one vertical-slider style, "VS", with its sash rails T1, T2, B1, B2.
class VerSldrStyles {
public:
    static constexpr std::size_t kStyleCount = 1;
    static constexpr const char* kStyleCode = "VS";

    static StyleTable GetVSStylesArray();
};

} // namespace kernel
