/*
 * Lets the user choose a six-character code and a description for a design, and hands both back in
 * m_strCode and m_strDescription. The code is the text of three combo boxes run together, and
 * updateCode rebuilds it whenever one of them changes. The list shows the existing codes as
 * fixed-column text, and choosing a line cuts that text back into the boxes. The caller sets
 * m_strSection and m_strNumber before OnInitDialog runs, since the first free type letter is
 * searched for under them.
 */
#include "designer/dialogs/CSaveLibraryDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/CLibraryDoc.h"
#include "ui_CSaveLibraryDlg.h"

namespace {

// A list line: section, number and type apart, then the description.
constexpr std::size_t kPrefixLength = 15;

void setComboText(QComboBox* combo, const std::string& text) {
    const int index = combo->findText(platform::fromAnsi(text));
    // A text that is not in the box gives index -1, which leaves the box with nothing selected.
    combo->setCurrentIndex(index);
}

} // namespace

CSaveLibraryDlg::CSaveLibraryDlg(const CLibraryDoc& library, std::string libraryFolder, QWidget* parent)
    : CDialog("CSaveLibraryDlg", parent), m_ui(std::make_unique<Ui::CSaveLibraryDlg>()), m_library(library),
      m_strLibraryFolder(std::move(libraryFolder)) {
    m_ui->setupUi(this);
    m_pCodeList = m_ui->codeList;
    m_pSectionCombo = m_ui->sectionCombo;
    m_pNumberCombo = m_ui->numberCombo;
    m_pTypeCombo = m_ui->typeCombo;
    m_pCodeEdit = m_ui->codeEdit;
    m_pDescriptionEdit = m_ui->descriptionEdit;
    m_pPicture = m_ui->pictureLabel;
    connectButtons(m_ui->buttonBox);
    for (int s = 0; s <= 8; ++s)
        m_pSectionCombo->addItem(QString::asprintf("%.2d", s));
    for (int n = 0; n <= 999; ++n)
        m_pNumberCombo->addItem(QString::asprintf("%.3d", n));
    for (char t = 'A'; t <= 'Z'; ++t)
        m_pTypeCombo->addItem(QString(QChar(t)));
    // Connected after the boxes are filled, because adding the first item to an empty combo box
    // already changes its index.
    for (QComboBox* combo : {m_pSectionCombo, m_pNumberCombo, m_pTypeCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { updateCode(); });
    connect(m_pCodeList, &QListWidget::currentRowChanged, this,
            [this](int row) { OnSelchangeCodeList(row); });
}

CSaveLibraryDlg::~CSaveLibraryDlg() = default;

bool CSaveLibraryDlg::OnInitDialog() {
    for (const auto& entry : m_library.m_oDesignMap) {
        const std::string& code = entry.key;
        // The fixed part is 2 + 1 + 3 + 1 + 1 + 7 = 15 characters, which is kPrefixLength, so
        // "02", "014" and "A" give "02 014 A   -   " before the description. The size tests are
        // needed because substr throws when its start lies past the end.
        const std::string line = code.substr(0, 2) + " " + (code.size() > 2 ? code.substr(2, 3) : "") + " " +
                                 (code.size() > 5 ? code.substr(5, 1) : "") + "   -   " +
                                 entry.value->m_strDescription;
        m_pCodeList->addItem(platform::fromAnsi(line));
    }
    m_pCodeList->sortItems();

    // A section or number beyond the boxes (ten mullions and more) is kept
    // as the box's own text.
    for (auto [combo, text] :
         {std::pair{m_pSectionCombo, &m_strSection}, std::pair{m_pNumberCombo, &m_strNumber}}) {
        if (combo->findText(platform::fromAnsi(*text)) < 0)
            combo->addItem(platform::fromAnsi(*text));
        setComboText(combo, *text);
    }
    // If all 26 letters are taken the type stays blank, and OnOK then finds the code too short.
    // With A and B in use under this section and number, C is proposed.
    m_pTypeCombo->setCurrentIndex(-1);
    for (char t = 'A'; t <= 'Z'; ++t)
        if (!m_library.m_oDesignMap.contains(m_strSection + m_strNumber + t)) {
            setComboText(m_pTypeCombo, std::string(1, t));
            break;
        }
    m_pDescriptionEdit->clear();
    // Called directly as well, since a box whose index did not change sends no signal.
    updateCode();
    return true;
}

void CSaveLibraryDlg::updateCode() {
    m_strCode = platform::toAnsi(m_pSectionCombo->currentText() + m_pNumberCombo->currentText() +
                                 m_pTypeCombo->currentText());
    m_pCodeEdit->setText(platform::fromAnsi(m_strCode));
}

// Reads the columns written by OnInitDialog: section at 0, number at 3, type at 7, so a line needs
// at least 8 characters.
void CSaveLibraryDlg::OnSelchangeCodeList(int row) {
    if (row < 0)
        return;
    const std::string line = platform::toAnsi(m_pCodeList->item(row)->text());
    if (line.size() < 8)
        return;
    setComboText(m_pSectionCombo, line.substr(0, 2));
    setComboText(m_pNumberCombo, line.substr(3, 3));
    setComboText(m_pTypeCombo, line.substr(7, 1));
    // m_strCode must be up to date before the lookup below uses it.
    updateCode();
    m_pDescriptionEdit->setText(
        platform::fromAnsi(line.size() > kPrefixLength ? line.substr(kPrefixLength) : ""));
    // Cleared first, so that a design without a readable picture does not go on showing the
    // previous one.
    m_pPicture->clear();
    if (const CLibraryObject* design = m_library.m_oDesignMap.Lookup(m_strCode)) {
        const QImage picture = platform::bitmap::readBitmapFile(
            m_strLibraryFolder + platform::files::cleanFileName(design->m_strPicture) + ".bmp");
        if (!picture.isNull())
            m_pPicture->setPixmap(
                QPixmap::fromImage(picture.scaled(picture.width() / 2, picture.height() / 2)));
    }
}

void CSaveLibraryDlg::OnOK() {
    updateCode();
    // Two characters of section, three of number and one of type. Returning without the base OnOK
    // keeps the dialog open.
    if (m_strCode.size() != 6) {
        ui::prompter().message(kIncomplete);
        return;
    }
    if (m_library.m_oDesignMap.contains(m_strCode) && !ui::prompter().askYesNo(kOverwrite))
        return;
    m_strDescription = platform::toAnsi(m_pDescriptionEdit->text());
    CDialog::OnOK();
}
