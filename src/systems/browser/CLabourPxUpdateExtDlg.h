#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/CDialog.h"
#include "systems/browser/SystemKinds.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class CLabourPxUpdateExtDlg;
}

// The labour prices of several systems at once. The caller sets the mode
// (1 shopfront, 2 door, 3 folding door, 4 horizontal slider, 5 vertical
// slider, 6 patio) and the values, runs the dialog and reads the values
// after OK. Only the mode's rows are shown; the others keep their values.
class CLabourPxUpdateExtDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CLabourPxUpdateExtDlg(QWidget* parent = nullptr);
    ~CLabourPxUpdateExtDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    std::int32_t m_nMode = 1;
    systems::LabourValues m_dLabour{};

    std::array<QLabel*, systems::kLabourCount> m_pLabels{};
    std::array<QLineEdit*, systems::kLabourCount> m_pEdits{};
    QPushButton* m_pOkButton = nullptr;

private:
    std::unique_ptr<Ui::CLabourPxUpdateExtDlg> m_ui;
};
