#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class QLabel;
class QLineEdit;

namespace Ui {
class CColourSurchargeDlg;
}

// The one-number dialog: normally the colour surcharge in percent; callers
// give it their own caption, label and upper limit. OK accepts a whole
// number from -1 to the limit.
class CColourSurchargeDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CColourSurchargeDlg(QWidget* parent = nullptr);
    ~CColourSurchargeDlg() override;

    std::string m_strCaption = "Surcharge";
    std::string m_strLabel = "Insert Colour Surcharge (PERCENT) : ";
    std::int32_t m_nLimit = 100;
    std::int32_t m_nValue = 0;

    bool OnInitDialog() override;
    void OnOK() override;

    QLineEdit* m_pValueEdit = nullptr;

private:
    std::unique_ptr<Ui::CColourSurchargeDlg> m_ui;
    QLabel* m_pLabel = nullptr;
};
