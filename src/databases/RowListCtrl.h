#pragma once

#include <functional>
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

// "&Update": the first selected row takes `texts`; without a selection
// "Nothing to Update.!!!" when the fields would make a row, else
// `clearFields`. True when a row changed.
bool UpdateSelectedRow(ui::CListCtrl& list, const ListRow& texts, bool fieldsComplete,
                       const std::function<void()>& clearFields);

} // namespace databases
