/*
 * Declares the list dialog for style length rule categories, with the document work in overrides
 * that the base class calls.
 */
#pragma once

#include <memory>

#include "databases/CRuleListDlgBase.h"

class DocumentLookups;

namespace Ui {
class CViewStyleLengthRulesListDlg;
}

// The categories of folding-door style length rules. "&Add" and "Copy" ask
// the new category's name first.
class CViewStyleLengthRulesListDlg : public CRuleListDlgBase {
    Q_OBJECT
public:
    // Matches the three headings given to the base constructor, in the same order.
    enum Column : int { kRefNoColumn, kNameColumn, kRuleCountColumn };

    CViewStyleLengthRulesListDlg(DocumentSet& docs, const DocumentLookups& lookups,
                                 QWidget* parent = nullptr);
    // Defined in the .cpp, where the generated form class is complete.
    ~CViewStyleLengthRulesListDlg() override;

protected:
    void fillRows(const CSystemDoc& systems) override;
    bool hasCategory(const CSystemDoc& systems, const std::string& key) const override;
    void viewCategory(CSystemDoc& systems, const std::string& key) override;
    bool addCategory(CSystemDoc& systems) override;
    // Returns false both when the name prompt gives nothing and when the copy cannot be stored.
    bool copyCategory(CSystemDoc& systems, const std::string& key) override;
    void removeCategory(CSystemDoc& systems, const std::string& key) override;

private:
    std::unique_ptr<Ui::CViewStyleLengthRulesListDlg> m_ui;
    // Used to ask for a new category's name; must outlive the dialog.
    const DocumentLookups& m_lookups;
};
