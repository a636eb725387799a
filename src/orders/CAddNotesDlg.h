#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class DocumentSet;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CAddNotesDlg;
}

// Edits an order's report note, with the system file's list of common notes
// to pick from. The caller presets m_strNote and, after OK, stores it; OK
// also puts the list back into the system file (renumbered from 1), Cancel
// leaves the system file alone.
class CAddNotesDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CAddNotesDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CAddNotesDlg() override;

    bool OnInitDialog() override;

    void OnBnClickedAddRptBtn();
    void OnBnClickedAddCommonBtn();
    void OnBnClickedDelBtn();
    void OnBnClickedOk();
    void OnOK() override { OnBnClickedOk(); }

    // Windows-1252, lines broken with CR LF.
    std::string m_strNote;

    QPlainTextEdit* m_pNoteEdit = nullptr;
    ui::CListCtrl* m_pCommonList = nullptr;
    QPushButton* m_pAddRptButton = nullptr;
    QPushButton* m_pAddCommonButton = nullptr;
    QPushButton* m_pDelButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    std::unique_ptr<Ui::CAddNotesDlg> m_ui;
    DocumentSet& m_docs;
};
