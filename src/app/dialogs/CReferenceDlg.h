#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class CReferenceDlg;
}

// A one-line answer to a prompt. The caller sets m_strPrompt (shown exactly
// as given) and, after OK, reads m_strReference as typed: not trimmed, not
// checked. There is no Cancel button; Escape cancels.
class CReferenceDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CReferenceDlg(QWidget* parent = nullptr);
    ~CReferenceDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_strPrompt;
    std::string m_strReference;

    QLabel* m_pPromptLabel = nullptr;
    QLineEdit* m_pReferenceEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;

private:
    std::unique_ptr<Ui::CReferenceDlg> m_ui;
};
