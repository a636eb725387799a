#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap/IconHandleList.h"
#include "platform/ui/CDialog.h"

class CMaterialObject;
class DocumentSet;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CViewMaterialDlg;
}

// The material database: every material of the material document, listed,
// filtered, sorted, checked for use by systems, added, edited, deleted,
// repriced, imported and exported, all on the records themselves. Closing it
// either way writes the material and customer-material files.
class CViewMaterialDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum Column : int {
        kItemColumn,
        kCodeColumn,
        kDescriptionColumn,
        kQtyColumn,
        kBarColumn,
        kCostPriceColumn,
        kMarkupColumn,
        kSellingPriceColumn,
        kCategoryColumn,
        kThicknessColumn,
        kOvMatColumn,
        kOvQtrColumn,
        kDispCatgColumn,
        kFirstSystemColumn, // "SFWin Sys" .. "Patio Sys"
        kColumnCount = kFirstSystemColumn + 6,
    };

    explicit CViewMaterialDlg(DocumentSet& docs, QWidget* parent = nullptr);
    ~CViewMaterialDlg() override;

    bool OnInitDialog() override;
    // "&Close", and Escape or the close box: both save.
    void OnOK() override;
    void OnCancel() override;

    void InitializeReport();
    void OnCbnSelchangeCodeCombo();
    void OnCbnSelchangeCategoryCombo();
    void OnSortBtn();
    void SortOnCategory();
    void SortOnCode();
    void OnItemClickViewMaterialDlgMaterialList(int column);
    void OnBnClickedZeroPxCheck();
    void OnBnClickedMaterialCheck();
    void OnAddBtn();
    void OnViewBtn();
    void OnDeleteBtn();
    void OnUpdateCPBtn();
    void OnExportBtn();

    // The header-click direction, one for every column and every opening.
    static int m_bSortAscDesc;

    ui::CListCtrl* m_pList = nullptr;
    QComboBox* m_pCategoryCombo = nullptr;
    QComboBox* m_pCodeCombo = nullptr;
    QCheckBox* m_pZeroPxCheck = nullptr;
    QPushButton* m_pSortButton = nullptr;
    QPushButton* m_pUpdateCpButton = nullptr;
    QPushButton* m_pSystemCheckButton = nullptr;
    QPushButton* m_pViewButton = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pExportButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

private:
    // Empties the list and its icons.
    void clearRows();
    void insertRow(const std::string& key, const CMaterialObject& material, bool checkIconSize);
    // Rows in key order: first the materials `first` picks, then the rest.
    template <class Pick> void fillFirst(Pick first);
    // The editor's OK for Add and View alike.
    void takeEditorFields(class CMaterialDBDlg& dlg, CMaterialObject& material);
    void updateSelectedRows(int how, double number);
    void importFile(const std::string& path, const std::string& mode);
    void saveAndClose(int result);

    std::unique_ptr<Ui::CViewMaterialDlg> m_ui;
    DocumentSet& m_docs;
    platform::bitmap::IconHandleList m_icons;
};
