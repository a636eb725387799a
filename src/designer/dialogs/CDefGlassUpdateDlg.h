#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"

class CT9Object;
class DocumentLookups;
class DocumentSet;
class QComboBox;
class QTreeWidget;

namespace Ui {
class CDefGlassUpdateDlg;
}

// Gives checked panes, and checked door panes, a glass of their own. Each
// update goes into the design's glass records at once and marks them as
// changed, so that they keep their glass when the defaults change.
class CDefGlassUpdateDlg : public ui::CDialog {
    Q_OBJECT
public:
    CDefGlassUpdateDlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design,
                       QWidget* parent = nullptr);
    ~CDefGlassUpdateDlg() override;

    bool OnInitDialog() override;
    void OnBnClickedUpdateGlass();
    void OnBnClickedUpdateDoorGlass();

    QTreeWidget* m_pPaneTree = nullptr;
    QTreeWidget* m_pDoorTree = nullptr;
    QComboBox* m_pGlassCombo = nullptr;

private:
    // What a tree entry stands for: a glass record and, for a door pane, which
    // of its four panes (0 left top, 1 left bottom, 2 right top, 3 right bottom).
    struct Entry {
        std::string key;
        int doorPane = -1;
        std::string prefix; // the entry's text before the glass
    };
    void fillTrees();
    std::string entryText(const Entry& entry) const;
    void update(QTreeWidget* tree, const std::vector<Entry>& entries);

    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    CT9Object& m_design;
    std::unique_ptr<Ui::CDefGlassUpdateDlg> m_ui;
    std::vector<Entry> m_paneEntries;
    std::vector<Entry> m_doorEntries;
};
