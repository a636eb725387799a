/*
 * Copies rows between a list widget and ListRow values and applies the update and remove actions
 * to the widget. UpdateSelectedRow leaves the choice of action to RowUpdateFor and carries it out
 * here, where the widget and the prompter are at hand.
 */
#include "databases/RowListCtrl.h"

#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"

namespace databases {

std::vector<ListRow> ListRows(const ui::CListCtrl& list, int columns) {
    std::vector<ListRow> rows;
    rows.reserve(static_cast<std::size_t>(list.rowCount()));
    for (int r = 0; r < list.rowCount(); ++r) {
        ListRow& row = rows.emplace_back();
        for (int c = 0; c < columns; ++c)
            row.push_back(list.itemText(r, c));
    }
    return rows;
}

void FillListRows(ui::CListCtrl& list, const std::vector<ListRow>& rows) {
    list.removeAllRows();
    for (const ListRow& row : rows)
        list.insertRow(list.rowCount(), row);
}

// Columns beyond the end of `texts` keep what they show.
void SetListRow(ui::CListCtrl& list, int row, const ListRow& texts) {
    for (std::size_t c = 0; c < texts.size(); ++c)
        list.setItemText(row, static_cast<int>(c), texts[c]);
}

void RemoveSelectedRows(ui::CListCtrl& list) {
    const std::vector<int> rows = list.selectedRows();
    // Goes from the last index to the first, since removing a row shifts those below it: with rows
    // 1 and 3 selected, removing 1 first would turn 3 into 2. This relies on selectedRows giving
    // ascending indexes.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        list.removeRow(*it);
}

bool UpdateSelectedRow(ui::CListCtrl& list, const ListRow& texts, bool fieldsComplete,
                       const std::function<void()>& clearFields) {
    const int row = list.firstSelectedRow();
    switch (RowUpdateFor(row >= 0, fieldsComplete)) {
    case RowUpdate::UpdateRow:
        SetListRow(list, row, texts);
        return true;
    case RowUpdate::NothingToUpdate:
        ui::prompter().message("Nothing to Update.!!!");
        return false;
    case RowUpdate::ClearFields:
        clearFields();
        return false;
    }
    // Reached by none of the enumerators; it gives the function a return after the switch.
    return false;
}

} // namespace databases
