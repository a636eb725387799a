#pragma once

#include <string>

class COrderObject;
class CT9Object;
class DocumentLookups;
class DocumentSet;
class QWidget;

namespace designer {

// Opens the window designer on one design of the current order (the order
// document's current order number names it in the caption) and returns the
// dialog's result: IDOK after any way of leaving it, IDCANCEL only when no
// shopfront system exists, the design then unchanged. `itemKey` is the
// item's number; `addDoor` asks for a door to be put in at once.
int openDesigner(DocumentSet& docs, DocumentLookups& lookups, const COrderObject& order, CT9Object& design,
                 const std::string& itemKey, QWidget* parent = nullptr, bool addDoor = false);

} // namespace designer
