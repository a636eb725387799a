/*
 * Lets the user edit balance rules in a list that serves as the working copy. OnInitDialog fills
 * the list from the system document, the buttons change only the list, and OnOK writes all rows
 * back at once. Entry fields travel through readFields, which parses them, and
 * BalanceFieldsComplete, which decides whether they make a rule. The name box is derived from the
 * list, so it is refilled after each change to the rows.
 */
#include "databases/CBalanceRuleDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "databases/RowListCtrl.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CMaterialDoc.h"
#include "records/CSystemDoc.h"
#include "ui_CBalanceRuleDlg.h"

namespace {

struct ColumnDef {
    const char* heading;
    int width;
};

// Headings follow the order of BalanceColumn, since rows are filled by position; a new column
// needs an entry in both.
constexpr ColumnDef kColumns[] = {{"Balance Rule", 200}, {"Balance Material", 250}, {"Min Length", 80},
                                  {"Max Length", 80},    {"Min Weight", 80},        {"Max Weight", 80}};

// Beyond any sash: a typing slip rather than a length or weight.
constexpr double kMaxNumber = 1.0e9;

} // namespace

CBalanceRuleDlg::CBalanceRuleDlg(DocumentSet& docs, QWidget* parent)
    : CDialog("CBalanceRuleDlg", parent), m_ui(std::make_unique<Ui::CBalanceRuleDlg>()), m_docs(docs) {
    // Creates the widgets, so it has to run before the pointers below are taken from m_ui.
    m_ui->setupUi(this);
    m_pList = m_ui->balanceList;
    m_pRuleCombo = m_ui->ruleCombo;
    m_pMaterialCombo = m_ui->materialCombo;
    m_pMinLengthEdit = m_ui->minLengthEdit;
    m_pMaxLengthEdit = m_ui->maxLengthEdit;
    m_pMinWeightEdit = m_ui->minWeightEdit;
    m_pMaxWeightEdit = m_ui->maxWeightEdit;
    m_pAddButton = m_ui->addButton;
    m_pUpdateButton = m_ui->updateButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);

    connectButtons(m_ui->buttonBox);
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnUpdatebtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeletebtn(); });
    connect(m_pList, &QTreeWidget::itemClicked, this, [this] { OnClickList(); });
}

// Defined here because the header only forward-declares Ui::CBalanceRuleDlg, and unique_ptr needs
// the complete type to delete it.
CBalanceRuleDlg::~CBalanceRuleDlg() = default;

bool CBalanceRuleDlg::OnInitDialog() {
    // The columns must exist before rows are put into the list.
    for (const ColumnDef& c : kColumns)
        m_pList->addColumn(c.heading, c.width);
    m_pList->setMultipleSelection(true);
    if (m_docs.m_pSystemDoc)
        databases::FillListRows(*m_pList, databases::BalanceListRows(*m_docs.m_pSystemDoc));
    // The materials are loaded before clearFields runs below, because that selects the first entry
    // of this box.
    if (m_docs.m_pMaterialDoc)
        for (const std::string& choice : databases::BalanceMaterialChoices(*m_docs.m_pMaterialDoc))
            m_pMaterialCombo->addItem(platform::fromAnsi(choice));
    refillRuleNames();
    clearFields();
    return true;
}

void CBalanceRuleDlg::refillRuleNames() {
    // Clearing the box and adding items to it also change its edit text, so the typed name is
    // saved here and put back at the end.
    const QString typed = m_pRuleCombo->currentText();
    m_pRuleCombo->clear();
    for (const std::string& name : databases::DistinctColumnTexts(
             databases::ListRows(*m_pList, databases::kBalanceColumns), databases::kBalanceRuleColumn))
        m_pRuleCombo->addItem(platform::fromAnsi(name));
    m_pRuleCombo->setEditText(typed);
}

void CBalanceRuleDlg::clearFields() {
    m_pRuleCombo->setEditText(QString());
    // An empty material field takes the first balance material again.
    m_pMaterialCombo->setCurrentIndex(m_pMaterialCombo->count() > 0 ? 0 : -1);
    for (QLineEdit* edit : {m_pMinLengthEdit, m_pMaxLengthEdit, m_pMinWeightEdit, m_pMaxWeightEdit})
        edit->setText(QStringLiteral("0"));
}

void CBalanceRuleDlg::selectMaterial(const std::string& text) {
    // MatchFixedString compares without regard to case. A material that is not among the choices
    // gives index -1, which leaves the box with no current item.
    m_pMaterialCombo->setCurrentIndex(
        m_pMaterialCombo->findText(platform::fromAnsi(text), Qt::MatchFixedString));
}

// Stops at the first number that cannot be accepted, shows the parser's message and selects that
// field's text for retyping. Callers must then leave the list and the fields as they are.
std::optional<databases::BalanceFields> CBalanceRuleDlg::readFields() const {
    databases::BalanceFields f;
    f.rule = platform::toAnsi(m_pRuleCombo->currentText());
    f.material = platform::toAnsi(m_pMaterialCombo->currentText());
    const std::pair<QLineEdit*, double*> numbers[] = {{m_pMinLengthEdit, &f.minLength},
                                                      {m_pMaxLengthEdit, &f.maxLength},
                                                      {m_pMinWeightEdit, &f.minWeight},
                                                      {m_pMaxWeightEdit, &f.maxWeight}};
    for (const auto& [edit, value] : numbers) {
        // The range lets zero and negative numbers through: "-5" is read as a number here and is
        // turned down later by BalanceFieldsComplete.
        const auto entry = platform::parseNumber(platform::toAnsi(edit->text()), -kMaxNumber, kMaxNumber);
        if (!entry) {
            ui::prompter().message(entry.message);
            edit->setFocus();
            edit->selectAll();
            return std::nullopt;
        }
        *value = *entry.value;
    }
    return f;
}

void CBalanceRuleDlg::OnClickList() {
    // A negative row means nothing is selected, and the fields then keep their contents.
    const int row = m_pList->firstSelectedRow();
    if (row < 0)
        return;
    m_pRuleCombo->setEditText(platform::fromAnsi(m_pList->itemText(row, databases::kBalanceRuleColumn)));
    selectMaterial(m_pList->itemText(row, databases::kBalanceMaterialColumn));
    const std::pair<QLineEdit*, int> numbers[] = {{m_pMinLengthEdit, databases::kBalanceMinLengthColumn},
                                                  {m_pMaxLengthEdit, databases::kBalanceMaxLengthColumn},
                                                  {m_pMinWeightEdit, databases::kBalanceMinWeightColumn},
                                                  {m_pMaxWeightEdit, databases::kBalanceMaxWeightColumn}};
    // The fields receive the list's two-decimal texts, so a rule loaded with length 1250.456
    // appears as "1250.46".
    for (const auto& [edit, column] : numbers)
        edit->setText(platform::fromAnsi(m_pList->itemText(row, column)));
}

void CBalanceRuleDlg::OnAddbtn() {
    const auto fields = readFields();
    if (!fields)
        return;
    // An entry that parses but is incomplete, such as one with a weight of 0, adds no row, yet the
    // fields are still cleared. Only an unreadable number keeps them, through the return above.
    if (databases::BalanceFieldsComplete(*fields)) {
        m_pList->insertRow(m_pList->rowCount(), databases::BalanceRowTexts(*fields));
        refillRuleNames();
    }
    clearFields();
}

void CBalanceRuleDlg::OnUpdatebtn() {
    const auto fields = readFields();
    if (!fields)
        return;
    // The row texts and the completeness result are both worked out before the call, and the name
    // box is refilled only when it returns true, as the update may have brought in a new rule
    // name.
    if (databases::UpdateSelectedRow(*m_pList, databases::BalanceRowTexts(*fields),
                                     databases::BalanceFieldsComplete(*fields), [this] { clearFields(); }))
        refillRuleNames();
}

void CBalanceRuleDlg::OnDeletebtn() {
    databases::RemoveSelectedRows(*m_pList);
    // Runs after the removal, so a name whose last row has gone is no longer offered.
    refillRuleNames();
    clearFields();
}

void CBalanceRuleDlg::OnOK() {
    // Rows are stored before the base class ends the dialog. Without a system document there is
    // nowhere to store them and the dialog simply closes.
    if (m_docs.m_pSystemDoc)
        databases::StoreBalanceRows(*m_docs.m_pSystemDoc,
                                    databases::ListRows(*m_pList, databases::kBalanceColumns));
    CDialog::OnOK();
}
