#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/CDialog.h"

class QSpinBox;

namespace Ui {
class CCashmentGrid;
}

// Asks how many dummy mullions and transoms a pane takes, 0 to 4 each.
class CCashmentGrid : public ui::CDialog {
    Q_OBJECT
public:
    explicit CCashmentGrid(QWidget* parent = nullptr);
    ~CCashmentGrid() override;

    bool OnInitDialog() override;
    void OnOK() override;

    std::int32_t m_nMullions = 0;
    std::int32_t m_nTransoms = 0;

    QSpinBox* m_pMullionSpin = nullptr;
    QSpinBox* m_pTransomSpin = nullptr;

private:
    std::unique_ptr<Ui::CCashmentGrid> m_ui;
};
