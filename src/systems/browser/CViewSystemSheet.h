#pragma once

#include "platform/ui/CPropertySheet.h"

class DocumentLookups;
class DocumentSet;
class CViewSystemPage;

// The system browser: one tab per product kind, OK and Cancel only closing
// it, since every tab changes the system document at once.
class CViewSystemSheet : public ui::CPropertySheet {
    Q_OBJECT
public:
    CViewSystemSheet(DocumentSet& docs, const DocumentLookups& lookups, QWidget* parent = nullptr,
                     int selectPage = 0);
    ~CViewSystemSheet() override;

    bool OnInitDialog() override;

    CViewSystemPage* page(int index) const;
};
