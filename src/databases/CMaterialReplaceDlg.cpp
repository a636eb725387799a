#include "databases/CMaterialReplaceDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/materials/CMaterialListPicker.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CMatRuleObject.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"
#include "ui_CMaterialReplaceDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

constexpr ColumnDef kAlternativeColumns[] = {
    {"Material Name", 90}, {"Thickness", 45}, {"Desc", 135}, {"BMP", 0}, {"Category", 0}, {"Adj", 30}};
constexpr ColumnDef kRuleColumns[] = {
    {"Ref No", 95}, {"Name", 95}, {"Available", 70}, {"Material in Length", 150}, {"Material in Piece", 150}};

template <std::size_t N> void addColumns(ui::CListCtrl& list, const ColumnDef (&columns)[N]) {
    for (const ColumnDef& c : columns) {
        const int col = list.addColumn(c.heading, c.width);
        if (c.width == 0)
            list.setColumnHidden(col, true);
    }
}

std::string joinedCodes(const platform::RecordMap<COrderMaterialObject>& lines) {
    std::string text;
    records::forEachInKeyOrder(lines, [&](const std::string&, const COrderMaterialObject& m) {
        if (!text.empty())
            text += ", ";
        text += m.m_strCode;
    });
    return text;
}

bool isKit(const std::string& code) {
    return code.compare(0, 4, "KOLV") == 0;
}

// An adjustment beyond this is a typing slip.
constexpr std::int32_t kMaxAdjustment = 100000;

} // namespace

CMaterialReplaceDlg::CMaterialReplaceDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CMaterialReplaceDlg", parent), m_ui(std::make_unique<Ui::CMaterialReplaceDlg>()),
      m_docs(docs) {
    m_ui->setupUi(this);
    m_pPicker = m_ui->picker;
    m_pNameEdit = m_ui->nameEdit;
    m_pAdjEdit = m_ui->adjEdit;
    m_pLenList = m_ui->lenList;
    m_pRuleList = m_ui->ruleList;
    m_pRuleForMaterialButton = m_ui->ruleForMaterialButton;
    m_pInLenButton = m_ui->inLenButton;
    m_pLenRemoveButton = m_ui->lenRemoveButton;
    m_pAddButton = m_ui->addButton;
    m_pUpdateButton = m_ui->updateButton;
    m_pRemoveButton = m_ui->removeButton;
    m_pSelectButton = m_ui->selectButton;
    m_pAvailableButton = m_ui->availableButton;

    m_pPicker->setMaterials(docs.m_pMaterialDoc.get(), docs.m_strMaterialPath);
    connect(m_pRuleForMaterialButton, &QPushButton::clicked, this, [this] { OnMatrulebtn(); });
    connect(m_pInLenButton, &QPushButton::clicked, this, [this] { OnMatInLenBtn(); });
    connect(m_pLenRemoveButton, &QPushButton::clicked, this, [this] { OnLenremvbtn(); });
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnUpdatebtn(); });
    connect(m_pRemoveButton, &QPushButton::clicked, this, [this] { OnRemovebtn(); });
    connect(m_pSelectButton, &QPushButton::clicked, this, [this] { OnSelectbtn(); });
    connect(m_pAvailableButton, &QPushButton::clicked, this, [this] { OnBnClickedAvailableBtn(); });
}

CMaterialReplaceDlg::~CMaterialReplaceDlg() {
    platform::bitmap::PictureReleaseMemory(m_lenIcons);
}

bool CMaterialReplaceDlg::OnInitDialog() {
    addColumns(*m_pLenList, kAlternativeColumns);
    m_pLenList->setIconSize(QSize(32, 32));
    addColumns(*m_pRuleList, kRuleColumns);
    m_pRuleList->setMultipleSelection(true);
    m_pAdjEdit->setText(QStringLiteral("0"));
    InitializeRuleList();
    return true;
}

void CMaterialReplaceDlg::InitializeRuleList() {
    m_pRuleList->removeAllRows();
    if (!m_docs.m_pSystemDoc)
        return;
    records::forEachInKeyOrder(
        m_docs.m_pSystemDoc->m_oReplaceRuleMap, [this](const std::string& key, const CMatRuleObject& rule) {
            m_pRuleList->insertRow(m_pRuleList->rowCount(),
                                   {key, rule.m_strName, rule.m_nAvailable == 1 ? "Y" : "N",
                                    joinedCodes(rule.m_oInLenList), joinedCodes(rule.m_oInPcList)});
        });
}

std::string CMaterialReplaceDlg::selectedListKey() const {
    const int row = m_pRuleList->firstSelectedRow();
    return row < 0 ? std::string() : m_pRuleList->itemText(row, kRuleRefNo);
}

void CMaterialReplaceDlg::OnMatrulebtn() {
    const ui::CListCtrl& materials = *m_pPicker->list();
    const int row = materials.firstSelectedRow();
    if (row < 0)
        return;
    const std::string code = materials.itemText(row, CMaterialListPicker::kColCode);
    if (isKit(code)) {
        ui::prompter().message("Cannot add KOLV material.!!!");
        m_pNameEdit->clear();
        return;
    }
    m_pNameEdit->setText(platform::fromAnsi(code));
}

std::int32_t CMaterialReplaceDlg::thicknessOf(const std::string& code) const {
    // The row picked, or for a kit member the member's first row.
    const ui::CListCtrl& materials = *m_pPicker->list();
    int row = materials.firstSelectedRow();
    if (row < 0 || materials.itemText(row, CMaterialListPicker::kColCode) != code) {
        row = -1;
        for (int r = 0; r < materials.rowCount() && row < 0; ++r)
            if (platform::compareNoCase(materials.itemText(r, CMaterialListPicker::kColCode), code) == 0)
                row = r;
    }
    if (row < 0)
        return 0;
    return platform::parseInteger(materials.itemText(row, CMaterialListPicker::kColThickness), INT32_MIN,
                                  INT32_MAX)
        .value.value_or(0);
}

void CMaterialReplaceDlg::appendAlternative(const databases::ReplacementAlternative& a, const QIcon& icon) {
    const int row = m_pLenList->insertRow(m_pLenList->rowCount(),
                                          {a.code, platform::Format("%d", a.thickness), a.description,
                                           a.picture, a.category, platform::Format("%d", a.adjustment)});
    m_pLenList->setRowIcon(row, icon);
}

void CMaterialReplaceDlg::OnMatInLenBtn() {
    if (!m_pPicker->acceptsSelected(CMaterialListPicker::Kind::InLength))
        return;
    const auto adj =
        platform::parseInteger(platform::toAnsi(m_pAdjEdit->text()), -kMaxAdjustment, kMaxAdjustment);
    if (!adj) {
        ui::prompter().message(adj.message);
        m_pAdjEdit->setFocus();
        m_pAdjEdit->selectAll();
        return;
    }
    for (const CMaterialListPicker::Picked& m : m_pPicker->pickFor(CMaterialListPicker::Kind::InLength)) {
        appendAlternative({m.code, thicknessOf(m.code), m.description, m.picture, m.category, *adj.value},
                          m.icon);
        if (!m.icon.isNull())
            m_lenIcons.add(m.icon);
    }
    m_pAdjEdit->setText(QStringLiteral("0"));
}

void CMaterialReplaceDlg::OnLenremvbtn() {
    const std::vector<int> rows = m_pLenList->selectedRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_pLenList->removeRow(*it);
}

std::vector<databases::ReplacementAlternative> CMaterialReplaceDlg::alternatives() const {
    std::vector<databases::ReplacementAlternative> result;
    for (int r = 0; r < m_pLenList->rowCount(); ++r) {
        const auto number = [&](int column) {
            return platform::parseInteger(m_pLenList->itemText(r, column), INT32_MIN, INT32_MAX)
                .value.value_or(0);
        };
        result.push_back({m_pLenList->itemText(r, kAltCode), number(kAltThickness),
                          m_pLenList->itemText(r, kAltDesc), m_pLenList->itemText(r, kAltPicture),
                          m_pLenList->itemText(r, kAltCategory), number(kAltAdj)});
    }
    return result;
}

void CMaterialReplaceDlg::clearRuleFields() {
    m_pNameEdit->clear();
    m_pLenList->removeAllRows();
    platform::bitmap::PictureReleaseMemory(m_lenIcons);
}

void CMaterialReplaceDlg::OnAddbtn() {
    if (!m_docs.m_pSystemDoc || m_pLenList->rowCount() == 0)
        return;
    databases::AddReplacementRule(*m_docs.m_pSystemDoc, platform::toAnsi(m_pNameEdit->text()),
                                  alternatives());
    m_strSelectedKey.clear();
    clearRuleFields();
    InitializeRuleList();
}

void CMaterialReplaceDlg::OnSelectbtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    const std::string key = selectedListKey();
    const CMatRuleObject* rule = key.empty() ? nullptr : m_docs.m_pSystemDoc->m_oReplaceRuleMap.Lookup(key);
    if (rule == nullptr)
        return;
    clearRuleFields();
    m_pNameEdit->setText(platform::fromAnsi(rule->m_strName));
    for (const databases::ReplacementAlternative& a : databases::ReplacementAlternatives(*rule)) {
        const QIcon icon = m_lenIcons.load(m_docs.m_strMaterialPath, a.picture);
        appendAlternative(a, icon);
    }
    m_strSelectedKey = key;
}

void CMaterialReplaceDlg::OnUpdatebtn() {
    if (!m_docs.m_pSystemDoc)
        return;
    switch (databases::UpdateReplacementRule(*m_docs.m_pSystemDoc, m_strSelectedKey,
                                             platform::toAnsi(m_pNameEdit->text()), alternatives())) {
    case databases::ReplacementUpdate::NoRule:
        ui::prompter().message("No Rule selected for Update.!!!");
        return;
    case databases::ReplacementUpdate::AlternativesDeleted:
        break;
    case databases::ReplacementUpdate::Updated:
        m_strSelectedKey.clear();
        clearRuleFields();
        break;
    }
    InitializeRuleList();
}

void CMaterialReplaceDlg::OnRemovebtn() {
    const std::string key = selectedListKey();
    if (!m_docs.m_pSystemDoc || key.empty())
        return;
    databases::RemoveReplacementRule(*m_docs.m_pSystemDoc, key);
    // A later Update must not bring the removed rule back.
    if (key == m_strSelectedKey)
        m_strSelectedKey.clear();
    InitializeRuleList();
}

void CMaterialReplaceDlg::OnBnClickedAvailableBtn() {
    const std::string key = selectedListKey();
    if (!m_docs.m_pSystemDoc || key.empty())
        return;
    databases::FlipReplacementAvailable(*m_docs.m_pSystemDoc, key);
    InitializeRuleList();
}
