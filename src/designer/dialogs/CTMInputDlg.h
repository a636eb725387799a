#pragma once

#include <memory>

#include "designer/operations/MemberInput.h"
#include "platform/ui/CDialog.h"

class QLineEdit;
class QTreeWidget;

namespace Ui {
class CTMInputDlg;
}

// "T/M Input": sets mullion and transom positions by number. The positions
// change on a copy; the designer moves the members after the dialog.
class CTMInputDlg : public ui::CDialog {
    Q_OBJECT
public:
    CTMInputDlg(const designer::MemberInput& input, QWidget* parent = nullptr);
    ~CTMInputDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnUpdateMullion();
    void OnUpdateTransom();
    void OnMirrorMullion();

    const designer::MemberInput& input() const { return m_input; }

    QTreeWidget* m_pMullionTree = nullptr;
    QTreeWidget* m_pTransomTree = nullptr;
    QLineEdit* m_pValueEdit = nullptr;

private:
    void fill();
    std::int32_t value() const;

    designer::MemberInput m_input;
    std::unique_ptr<Ui::CTMInputDlg> m_ui;
};
