#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "kernel/KernelMessages.h"
#include "kernel/StyleRow.h"
#include "records/ProfileSection.h"

// What the product style classes do alike over their own built-in tables and
// junction sections.
namespace kernel {

// Every row of the table, in table order.
StyleTable MakeStyleTable(std::span<const StyleTableText> rows);

// Copies the first row whose code is `style` into `row`; `row` is left as it
// was when no row has the code.
void FindStyleRow(std::span<const StyleTableText> rows, const std::string& style, StyleRow& row);

// `value` of the junction's section. With no section (a junction type the
// product does not know) the product's `error` is shown and the answer is
// 0.0.
template <class Value>
double SectionValueOr(const ProfileSection* section, const char* error, KernelMessages& messages,
                      Value&& value) {
    if (!section) {
        messages.show(error);
        return 0.0;
    }
    return std::invoke(std::forward<Value>(value), *section);
}

} // namespace kernel
