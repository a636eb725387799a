#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"
#include "platform/ui/TimerHost.h"

class QRadioButton;

namespace Ui {
class CCashmentCheckDlg;
}

// The operation chooser of the designer's right click: one choice for the
// clicked pane. The designer sets what it knows of the pane and the system,
// runs it and, after OK, carries out m_nChoice.
class CCashmentCheckDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum Choice : int {
        kDummyMembers = 0,
        kRebateChangerSingle = 1,
        kDummyCasementSingle = 2,
        kDoor = 3,
        kRebateChangerMultiple = 4,
        kDummyCasementMultiple = 5,
        kEditDoor = 6,
        kBrickWork = 7,
        kSpecialTransom = 8,
        kFrameTrickleVent = 9,
        kVentTrickleVent = 10,
        kRestrictor = 11,
        kChoiceCount = 12,
    };
    enum TimerId : int { kEditDoorTimer = 50, kAddDoorTimer = 90 };

    explicit CCashmentCheckDlg(QWidget* parent = nullptr);
    ~CCashmentCheckDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnTimer(int id);

    // ---- inputs ------------------------------------------------------------
    std::int32_t m_nGlassWidth = 0;
    std::int32_t m_nGlassHeight = 0;
    std::int32_t m_nNominalHeight = 0;
    std::int32_t m_nLeftThk = 0;
    std::int32_t m_nBottomThk = 0;
    std::int32_t m_nDoorId = 0;
    bool m_bIsDoor = false;
    std::string m_strCategory;
    bool m_bPivot = false;
    // A fixed pane, or a system without a vent rebate changer.
    bool m_bNoRebateChanger = false;
    // Set (with its text) when the click fell on a transom that can become
    // the system's special transom.
    bool m_bSpecialTransom = false;
    std::string m_strSpecialTransomText;
    bool m_bAddDoor = false;
    bool m_bLowThreshold = false;

    // ---- output ------------------------------------------------------------
    int m_nChoice = -1;

    std::array<QRadioButton*, kChoiceCount> m_pChoices{};
    ui::TimerHost& timers() { return m_timers; }

private:
    void choose(int choice);

    std::unique_ptr<Ui::CCashmentCheckDlg> m_ui;
    ui::TimerHost m_timers;
};
