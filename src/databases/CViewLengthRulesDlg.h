/*
 * Declares the rule list dialog for length rule categories, built on CRuleListDlgBase through its
 * protected overrides.
 */
#pragma once

#include <memory>

#include "databases/CRuleListDlgBase.h"

namespace Ui {
class CViewLengthRulesDlg;
}

// The categories of length rules.
class CViewLengthRulesDlg : public CRuleListDlgBase {
    Q_OBJECT
public:
    // Follows the column order given to the base in the constructor.
    enum Column : int { kRefNoColumn, kNameColumn, kRuleCountColumn };

    explicit CViewLengthRulesDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CViewLengthRulesDlg() override;

protected:
    void fillRows(const CSystemDoc& systems) override;
    bool hasCategory(const CSystemDoc& systems, const std::string& key) const override;
    void viewCategory(CSystemDoc& systems, const std::string& key) override;
    bool addCategory(CSystemDoc& systems) override;
    bool copyCategory(CSystemDoc& systems, const std::string& key) override;
    void removeCategory(CSystemDoc& systems, const std::string& key) override;

private:
    // Deleting it needs the full Ui type, which the source file includes; hence the destructor is
    // only declared above.
    std::unique_ptr<Ui::CViewLengthRulesDlg> m_ui;
};
