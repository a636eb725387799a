#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QComboBox;
class QPushButton;
class QSpinBox;

namespace Ui {
class CGenParamDlg;
}

// The library editor's sizes, line counts, cill and colour. It closes only
// through OK, and only with sizes and counts the editor's tables can hold.
class CGenParamDlg : public ui::CDialog {
    Q_OBJECT
public:
    static constexpr std::int32_t kMaxLines = 90;
    static constexpr const char* kIncomplete = "Fields Incomplete.!!";

    explicit CGenParamDlg(QWidget* parent = nullptr);
    ~CGenParamDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

    std::int32_t m_nWidth = 2000;
    std::int32_t m_nHeight = 1500;
    std::int32_t m_nMullions = 3;
    std::int32_t m_nTransoms = 2;
    std::int32_t m_nCill = 70;
    std::string m_strColour = "WHITE";

    QSpinBox* m_pWidthEdit = nullptr;
    QSpinBox* m_pHeightEdit = nullptr;
    QSpinBox* m_pMullionsEdit = nullptr;
    QSpinBox* m_pTransomsEdit = nullptr;
    QSpinBox* m_pCillEdit = nullptr;
    QComboBox* m_pColourCombo = nullptr;
    QPushButton* m_pOkButton = nullptr;

private:
    std::unique_ptr<Ui::CGenParamDlg> m_ui;
};
