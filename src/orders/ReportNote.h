#pragma once

class DocumentSet;
class QWidget;

namespace orders {

// "Insert Note" of the report views: edits the current order's report note
// in CAddNotesDlg. True after OK, when the note is stored and the caller
// rebuilds its report; Cancel changes nothing. Without a current order the
// note starts empty and OK stores only the common notes.
bool editReportNote(DocumentSet& docs, QWidget* parent = nullptr);

} // namespace orders
