/*
 * Holds the list editing decisions that need no widget: what an update should do, and which
 * different texts a column contains.
 */
#include "databases/RowListEditing.h"

#include <algorithm>

namespace databases {

RowUpdate RowUpdateFor(bool rowSelected, bool fieldsComplete) {
    if (rowSelected)
        return RowUpdate::UpdateRow;
    return fieldsComplete ? RowUpdate::NothingToUpdate : RowUpdate::ClearFields;
}

std::vector<std::string> DistinctColumnTexts(const std::vector<ListRow>& rows, std::size_t column) {
    std::vector<std::string> texts;
    for (const ListRow& row : rows) {
        // Rows may be of unequal length, so the index is checked before the text is read; short
        // rows are skipped like empty texts.
        if (column >= row.size() || row[column].empty())
            continue;
        if (std::find(texts.begin(), texts.end(), row[column]) == texts.end())
            texts.push_back(row[column]);
    }
    return texts;
}

} // namespace databases
