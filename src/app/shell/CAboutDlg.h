#pragma once

#include <string>

#include "platform/ui/CDialog.h"

class QLabel;
class QPushButton;

// The About box shown at every start. Only OK closes it.
class CAboutDlg : public ui::CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(const std::string& releaseDate, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnCancel() override;

    // "Brelm2024v" and the release date without its dashes.
    static std::string VersionLine(const std::string& releaseDate);

    QLabel* m_pVersionLabel = nullptr;
    QPushButton* m_pOkButton = nullptr;

private:
    std::string m_strReleaseDate;
};
