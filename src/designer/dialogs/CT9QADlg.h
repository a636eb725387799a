#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap/IconHandleList.h"
#include "platform/ui/CDialog.h"

class CDoorSystemObject;
class CPatioSystemObject;
class CSecGlzSystemObject;
class CSystemObject;
class CVerSldrSystemObject;
class DocumentSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CT9QADlg;
}

// The answer to one question of an item: an option of the system's question
// maps, a material of a material question (with its required flag, quantity,
// size and sides), a glass or a colour. The caller sets the inputs, runs
// DoModal and on IDOK reads the outputs; Cancel leaves every member as the
// caller set it.
class CT9QADlg : public ui::CDialog {
    Q_OBJECT
public:
    enum Column : int { kColName = 0, kColDesc };

    explicit CT9QADlg(QWidget* parent = nullptr);
    ~CT9QADlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    // ---- inputs --------------------------------------------------------------
    // "GQ", "VQ", "OQ", "SG-VQ", "MATINLEN", "P-MATINPIECE", "FG", "COL", ...
    std::string m_strKind;
    std::string m_strQuestion;
    // Empty text: no vent in the caption.
    std::string m_strVentNo;
    // 1: the question belongs to a door, so the door system's maps are used.
    std::int32_t m_nDoorFlag = 0;
    // Only the system the kind needs must be set.
    const CSystemObject* m_pSystem = nullptr;
    const CDoorSystemObject* m_pDoorSystem = nullptr;
    const CSecGlzSystemObject* m_pSGSystem = nullptr;
    const CPatioSystemObject* m_pPSystem = nullptr;
    const CVerSldrSystemObject* m_pVSSystem = nullptr;
    // Materials and their icons; without it no material rows or glasses.
    DocumentSet* m_pDocs = nullptr;

    // ---- inputs and outputs --------------------------------------------------
    std::string m_strAnswer;
    std::int16_t m_nRequired = 0;
    std::int32_t m_nQuantity = 0;
    std::int32_t m_nSize = 0;
    std::int16_t m_nTop = 0;
    std::int16_t m_nBottom = 0;
    std::int16_t m_nLeft = 0;
    std::int16_t m_nRight = 0;

    // ---- controls ------------------------------------------------------------
    QComboBox* m_pAnswerCombo = nullptr;
    ui::CListCtrl* m_pMaterialList = nullptr;
    QCheckBox* m_pRequiredCheck = nullptr;
    QLabel* m_pQtyLabel = nullptr;
    QLineEdit* m_pQtyEdit = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    QLineEdit* m_pSizeEdit = nullptr;
    QCheckBox* m_pTopCheck = nullptr;
    QCheckBox* m_pBottomCheck = nullptr;
    QCheckBox* m_pLeftCheck = nullptr;
    QCheckBox* m_pRightCheck = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

    const platform::bitmap::IconHandleList& icons() const { return m_icons; }

private:
    enum class Mode { Combo, InLength, InPieces };
    Mode mode() const;
    // The comma- or line-separated options of the question; empty when the
    // kind's system or the question is missing.
    std::string optionsText() const;
    void addMaterialRow(const std::string& code);
    void OnSelchangeAnswerCombo(int index);
    void OnMaterialSelectionChanged();
    // False (after the message) when a shown number edit holds no integer
    // within [min, max].
    // Beyond these a quantity or a size in millimetres is a typing slip.
    static constexpr std::int32_t kMaxQuantity = 100000;
    static constexpr std::int32_t kMaxSize = 100000;
    bool readNumber(QLineEdit* edit, std::int32_t& value, std::int32_t min, std::int32_t max);

    std::unique_ptr<Ui::CT9QADlg> m_ui;
    platform::bitmap::IconHandleList m_icons;
    bool m_syncing = false;
};
