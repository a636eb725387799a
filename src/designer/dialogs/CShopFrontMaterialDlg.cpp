/*
 * Edits the material lines and the thickness of one design member at a time. The length list shows
 * the members and the required list is a working copy: Select loads a member into it, picking and
 * removing change just the copy, and Update writes it back. m_members ties the rows of the length
 * list to the members, so fillLengthList rebuilds both together. Update sets m_bChanged and
 * refills the length list, which then shows the new codes and thickness.
 */
#include "designer/dialogs/CShopFrontMaterialDlg.h"

#include <algorithm>
#include <cstdlib>

#include <QLineEdit>
#include <QPushButton>

#include "app/materials/CMaterialListPicker.h"
#include "documents/DocumentSet.h"
#include "platform/text/Ansi.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/CLengthObject.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "ui_CShopFrontMaterialDlg.h"

namespace {

const char* endKindType(std::int32_t endKind) {
    switch (endKind) {
    case 1:
        return "FTF";
    case 2:
        return "FTT";
    case 3:
        return "TTT";
    // An end kind outside 1 to 3 shows an empty Type cell.
    default:
        return "";
    }
}

} // namespace

CShopFrontMaterialDlg::CShopFrontMaterialDlg(DocumentSet& docs, CT9Object& design, QWidget* parent)
    : CDialog("CShopFrontMaterialDlg", parent), m_docs(docs), m_design(design),
      m_ui(std::make_unique<Ui::CShopFrontMaterialDlg>()) {
    m_ui->setupUi(this);
    m_pLengthList = m_ui->lengthList;
    m_pRequiredList = m_ui->requiredList;
    m_pPicker = m_ui->picker;
    m_pThicknessEdit = m_ui->thicknessEdit;
    connect(m_ui->selectButton, &QPushButton::clicked, this, &CShopFrontMaterialDlg::OnBnClickedSelect);
    connect(m_ui->updateButton, &QPushButton::clicked, this, &CShopFrontMaterialDlg::OnBnClickedUpdate);
    connect(m_ui->removeAllUpdateButton, &QPushButton::clicked, this,
            &CShopFrontMaterialDlg::OnBnClickedRemoveAllUpdate);
    connect(m_ui->inLengthButton, &QPushButton::clicked, this, &CShopFrontMaterialDlg::OnBnClickedInLength);
    connect(m_ui->removeButton, &QPushButton::clicked, this, &CShopFrontMaterialDlg::OnBnClickedRemove);
    connectOk(m_ui->doneButton);
}

CShopFrontMaterialDlg::~CShopFrontMaterialDlg() = default;

bool CShopFrontMaterialDlg::OnInitDialog() {
    m_pLengthList->addColumn("No", 40);
    m_pLengthList->addColumn("Name", 150);
    m_pLengthList->addColumn("Type", 50);
    m_pLengthList->addColumn("Thk", 50);
    m_pLengthList->addColumn("Materials", 300);
    m_pLengthList->addColumn("Length", 70);
    m_pRequiredList->addColumn("Code", 80);
    m_pRequiredList->addColumn("LenAdj", 50);
    m_pRequiredList->addColumn("Desc", 150);
    m_pRequiredList->addColumn("Picture", 0);
    m_pRequiredList->addColumn("Category", 80);
    // Hidden but still needed: the cell carries the picture name from loading or picking until
    // OnBnClickedUpdate reads it back.
    m_pRequiredList->setColumnHidden(kColPicture, true);
    m_pPicker->setMaterials(m_docs.m_pMaterialDoc.get(), m_docs.m_strMaterialPath);
    fillLengthList();
    // Has to follow fillLengthList, because the index in m_members is also the row number. A name
    // that matches no member leaves the dialog open with nothing loaded.
    if (!m_strMemberName.empty()) {
        for (std::size_t i = 0; i < m_members.size(); ++i)
            if (m_members[i]->m_strName == m_strMemberName) {
                m_pLengthList->selectRow(static_cast<int>(i));
                m_pLengthList->ensureRowVisible(static_cast<int>(i));
                OnBnClickedSelect();
                break;
            }
    }
    return true;
}

// Rebuilds m_members and the rows from the design. The pointers are borrowed from the entries of
// m_oLengthList, so they hold just as long as those entries do.
void CShopFrontMaterialDlg::fillLengthList() {
    // Taken before the rows are removed, so the same row can be selected again at the end.
    const int selected = m_pLengthList->firstSelectedRow();
    m_members.clear();
    for (auto& entry : m_design.m_oLengthList)
        m_members.push_back(entry.value.get());
    // Members with equal sequence numbers keep the order in which the length list gave them.
    std::ranges::stable_sort(m_members, {}, &CLengthObject::m_nSequence);
    m_pLengthList->removeAllRows();
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        const CLengthObject& m = *m_members[i];
        std::string codes;
        records::forEachInKeyOrder(m.m_oMaterialList,
                                   [&](const std::string&, const COrderMaterialObject& line) {
                                       if (!codes.empty())
                                           codes += ", ";
                                       codes += line.m_strCode;
                                   });
        m_pLengthList->insertRow(static_cast<int>(i),
                                 {std::to_string(i + 1), m.m_strName, endKindType(m.m_nEndKind),
                                  std::to_string(m.m_nThickness), codes, std::to_string(m.m_nLength)});
    }
    if (selected >= 0)
        m_pLengthList->selectRow(selected);
}

// Gives null for a row outside m_members, including the negative one that stands for no selection.
// Callers must test for it.
CLengthObject* CShopFrontMaterialDlg::memberOfRow(int row) const {
    if (row < 0 || row >= static_cast<int>(m_members.size()))
        return nullptr;
    return m_members[static_cast<std::size_t>(row)];
}

void CShopFrontMaterialDlg::OnBnClickedSelect() {
    const CLengthObject* member = memberOfRow(m_pLengthList->firstSelectedRow());
    if (!member)
        return;
    // Replaces the working copy, so changes to it that were not written with Update are dropped
    // here.
    m_pRequiredList->removeAllRows();
    records::forEachInKeyOrder(
        member->m_oMaterialList, [&](const std::string&, const COrderMaterialObject& line) {
            m_pRequiredList->insertRow(m_pRequiredList->rowCount(),
                                       {line.m_strCode, std::to_string(line.m_nLengthAdj),
                                        line.m_strDescription, line.m_strPicture, line.m_strCategory});
        });
    m_pThicknessEdit->setText(QString::number(member->m_nThickness));
}

void CShopFrontMaterialDlg::OnBnClickedUpdate() {
    CLengthObject* member = memberOfRow(m_pLengthList->firstSelectedRow());
    if (!member) {
        ui::prompter().message("Select Item to Update.!!!");
        return;
    }
    // The list is rebuilt from the rows instead of being compared with them, so added, changed and
    // removed lines need no separate handling.
    member->m_oMaterialList.RemoveAll();
    for (int r = 0; r < m_pRequiredList->rowCount(); ++r) {
        auto line = std::make_unique<COrderMaterialObject>();
        line->m_strCode = m_pRequiredList->itemText(r, kColCode);
        // atol reads a blank or non-numeric cell as 0.
        line->m_nLengthAdj =
            static_cast<std::int32_t>(std::atol(m_pRequiredList->itemText(r, kColLenAdj).c_str()));
        line->m_strDescription = m_pRequiredList->itemText(r, kColDesc);
        line->m_strPicture = m_pRequiredList->itemText(r, kColPicture);
        line->m_strCategory = m_pRequiredList->itemText(r, kColCategory);
        // Keys carry on from the member's own counter, which is not reset when the list is
        // emptied. With the counter at 4, two rows are stored under "5" and "6", and the next
        // Update starts at "7".
        ++member->m_nSystemCount;
        member->m_oMaterialList.SetAt(std::to_string(member->m_nSystemCount), std::move(line));
    }
    member->m_nThickness =
        static_cast<std::int32_t>(std::atol(platform::toAnsi(m_pThicknessEdit->text()).c_str()));
    // A notice, not a question: the lines and the thickness have already been written.
    if (member->cutEntry().specialTransom() != 0)
        ui::prompter().message(
            "WARNING : You have updated a 100mm Transome!!!\nSpecial processing of Vent still remains.");
    m_bChanged = true;
    fillLengthList();
}

// Empties the working copy and then goes through Update, so the selection test, the transom
// warning and m_bChanged work as they do for any other update.
void CShopFrontMaterialDlg::OnBnClickedRemoveAllUpdate() {
    m_pRequiredList->removeAllRows();
    m_pThicknessEdit->setText("0");
    OnBnClickedUpdate();
}

void CShopFrontMaterialDlg::OnBnClickedInLength() {
    // Picked materials join the end of the working copy with a length adjustment of 0. The member
    // gets them at the next Update.
    for (const CMaterialListPicker::Picked& p : m_pPicker->pickFor(CMaterialListPicker::Kind::InLength))
        m_pRequiredList->insertRow(m_pRequiredList->rowCount(),
                                   {p.code, "0", p.description, p.picture, p.category});
}

// Takes the line out of the working copy; the member keeps it until Update.
void CShopFrontMaterialDlg::OnBnClickedRemove() {
    const int row = m_pRequiredList->firstSelectedRow();
    if (row >= 0)
        m_pRequiredList->removeRow(row);
}
