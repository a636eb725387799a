#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/CDialog.h"

namespace Ui {
class CBrickWorkWidthDlg;
}

// Asks the width of a brick-work pane.
class CBrickWorkWidthDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CBrickWorkWidthDlg(QWidget* parent = nullptr);
    ~CBrickWorkWidthDlg() override;

    void OnOK() override;

    // mm; the text's leading integer after OK, 0 without one.
    std::int32_t m_nWidth = 0;

private:
    std::unique_ptr<Ui::CBrickWorkWidthDlg> m_ui;
};
