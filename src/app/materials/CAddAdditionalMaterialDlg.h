#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/materials/CMaterialListPicker.h"
#include "platform/bitmap/IconHandleList.h"
#include "platform/ui/CDialog.h"

class COrderObject;
class CT9Object;
class DocumentSet;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CAddAdditionalMaterialDlg;
}

// The extra materials of an order, or the additional materials of a window
// design, picked from the material database into a list of materials in
// length and one in pieces. OK writes both lists back, keyed "1".."n" in list
// order; Cancel writes nothing.
class CAddAdditionalMaterialDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum class Mode {
        Order,
        Design,
        // The quotation's "&Update Materials": the order's extra materials,
        // picked from the materials of the report only (setReportMaterials).
        UpdateMaterials,
    };

    // Columns of the two target lists.
    enum Column : int { kColCode = 0, kColQtyOrLength, kColDesc, kColPicture, kColCategory, kColExtra };

    explicit CAddAdditionalMaterialDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CAddAdditionalMaterialDlg() override;

    // Set before DoModal: the mode and the record it works on (the order in
    // Order and UpdateMaterials mode, the design in Design mode).
    Mode m_nMode = Mode::Order;
    COrderObject* m_pOrder = nullptr;
    CT9Object* m_pDesign = nullptr;
    // UpdateMaterials mode: the codes of the report's cut accumulators, in
    // map order, and the keys of its piece map.
    void setReportMaterials(std::vector<std::string> cutCodes, std::vector<std::string> pieceKeys);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnMatInLenBtn();
    void OnMatInPieceBtn();
    void OnLenremvbtn();
    void OnQtyremvbtn();
    // A click on the complete list: "Length:" takes the material's bar length.
    void OnClickCompleteList();
    void AddSelectedMaterialToList(const std::string& button);

    CMaterialListPicker* m_pPicker = nullptr;
    ui::CListCtrl* m_pLenList = nullptr;
    ui::CListCtrl* m_pPieceList = nullptr;
    QLineEdit* m_pLenQtyEdit = nullptr;
    QLineEdit* m_pLengthEdit = nullptr;
    QLineEdit* m_pPieceQtyEdit = nullptr;
    QCheckBox* m_pExtraCheck = nullptr;
    QPushButton* m_pInLenButton = nullptr;
    QPushButton* m_pLenRemoveButton = nullptr;
    QPushButton* m_pInPieceButton = nullptr;
    QPushButton* m_pPieceRemoveButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    void appendRow(ui::CListCtrl& list, platform::bitmap::IconHandleList& icons,
                   const CMaterialListPicker::Picked& m, const std::string& qtyOrLength,
                   const std::string& extra, bool keep);
    void resetFields();
    void releaseIcons();

    std::unique_ptr<Ui::CAddAdditionalMaterialDlg> m_ui;
    DocumentSet& m_docs;
    platform::bitmap::IconHandleList m_lenIcons;
    platform::bitmap::IconHandleList m_pieceIcons;
};
