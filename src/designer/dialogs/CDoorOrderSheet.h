#pragma once

#include <memory>
#include <string>

#include "designer/operations/DoorOperations.h"
#include "platform/ui/CPropertySheet.h"

class CDoorOrderObject;
class CDoorOrderParameterPage;
class DocumentLookups;
class DocumentSet;

// The door sheet: one page, "Order Parameters", on the door record. OK
// writes the page back into the record; Cancel leaves it as the page found
// it except for what choosing a system already set.
class CDoorOrderSheet : public ui::CPropertySheet {
    Q_OBJECT
public:
    CDoorOrderSheet(DocumentSet& docs, DocumentLookups& lookups, CDoorOrderObject& door,
                    const designer::DoorPaneValues& pane, std::string windowCategory, const QString& caption,
                    QWidget* parent = nullptr);
    ~CDoorOrderSheet() override;

    CDoorOrderParameterPage* m_pParameterPage = nullptr;
};
