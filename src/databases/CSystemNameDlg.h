#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class DocumentLookups;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class CSystemNameDlg;
}

// Asks for a name not yet in use by the records of one kind: "SF", "D",
// "FD", "SG", "VS", "P" (the product systems) or "SLRC" (style-length rule
// categories). The caller sets m_strKind before DoModal and takes m_strName
// after OK. Names are compared exactly and taken untrimmed; a kind outside
// the list accepts any name that is not empty.
class CSystemNameDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CSystemNameDlg(const DocumentLookups& lookups, QWidget* parent = nullptr);
    ~CSystemNameDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_strKind;
    // Windows-1252.
    std::string m_strName;

    QLabel* m_pNameLabel = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;

private:
    // The refusal for a name already in use, or empty when it is free.
    std::string nameInUseMessage(const std::string& name) const;

    std::unique_ptr<Ui::CSystemNameDlg> m_ui;
    const DocumentLookups& m_lookups;
};
