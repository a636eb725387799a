/*
 * Builds a fixed-size dialog of picture, version label and OK button. The constructor leaves the
 * label empty; OnInitDialog fills it from the stored date through VersionLine, and OnCancel
 * answers with a message instead of closing.
 */
#include "app/shell/CAboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/Artwork.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"

CAboutDlg::CAboutDlg(const std::string& releaseDate, QWidget* parent)
    : CDialog("CAboutDlg", parent), m_strReleaseDate(releaseDate) {
    setWindowTitle("Brelm2024");
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(artwork::aboutPicture()));
    picture->setFixedSize(403, 345);
    m_pVersionLabel = new QLabel(this);
    m_pOkButton = new QPushButton("OK", this);
    m_pOkButton->setDefault(true);
    connectOk(m_pOkButton);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pVersionLabel, 1);
    buttons->addWidget(m_pOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Drops every dash and keeps all other characters in order: "03-Feb-2024" gives
// "Brelm2024v03Feb2024", and an empty date leaves just the prefix.
std::string CAboutDlg::VersionLine(const std::string& releaseDate) {
    std::string line = "Brelm2024v";
    for (char c : releaseDate)
        if (c != '-')
            line += c;
    return line;
}

bool CAboutDlg::OnInitDialog() {
    m_pVersionLabel->setText(platform::fromAnsi(VersionLine(m_strReleaseDate)));
    return true;
}

// The base handler is not called, so a cancel leaves the dialog open.
void CAboutDlg::OnCancel() {
    ui::prompter().message("Please press OK to proceed.!!");
}
