#include "databases/CMatColourDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "databases/NumberField.h"
#include "databases/NumberText.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/CMaterialObject.h"
#include "records/KeyWalk.h"
#include "ui_CMatColourDlg.h"

CMatColourDlg::CMatColourDlg(CMaterialObject& material, QWidget* parent)
    : CDialog("CMatColourDlg", parent), m_ui(std::make_unique<Ui::CMatColourDlg>()), m_material(material) {
    m_ui->setupUi(this);
    m_pList = m_ui->colourList;
    m_pColourEdit = m_ui->colourEdit;
    m_pCodeEdit = m_ui->codeEdit;
    m_pDescEdit = m_ui->descEdit;
    m_pPriceEdit = m_ui->priceEdit;
    m_pAddButton = m_ui->addButton;
    m_pUpdateButton = m_ui->updateButton;
    m_pDeleteButton = m_ui->deleteButton;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connectButtons(m_ui->buttonBox);
    connect(m_pAddButton, &QPushButton::clicked, this, [this] { OnAddbtn(); });
    connect(m_pUpdateButton, &QPushButton::clicked, this, [this] { OnUpdatebtn(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeletebtn(); });
    connect(m_pList, &QTreeWidget::itemClicked, this, [this] { OnListClick(); });
}

CMatColourDlg::~CMatColourDlg() = default;

bool CMatColourDlg::OnInitDialog() {
    m_pList->addColumn("Colour", 116);
    m_pList->addColumn("Code", 116);
    m_pList->addColumn("Desc", 232);
    m_pList->addColumn("SP", 116);
    TotalInitializeReport();
    return true;
}

void CMatColourDlg::TotalInitializeReport() {
    if (m_material.m_oColourMap.empty()) {
        for (const std::string_view colour : records::kColourNames) {
            auto variant = std::make_unique<CMaterialColourObject>();
            variant->m_strColour = std::string(colour);
            variant->m_strCode = m_material.m_strCode;
            variant->m_strDescription = m_material.m_strDescription;
            variant->m_dSellingPrice = m_material.m_dSellingPrice;
            ++m_material.m_nColourCounter;
            m_material.m_oColourMap.SetAt(
                platform::Format("%ld", static_cast<long>(m_material.m_nColourCounter)), std::move(variant));
        }
    }
    m_pList->removeAllRows();
    records::forEachInKeyOrder(
        m_material.m_oColourMap, [this](const std::string&, const CMaterialColourObject& c) {
            m_pList->insertRow(m_pList->rowCount(), {c.m_strColour, c.m_strCode, c.m_strDescription,
                                                     platform::Format("%f", c.m_dSellingPrice)});
        });
}

int CMatColourDlg::CheckIfDefault(const std::string& colour) {
    const std::string name = platform::trim(colour);
    for (const std::string_view c : records::kColourNames)
        if (platform::compareNoCase(name, c) == 0)
            return platform::compareNoCase(name, records::kDefaultColour) == 0 ? 2 : 1;
    return 0;
}

void CMatColourDlg::clearFields() {
    for (QLineEdit* e : {m_pColourEdit, m_pCodeEdit, m_pDescEdit, m_pPriceEdit})
        e->clear();
}

bool CMatColourDlg::readPrice(double& price) {
    price = 0.0;
    if (platform::trim(platform::toAnsi(m_pPriceEdit->text())).empty())
        return true;
    return databases::readDouble(m_pPriceEdit, price);
}

void CMatColourDlg::OnAddbtn() {
    double price = 0.0;
    if (!readPrice(price))
        return;
    const std::string colour = platform::toAnsi(m_pColourEdit->text());
    const std::string code = platform::toAnsi(m_pCodeEdit->text());
    if (!colour.empty() && !code.empty() && price != 0.0) {
        if (ui::CheckIfPresent(colour, *m_pList, kColourColumn)) {
            ui::prompter().message("Colour already present, Use Update Button.!!");
            return;
        }
        m_pList->insertRow(m_pList->rowCount(), {colour, code, platform::toAnsi(m_pDescEdit->text()),
                                                 platform::Format("%f", price)});
    }
    clearFields();
}

void CMatColourDlg::OnUpdatebtn() {
    const int row = m_pList->firstSelectedRow();
    // Without a selected row there is nothing the fields could go to.
    if (row < 0) {
        ui::prompter().message("Nothing to Update.!!!");
        return;
    }
    double price = 0.0;
    if (!readPrice(price))
        return;
    const int kind = CheckIfDefault(m_pList->itemText(row, kColourColumn));
    m_pList->setItemText(row, kDescColumn, platform::toAnsi(m_pDescEdit->text()));
    m_pList->setItemText(row, kPriceColumn, platform::Format("%f", price));
    if (kind == 0)
        m_pList->setItemText(row, kColourColumn, platform::toAnsi(m_pColourEdit->text()));
    if (kind != 2)
        m_pList->setItemText(row, kCodeColumn, platform::toAnsi(m_pCodeEdit->text()));
    clearFields();
}

void CMatColourDlg::OnDeletebtn() {
    const int row = m_pList->firstSelectedRow();
    if (row < 0) {
        ui::prompter().message("Nothing to Delete.!!!");
        return;
    }
    if (CheckIfDefault(m_pList->itemText(row, kColourColumn)) != 0) {
        ui::prompter().message("Cannot Delete Default Item.!!!");
        return;
    }
    m_pList->removeRow(row);
}

void CMatColourDlg::OnListClick() {
    const int row = m_pList->firstSelectedRow();
    if (row < 0)
        return;
    m_pColourEdit->setText(platform::fromAnsi(m_pList->itemText(row, kColourColumn)));
    m_pCodeEdit->setText(platform::fromAnsi(m_pList->itemText(row, kCodeColumn)));
    m_pDescEdit->setText(platform::fromAnsi(m_pList->itemText(row, kDescColumn)));
    m_pPriceEdit->setText(platform::fromAnsi(m_pList->itemText(row, kPriceColumn)));
}

void CMatColourDlg::OnOK() {
    m_material.m_oColourMap.RemoveAll();
    m_material.m_nColourCounter = 0;
    for (int row = 0; row < m_pList->rowCount(); ++row) {
        auto variant = std::make_unique<CMaterialColourObject>();
        variant->m_strColour = m_pList->itemText(row, kColourColumn);
        variant->m_strCode = m_pList->itemText(row, kCodeColumn);
        variant->m_strDescription = m_pList->itemText(row, kDescColumn);
        variant->m_dSellingPrice =
            databases::parseNumberText(m_pList->itemText(row, kPriceColumn)).value_or(0.0);
        ++m_material.m_nColourCounter;
        m_material.m_oColourMap.SetAt(platform::Format("%ld", static_cast<long>(m_material.m_nColourCounter)),
                                      std::move(variant));
    }
    CDialog::OnOK();
}
