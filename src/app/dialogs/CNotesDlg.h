#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class CNotesDlg;
}

// One notes text. The caller sets m_strNotes and reads it back after OK;
// Cancel leaves it as the caller set it.
class CNotesDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CNotesDlg(QWidget* parent = nullptr);
    ~CNotesDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    // Windows-1252, lines broken with CR LF.
    std::string m_strNotes;

    QPlainTextEdit* m_pNotesEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    std::unique_ptr<Ui::CNotesDlg> m_ui;
};
