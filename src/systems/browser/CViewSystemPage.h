#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CPropertyPage.h"
#include "systems/browser/SystemCatalogue.h"

class DocumentLookups;
class DocumentSet;
class QCheckBox;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CViewSystemPage;
}

// One product kind's tab of the system browser: the list of its systems
// with delete, copy, default marking and the labour update. Every change is
// made in the system document at once; every handler but "Hide Default"
// lists all systems again, whatever the box shows.
class CViewSystemPage : public ui::CPropertyPage {
    Q_OBJECT
public:
    CViewSystemPage(const systems::SystemPageTable& table, DocumentSet& docs, const DocumentLookups& lookups,
                    QWidget* parent = nullptr);
    ~CViewSystemPage() override;

    const systems::SystemPageTable& table() const { return m_table; }

    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;

    void OnBnClickedDeleteBtn();
    void OnBnClickedCopyBtn();
    void OnBnClickedDefBtn();
    void OnBnClickedLabUpdBtn();
    void OnBnClickedHideCheck();

    // Fills the list, with only the default systems when asked.
    void InitializeReport(bool defaultsOnly);

    ui::CListCtrl* m_pSystemList = nullptr;
    QPushButton* m_pViewButton = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pLabourButton = nullptr;
    QCheckBox* m_pHideDefaultCheck = nullptr;

private:
    // The key of the first selected row, or empty.
    std::string selectedKey() const;

    std::unique_ptr<Ui::CViewSystemPage> m_ui;
    const systems::SystemPageTable& m_table;
    const DocumentLookups& m_lookups;
    systems::SystemCatalogue m_catalogue;
};
