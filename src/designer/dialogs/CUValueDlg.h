#pragma once

#include <memory>

#include "designer/model/UValueCalculation.h"
#include "platform/ui/CDialog.h"

class CT9Object;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class CListCtrl;
}
namespace Ui {
class CUValueDlg;
}

// "U Value": the design's frame pieces by junction ("Frame"), piece by piece
// ("U VALUE") and its glass, with their U-values and junction values, which
// the user can change, and "Calculate" for the window's U-value. Rows of the
// design's U-value table and the glass U-values changed here stay changed.
class CUValueDlg : public ui::CDialog {
    Q_OBJECT
public:
    CUValueDlg(CT9Object& design, const designer::UValueInputs& inputs, QWidget* parent = nullptr);
    ~CUValueDlg() override;

    bool OnInitDialog() override;
    void InitUValueDefaults();
    void OnClickFrameList();
    void OnClickGlassList();
    void OnBnClickedFrameUpd();
    void OnBnClickedUpdateAll();
    void OnBnClickedUValueUpd();
    void OnBnClickedGlassUpd();
    void OnBnClickedCalculate();

    const designer::UValueResult& result() const { return m_result; }

    ui::CListCtrl* m_pFrameList = nullptr;
    ui::CListCtrl* m_pUValueList = nullptr;
    ui::CListCtrl* m_pGlassList = nullptr;
    QLineEdit* m_pFramePsiEdit = nullptr;
    QLineEdit* m_pFrameUEdit = nullptr;
    QLineEdit* m_pPiecePsiEdit = nullptr;
    QLineEdit* m_pPieceUEdit = nullptr;
    QLineEdit* m_pGlassUEdit = nullptr;
    QLabel* m_pTotalArea = nullptr;
    QLabel* m_pCalculatedArea = nullptr;
    QLabel* m_pFrameSum = nullptr;
    QLabel* m_pGlassSum = nullptr;
    QLabel* m_pResult = nullptr;
    QPushButton* m_pCalculateBtn = nullptr;

private:
    void DisplayCutArray();
    void showRow(ui::CListCtrl* list, int row, const designer::UValueRow& r);

    CT9Object& m_design;
    designer::UValueInputs m_inputs;
    designer::UValueResult m_result;
    std::unique_ptr<Ui::CUValueDlg> m_ui;
};
