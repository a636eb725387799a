/*
 * Builds a property sheet around one door record, with a single parameter page as its whole
 * content and the Apply button hidden.
 */
#include "designer/dialogs/CDoorOrderSheet.h"

#include <QPushButton>

#include "designer/dialogs/CDoorOrderParameterPage.h"

CDoorOrderSheet::CDoorOrderSheet(DocumentSet& docs, DocumentLookups& lookups, CDoorOrderObject& door,
                                 const designer::DoorPaneValues& pane, std::string windowCategory,
                                 const QString& caption, QWidget* parent)
    : CPropertySheet("CDoorOrderSheet", caption, parent) {
    // The page keeps a reference to the door, so the record must outlive the sheet.
    m_pParameterPage =
        new CDoorOrderParameterPage(docs, lookups, door, pane, std::move(windowCategory), this);
    AddPage(m_pParameterPage);
    applyButton()->hide();
}

CDoorOrderSheet::~CDoorOrderSheet() = default;
