/*
 * Shows the customer and default libraries as a tree of sections and pages through their pictures.
 * Selecting an item starts a timer whose handler draws the page from that item on, and "next"
 * works by moving the selection. The item text is the link between the methods: it begins with the
 * code, "0" for a customer design and "D" for a default one, while headings begin with another
 * letter. A clicked picture's code is cut from its caption, so a change to the text format must be
 * made in all of them.
 */
#include "designer/dialogs/CViewLibraryDlg.h"

#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "designer/dialogs/CCreateDesignDlg.h"
#include "designer/dialogs/LibraryPictures.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "ui_CViewLibraryDlg.h"

namespace {

// Must stay a single digit, since sectionOf compares one character with '0' plus this.
constexpr int kSections = 8;

std::string itemText(const QTreeWidgetItem* item) {
    return platform::toAnsi(item->text(0));
}

// The top-level item of a design's section: "00" the library itself, "01" to
// "08" its sections; none for any other code.
int sectionOf(const std::string& code) {
    // Only the first two characters count: "030012" gives 3, while "090012" and "1" give -1. As
    // accepted codes begin with '0', DisplaySF can tell a customer design by that character.
    if (code.size() < 2 || code[0] != '0' || code[1] < '0' || code[1] > '0' + kSections)
        return -1;
    return code[1] - '0';
}

// Top-level items have no parent item, so their position is asked of the tree instead. Null after
// the last one; it does not go on into the next section.
QTreeWidgetItem* nextSibling(QTreeWidgetItem* item) {
    QTreeWidgetItem* parent = item->parent();
    QTreeWidget* tree = item->treeWidget();
    const int index = parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    if (index + 1 >= count)
        return nullptr;
    return parent ? parent->child(index + 1) : tree->topLevelItem(index + 1);
}

} // namespace

CViewLibraryDlg::CViewLibraryDlg(DocumentSet& docs, bool choose, QWidget* parent)
    : CDialog("CViewLibraryDlg", parent), m_ui(std::make_unique<Ui::CViewLibraryDlg>()), m_docs(docs),
      m_bChoose(choose) {
    m_ui->setupUi(this);
    m_pTree = m_ui->libraryTree;
    m_pNextButton = m_ui->nextButton;
    m_pCreateButton = m_ui->createButton;
    m_pCloseButton = m_ui->closeButton;
    for (int i = 0; i < kPerPage; ++i) {
        // The form names its buttons from 1, so index 0 is "picture1" and index 8 is "picture9".
        m_pButtons[static_cast<std::size_t>(i)] = findChild<QToolButton*>(QString("picture%1").arg(i + 1));
        connect(m_pButtons[static_cast<std::size_t>(i)], &QToolButton::clicked, this,
                [this, i] { OnPicture(i); });
    }
    connect(m_pNextButton, &QPushButton::clicked, this, [this] { OnBnClickedNext(); });
    connect(m_pCreateButton, &QPushButton::clicked, this, [this] { OnBnClickedCreateNew(); });
    connectCancel(m_pCloseButton);
    // The page is drawn from the timer and not inside the signal, as DisplaySF may itself change
    // the current item.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { m_timers.SetTimer(kDisplayTimer, 1); });
    m_timers.setHandler([this](int id) {
        // Stopped first, so that one selection change draws the page once.
        m_timers.KillTimer(id);
        DisplaySF();
    });
}

CViewLibraryDlg::~CViewLibraryDlg() = default;

bool CViewLibraryDlg::OnInitDialog() {
    Initialise();
    return true;
}

// Builds the tree anew, also after a design was created. Index 0 of both arrays is the library
// heading and 1 to 8 its sections, so the result of sectionOf is used as the index directly.
void CViewLibraryDlg::Initialise() {
    m_pTree->clear();
    std::array<QTreeWidgetItem*, kSections + 1> brelm{};
    std::array<QTreeWidgetItem*, kSections + 1> customer{};
    const auto addTop = [this](const QString& text) {
        auto* item = new QTreeWidgetItem(QStringList{text});
        m_pTree->addTopLevelItem(item);
        return item;
    };
    brelm[0] = addTop("Brelm Library");
    for (int s = 1; s <= kSections; ++s)
        brelm[static_cast<std::size_t>(s)] = addTop(QString("Brelm Section %1").arg(s));
    customer[0] = addTop("Customer Library");
    for (int s = 1; s <= kSections; ++s)
        customer[static_cast<std::size_t>(s)] = addTop(QString("Customer Section %1").arg(s));

    const auto fill = [](const CLibraryDoc* library, const std::array<QTreeWidgetItem*, kSections + 1>& tops,
                         const std::string& prefix) {
        // A library that is not loaded leaves its headings without children.
        if (!library)
            return;
        for (const auto& entry : library->m_oDesignMap) {
            const int section = sectionOf(entry.key);
            if (entry.key.empty() || section < 0)
                continue;
            QTreeWidgetItem* top = tops[static_cast<std::size_t>(section)];
            // The prefix exists in the text only; the map key is without it, and DisplaySF takes
            // it off again before the lookup.
            top->addChild(new QTreeWidgetItem(
                QStringList{platform::fromAnsi(prefix + entry.key + " - " + entry.value->m_strDescription)}));
            top->sortChildren(0, Qt::AscendingOrder);
        }
    };
    fill(m_docs.m_pLibraryDoc.get(), customer, "");
    fill(m_docs.m_pDefLibraryDoc.get(), brelm, "D");
    for (QToolButton* b : m_pButtons)
        designer::hidePictureButton(b);
}

QTreeWidgetItem* CViewLibraryDlg::findItem(const std::string& text) const {
    const QList<QTreeWidgetItem*> found =
        m_pTree->findItems(platform::fromAnsi(text), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// Fills up to nine buttons with the current item and the siblings after it. A heading is replaced
// by its first child; one without children ends the loop with no picture shown.
void CViewLibraryDlg::DisplaySF() {
    for (QToolButton* b : m_pButtons)
        designer::hidePictureButton(b);
    QTreeWidgetItem* item = m_pTree->currentItem();
    QTreeWidgetItem* first = nullptr;
    int shown = 0;
    while (item && shown < kPerPage) {
        const std::string text = itemText(item);
        const bool customer = !text.empty() && text[0] == '0';
        const bool standard = !text.empty() && text[0] == 'D';
        if (!customer && !standard) {
            item = item->childCount() > 0 ? item->child(0) : nullptr;
            continue;
        }
        const CLibraryDoc* library = customer ? m_docs.m_pLibraryDoc.get() : m_docs.m_pDefLibraryDoc.get();
        // "D010203 - Oak" gives "010203", and "010203 - Oak" gives the same code for the other
        // library.
        const std::string code = customer ? text.substr(0, 6) : text.substr(1, 6);
        const CLibraryObject* design = library ? library->m_oDesignMap.Lookup(code) : nullptr;
        QImage picture;
        if (design)
            picture = designer::libraryPicture(customer ? m_docs.m_strLibraryPath : m_docs.m_strDefLibPath,
                                               *design);
        // A design that is not found, or has no picture, still takes a button, so the page keeps
        // the order of the tree.
        if (picture.isNull())
            picture = designer::defaultLibraryPicture();
        designer::showPictureButton(m_pButtons[static_cast<std::size_t>(shown)], picture, text);
        if (!first)
            first = item;
        ++shown;
        item = nextSibling(item);
    }
    // Differs only when the page started from a heading. The selection then moves to the first
    // design shown, so that "next" counts from there. The blocker keeps this move from starting
    // the timer and drawing the page again.
    if (first && first != m_pTree->currentItem()) {
        const QSignalBlocker quiet(m_pTree);
        m_pTree->setCurrentItem(first);
    }
}

void CViewLibraryDlg::OnBnClickedNext() {
    QTreeWidgetItem* item = m_pTree->currentItem();
    if (!item)
        return;
    const std::string text = itemText(item);
    QTreeWidgetItem* target = nullptr;
    if (!text.empty() && text[0] == '0') {
        // Nine steps on: from the first of 12 designs to the tenth. From the tenth the section
        // runs out, and the next heading is taken. After the last heading of the tree there is
        // none, so the section's own heading is selected and its first page returns.
        target = item;
        for (int i = 0; i < kPerPage && target; ++i)
            target = nextSibling(target);
        if (!target) {
            QTreeWidgetItem* parent = item->parent();
            target = parent ? nextSibling(parent) : nullptr;
            if (!target)
                target = parent;
        }
    } else {
        target = nextSibling(item);
    }
    if (target)
        m_pTree->setCurrentItem(target);
}

void CViewLibraryDlg::OnBnClickedCreateNew() {
    CCreateDesignDlg editor(m_docs, this);
    if (editor.DoModal() != ui::IDOK)
        return;
    // The saved design is not in the tree yet, so the tree is rebuilt before anything else.
    Initialise();
    if (m_bChoose) {
        m_strCode = editor.m_strSavedCode;
        EndDialog(ui::IDOK);
    }
}

void CViewLibraryDlg::OnPicture(int button) {
    // The button's text holds the whole item text; without one there is no code to hand back.
    const std::string caption = platform::toAnsi(m_pButtons[static_cast<std::size_t>(button)]->text());
    if (caption.empty())
        return;
    // The "D" stays in the result, so that the caller can tell the two libraries apart: "D010203"
    // or "010203".
    m_strCode = caption.substr(0, caption[0] == 'D' ? 7 : 6);
    EndDialog(ui::IDOK);
}
