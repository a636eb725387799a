#pragma once

#include <string>
#include <vector>

// The editing shared by the dialogs that edit a copy of a record map in
// their list and write it back at OK: one row of texts per record, in the
// list's column order.
namespace databases {

using ListRow = std::vector<std::string>;

// What "&Update" does.
enum class RowUpdate {
    // A row is selected: it takes the fields as they are.
    UpdateRow,
    // No row is selected but the fields would make a row: say so, keep them.
    NothingToUpdate,
    // No row is selected and a field is missing: clear the fields.
    ClearFields,
};
RowUpdate RowUpdateFor(bool rowSelected, bool fieldsComplete);

// The different non-empty texts of one column, in list order (compared
// exactly, as the rules are looked up).
std::vector<std::string> DistinctColumnTexts(const std::vector<ListRow>& rows, std::size_t column);

} // namespace databases
