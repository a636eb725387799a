/*
 * Lets the user page through a library's designs as picture buttons and pick one. The current page
 * number is the shared state: the previous and next buttons and the page list change it, and then
 * ShowPage rebuilds the buttons from it. Picking a picture reads the code back from the button's
 * caption, stores it and closes the dialog with OK.
 */
#include "designer/dialogs/CAddFromLibraryDlg2.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>

#include "designer/dialogs/LibraryPictures.h"
#include "platform/text/Text.h"
#include "records/CLibraryDoc.h"
#include "ui_CAddFromLibraryDlg2.h"

CAddFromLibraryDlg2::CAddFromLibraryDlg2(const CLibraryDoc& library, std::string libraryFolder,
                                         QWidget* parent)
    : CDialog("CAddFromLibraryDlg2", parent), m_ui(std::make_unique<Ui::CAddFromLibraryDlg2>()),
      m_library(library), m_strLibraryFolder(std::move(libraryFolder)) {
    m_ui->setupUi(this);
    m_pPreviousButton = m_ui->previousButton;
    m_pNextButton = m_ui->nextButton;
    m_pPageCombo = m_ui->pageCombo;
    for (int i = 0; i < kPerPage; ++i) {
        // The buttons are looked up by object name, so the form must contain picture1 up to
        // picture<kPerPage>.
        m_pButtons[static_cast<std::size_t>(i)] = findChild<QToolButton*>(QString("picture%1").arg(i + 1));
        connect(m_pButtons[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { OnPicture(i); });
    }
    connectButtons(m_ui->buttonBox);
    connect(m_pPreviousButton, &QPushButton::clicked, this, [this] { OnBnClickedPrevious(); });
    connect(m_pNextButton, &QPushButton::clicked, this, [this] { OnBnClickedNext(); });
    // activated fires only on a user's choice, so the setCurrentIndex call in ShowPage does not
    // come back here. List indexes start at 0, pages at 1.
    connect(m_pPageCombo, &QComboBox::activated, this, [this](int index) {
        m_nPage = index + 1;
        ShowPage();
    });
    // Stopping the timer first makes it fire once per start.
    m_timers.setHandler([this](int id) {
        m_timers.KillTimer(id);
        ShowPage();
    });
}

CAddFromLibraryDlg2::~CAddFromLibraryDlg2() = default;

bool CAddFromLibraryDlg2::OnInitDialog() {
    m_nPage = 1;
    const int n = static_cast<int>(m_library.m_oDesignMap.size());
    // Rounds up: at 10 per page, 21 designs give 30 / 10 = 3 pages. An empty library gives 0.
    m_nPages = (n + kPerPage - 1) / kPerPage;
    for (int p = 1; p <= m_nPages; ++p)
        m_pPageCombo->addItem(QString::number(p));
    // The first page is filled by the timer handler rather than within this call.
    m_timers.SetTimer(kShowPageTimer, 1);
    return true;
}

void CAddFromLibraryDlg2::ShowPage() {
    m_pPreviousButton->setEnabled(m_nPage > 1);
    m_pNextButton->setEnabled(m_nPage < m_nPages);
    // With an empty library the page is 1 of 0, and the list has no entry to select.
    if (m_nPage >= 1 && m_nPage <= m_nPages)
        m_pPageCombo->setCurrentIndex(m_nPage - 1);
    // All buttons are hidden first, so a partly filled last page shows nothing from the page
    // before.
    for (QToolButton* b : m_pButtons)
        designer::hidePictureButton(b);
    int k = 0;
    for (const auto& entry : m_library.m_oDesignMap) {
        ++k;
        // k counts from 1 in map order. At 10 per page, entry 11 is on page (11 + 9) / 10 = 2 and
        // takes button (11 - 1) % 10 = 0. Pictures are loaded for the current page only.
        if ((k + kPerPage - 1) / kPerPage != m_nPage)
            continue;
        QImage picture = designer::libraryPicture(m_strLibraryFolder, *entry.value);
        designer::showPictureButton(m_pButtons[static_cast<std::size_t>((k - 1) % kPerPage)], picture,
                                    entry.key + "   -   " + entry.value->m_strDescription);
    }
}

void CAddFromLibraryDlg2::OnBnClickedPrevious() {
    if (m_nPage > 1)
        --m_nPage;
    ShowPage();
}

void CAddFromLibraryDlg2::OnBnClickedNext() {
    if (m_nPage < m_nPages)
        ++m_nPage;
    ShowPage();
}

void CAddFromLibraryDlg2::OnPicture(int button) {
    const std::string caption = platform::toAnsi(m_pButtons[static_cast<std::size_t>(button)]->text());
    // A button without a caption stands for no design, so the dialog stays open.
    if (caption.empty())
        return;
    // The caption starts with the design's key, and its first six characters are taken as the
    // code. A change to the caption's layout in ShowPage or to the key length must be matched
    // here.
    m_strCode = caption.substr(0, 6);
    EndDialog(ui::IDOK);
}
