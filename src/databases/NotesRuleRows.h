#pragma once

#include <string>
#include <vector>

#include "databases/RowListEditing.h"

class CSystemDoc;

// The notes list as the notes dialog holds it: one row per note.
namespace databases {

enum NotesColumn : int { kNotesRuleColumn, kNotesDescColumn, kNotesColumns };

// The map's notes in key order.
std::vector<ListRow> NotesListRows(const CSystemDoc& doc);
// What Add needs: a name and a text.
bool NotesFieldsComplete(const std::string& rule, const std::string& description);
// Replaces every note with one per row, keyed "1".."n" in row order.
void StoreNotesRows(CSystemDoc& doc, const std::vector<ListRow>& rows);

} // namespace databases
