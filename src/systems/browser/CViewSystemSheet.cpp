/*
 * Builds the browser's tabs in the order of kAllSystemKinds, which is also the enum's order, so
 * tab 0 is Shopfront and tab 5 is Patio.
 */
#include "systems/browser/CViewSystemSheet.h"

#include <QPushButton>

#include "systems/browser/CViewSystemPage.h"

CViewSystemSheet::CViewSystemSheet(DocumentSet& docs, const DocumentLookups& lookups, QWidget* parent,
                                   int selectPage)
    : CPropertySheet("CViewSystemSheet", QStringLiteral("View System Dialog"), parent, selectPage) {
    for (const systems::SystemKind kind : systems::kAllSystemKinds)
        AddPage(new CViewSystemPage(systems::systemPageTable(kind), docs, lookups, this));
    // Wide enough for most of the shopfront columns on a 1024 x 768 screen.
    resize(960, 480);
}

CViewSystemSheet::~CViewSystemSheet() = default;

bool CViewSystemSheet::OnInitDialog() {
    applyButton()->hide();
    applyButton()->setEnabled(false);
    return CPropertySheet::OnInitDialog();
}

// The cast is unchecked; it holds because the constructor adds only CViewSystemPage objects, and
// another page type would break it.
CViewSystemPage* CViewSystemSheet::page(int index) const {
    return static_cast<CViewSystemPage*>(GetPage(index));
}
