/*
 * Builds the vertical-slider style table from one fixed row of texts.
 */
#include "kernel/VerSldrStyles.h"

namespace kernel {

StyleTable VerSldrStyles::GetVSStylesArray() {
    static constexpr StyleTableText kRow = {kStyleCode, "T1", "T2", "B1", "B2"};
    return StyleTable{MakeStyleRow(kRow)};
}

} // namespace kernel
