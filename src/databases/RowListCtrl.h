#pragma once

#include <vector>

#include "databases/RowListEditing.h"

namespace ui {
class CListCtrl;
}

// Moving rows between a dialog's list and the widget-free row lists.
namespace databases {

// Every row's texts in the first `columns` columns, top to bottom.
std::vector<ListRow> ListRows(const ui::CListCtrl& list, int columns);
// Replaces the list's rows.
void FillListRows(ui::CListCtrl& list, const std::vector<ListRow>& rows);
// Sets the texts of an existing row.
void SetListRow(ui::CListCtrl& list, int row, const ListRow& texts);
// Removes every selected row.
void RemoveSelectedRows(ui::CListCtrl& list);

} // namespace databases
