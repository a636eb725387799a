#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "platform/ui/CDialog.h"

class CMaterialObject;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class CMaterialDBDlg;
}

// One material's fields. The caller fills the members, the record (for the
// colour dialog, which works on it directly), the Material folder and the
// picture name, and reads the members back after OK. OK checks every field
// and stays open on a bad one; it puts "*" in place of empty texts and writes
// the icon shown under the picture name.
class CMaterialDBDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    CMaterialDBDlg(CMaterialObject& material, std::string materialFolder, QWidget* parent = nullptr);
    ~CMaterialDBDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    void OnMaterialinlength();
    void OnMaterialinpiece();
    void OnCbnSelchangeMaterialcombo();
    void OnCalcspbtn();
    // The icon from a bitmap on the clipboard, or from a picture file.
    void OnPastebtn();
    void OnIconFileBtn();
    void OnBnClickedMatClrBtn();

    // Takes a picture as the icon and writes it under the picture name at
    // once, as a paste always did (Cancel does not take it back).
    void setIconPicture(const QImage& picture);
    const QImage& icon() const { return m_icon; }

    Mode m_eMode = Mode::Add;
    std::string m_strPicture;

    std::string m_strCode;
    std::string m_strDescription;
    std::string m_strSortCategory;
    std::string m_strSupplierCode;
    std::string m_strSupplierName;
    std::string m_strInternalCategory = "General";
    std::string m_strDisplayCategory;
    std::string m_strUnit = "Bar";
    std::int16_t m_nInPieces = 0;
    std::int32_t m_nQuantity = 1;
    double m_dCostPrice = 0.0;
    std::int32_t m_nMarkup = 0;
    double m_dSellingPrice = 0.0;
    double m_dThickness = 0.0;
    double m_dBarLength = 0.0;
    double m_dWeightPerMetre = 0.0;
    double m_dSetupCharge = 0.0;
    double m_dRollingCharge = 0.0;
    double m_dGlassUValue = 0.0;
    std::int16_t m_nOverrideCutting = 0;
    std::int16_t m_nOverrideQuarterCuts = 0;
    std::int16_t m_nPaintSurcharge = 0;
    std::int16_t m_nAccessory = 0;
    std::int16_t m_nSageMatch = 0;

    // Fields between the record and the dialog.
    void loadFrom(const CMaterialObject& material);
    void storeInto(CMaterialObject& material) const;

    QLineEdit* m_pCodeEdit = nullptr;
    QLineEdit* m_pDescriptionEdit = nullptr;
    QLineEdit* m_pSortCategoryEdit = nullptr;
    QLineEdit* m_pSupplierCodeEdit = nullptr;
    QLineEdit* m_pSupplierNameEdit = nullptr;
    QComboBox* m_pInternalCategoryCombo = nullptr;
    QLineEdit* m_pDisplayCategoryEdit = nullptr;
    QComboBox* m_pUnitCombo = nullptr;
    QRadioButton* m_pLengthRadio = nullptr;
    QRadioButton* m_pPieceRadio = nullptr;
    QLineEdit* m_pQuantityEdit = nullptr;
    QLineEdit* m_pCostPriceEdit = nullptr;
    QLineEdit* m_pMarkupEdit = nullptr;
    QLineEdit* m_pSellingPriceEdit = nullptr;
    QLineEdit* m_pThicknessEdit = nullptr;
    QLineEdit* m_pBarLengthEdit = nullptr;
    QLineEdit* m_pWeightEdit = nullptr;
    QLineEdit* m_pSetupChargeEdit = nullptr;
    QLineEdit* m_pRollingChargeEdit = nullptr;
    QLineEdit* m_pUGlassEdit = nullptr;
    QCheckBox* m_pOverrideMaterialCheck = nullptr;
    QCheckBox* m_pOverrideQuarterCheck = nullptr;
    QCheckBox* m_pColourSurchargeCheck = nullptr;
    QCheckBox* m_pAccessoryCheck = nullptr;
    QCheckBox* m_pSageMatchCheck = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QPushButton* m_pCalcSpButton = nullptr;
    QPushButton* m_pPasteButton = nullptr;
    QPushButton* m_pIconFileButton = nullptr;
    QPushButton* m_pMatColourButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    void enableForKind(bool inPieces);
    void setUGlassEditable(bool editable);
    void showIcon();

    std::unique_ptr<Ui::CMaterialDBDlg> m_ui;
    CMaterialObject& m_material;
    std::string m_strMaterialFolder;
    QImage m_icon;
};
