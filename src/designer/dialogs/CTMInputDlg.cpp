/*
 * Lists the mullions and transoms as checkable rows and applies one typed number to the checked
 * ones. The buttons collect the checked row numbers, pass them with the number to m_input and
 * rebuild both trees when that call returns true. The caller reads the changed positions through
 * input() afterwards; both ways of leaving end with IDOK.
 */
#include "designer/dialogs/CTMInputDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "designer/operations/PropertyRows.h"
#include "platform/text/Ansi.h"
#include "ui_CTMInputDlg.h"

namespace {

// The first trees of the earlier dialog held no more than this many
// members that a value could reach.
constexpr int kMaxCheckedItems = 29;

// The row numbers serve as member indices, because fill adds the rows in the order of m_input's
// lists.
std::vector<std::size_t> checkedItems(QTreeWidget* tree) {
    std::vector<std::size_t> out;
    const int n = std::min(tree->topLevelItemCount(), kMaxCheckedItems);
    for (int i = 0; i < n; ++i)
        if (tree->topLevelItem(i)->checkState(0) == Qt::Checked)
            out.push_back(static_cast<std::size_t>(i));
    return out;
}

} // namespace

CTMInputDlg::CTMInputDlg(const designer::MemberInput& input, QWidget* parent)
    : CDialog("CTMInputDlg", parent), m_input(input), m_ui(std::make_unique<Ui::CTMInputDlg>()) {
    m_ui->setupUi(this);
    m_pMullionTree = m_ui->mullionTree;
    m_pTransomTree = m_ui->transomTree;
    m_pValueEdit = m_ui->valueEdit;
    connect(m_ui->updateMullionBtn, &QPushButton::clicked, this, &CTMInputDlg::OnUpdateMullion);
    connect(m_ui->updateTransomBtn, &QPushButton::clicked, this, &CTMInputDlg::OnUpdateTransom);
    connect(m_ui->mirrorMullionBtn, &QPushButton::clicked, this, &CTMInputDlg::OnMirrorMullion);
    connectOk(m_ui->okButton);
}

CTMInputDlg::~CTMInputDlg() = default;

bool CTMInputDlg::OnInitDialog() {
    fill();
    return true;
}

void CTMInputDlg::fill() {
    const auto list = [](QTreeWidget* tree, const std::vector<designer::MemberInput::Member>& members,
                         std::string (*text)(const designer::MemberInput::Member&)) {
        // Clearing drops the checks too, so after a successful update the user starts from a new
        // selection.
        tree->clear();
        for (const auto& m : members) {
            // The tree passed as parent owns the item and deletes it on clear.
            auto* item = new QTreeWidgetItem(tree, QStringList{platform::fromAnsi(text(m))});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    };
    list(m_pMullionTree, m_input.mullions(), &designer::MemberInput::mullionText);
    list(m_pTransomTree, m_input.transoms(), &designer::MemberInput::transomText);
}

std::int32_t CTMInputDlg::value() const {
    // When no integer is found in the edit, 0 is passed on and the update still runs.
    return designer::leadingInteger(platform::toAnsi(m_pValueEdit->text())).value_or(0);
}

void CTMInputDlg::OnUpdateMullion() {
    // On false the trees are left alone, so the checks stay as they were.
    if (m_input.updateMullions(checkedItems(m_pMullionTree), value()))
        fill();
}

void CTMInputDlg::OnUpdateTransom() {
    if (m_input.updateTransoms(checkedItems(m_pTransomTree), value()))
        fill();
}

void CTMInputDlg::OnMirrorMullion() {
    const auto checked = checkedItems(m_pMullionTree);
    // Mirrors one mullion only: with rows 2 and 4 checked, front() is 2 and row 4 is ignored.
    if (!checked.empty() && m_input.mirrorMullion(checked.front(), value()))
        fill();
}

void CTMInputDlg::OnOK() {
    EndDialog(ui::IDOK);
}

// Leaving keeps what was set, as OK does.
void CTMInputDlg::OnCancel() {
    EndDialog(ui::IDOK);
}
