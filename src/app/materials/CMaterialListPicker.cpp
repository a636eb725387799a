/*
 * Shows the materials of a document in a list and turns the selected row into the entries a window
 * adds to its own lists. sourceMaterials() decides which materials appear and in what order, and
 * both fillList() and OnSortbutton() pass its result to rebuild(), which recreates every row and
 * icon. Picking then works on the cell texts alone, including hidden columns, so what rebuild()
 * writes is what pickFor() and selectedBarLength() can see. setMaterials() and, if used,
 * setReportMaterials() have to come before the first fill.
 */
#include "app/materials/CMaterialListPicker.h"

#include <algorithm>
#include <set>

#include <QComboBox>
#include <QPushButton>
#include <QShowEvent>

#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CMaterialDoc.h"
#include "records/KeyWalk.h"
#include "ui_CMaterialListPicker.h"

namespace {

// The "MatInLen" text of the materials a list of that kind takes.
std::string matInLenText(CMaterialListPicker::Kind kind) {
    // Compared with the hidden kColMatInLen cell, which rebuild() writes from m_nInPieces; that is
    // why "0" stands for materials in length.
    return kind == CMaterialListPicker::Kind::InLength ? "0" : "1";
}

struct ColumnDef {
    const char* heading;
    int width;
};

// In the order of CMaterialListPicker::Column. A width of 0 makes the constructor hide the column,
// but its cells are still filled and read when picking.
constexpr ColumnDef kColumns[] = {
    {"Material Name", 95}, {"Thickness", 45},       {"Desc", 111},   {"BMP", 0},
    {"Category", 65},      {"Special Category", 0}, {"MatInLen", 0}, {"InLenDef", 0},
};

// Case matters, and only the first four characters count: "KOLV12" is a kit, "kolv12" and "KOL"
// are not.
bool isKit(const std::string& code) {
    return code.compare(0, 4, "KOLV") == 0;
}

// The kit's member codes: the description cut at commas, the first entry
// (the kit's title) passed over, each member trimmed.
std::vector<std::string> kitMembers(const std::string& description) {
    // "Corner set, A1, B2" gives "A1" and "B2"; a description without a comma gives no members.
    // After a trailing comma, start + 1 equals the text's length, which substr() allows, and an
    // empty member is added.
    std::vector<std::string> members;
    const std::string text = platform::trim(description);
    std::size_t start = text.find(',');
    while (start != std::string::npos) {
        const std::size_t next = text.find(',', start + 1);
        members.push_back(platform::trim(
            text.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1)));
        start = next;
    }
    return members;
}

} // namespace

CMaterialListPicker::CMaterialListPicker(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CMaterialListPicker>()) {
    m_ui->setupUi(this);
    m_pList = m_ui->materialList;
    m_pCategoryCombo = m_ui->categoryCombo;
    m_pSortButton = m_ui->sortButton;

    m_pList->setMultipleSelection(true);
    m_pList->setIconSize(QSize(32, 32));
    for (const ColumnDef& c : kColumns) {
        const int col = m_pList->addColumn(c.heading, c.width);
        if (c.width == 0)
            m_pList->setColumnHidden(col, true);
    }

    connect(m_pSortButton, &QPushButton::clicked, this, [this] { OnSortbutton(); });
    // The signal carries the row's current position, which is valid only until the next rebuild().
    connect(m_pList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit materialClicked(m_pList->indexOfTopLevelItem(item)); });
    m_timers.setHandler([this](int id) {
        if (id == kFillTimer)
            fillList();
    });
}

CMaterialListPicker::~CMaterialListPicker() {
    PictureReleaseMemory();
}

// Keeps the pointer, not the materials. The document is read again at every fill and sort, so it
// has to live as long as those can happen.
void CMaterialListPicker::setMaterials(const CMaterialDoc* doc, std::string materialFolder) {
    m_pDoc = doc;
    m_strMaterialFolder = std::move(materialFolder);
}

// Switches to report mode for good, as nothing in this class switches it back. With both lists
// empty, no materials are shown.
void CMaterialListPicker::setReportMaterials(std::vector<std::string> cutCodes,
                                             std::vector<std::string> pieceKeys) {
    m_bReportMode = true;
    m_cutCodes = std::move(cutCodes);
    m_pieceKeys = std::move(pieceKeys);
}

void CMaterialListPicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the widget appears again; the flag limits the timed fill to
    // the first.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_timers.oneShot(kFillTimer, 1);
    }
}

std::vector<const CMaterialObject*> CMaterialListPicker::sourceMaterials() const {
    std::vector<const CMaterialObject*> materials;
    if (m_pDoc == nullptr)
        return materials;
    const auto& map = m_pDoc->m_oMaterialMap;
    if (!m_bReportMode) {
        records::forEachInKeyOrder(
            map, [&](const std::string&, const CMaterialObject& m) { materials.push_back(&m); });
        return materials;
    }
    // The walk cannot stop early, so the test for nullptr is what keeps the first match. With cut
    // codes B, A and piece keys A, C the result is B, A, A, C: a code in both lists gets a row
    // from each pass.
    for (const std::string& code : m_cutCodes) {
        const CMaterialObject* found = nullptr;
        records::forEachInKeyOrder(map, [&](const std::string&, const CMaterialObject& m) {
            if (found == nullptr && m.m_strCode == code)
                found = &m;
        });
        if (found != nullptr)
            materials.push_back(found);
    }
    const std::set<std::string> pieces(m_pieceKeys.begin(), m_pieceKeys.end());
    records::forEachInKeyOrder(map, [&](const std::string&, const CMaterialObject& m) {
        if (pieces.count(m.m_strCode) != 0)
            materials.push_back(&m);
    });
    return materials;
}

// Rows are removed before their icons are released, so none is left showing one. The selection
// goes with the old rows. Thickness and bar length become whole numbers, 24.7 showing as "25".
void CMaterialListPicker::rebuild(const std::vector<const CMaterialObject*>& materials) {
    m_pList->removeAllRows();
    PictureReleaseMemory();
    for (const CMaterialObject* m : materials) {
        const int row = m_pList->insertRow(m_pList->rowCount(),
                                           {m->m_strCode, platform::Format("%.0f", m->m_dThickness),
                                            m->m_strDescription, m->m_strPicture, m->m_strSortCategory,
                                            m->m_strInternalCategory, platform::Format("%d", m->m_nInPieces),
                                            platform::Format("%.0f", m->m_dBarLength)});
        m_pList->setRowIcon(row, m_icons.load(m_strMaterialFolder, m->m_strPicture));
    }
}

void CMaterialListPicker::fillList() {
    // Cancels a fill that is still pending, so a direct call after the picker is shown is not
    // repeated by the timer.
    m_timers.KillTimer(kFillTimer);
    const std::vector<const CMaterialObject*> materials = sourceMaterials();
    rebuild(materials);
    // Only the first fill builds the box, which preserves the user's choice later. The list itself
    // returns to source order, undoing any sort.
    if (!m_filled) {
        m_pCategoryCombo->clear();
        m_pCategoryCombo->addItem(QStringLiteral("DEFAULT"));
        for (const CMaterialObject* m : materials) {
            const QString category = platform::fromAnsi(m->m_strSortCategory);
            if (m_pCategoryCombo->findText(category, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
                m_pCategoryCombo->addItem(category);
        }
        m_pCategoryCombo->setCurrentIndex(0);
    }
    m_filled = true;
}

void CMaterialListPicker::OnSortbutton() {
    const std::string category = platform::toAnsi(m_pCategoryCombo->currentText());
    if (category.empty())
        return;
    std::vector<const CMaterialObject*> materials = sourceMaterials();
    // Starts from the source order, not from the rows shown, so sorts do not add up. With A
    // (Glass), B (Seal), C (Glass), choosing Seal gives B, A, C. A category that no material has,
    // as "DEFAULT" may be, restores the source order.
    std::stable_partition(materials.begin(), materials.end(),
                          [&](const CMaterialObject* m) { return m->m_strSortCategory == category; });
    rebuild(materials);
}

CMaterialListPicker::Picked CMaterialListPicker::pickedFromRow(int row) const {
    Picked p;
    p.code = m_pList->itemText(row, kColCode);
    p.description = m_pList->itemText(row, kColDesc);
    p.picture = m_pList->itemText(row, kColPicture);
    p.category = m_pList->itemText(row, kColCategory);
    if (QTreeWidgetItem* item = m_pList->topLevelItem(row))
        p.icon = item->icon(0);
    return p;
}

// Ignores case, so a kit naming "ab1" finds "AB1"; the first such row wins. Only listed rows are
// searched, so in report mode a member outside the report is not found.
int CMaterialListPicker::findCodeNoCase(const std::string& code) const {
    for (int r = 0; r < m_pList->rowCount(); ++r)
        if (platform::compareNoCase(m_pList->itemText(r, kColCode), code) == 0)
            return r;
    return -1;
}

// The list allows several selected rows, but only the first one is considered.
bool CMaterialListPicker::acceptsSelected(Kind kind) const {
    const int row = m_pList->firstSelectedRow();
    return row >= 0 && m_pList->itemText(row, kColMatInLen) == matInLenText(kind);
}

std::vector<CMaterialListPicker::Picked> CMaterialListPicker::pickFor(Kind kind) const {
    std::vector<Picked> picked;
    if (!acceptsSelected(kind))
        return picked;
    const int row = m_pList->firstSelectedRow();
    const std::string wanted = matInLenText(kind);
    const std::string code = m_pList->itemText(row, kColCode);
    if (!isKit(code)) {
        picked.push_back(pickedFromRow(row));
        return picked;
    }
    // For pieces, a kit "Set, A1, b2, X9" gives only A1 if B2's row is marked "0", which shows the
    // message, and X9 is not listed. A member that is itself a kit is added as a plain row, not
    // expanded.
    for (const std::string& member : kitMembers(m_pList->itemText(row, kColDesc))) {
        const int at = findCodeNoCase(member);
        if (at < 0)
            continue;
        if (m_pList->itemText(at, kColMatInLen) != wanted) {
            ui::prompter().message("Error in KOLV material.!!!");
            continue;
        }
        picked.push_back(pickedFromRow(at));
    }
    return picked;
}

// Returns the cell text, so the length is already rounded to a whole number by rebuild().
std::string CMaterialListPicker::selectedBarLength() const {
    const int row = m_pList->firstSelectedRow();
    return row < 0 ? std::string() : m_pList->itemText(row, kColBarLength);
}

void CMaterialListPicker::PictureReleaseMemory() {
    // The namespace is required: inside the class, the plain name finds this member, which takes
    // no argument.
    platform::bitmap::PictureReleaseMemory(m_icons);
}
