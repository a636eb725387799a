/*
 * Lets the user edit the report note of the current order in a modal dialog and writes it back on
 * OK.
 */
#include "orders/ReportNote.h"

#include "documents/DocumentSet.h"
#include "orders/CAddNotesDlg.h"

namespace orders {

namespace {

// Null when there is no order document or its current order number is empty, so the result must be
// tested before use.
COrderObject* currentOrder(DocumentSet& docs) {
    if (!docs.m_pOrderDoc || docs.m_pOrderDoc->m_strCurrentOrderNo.empty())
        return nullptr;
    return docs.m_pOrderDoc->m_oOrderMap.Lookup(docs.m_pOrderDoc->m_strCurrentOrderNo);
}

} // namespace

bool editReportNote(DocumentSet& docs, QWidget* parent) {
    CAddNotesDlg dlg(docs, parent);
    if (COrderObject* order = currentOrder(docs))
        dlg.m_strNote = order->m_strReportNote;
    if (dlg.DoModal() != ui::IDOK)
        return false;
    // Looked up again: the dialog's modal loop may have run timers.
    if (COrderObject* order = currentOrder(docs))
        order->m_strReportNote = dlg.m_strNote;
    return true;
}

} // namespace orders
