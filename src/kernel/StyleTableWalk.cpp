/*
 * Turns the built-in text rows into style rows that own their strings, either a whole table or the
 * first row whose code matches exactly.
 */
#include "kernel/StyleTableWalk.h"

namespace kernel {

StyleTable MakeStyleTable(std::span<const StyleTableText> rows) {
    StyleTable table;
    table.reserve(rows.size());
    for (const auto& row : rows)
        table.push_back(MakeStyleRow(row));
    return table;
}

void FindStyleRow(std::span<const StyleTableText> rows, const std::string& style, StyleRow& row) {
    for (const auto& candidate : rows) {
        if (candidate[0] == style) {
            row = MakeStyleRow(candidate);
            return;
        }
    }
}

} // namespace kernel
