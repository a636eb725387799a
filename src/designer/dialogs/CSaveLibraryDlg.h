#pragma once

#include <memory>
#include <string>

#include "platform/ui/CDialog.h"

class CLibraryDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace Ui {
class CSaveLibraryDlg;
}

// The code and description a library design is saved under: section, number
// and type letter, with the codes already in the customer library listed.
class CSaveLibraryDlg : public ui::CDialog {
    Q_OBJECT
public:
    static constexpr const char* kIncomplete = "Fields Incomplete.!!!";
    static constexpr const char* kOverwrite = "Code is already present.\nDo you want to overwrite ??";

    // `libraryFolder` holds the designs' pictures, with the separator.
    CSaveLibraryDlg(const CLibraryDoc& library, std::string libraryFolder, QWidget* parent = nullptr);
    ~CSaveLibraryDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;
    // A line of the list chosen.
    void OnSelchangeCodeList(int row);

    // In: the proposed section ("%.2d") and number ("%.3d").
    std::string m_strSection;
    std::string m_strNumber;
    // Out.
    std::string m_strCode;
    std::string m_strDescription;

    QListWidget* m_pCodeList = nullptr;
    QComboBox* m_pSectionCombo = nullptr;
    QComboBox* m_pNumberCombo = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QLineEdit* m_pCodeEdit = nullptr;
    QLineEdit* m_pDescriptionEdit = nullptr;
    QLabel* m_pPicture = nullptr;

private:
    void updateCode();

    std::unique_ptr<Ui::CSaveLibraryDlg> m_ui;
    const CLibraryDoc& m_library;
    std::string m_strLibraryFolder;
};
