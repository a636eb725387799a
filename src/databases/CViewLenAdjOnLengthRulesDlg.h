/*
 * Declares the rule list dialog for length-adjustment categories, whose protected overrides supply
 * the data actions for the list set up through CRuleListDlgBase.
 */
#pragma once

#include <memory>

#include "databases/CRuleListDlgBase.h"

class DocumentLookups;

namespace Ui {
class CViewLenAdjOnLengthRulesDlg;
}

// The categories of length-adjustment rules. "Copy" asks the new name.
class CViewLenAdjOnLengthRulesDlg : public CRuleListDlgBase {
    Q_OBJECT
public:
    // Matches the order of the columns the constructor gives the base.
    enum Column : int { kRefNoColumn, kNameColumn, kRuleCountColumn };

    CViewLenAdjOnLengthRulesDlg(DocumentSet& docs, const DocumentLookups& lookups, QWidget* parent = nullptr);
    ~CViewLenAdjOnLengthRulesDlg() override;

protected:
    void fillRows(const CSystemDoc& systems) override;
    bool hasCategory(const CSystemDoc& systems, const std::string& key) const override;
    void viewCategory(CSystemDoc& systems, const std::string& key) override;
    bool addCategory(CSystemDoc& systems) override;
    bool copyCategory(CSystemDoc& systems, const std::string& key) override;
    void removeCategory(CSystemDoc& systems, const std::string& key) override;

private:
    // The Ui type is incomplete here, so the destructor is defined in the source file.
    std::unique_ptr<Ui::CViewLenAdjOnLengthRulesDlg> m_ui;
    // Must outlive the dialog.
    const DocumentLookups& m_lookups;
};
