/*
 * Lists the design's panes and door panes as checkable rows and writes the glass picked in the
 * combo box into the records of the checked ones. fillTrees() builds two vectors of entries next
 * to the two trees, and a row's index is the only link between a row and its entry. Both update
 * buttons end in update(), which works on the design directly, so there is no step that takes
 * changes back.
 */
#include "designer/dialogs/CDefGlassUpdateDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include "designer/model/DesignPanes.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "records/CMaterialObject.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "ui_CDefGlassUpdateDlg.h"

namespace {

// Door styles 5 to 8 and 13 to 16 have a mid rail, 9 to 16 two leaves.
bool doorHasMidRail(std::int32_t style) {
    // Style 6 has a mid rail and one leaf, style 10 two leaves and no mid rail, style 14 both.
    return (style >= 5 && style <= 8) || style >= 13;
}
bool doubleDoor(std::int32_t style) {
    return style >= 9;
}

} // namespace

CDefGlassUpdateDlg::CDefGlassUpdateDlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design,
                                       QWidget* parent)
    : CDialog("CDefGlassUpdateDlg", parent), m_docs(docs), m_lookups(lookups), m_design(design),
      m_ui(std::make_unique<Ui::CDefGlassUpdateDlg>()) {
    m_ui->setupUi(this);
    m_pPaneTree = m_ui->paneTree;
    m_pDoorTree = m_ui->doorTree;
    m_pGlassCombo = m_ui->glassCombo;
    for (QTreeWidget* tree : {m_pPaneTree, m_pDoorTree}) {
        tree->setHeaderHidden(true);
        tree->setRootIsDecorated(false);
    }
    connect(m_ui->updateGlassButton, &QPushButton::clicked, this,
            &CDefGlassUpdateDlg::OnBnClickedUpdateGlass);
    connect(m_ui->updateDoorGlassButton, &QPushButton::clicked, this,
            &CDefGlassUpdateDlg::OnBnClickedUpdateDoorGlass);
    connectOk(m_ui->okButton);
}

CDefGlassUpdateDlg::~CDefGlassUpdateDlg() = default;

bool CDefGlassUpdateDlg::OnInitDialog() {
    // Without a material document the combo box stays empty, and update() then returns before
    // changing anything.
    if (m_docs.m_pMaterialDoc)
        records::forEachInKeyOrder(
            m_docs.m_pMaterialDoc->m_oMaterialMap, [&](const std::string&, const CMaterialObject& m) {
                // The combined text is more than a caption: update() stores it as the pane's glass
                // and passes it to the lookups.
                if (m.m_strInternalCategory == "Glass")
                    m_pGlassCombo->addItem(platform::fromAnsi(m.m_strCode + " - " + m.m_strDescription));
            });
    fillTrees();
    return true;
}

std::string CDefGlassUpdateDlg::entryText(const Entry& entry) const {
    const CGlassUpdateObject* glass = m_design.m_oGlassList.Lookup(entry.key);
    // An entry whose record has gone shows its prefix alone.
    if (!glass)
        return entry.prefix;
    const std::string& text = entry.doorPane < 0
                                  ? glass->m_strGlass
                                  : glass->m_strDoorGlass[static_cast<std::size_t>(entry.doorPane)];
    return entry.prefix + text;
}

void CDefGlassUpdateDlg::fillTrees() {
    // The vectors and trees are emptied and refilled together, because update() pairs them by
    // index.
    m_paneEntries.clear();
    m_doorEntries.clear();
    m_pPaneTree->clear();
    m_pDoorTree->clear();
    const std::size_t n = designer::paneCount(m_design);
    int doorNumber = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Glass records are keyed by the pane's index, whereas the door list below is keyed by the
        // pane's number.
        const std::string key = std::to_string(i);
        const CGlassUpdateObject* glass = m_design.m_oGlassList.Lookup(key);
        if (!glass)
            continue;
        const std::int32_t number = m_design.m_oFrozenPanes[i].paneNumber();
        if (glass->m_nKind != CGlassUpdateObject::kDoor) {
            const char* kind = glass->m_nKind == CGlassUpdateObject::kVent            ? "VG"
                               : glass->m_nKind == CGlassUpdateObject::kDummyCasement ? "DC"
                                                                                      : "FG";
            // The leading number is the row's position in this tree: a vent with pane number 7 in
            // the third row reads "3.  VG7 : ".
            m_paneEntries.push_back(
                {key, -1,
                 platform::Format("%d.  %s%d : ", static_cast<int>(m_paneEntries.size() + 1), kind, number)});
            continue;
        }
        ++doorNumber;
        const CDoorOrderObject* door = m_design.m_oDoorList.Lookup(std::to_string(number));
        // A door without an order record counts as style 1 and so gets a single row.
        const std::int32_t style = door ? door->m_nDoorStyle : 1;
        const auto add = [&](int pane, const char* where) {
            m_doorEntries.push_back(
                {key, pane,
                 platform::Format("%d.  %d.  Dr%d %s : ", static_cast<int>(m_doorEntries.size() + 1),
                                  doorNumber, number, where)});
        };
        // Style 3 gives only LT, style 6 LT and LB, style 10 LT and RT, and style 14 all four.
        add(0, "LT");
        if (doorHasMidRail(style))
            add(1, "LB");
        if (doubleDoor(style)) {
            add(2, "RT");
            if (doorHasMidRail(style))
                add(3, "RB");
        }
    }
    const auto fill = [&](QTreeWidget* tree, const std::vector<Entry>& entries) {
        for (const Entry& e : entries) {
            // The tree given as parent owns the item, so it is not deleted here and goes with the
            // tree's clear().
            auto* item = new QTreeWidgetItem(tree, QStringList(platform::fromAnsi(entryText(e))));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    };
    fill(m_pPaneTree, m_paneEntries);
    fill(m_pDoorTree, m_doorEntries);
}

void CDefGlassUpdateDlg::update(QTreeWidget* tree, const std::vector<Entry>& entries) {
    const std::string glassText = platform::toAnsi(m_pGlassCombo->currentText());
    if (glassText.empty())
        return;
    // Category and U value depend on the glass alone, so one lookup serves all the checked rows.
    const std::string label = m_lookups.GetGlassCategory(glassText);
    const double u = m_lookups.GetGlassUG(glassText);
    // Stops at the shorter of the two, so that no index runs past the entries.
    for (int i = 0; i < tree->topLevelItemCount() && i < static_cast<int>(entries.size()); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        const Entry& e = entries[static_cast<std::size_t>(i)];
        CGlassUpdateObject* glass = m_design.m_oGlassList.Lookup(e.key);
        if (!glass)
            continue;
        if (e.doorPane < 0) {
            glass->m_strGlass = glassText;
            glass->m_strLabel = label;
        } else {
            glass->m_strDoorGlass[static_cast<std::size_t>(e.doorPane)] = glassText;
            glass->m_strDoorLabel[static_cast<std::size_t>(e.doorPane)] = label;
        }
        // A record has one U value, so the panes of a door share the one from the latest update.
        glass->m_dUGlass = u;
        glass->m_nChanged = 1;
        // Rewrites the row in place, since rebuilding the trees would lose the other check marks.
        // Unchecking it keeps the next update, perhaps with another glass, from hitting this row
        // again.
        item->setText(0, platform::fromAnsi(entryText(e)));
        item->setCheckState(0, Qt::Unchecked);
    }
}

void CDefGlassUpdateDlg::OnBnClickedUpdateGlass() {
    update(m_pPaneTree, m_paneEntries);
}

void CDefGlassUpdateDlg::OnBnClickedUpdateDoorGlass() {
    update(m_pDoorTree, m_doorEntries);
}
