#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/TimerHost.h"

class CSystemObject;
class CT9Object;
class DocumentLookups;
class DocumentSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Ui {
class CBasicParamDlg;
}

// The basic parameters of a window item: its system, sizes, cut style,
// flags, cill and add-on, colours and break heights. Escape runs the same
// checks as OK, so the dialog closes only through a successful OK and the
// design's fields change only then; when no shopfront system exists it
// ends at once as cancelled, the design untouched.
class CBasicParamDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum TimerId : int { kNotesTimer = 50 };
    static constexpr const char* kNone = "None";

    CBasicParamDlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design, QWidget* parent = nullptr);
    ~CBasicParamDlg() override;

    // Offer only systems whose category names "Door".
    bool m_bDoorOnly = false;
    // Set before DoModal: the category the system list starts on.
    std::string m_strPresetCategory;

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnSelchangeCategory();
    void OnSelchangeSystem(int index);
    void OnSelchangeSystemDisp(int index);
    // A system number typed into the number box chooses that system.
    void OnSystemNumberEntered();
    void OnSelchangeCill();
    void OnSelchangeAddOn();
    void OnBnClickedAddLip(bool checked);
    void OnBnClickedBreakHeight(bool checked);
    void OnCutStyleClicked(const std::string& code);
    // The four flags exclude each other.
    void OnFlagClicked(QCheckBox* flag, bool checked);
    void OnTimer(int id);

    // The chosen system; null before one is chosen.
    const CSystemObject* chosenSystem() const { return m_pSystem; }
    std::string chosenCutStyle() const { return m_strCutStyle; }
    ui::TimerHost& timers() { return m_timers; }

    // ---- controls ------------------------------------------------------------
    QComboBox* m_pCategoryCombo = nullptr;
    QLineEdit* m_pSystemNumberEdit = nullptr;
    QComboBox* m_pSystemCombo = nullptr;
    QComboBox* m_pSystemDispCombo = nullptr;
    QLineEdit* m_pWidthEdit = nullptr;
    QLineEdit* m_pHeightEdit = nullptr;
    QCheckBox* m_pAddLipCheck = nullptr;
    QCheckBox* m_pBreakHeightCheck = nullptr;
    std::array<QLineEdit*, 5> m_pBreakHeightEdits{};
    QLineEdit* m_pExtensionGapEdit = nullptr;
    QLineEdit* m_pReferenceEdit = nullptr;
    QLineEdit* m_pQtyEdit = nullptr;
    QComboBox* m_pColourCombo = nullptr;
    std::array<QComboBox*, 4> m_pMaterialCategoryCombos{}; // outer, vent, transom, mullion
    QCheckBox* m_pDummyVentCheck = nullptr;
    QCheckBox* m_pVentRCCheck = nullptr;
    QCheckBox* m_pZTransomCheck = nullptr;
    QCheckBox* m_pRCFixedCheck = nullptr;
    QComboBox* m_pCillCombo = nullptr;
    QLineEdit* m_pCillThkEdit = nullptr;
    QLineEdit* m_pCillWidthEdit = nullptr;
    QComboBox* m_pAddOnCombo = nullptr;
    QCheckBox* m_pLeftCheck = nullptr;
    QCheckBox* m_pTopCheck = nullptr;
    QCheckBox* m_pRightCheck = nullptr;
    QComboBox* m_pHandleColourCombo = nullptr;
    QComboBox* m_pHingeColourCombo = nullptr;
    QLineEdit* m_pMinGlassEdit = nullptr;
    QLabel* m_pSystemNotes = nullptr;
    QLabel* m_pSystemPicture = nullptr;
    QPushButton* m_pOkButton = nullptr;
    // "MLM", "FHLM", "FWLM", "MLT", "FHLT", "FWLT".
    std::array<QToolButton*, 6> m_pCutStyleBtns{};

private:
    void fillSystemCombos();
    void showCutStyles();
    void enableCutStyles();
    void showSystemNotes();
    // The thickness an entry "%s - %s - %.0f" ends with; 0 for "None".
    static std::int32_t entryThickness(const std::string& entry);
    // "code - description" of an entry, the form the design keeps.
    static std::string entryMaterial(const std::string& entry);
    void selectSystem(const CSystemObject* system);
    bool readInt(QLineEdit* edit, std::int32_t& value) const;

    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    CT9Object& m_design;
    std::unique_ptr<Ui::CBasicParamDlg> m_ui;
    ui::TimerHost m_timers;
    // Shown in the system combos, in their order.
    std::vector<const CSystemObject*> m_systems;
    const CSystemObject* m_pSystem = nullptr;
    std::string m_strCutStyle;
    // The lip added to the width and height while "Add Lip" is checked.
    double m_dLipWidth = 0.0;
    double m_dLipHeight = 0.0;
    bool m_bSyncing = false;
};
