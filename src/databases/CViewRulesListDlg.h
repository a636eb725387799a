/*
 * Declares the list dialog for vent and outer rule categories as a set of overrides that the
 * common base class drives, plus two check buttons of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "databases/CRuleListDlgBase.h"

namespace kernel {
class Lookups;
}
namespace Ui {
class CViewRulesListDlg;
}

// The categories of vent and outer material rules, with the systems that
// name each, the material check and the usage check.
class CViewRulesListDlg : public CRuleListDlgBase {
    Q_OBJECT
public:
    // The order must match the headings passed to the base constructor and the cells built in
    // fillRows; kColumnCount comes out as 10.
    enum Column : int {
        kRefNoColumn,
        kNameColumn,
        kKindColumn,
        kRuleCountColumn,
        kSingleSelectColumn,
        kShopfrontColumn,
        kDoorColumn,
        kSliderColumn,
        kVerticalSliderColumn,
        kPatioColumn,
        kColumnCount
    };

    CViewRulesListDlg(DocumentSet& docs, const kernel::Lookups& lookups, QWidget* parent = nullptr);
    // Defined in the .cpp, where the generated form class is complete, as the unique_ptr to it
    // requires.
    ~CViewRulesListDlg() override;

    void OnBnClickedCheckMaterialBtn();
    void OnBnClickedSystemUsageCheckBtn();

    // Both point at widgets of the form and are set in the constructor; they are not owned here.
    QPushButton* m_pMaterialCheckButton = nullptr;
    QPushButton* m_pUsageCheckButton = nullptr;

protected:
    void fillRows(const CSystemDoc& systems) override;
    bool hasCategory(const CSystemDoc& systems, const std::string& key) const override;
    // Expects a key that is present in the map.
    void viewCategory(CSystemDoc& systems, const std::string& key) override;
    // Returns false on Cancel as well as when no key could be given.
    bool addCategory(CSystemDoc& systems) override;
    bool copyCategory(CSystemDoc& systems, const std::string& key) override;
    void removeCategory(CSystemDoc& systems, const std::string& key) override;

private:
    std::unique_ptr<Ui::CViewRulesListDlg> m_ui;
    // A reference used by the material check, so the object behind it must live as long as the
    // dialog.
    const kernel::Lookups& m_lookups;
};
