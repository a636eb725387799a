#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class CT9Object;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace Ui {
class CGeorgianGuideDlg;
}

// The georgian settings of a design: boxes each way, bar thickness, and
// whether the bars follow the frame only or one pane along the top. The
// caller stores the result; "Remove" ends with the remove flag.
class CGeorgianGuideDlg : public ui::CDialog {
    Q_OBJECT
public:
    CGeorgianGuideDlg(const CT9Object& design, QWidget* parent = nullptr);
    ~CGeorgianGuideDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnBnClickedRemove();

    // ---- results (also the starting values) ---------------------------------
    std::int32_t m_nWidthBoxes = 1;
    std::int32_t m_nHeightBoxes = 1;
    std::int32_t m_nThickness = 18;
    bool m_bFrameOnly = false;
    // "FG%d" or "VG%d"; empty for none.
    std::string m_strRefPane;
    bool m_bRemove = false;

    QSpinBox* m_pWidthBoxesSpin = nullptr;
    QSpinBox* m_pHeightBoxesSpin = nullptr;
    QLineEdit* m_pThicknessEdit = nullptr;
    QComboBox* m_pAccordingCombo = nullptr;
    QCheckBox* m_pFrameOnlyCheck = nullptr;

private:
    const CT9Object& m_design;
    std::unique_ptr<Ui::CGeorgianGuideDlg> m_ui;
};
