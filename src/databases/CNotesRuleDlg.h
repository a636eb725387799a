#pragma once

#include <memory>

#include "platform/ui/CDialog.h"

class DocumentSet;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CNotesRuleDlg;
}

// The notes list of the system document. The list holds a copy of the
// notes; OK writes it back keyed "1".."n" in list order, Cancel leaves the
// notes as they were. No save of the system file is asked for.
class CNotesRuleDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CNotesRuleDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CNotesRuleDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    // A click on a row copies it into the fields.
    void OnClickList();
    void OnAddbtn();
    void OnUpdatebtn();
    void OnDeletebtn();

    ui::CListCtrl* m_pList = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QPlainTextEdit* m_pDescEdit = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    void clearFields();

    std::unique_ptr<Ui::CNotesRuleDlg> m_ui;
    DocumentSet& m_docs;
};
