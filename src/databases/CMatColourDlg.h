#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class CMaterialObject;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CMatColourDlg;
}

// The colour variants of one material, edited in the list; OK writes the
// list back into the material as variants "1".."n". A material without
// variants is given the seven application colours when the dialog opens,
// and keeps them even if the dialog is cancelled.
class CMatColourDlg : public ui::CDialog {
    Q_OBJECT
public:
    enum Column : int { kColourColumn, kCodeColumn, kDescColumn, kPriceColumn };

    explicit CMatColourDlg(CMaterialObject& material, QWidget* parent = nullptr);
    ~CMatColourDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    void TotalInitializeReport();
    void OnAddbtn();
    void OnUpdatebtn();
    void OnDeletebtn();
    void OnListClick();

    // 0 for a colour that is none of the application's seven, 1 for one of
    // them other than white, 2 for white; blanks around it and letter case
    // do not count.
    static int CheckIfDefault(const std::string& colour);

    ui::CListCtrl* m_pList = nullptr;
    QLineEdit* m_pColourEdit = nullptr;
    QLineEdit* m_pCodeEdit = nullptr;
    QLineEdit* m_pDescEdit = nullptr;
    QLineEdit* m_pPriceEdit = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pUpdateButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    void clearFields();
    // The price field: 0 when empty; false (with the message shown) when it
    // holds something that is no price.
    bool readPrice(double& price);

    std::unique_ptr<Ui::CMatColourDlg> m_ui;
    CMaterialObject& m_material;
};
