/*
 * Lets the user pick a style code from fixed per-product lists, shown as a tree beside up to six
 * pictures. Selecting an entry runs DisplaySF, which fills the pictures and writes each code into
 * the caption below. Clicking a picture runs OnButton, which takes the code back out of that
 * caption, so the caption text is the link between the two. Folding door and patio codes must then
 * pass their own check before the dialog ends with OK.
 */
#include "orders/sheets/ProductStylePicker.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/ProductPictures.h"
#include "platform/text/Ansi.h"
#include "platform/ui/Prompter.h"
#include "records/CPatioSystemObject.h"
#include "records/CSystemDoc.h"
#include "ui_ProductStylePicker.h"

namespace orders {
namespace {

struct Section {
    const char* name;
    std::vector<const char*> codes;
};

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The name "SP-Section" is more than a label: OnButton compares the section's text with it,
// and CheckFDCode names it in its question. The other names are built there from a code's first
// digit, as in "4" + "-Section".
const std::vector<Section>& foldingDoorSections() {
    static const std::vector<Section> sections = {
        {"1-Section", {"110", "101"}},
        {"2-Section", {"220", "202", "211M", "211S"}},
        {"3-Section", {"303", "330", "312", "321", "312MF", "321FM", "312SF", "321FS"}},
        {"4-Section", {"440", "404", "431SM", "413MS", "422"}},
        {"5-Section", {"550", "505", "532", "523", "541", "514"}},
        {"6-Section", {"660", "606", "633MS", "633SM", "651MS", "651SM", "615MS", "615SM"}},
        {"7-Section", {"707", "716", "734", "770", "761", "743"}},
        {"SP-Section", {"422FM", "422FS", "413SM", "431MS"}},
    };
    return sections;
}

// These are the preferred sections only. Initialise moves a code to the rarely used section when
// CheckPatioCode turns it down.
const std::vector<Section>& patioSections() {
    static const std::vector<Section> sections = {
        {"2 Track Section",
         {"2-SS", "2-SS-L", "2-SS-R", "2-SD", "2-DS", "3-SDS", "31DSS", "32SSD", "32DSD-R", "31DSD-L",
          "4-SSSS", "4-DSSD"}},
        {"3 Track Section",
         {"3-DSS-L", "3-SSD-R", "3-SSS-L", "3-SSS-R", "3-DWS-L", "3-SWD-R", "3-SWS-L", "3-SWS-R", "6-DWSSWD",
          "6-SWSSWS"}},
        {"1 Track Section", {"2-SF", "2-FS", "3-SFS", "4-FSSF"}},
    };
    return sections;
}

// "1-Section" has no codes, so its tree entry has no children; DisplaySF has to allow for that.
const std::vector<Section>& secGlzSections() {
    static const std::vector<Section> sections = {
        {"1-Section", {}},
        {"2-Section", {"20SS"}},
        {"3-Section", {"30SFS", "30FSS", "30SSF"}},
        {"4-Section", {"42SSSS-S", "42SSSS-L"}},
        {"5-Section", {"50SSFSS"}},
    };
    return sections;
}

constexpr const char* kRarelyUsed = "Rarely Used Section";

} // namespace

ProductStylePicker::ProductStylePicker(ItemProduct product, const DocumentSet& docs, kernel::Kernel& kernel,
                                       QWidget* parent)
    : CDialog(product == ItemProduct::FoldingDoor ? "CFoldingDoorLibraryDlg"
              : product == ItemProduct::Patio     ? "CPatioLibraryDlg"
                                                  : "CSecGlzLibraryDlg",
              parent),
      m_ui(std::make_unique<Ui::ProductStylePicker>()), m_product(product), m_docs(docs), m_kernel(kernel) {
    m_ui->setupUi(this);
    setWindowTitle(product == ItemProduct::FoldingDoor ? "View Folding Door Library"
                   : product == ItemProduct::Patio     ? "View Patio Library"
                                                       : "View Horizontal Slider Library");
    // setCurrentItem raises this signal too, so m_selecting keeps DisplaySF from running again
    // inside itself while it moves the selection from a section to its first code.
    connect(m_ui->styleTree, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_selecting)
            DisplaySF();
    });
    connect(m_ui->nextButton, &QPushButton::clicked, this, [this] { OnNextbtn(); });
    connectCancel(m_ui->closeButton);
    for (int i = 0; i < 6; ++i)
        connect(button(i), &QToolButton::clicked, this, [this, i] { OnButton(i); });
}

ProductStylePicker::~ProductStylePicker() = default;

const char* ProductStylePicker::prefix() const {
    switch (m_product) {
    case ItemProduct::FoldingDoor:
        return "Folding Door Style : ";
    case ItemProduct::Patio:
        return "Patio Style : ";
    default:
        return "SG Style : ";
    }
}

// The index must be 0 to 5, since it goes straight into the array.
QToolButton* ProductStylePicker::button(int index) const {
    QToolButton* buttons[] = {m_ui->button1, m_ui->button2, m_ui->button3,
                              m_ui->button4, m_ui->button5, m_ui->button6};
    return buttons[index];
}

std::string ProductStylePicker::caption(int index) const {
    const QLabel* captions[] = {m_ui->caption1, m_ui->caption2, m_ui->caption3,
                                m_ui->caption4, m_ui->caption5, m_ui->caption6};
    return platform::toAnsi(captions[index]->text());
}

// The buttons stay hidden until a selection lets DisplaySF give them a picture.
bool ProductStylePicker::OnInitDialog() {
    Initialise();
    for (int i = 0; i < 6; ++i)
        button(i)->hide();
    return true;
}

// Rebuilds the tree from the product's list. Sections are top-level items and codes are their
// children; the rest of the class tells them apart by whether an item has a parent.
void ProductStylePicker::Initialise() {
    QTreeWidget* tree = m_ui->styleTree;
    tree->clear();
    const auto addSection = [tree](const std::string& name) {
        auto* item = new QTreeWidgetItem(tree, {platform::fromAnsi(name)});
        return item;
    };
    if (m_product == ItemProduct::Patio) {
        std::vector<QTreeWidgetItem*> sections;
        for (const Section& s : patioSections())
            sections.push_back(addSection(s.name));
        QTreeWidgetItem* rare = addSection(kRarelyUsed);
        // The sections vector runs parallel to patioSections(), so n serves both. The check is
        // quiet here, as otherwise each refused code would raise a message while the tree fills.
        // With no system document loaded, every code lands in the rarely used section.
        for (std::size_t n = 0; n < patioSections().size(); ++n)
            for (const char* code : patioSections()[n].codes)
                new QTreeWidgetItem(CheckPatioCode(code, true) ? sections[n] : rare, {QString(code)});
        return;
    }
    for (const Section& s :
         m_product == ItemProduct::FoldingDoor ? foldingDoorSections() : secGlzSections()) {
        QTreeWidgetItem* section = addSection(s.name);
        std::vector<std::string> codes(s.codes.begin(), s.codes.end());
        // Plain string order, so 30SFS, 30FSS, 30SSF is shown as 30FSS, 30SFS, 30SSF. Folding door
        // codes keep the order of their list.
        if (m_product == ItemProduct::SecGlz)
            std::sort(codes.begin(), codes.end());
        for (const std::string& code : codes)
            new QTreeWidgetItem(section, {platform::fromAnsi(code)});
    }
}

// Compares the whole text at every level and takes the first match. A change of selection here
// also refreshes the pictures through DisplaySF.
bool ProductStylePicker::selectItem(const std::string& text) {
    const QList<QTreeWidgetItem*> found =
        m_ui->styleTree->findItems(platform::fromAnsi(text), Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    m_ui->styleTree->setCurrentItem(found.front());
    return true;
}

void ProductStylePicker::DisplaySF() {
    QTreeWidget* tree = m_ui->styleTree;
    QTreeWidgetItem* item = tree->currentItem();
    if (!item)
        return;
    // A section stands for its first code: it is expanded and the selection moves to that child.
    // An empty section returns early and leaves the earlier pictures as they were.
    if (!item->parent()) {
        if (item->childCount() == 0)
            return;
        item->setExpanded(true);
        m_selecting = true;
        tree->setCurrentItem(item->child(0));
        m_selecting = false;
        item = item->child(0);
    }
    QTreeWidgetItem* section = item->parent();
    int shown = 0;
    // Shows the selected code and those after it in the same section, six at most. In the folding
    // door "3-Section", 330 is the second of eight codes, so 330 to 312SF fill all six places; 321
    // is the fourth, so five are shown and the last button is hidden.
    for (int c = section->indexOfChild(item); c < section->childCount() && shown < 6; ++c, ++shown) {
        const std::string code = platform::toAnsi(section->child(c)->text(0));
        int id = 0;
        if (m_product == ItemProduct::FoldingDoor)
            id = m_kernel.GetFDoorBMP(code, kernel::ProductPictures::kFDPlainSet);
        else if (m_product == ItemProduct::Patio)
            id = m_kernel.GetPatioBMP(code, kernel::ProductPictures::kSmallSet);
        else
            id = m_kernel.GetSecGlzBMP(code, kernel::ProductPictures::kSmallSet);
        button(shown)->setIcon(
            QPixmap::fromImage(m_kernel.GetPicture(id).scaled(190, 180, Qt::KeepAspectRatio)));
        button(shown)->setProperty("pictureId", id);
        button(shown)->show();
        QLabel* captions[] = {m_ui->caption1, m_ui->caption2, m_ui->caption3,
                              m_ui->caption4, m_ui->caption5, m_ui->caption6};
        // OnButton strips this same prefix to recover the code, so both must go on using prefix().
        captions[shown]->setText(platform::fromAnsi(prefix() + code));
    }
    QLabel* captions[] = {m_ui->caption1, m_ui->caption2, m_ui->caption3,
                          m_ui->caption4, m_ui->caption5, m_ui->caption6};
    // Clearing the caption matters as well as hiding the button, because OnButton treats an empty
    // caption as no choice.
    for (int i = shown; i < 6; ++i) {
        button(i)->hide();
        captions[i]->clear();
    }
}

// Moves one code forward, which shifts the row of pictures by one. It stops at the last code of
// the section and does not go on to the next section.
void ProductStylePicker::OnNextbtn() {
    QTreeWidgetItem* item = m_ui->styleTree->currentItem();
    if (!item || !item->parent())
        return;
    QTreeWidgetItem* section = item->parent();
    const int next = section->indexOfChild(item) + 1;
    if (next < section->childCount())
        m_ui->styleTree->setCurrentItem(section->child(next));
}

void ProductStylePicker::OnButton(int index) {
    const std::string text = caption(index);
    const std::string p = prefix();
    // rfind with position 0 tests only the start of the text: "Patio Style : 2-SS" gives "2-SS".
    // Text without the prefix is taken whole.
    const std::string code = text.rfind(p, 0) == 0 ? text.substr(p.size()) : text;
    if (code.empty())
        return;
    bool accepted = true;
    if (m_product == ItemProduct::FoldingDoor) {
        const QTreeWidgetItem* item = m_ui->styleTree->currentItem();
        // A current item without a parent is itself a section, so it is used directly. With
        // nothing selected the code counts as not chosen under "SP-Section".
        const QTreeWidgetItem* section = item ? (item->parent() ? item->parent() : item) : nullptr;
        accepted = CheckFDCode(code, section && section->text(0) == "SP-Section");
    } else if (m_product == ItemProduct::Patio) {
        accepted = CheckPatioCode(code, false);
    }
    if (!accepted)
        return;
    // Set only once the code is accepted, so a refused choice leaves m_strCode unchanged and the
    // dialog open.
    m_strCode = code;
    EndDialog(ui::IDOK);
}

// Codes of up to three characters, such as 220, pass without a question. Longer ones are the
// user's decision. A code with an F gets the first question, even under "SP-Section". Otherwise
// the question points to the other place to look: 431SM from "4-Section" names "SP-Section", while
// 413SM from "SP-Section" names "4-Section".
bool ProductStylePicker::CheckFDCode(const std::string& code, bool chosenUnderSP) const {
    if (code.size() <= 3)
        return true;
    if (code.find('F') != std::string::npos)
        return ui::prompter().askYesNo("Not a Folding Door!!\nDo you want to continue?");
    const std::string go = chosenUnderSP ? code.substr(0, 1) + "-Section" : std::string("SP-Section");
    return ui::prompter().askYesNo("Is Master Door in correct position?\nIf No, Go to " + go +
                                   " for more selection.!");
}

// One patio system is enough to accept a code: its m_nDefault must be 1 and its map must not say
// "No" for the code. A code missing from the map counts as enabled. Without a system document the
// answer is false.
bool ProductStylePicker::CheckPatioCode(const std::string& code, bool quiet) const {
    if (const CSystemDoc* doc = m_docs.m_pSystemDoc.get())
        for (const auto& entry : doc->m_oPatioSystemMap) {
            const CPatioSystemObject& s = *entry.value;
            const std::string* flag = s.m_oStyleEnabledMap.Lookup(code);
            if (s.m_nDefault == 1 && (!flag || *flag != "No"))
                return true;
        }
    if (!quiet)
        ui::prompter().message("System not avaialable for the configuration.!!!");
    return false;
}

} // namespace orders
