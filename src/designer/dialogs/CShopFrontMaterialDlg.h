#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"

class CLengthObject;
class CMaterialListPicker;
class CT9Object;
class DocumentSet;
class QLineEdit;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CShopFrontMaterialDlg;
}

// The materials and thickness of each member of a design. "&Update" writes
// the chosen member at once; however the dialog closes, what was updated
// stays in the design, and m_bChanged tells the designer to work the design
// out again.
class CShopFrontMaterialDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum LengthColumn : int { kColNo = 0, kColName, kColType, kColThk, kColMaterials, kColLength };
    enum RequiredColumn : int { kColCode = 0, kColLenAdj, kColDesc, kColPicture, kColCategory };

    CShopFrontMaterialDlg(DocumentSet& docs, CT9Object& design, QWidget* parent = nullptr);
    ~CShopFrontMaterialDlg() override;

    // A member to select and load when the dialog opens.
    std::string m_strMemberName;
    // Set once a member was updated.
    bool m_bChanged = false;

    bool OnInitDialog() override;
    void OnBnClickedSelect();
    void OnBnClickedUpdate();
    void OnBnClickedRemoveAllUpdate();
    void OnBnClickedInLength();
    void OnBnClickedRemove();

    ui::CListCtrl* m_pLengthList = nullptr;
    ui::CListCtrl* m_pRequiredList = nullptr;
    CMaterialListPicker* m_pPicker = nullptr;
    QLineEdit* m_pThicknessEdit = nullptr;

private:
    void fillLengthList();
    // The member of a row of the length list.
    CLengthObject* memberOfRow(int row) const;

    DocumentSet& m_docs;
    CT9Object& m_design;
    std::unique_ptr<Ui::CShopFrontMaterialDlg> m_ui;
    // In sequence-number order, as listed.
    std::vector<CLengthObject*> m_members;
};
