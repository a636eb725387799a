#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/CDialog.h"

class COrderObject;
class DocumentSet;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CExternalMaterialDlg;
}

// Bought-in items that are not in the material database: the order's own
// list and the common list kept in the system document. OK writes both lists
// back, keyed "1".."n" in list order; Escape closes without writing.
class CExternalMaterialDlg : public ui::CDialog {
    Q_OBJECT
public:
    // Columns of both lists.
    enum Column : int { kColCode = 0, kColDescription, kColCategory, kColQty, kColUnit, kColPrice };

    CExternalMaterialDlg(DocumentSet& docs, COrderObject& order, QWidget* parent = nullptr);
    ~CExternalMaterialDlg() override;

    bool OnInitDialog() override;
    // Every way of accepting writes the lists, as OK does.
    void OnOK() override { OnBnClickedOk(); }

    void OnBnClickedAddbtn();
    void OnBnClickedUpdatebtn();
    void OnBnClickedDeletebtn();
    void OnBnClickedDefAddBtn();
    void OnBnClickedDefUpdateBtn();
    void OnBnClickedDefDelBtn();
    void OnBnClickedSortButton();
    // A click on a row copies it into the fields.
    void OnNMClickOrderList();
    void OnNMClickCommonList();
    void OnBnClickedOk();

    ui::CListCtrl* m_pOrderList = nullptr;
    ui::CListCtrl* m_pCommonList = nullptr;
    QComboBox* m_pCategoryCombo = nullptr;
    QLineEdit* m_pCodeEdit = nullptr;
    QLineEdit* m_pDescriptionEdit = nullptr;
    QLineEdit* m_pCategoryEdit = nullptr;
    QLineEdit* m_pQtyEdit = nullptr;
    QLineEdit* m_pUnitEdit = nullptr;
    QLineEdit* m_pPriceEdit = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pDefAddButton = nullptr;
    QPushButton* m_pDefUpdateButton = nullptr;
    QPushButton* m_pDefDeleteButton = nullptr;
    QPushButton* m_pSortButton = nullptr;

private:
    struct Fields {
        std::string code;
        std::string description;
        std::string category;
        std::int32_t qty = 0;
        std::string unit;
        double price = 0.0;
    };
    // The fields; nullopt, after saying so, when the quantity or the price
    // is beyond what the field takes, or, when they would overwrite a row,
    // below it or no number.
    std::optional<Fields> readFields(bool overwriting);
    static bool valid(const Fields& f, bool needCategory);
    void resetFields();
    void writeRow(ui::CListCtrl& list, int row, const Fields& f);
    void add(ui::CListCtrl& list, bool needCategory);
    void update(ui::CListCtrl& list, bool needCategory);
    void removeSelected(ui::CListCtrl& list);
    void copyRowToFields(const ui::CListCtrl& list);

    std::unique_ptr<Ui::CExternalMaterialDlg> m_ui;
    DocumentSet& m_docs;
    COrderObject& m_order;
};
