/*
 * Edits the glass rules of one category, each a glass name with four material lists: width and
 * height, each in lengths and in pieces. Materials picked from the complete list gather in the
 * four list controls, and lists() reads them from there when a rule is added or updated. Adding,
 * updating and removing change the category at once, and the rule list is then rebuilt from it.
 * Width and height use the same code through two Group objects, so a change to one side's
 * behaviour applies to both.
 */
#include "databases/CGlassAttachmentRuleDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/materials/CMaterialListPicker.h"
#include "databases/RuleMaterialLists.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CGlassRuleCategoryObject.h"
#include "ui_CGlassAttachmentRuleDlg.h"

CGlassAttachmentRuleDlg::CGlassAttachmentRuleDlg(DocumentSet& docs, CGlassRuleCategoryObject& category,
                                                 QWidget* parent)
    : CRuleEditorBase("CGlassAttachmentRuleDlg", docs, parent),
      m_ui(std::make_unique<Ui::CGlassAttachmentRuleDlg>()), m_category(category) {
    m_ui->setupUi(this);
    // The controls are passed by position, so their order here has to match the structure that
    // bindRuleControls takes.
    bindRuleControls({m_ui->picker, m_ui->ruleList, m_ui->addButton, m_ui->updateButton, m_ui->removeButton,
                      m_ui->selectButton});
    m_pNameEdit = m_ui->nameEdit;
    m_pGlassEdit = m_ui->glassEdit;
    m_pGlassRuleButton = m_ui->glassRuleButton;
    m_pSaveButton = m_ui->doneButton;
    // Filled by position: adjustment, length button, length remove button, length list, then
    // quantity and the matching piece controls. m_height below must follow the same order, or a
    // button would act on the wrong list.
    m_width = {m_ui->wadjEdit, m_ui->winLengthButton, m_ui->wlengthRemoveButton, m_ui->wlengthList,
               m_ui->wqtyEdit, m_ui->winPieceButton,  m_ui->wpieceRemoveButton,  m_ui->wpieceList};
    m_height = {m_ui->hadjEdit, m_ui->hinLengthButton, m_ui->hlengthRemoveButton, m_ui->hlengthList,
                m_ui->hqtyEdit, m_ui->hinPieceButton,  m_ui->hpieceRemoveButton,  m_ui->hpieceList};
    // The glass name comes from a glass material of the complete list.
    m_pGlassEdit->setReadOnly(true);

    connectOk(m_pSaveButton);
    connect(m_pGlassRuleButton, &QPushButton::clicked, this, [this] { OnMatrulebtn(); });
    connect(m_width.inLengthButton, &QPushButton::clicked, this, [this] { OnMatInLenBtn(); });
    connect(m_width.inPieceButton, &QPushButton::clicked, this, [this] { OnMatInPieceBtn(); });
    connect(m_height.inLengthButton, &QPushButton::clicked, this, [this] { OnMatInLenHBtn(); });
    connect(m_height.inPieceButton, &QPushButton::clicked, this, [this] { OnMatInPieceHBtn(); });
    // Called once the groups are filled, because bindGroup reads their pointers at that moment.
    bindGroup(m_width);
    bindGroup(m_height);
}

CGlassAttachmentRuleDlg::~CGlassAttachmentRuleDlg() = default;

void CGlassAttachmentRuleDlg::bindGroup(Group& group) {
    // The lambdas capture the list pointers by value and so do not depend on the group reference
    // after this method returns.
    ui::CListCtrl* lengths = group.lengthList;
    ui::CListCtrl* pieces = group.pieceList;
    connect(group.lengthRemoveButton, &QPushButton::clicked, this,
            [lengths] { databases::removeSelectedRow(*lengths); });
    connect(group.pieceRemoveButton, &QPushButton::clicked, this,
            [pieces] { databases::removeSelectedRow(*pieces); });
}

bool CGlassAttachmentRuleDlg::OnInitDialog() {
    for (Group* group : {&m_width, &m_height}) {
        databases::addLengthColumns(*group->lengthList);
        databases::addPieceColumns(*group->pieceList);
    }
    // FillRuleList supplies its cells in this order. The first column holds the rule's key in the
    // category's map.
    databases::addListColumns(*m_pRuleList, {{"Ref No", 95},
                                             {"Name", 95},
                                             {"Width Material in Length", 150},
                                             {"Width Material in Piece", 150},
                                             {"Height Material in Length", 150},
                                             {"Height Material in Piece", 150}});
    m_pNameEdit->setText(platform::fromAnsi(m_strName));
    resetAmounts();
    clearRule();
    FillRuleList();
    return true;
}

void CGlassAttachmentRuleDlg::FillRuleList() {
    // The list is rebuilt from the map each time, so it has to be called again after a change to
    // the rules for the change to show.
    m_pRuleList->removeAllRows();
    records::forEachInKeyOrder(
        m_category.m_oRuleList, [this](const std::string& key, const CGlassRuleObject& rule) {
            m_pRuleList->insertRow(m_pRuleList->rowCount(),
                                   {key, rule.m_strGlass, databases::joinedCodes(rule.m_oWInLenList),
                                    databases::joinedCodes(rule.m_oWInPcList),
                                    databases::joinedCodes(rule.m_oHInLenList),
                                    databases::joinedCodes(rule.m_oHInPcList)});
        });
}

// Puts both sides back to adjustment 0 and quantity 1, even when materials were added to only one
// of them.
void CGlassAttachmentRuleDlg::resetAmounts() {
    for (Group* group : {&m_width, &m_height}) {
        group->adjEdit->setText(QStringLiteral("0"));
        group->qtyEdit->setText(QStringLiteral("1"));
    }
}

// Leaves the category name and the amounts alone; the amounts have resetAmounts for that.
void CGlassAttachmentRuleDlg::clearFields() {
    m_pGlassEdit->clear();
    for (Group* group : {&m_width, &m_height}) {
        group->lengthList->removeAllRows();
        group->pieceList->removeAllRows();
    }
}

databases::GlassRuleLists CGlassAttachmentRuleDlg::lists() const {
    // The order is width lengths, width pieces, height lengths, height pieces, as GlassRuleLists
    // is filled by position.
    return {databases::lengthRowsOf(*m_width.lengthList), databases::pieceRowsOf(*m_width.pieceList),
            databases::lengthRowsOf(*m_height.lengthList), databases::pieceRowsOf(*m_height.pieceList)};
}

void CGlassAttachmentRuleDlg::OnMatrulebtn() {
    const ui::CListCtrl& all = *m_pPicker->list();
    const int row = all.firstSelectedRow();
    if (row < 0)
        return;
    const databases::GlassNamePick pick =
        databases::GlassNameFor(all.itemText(row, CMaterialListPicker::kColCode),
                                all.itemText(row, CMaterialListPicker::kColCategory));
    // A refusal is shown but does not end the method: the glass field takes pick.glass either way.
    if (pick.refusal)
        ui::prompter().message(*pick.refusal);
    m_pGlassEdit->setText(platform::fromAnsi(pick.glass));
}

void CGlassAttachmentRuleDlg::addLengths(Group& group) {
    // The amounts go back to their defaults only when the helper reports success; otherwise the
    // typed adjustment stays.
    if (databases::addPickedLengths(*m_pPicker, *group.lengthList, group.adjEdit, m_lineIcons))
        resetAmounts();
}

void CGlassAttachmentRuleDlg::addPieces(Group& group) {
    if (databases::addPickedPieces(*m_pPicker, *group.pieceList, group.qtyEdit, m_lineIcons))
        resetAmounts();
}

void CGlassAttachmentRuleDlg::OnMatInLenBtn() {
    addLengths(m_width);
}

void CGlassAttachmentRuleDlg::OnMatInPieceBtn() {
    addPieces(m_width);
}

void CGlassAttachmentRuleDlg::OnMatInLenHBtn() {
    addLengths(m_height);
}

void CGlassAttachmentRuleDlg::OnMatInPieceHBtn() {
    addPieces(m_height);
}

void CGlassAttachmentRuleDlg::OnAddbtn() {
    const databases::GlassRuleLists rows = lists();
    // With all four lists empty the button does nothing, not even a message. The name and glass
    // are checked only after this.
    if (rows.empty())
        return;
    const std::string glass = platform::toAnsi(m_pGlassEdit->text());
    if (const auto refusal = databases::GlassRuleAddRefusal(platform::toAnsi(m_pNameEdit->text()), glass)) {
        ui::prompter().message(*refusal);
        return;
    }
    // An empty result means no rule was added, so the entries stay in place for another try.
    if (databases::AddGlassRule(m_category, glass, rows).empty())
        return;
    clearRule();
    FillRuleList();
}

bool CGlassAttachmentRuleDlg::hasRule(const std::string& key) const {
    return m_category.m_oRuleList.contains(key);
}

void CGlassAttachmentRuleDlg::loadRule(const std::string& key) {
    // The lookup result is dereferenced directly, so the key must be in the map; hasRule answers
    // that beforehand. The lines are shown in the controls, and editing them there leaves the rule
    // unchanged until updateRule runs.
    const CGlassRuleObject& rule = *m_category.m_oRuleList.Lookup(key);
    m_pGlassEdit->setText(platform::fromAnsi(rule.m_strGlass));
    const std::string& folder = m_docs.m_strMaterialPath;
    databases::showLengthLines(*m_width.lengthList, rule.m_oWInLenList, m_lineIcons, folder);
    databases::showPieceLines(*m_width.pieceList, rule.m_oWInPcList, m_lineIcons, folder);
    databases::showLengthLines(*m_height.lengthList, rule.m_oHInLenList, m_lineIcons, folder);
    databases::showPieceLines(*m_height.pieceList, rule.m_oHInPcList, m_lineIcons, folder);
}

void CGlassAttachmentRuleDlg::updateRule(const std::string& key) {
    // The glass and the lists are read from the controls as arguments here, before clearRule
    // resets the editor.
    databases::UpdateGlassRule(m_category, key, platform::toAnsi(m_pGlassEdit->text()), lists());
    clearRule();
    FillRuleList();
}

void CGlassAttachmentRuleDlg::removeRule(const std::string& key) {
    // Takes the rule out of the map only; the list control is not refreshed here.
    m_category.m_oRuleList.RemoveKey(key);
}

void CGlassAttachmentRuleDlg::OnOK() {
    // The rules are already in the category by now, so the name is all that remains to hand over.
    // It is set before acceptEditor so that it is in place when the editor is accepted.
    m_strName = platform::toAnsi(m_pNameEdit->text());
    acceptEditor();
}
