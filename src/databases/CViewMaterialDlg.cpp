/*
 * Shows the materials as a list and runs the actions on them: ordering, filtering, editing,
 * deleting, repricing, CSV import and export. Rows are copies of the material map, tied to it by
 * the key in the "Item" column. Handlers that may change the map end with InitializeReport, which
 * rebuilds the rows and both combo boxes, while the sort button refills only the rows. Every
 * refill goes through clearRows and insertRow. Closing by OK or Cancel saves through saveAndClose.
 */
#include "databases/CViewMaterialDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPixmap>
#include <QPushButton>

#include "databases/CMaterialDBDlg.h"
#include "databases/CUpdateCPDlg.h"
#include "databases/MaterialCsv.h"
#include "databases/MaterialIcon.h"
#include "databases/MaterialNumbers.h"
#include "databases/MaterialPricing.h"
#include "databases/MaterialSystemUse.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/KeyWalk.h"
#include "ui_CViewMaterialDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

// One entry per column index. insertRow fills the first 13; the last six stay blank until
// OnBnClickedMaterialCheck fills them, and OnDeleteBtn borrows their headings for its message.
// Width 0 marks a column that is created but hidden.
constexpr ColumnDef kColumns[CViewMaterialDlg::kColumnCount] = {
    {"Item", 70},      {"Code", 60},       {"Description", 180}, {"Qty", 40},
    {"Bar", 60},       {"C.P.", 50},       {"Markup %", 0},      {"S.P.", 50},
    {"Category", 60},  {"Thickness", 70},  {"Ov Mat", 48},       {"Ov Qtr", 45},
    {"Disp Catg", 60}, {"SFWin Sys", 150}, {"Door Sys", 150},    {"Folding Door Sys", 150},
    {"SG Sys", 150},   {"VS Sys", 150},    {"Patio Sys", 150}};

// True when the material's own price or that of at least one colour is below 0.01. A material at
// 5.00 with one colour at 0 is listed; a price of exactly 0.01 counts as priced.
bool unpriced(const CMaterialObject& m) {
    // A price that is not a number counts as priced, as comparisons with it fail.
    if (m.m_dSellingPrice < 0.01)
        return true;
    for (const auto& c : m.m_oColourMap)
        if (c.value->m_dSellingPrice < 0.01)
            return true;
    return false;
}

} // namespace

// Static, so the direction carries over from one opening of the dialog to the next. The first
// heading click turns 0 into 1, which is descending.
int CViewMaterialDlg::m_bSortAscDesc = 0;

CViewMaterialDlg::CViewMaterialDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CViewMaterialDlg", parent), m_ui(std::make_unique<Ui::CViewMaterialDlg>()), m_docs(docs) {
    m_ui->setupUi(this);
    m_pList = m_ui->materialList;
    m_pCategoryCombo = m_ui->categoryCombo;
    m_pCodeCombo = m_ui->codeCombo;
    m_pZeroPxCheck = m_ui->zeroPxCheck;
    m_pSortButton = m_ui->sortButton;
    m_pUpdateCpButton = m_ui->updateCpButton;
    m_pSystemCheckButton = m_ui->systemCheckButton;
    m_pViewButton = m_ui->viewButton;
    m_pAddButton = m_ui->addButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pExportButton = m_ui->exportButton;
    m_pCloseButton = m_ui->closeButton;

    connectOk(m_pCloseButton);
    // activated comes only from a choice by the user, so resetting one box in code does not set
    // off the other's handler.
    connect(m_pCategoryCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeCategoryCombo(); });
    connect(m_pCodeCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeCodeCombo(); });
    connect(m_pSortButton, &QPushButton::clicked, this, [this] { OnSortBtn(); });
    connect(m_pList, &ui::CListCtrl::headingClicked, this,
            [this](int column) { OnItemClickViewMaterialDlgMaterialList(column); });
    connect(m_pZeroPxCheck, &QCheckBox::clicked, this, [this] { OnBnClickedZeroPxCheck(); });
    connect(m_pSystemCheckButton, &QPushButton::clicked, this, [this] { OnBnClickedMaterialCheck(); });
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddBtn(); });
    connect(m_pViewButton, &QPushButton::clicked, this, [this] { OnViewBtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeleteBtn(); });
    connect(m_pUpdateCpButton, &QPushButton::clicked, this, [this] { OnUpdateCPBtn(); });
    connect(m_pExportButton, &QPushButton::clicked, this, [this] { OnExportBtn(); });
}

CViewMaterialDlg::~CViewMaterialDlg() = default;

bool CViewMaterialDlg::OnInitDialog() {
    m_pList->setMultipleSelection(true);
    m_pList->setIconSize(QSize(databases::kIconSize, databases::kIconSize));
    for (const ColumnDef& c : kColumns) {
        const int column = m_pList->addColumn(c.heading, c.width);
        // Hidden rather than left out, so that the later column numbers still hold.
        if (c.width == 0)
            m_pList->setColumnHidden(column, true);
    }
    InitializeReport();
    return true;
}

void CViewMaterialDlg::clearRows() {
    m_pList->removeAllRows();
    platform::bitmap::PictureReleaseMemory(m_icons);
}

// Only InitializeReport passes true for checkIconSize, so sorting and filtering do not repeat the
// messages about wrong sizes.
void CViewMaterialDlg::insertRow(const std::string& key, const CMaterialObject& m, bool checkIconSize) {
    const int row = m_pList->insertRow(
        m_pList->rowCount(),
        {key, m.m_strCode, m.m_strDescription, platform::Format("%d", m.m_nQuantity),
         platform::Format("%.0f", m.m_dBarLength), platform::Format("%.2f", m.m_dCostPrice),
         platform::Format("%d", m.m_nMarkup), platform::Format("%.2f", m.m_dSellingPrice),
         m.m_strSortCategory, platform::Format("%.2f", m.m_dThickness),
         platform::Format("%d", m.m_nOverrideCutting), platform::Format("%d", m.m_nOverrideQuarterCuts),
         m.m_strDisplayCategory});
    if (m.m_strPicture.empty())
        return;
    // The extension is added here: "MAT57" is searched for as "MAT57.bmp" in any letter case.
    const std::optional<std::string> path = platform::files::findFileNoCase(
        m_docs.m_strMaterialPath, platform::files::cleanFileName(m.m_strPicture) + ".bmp");
    if (!path)
        return; // a row without an icon
    const QImage image = platform::bitmap::readBitmapFile(*path);
    if (image.isNull())
        return;
    // A wrong size is reported, but the icon is still used.
    if (checkIconSize && (image.width() != databases::kIconSize || image.height() != databases::kIconSize))
        ui::prompter().message(platform::Format("Error with the size of icon for material : %s : %d * %d",
                                                m.m_strCode.c_str(), image.width(), image.height()));
    QPixmap pixmap = QPixmap::fromImage(image);
    // Black pixels become transparent, wherever they lie in the picture.
    pixmap.setMask(pixmap.createMaskFromColor(Qt::black));
    const QIcon icon(pixmap);
    m_icons.add(icon);
    m_pList->setRowIcon(row, icon);
}

void CViewMaterialDlg::InitializeReport() {
    clearRows();
    m_pCategoryCombo->clear();
    // The blank entry must stay at index 0 in both boxes: the selection handlers go back to it,
    // and OnSortBtn skips a blank box.
    m_pCategoryCombo->addItem(QString());
    m_pCategoryCombo->addItem(QStringLiteral("DEFAULT"));
    m_pCodeCombo->clear();
    m_pCodeCombo->addItem(QString());
    if (!m_docs.m_pMaterialDoc)
        return;
    records::forEachInKeyOrder(m_docs.m_pMaterialDoc->m_oMaterialMap,
                               [this](const std::string& key, const CMaterialObject& m) {
                                   insertRow(key, m, true);
                                   const QString category = platform::fromAnsi(m.m_strSortCategory);
                                   // The box's search for a text ignores letter case.
                                   if (m_pCategoryCombo->findText(category, Qt::MatchFixedString) < 0)
                                       m_pCategoryCombo->addItem(category);
                                   // Codes are added without a search, so a code held by two
                                   // materials appears twice.
                                   m_pCodeCombo->addItem(platform::fromAnsi(m.m_strCode));
                               });
}

void CViewMaterialDlg::OnCbnSelchangeCodeCombo() {
    // Choosing a code blanks the category, and the other way round, so OnSortBtn has at most one
    // box to act on.
    m_pCategoryCombo->setCurrentIndex(0);
}

void CViewMaterialDlg::OnCbnSelchangeCategoryCombo() {
    m_pCodeCombo->setCurrentIndex(0);
}

// Two passes keep key order within each group: if only 2 of keys 1, 2 and 3 matches, the rows
// become 2, 1, 3. Nothing is filtered out. first runs twice for each material and must give the
// same answer both times.
template <class Pick> void CViewMaterialDlg::fillFirst(Pick first) {
    clearRows();
    if (!m_docs.m_pMaterialDoc)
        return;
    const auto& map = m_docs.m_pMaterialDoc->m_oMaterialMap;
    for (const bool picked : {true, false})
        records::forEachInKeyOrder(map, [&](const std::string& key, const CMaterialObject& m) {
            if (first(m) == picked)
                insertRow(key, m, false);
        });
}

void CViewMaterialDlg::SortOnCategory() {
    const std::string category = platform::toAnsi(m_pCategoryCombo->currentText());
    fillFirst([&category](const CMaterialObject& m) { return m.m_strSortCategory == category; });
}

void CViewMaterialDlg::SortOnCode() {
    const std::string code = platform::toAnsi(m_pCodeCombo->currentText());
    fillFirst([&code](const CMaterialObject& m) { return m.m_strCode == code; });
}

void CViewMaterialDlg::OnSortBtn() {
    if (!m_pCategoryCombo->currentText().isEmpty())
        SortOnCategory();
    if (!m_pCodeCombo->currentText().isEmpty())
        SortOnCode();
}

void CViewMaterialDlg::OnItemClickViewMaterialDlgMaterialList(int column) {
    // Flipped before the column test, so a click on any heading changes the direction of the next
    // sort.
    m_bSortAscDesc = m_bSortAscDesc == 0 ? 1 : 0;
    if (column != kCodeColumn && column != kDescriptionColumn && column != kCategoryColumn &&
        column != kDispCatgColumn)
        return; // every row compares equal: the order stays
    // The texts are taken once, indexed by the row numbers before sorting, which the comparison
    // relies on receiving as a and b.
    std::vector<std::string> texts(m_pList->rowCount());
    for (int row = 0; row < m_pList->rowCount(); ++row)
        texts[row] = m_pList->itemText(row, column);
    const bool descending = m_bSortAscDesc == 1;
    m_pList->sortRows([&texts, descending](int a, int b) {
        // Descending swaps the operands instead of negating the result, so equal texts are still
        // not less than each other. The comparison is by byte: "Zinc" comes before "angle" when
        // ascending.
        return descending ? texts[b] < texts[a] : texts[a] < texts[b];
    });
}

void CViewMaterialDlg::OnBnClickedZeroPxCheck() {
    if (!m_pZeroPxCheck->isChecked()) {
        // Unticking brings all materials back and also resets the combo boxes.
        InitializeReport();
        return;
    }
    clearRows();
    if (!m_docs.m_pMaterialDoc)
        return;
    records::forEachInKeyOrder(m_docs.m_pMaterialDoc->m_oMaterialMap,
                               [this](const std::string& key, const CMaterialObject& m) {
                                   if (unpriced(m))
                                       insertRow(key, m, false);
                               });
}

void CViewMaterialDlg::OnBnClickedMaterialCheck() {
    if (!m_docs.m_pSystemDoc)
        return;
    for (int row = 0; row < m_pList->rowCount(); ++row) {
        // Looks up by the code shown in the row; names is indexed by kind in the order of the
        // system columns. The cells are lost at the next refill.
        const auto names =
            databases::SystemsUsingMaterial(*m_docs.m_pSystemDoc, m_pList->itemText(row, kCodeColumn));
        for (int kind = 0; kind < databases::kSystemKinds; ++kind)
            m_pList->setItemText(row, kFirstSystemColumn + kind, names[kind]);
    }
}

void CViewMaterialDlg::takeEditorFields(CMaterialDBDlg& dlg, CMaterialObject& material) {
    // Comes first, since the steps below trim the code and copy the price it has just stored.
    dlg.storeInto(material);
    material.m_strCode = platform::trim(material.m_strCode);
    const std::string picture = platform::trim(dlg.m_strPicture);
    material.m_strPicture = picture.empty() ? "-" : picture;
    for (auto& c : material.m_oColourMap)
        if (c.value->m_strColour == "White") {
            // The colour spelled exactly "White" takes the material's selling price; only the
            // first one found is changed.
            c.value->m_dSellingPrice = material.m_dSellingPrice;
            break;
        }
}

void CViewMaterialDlg::OnAddBtn() {
    if (!m_docs.m_pMaterialDoc)
        return;
    CMaterialDoc& doc = *m_docs.m_pMaterialDoc;
    const std::optional<std::int32_t> number = databases::NextFreeMaterialNumber(doc);
    if (!number)
        return;
    const std::string key = platform::Format("%ld", static_cast<long>(*number));
    // Owned here until OK, so Cancel discards it; the map and the counter change only afterwards.
    auto material = std::make_unique<CMaterialObject>();
    CMaterialDBDlg dlg(*material, m_docs.m_strMaterialPath, this);
    dlg.m_eMode = CMaterialDBDlg::Mode::Add;
    // Offers a picture name built from the key, such as "MAT57" for material 57.
    dlg.m_strPicture = "MAT" + key;
    if (dlg.DoModal() != ui::IDOK)
        return;
    takeEditorFields(dlg, *material);
    doc.m_oMaterialMap.SetAt(key, std::move(material));
    doc.m_nNextMaterialNo = *number + 1;
    InitializeReport();
}

void CViewMaterialDlg::OnViewBtn() {
    if (!m_docs.m_pMaterialDoc)
        return;
    // The list allows several selected rows; only the first is opened.
    const int row = m_pList->firstSelectedRow();
    if (row < 0)
        return;
    CMaterialObject* material =
        m_docs.m_pMaterialDoc->m_oMaterialMap.Lookup(m_pList->itemText(row, kItemColumn));
    if (!material)
        return;
    CMaterialDBDlg dlg(*material, m_docs.m_strMaterialPath, this);
    dlg.m_eMode = CMaterialDBDlg::Mode::Edit;
    dlg.loadFrom(*material);
    dlg.m_strPicture = material->m_strPicture;
    if (dlg.DoModal() != ui::IDOK)
        return;
    takeEditorFields(dlg, *material);
    InitializeReport();
}

void CViewMaterialDlg::OnDeleteBtn() {
    if (!m_docs.m_pMaterialDoc)
        return;
    // Row numbers stay valid through the loop because the rows are rebuilt only at the end.
    const std::vector<int> rows = m_pList->selectedRows();
    if (rows.empty())
        return;
    if (!ui::prompter().askYesNo("Are you sure ?"))
        return;
    auto& map = m_docs.m_pMaterialDoc->m_oMaterialMap;
    std::string kept;
    bool deleted = false;
    for (const int row : rows) {
        const std::string key = m_pList->itemText(row, kItemColumn);
        const CMaterialObject* material = map.Lookup(key);
        if (!material)
            continue;
        // Systems name their materials by code; deleting one they use would
        // leave every report of those systems short of it.
        if (m_docs.m_pSystemDoc) {
            const auto names = databases::SystemsUsingMaterial(*m_docs.m_pSystemDoc, material->m_strCode);
            // Kinds without a use are skipped and the rest joined, for example "Door Sys A; SG Sys
            // B".
            std::string uses;
            for (int kind = 0; kind < databases::kSystemKinds; ++kind)
                if (!names[kind].empty())
                    uses += std::string(uses.empty() ? "" : "; ") +
                            kColumns[kFirstSystemColumn + kind].heading + " " + names[kind];
            if (!uses.empty()) {
                kept += "\n" + material->m_strCode + " : " + uses;
                continue;
            }
        }
        // RemoveKey stands on the left so that it always runs; with deleted first, || would skip
        // the call after the first success.
        deleted = map.RemoveKey(key) || deleted;
    }
    if (deleted)
        ui::prompter().message("Deleted.!!");
    if (!kept.empty())
        ui::prompter().message("These materials are used by systems and were not deleted:" + kept);
    InitializeReport();
}

// The caller must have checked that the material document is loaded; how carries a CostPriceUpdate
// value as an int and is cast back below.
void CViewMaterialDlg::updateSelectedRows(int how, double number) {
    const std::vector<int> rows = m_pList->selectedRows();
    if (rows.empty()) {
        ui::prompter().message("No Rows Selected.!!!");
        return;
    }
    // Counts just the rows for which UpdateCostPrice returned true, so the total can be lower than
    // the selection.
    int updated = 0;
    for (const int row : rows)
        if (CMaterialObject* m =
                m_docs.m_pMaterialDoc->m_oMaterialMap.Lookup(m_pList->itemText(row, kItemColumn)))
            if (databases::UpdateCostPrice(*m, static_cast<databases::CostPriceUpdate>(how), number))
                ++updated;
    ui::prompter().message(platform::Format("%d Material object(s) updated.!!", updated));
}

void CViewMaterialDlg::importFile(const std::string& path, const std::string& mode) {
    if (!ui::prompter().askYesNo("Are you sure you want to Update from File"))
        return;
    const std::optional<std::vector<std::uint8_t>> bytes = platform::files::readFile(path);
    if (!bytes) {
        ui::prompter().message("Read File failed.!!!");
        return;
    }
    const std::string folder = m_docs.m_strMaterialPath;
    // The text view points into bytes without copying, and the lambda refers to folder, so both
    // must live until the import returns.
    const databases::ImportResult result = databases::ImportMaterials(
        *m_docs.m_pMaterialDoc, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
        databases::ImportModeFromText(mode),
        [&folder](const std::string& picture) { databases::SaveIconBMP(folder, picture); });
    for (const std::string& message : result.messages)
        ui::prompter().message(message);
    if (const std::string refused = databases::RefusedLinesMessage(result); !refused.empty())
        ui::prompter().message(refused);
}

void CViewMaterialDlg::OnUpdateCPBtn() {
    if (!m_docs.m_pMaterialDoc)
        return;
    CUpdateCPDlg dlg(this);
    if (dlg.DoModal() != ui::IDOK)
        return;
    // A chosen file takes precedence: the number and the kind of update are then ignored.
    if (!dlg.m_strFileName.empty()) {
        importFile(dlg.m_strFileName, dlg.m_strUpdateType);
    } else {
        const databases::CostPriceUpdate how =
            dlg.m_strUpdateBy == "Value"  ? databases::CostPriceUpdate::Value
            : dlg.m_strUpdateBy == "Swap" ? databases::CostPriceUpdate::Swap
                                          : databases::CostPriceUpdate::Percent;
        updateSelectedRows(static_cast<int>(how), dlg.m_dNumber);
    }
    InitializeReport();
}

void CViewMaterialDlg::OnExportBtn() {
    if (!m_docs.m_pMaterialDoc)
        return;
    const std::optional<std::string> path = ui::prompter().pickSaveFile(
        "Save As", m_docs.m_strDataFolder + "MatExport.csv", "CSV Files (*.csv)|*.csv||");
    if (!path || path->empty())
        return;
    // Exports the whole document, whatever rows the list shows at the moment.
    const std::string text = databases::ExportMaterials(*m_docs.m_pMaterialDoc);
    if (!platform::files::writeFileAtomic(
            *path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
        ui::prompter().message("File could not be opened.!!!");
        return;
    }
    ui::prompter().message("Export Complete.!!!");
}

// Shared by OK and Cancel: both save, and they differ only in the result returned. Cancelling
// therefore does not undo edits made from the list.
void CViewMaterialDlg::saveAndClose(int result) {
    m_docs.SaveCustomerMatData();
    m_docs.SaveMaterialDocument();
    m_docs.SaveMaterialCustDocument();
    clearRows();
    EndDialog(result);
}

void CViewMaterialDlg::OnOK() {
    saveAndClose(ui::IDOK);
}

void CViewMaterialDlg::OnCancel() {
    saveAndClose(ui::IDCANCEL);
}
