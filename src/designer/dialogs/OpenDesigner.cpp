/*
 * Sets the order fields on a designer dialog before running it modally, taking customer and
 * reference from the order passed in but the order number from the order document, or an empty one
 * without such a document.
 */
#include "designer/dialogs/OpenDesigner.h"

#include "designer/dialogs/CT9Dlg.h"
#include "documents/DocumentSet.h"
#include "records/COrderObject.h"

namespace designer {

int openDesigner(DocumentSet& docs, DocumentLookups& lookups, const COrderObject& order, CT9Object& design,
                 const std::string& itemKey, QWidget* parent, bool addDoor) {
    CT9Dlg dlg(docs, lookups, design, parent);
    dlg.m_bOpenedFromOrder = true;
    dlg.m_strItemKey = itemKey;
    dlg.m_bAddDoor = addDoor;
    dlg.m_strOrderNo = docs.m_pOrderDoc ? docs.m_pOrderDoc->m_strCurrentOrderNo : std::string();
    dlg.m_strCustomer = order.m_strCustomer;
    dlg.m_strOrderReference = order.m_strReference;
    return dlg.DoModal();
}

} // namespace designer
