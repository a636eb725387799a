#include "databases/CMaterialDBDlg.h"

#include <array>
#include <limits>
#include <string_view>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "databases/CMatColourDlg.h"
#include "databases/MaterialIcon.h"
#include "databases/MaterialPricing.h"
#include "databases/NumberField.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/CMaterialObject.h"
#include "ui_CMaterialDBDlg.h"

namespace {

constexpr std::array<const char*, 12> kInternalCategories = {"General", "Outer",  "Transome",       "Mullion",
                                                             "Vent",    "Bead",   "Rebate Changer", "Cill",
                                                             "Glass",   "Add On", "Handle",         "Hinge"};
constexpr std::array<const char*, 4> kUnits = {"Bar", "Metre", "Sq. Metre", "Piece"};
constexpr std::size_t kMaxCodeLength = 12;

void selectText(QComboBox* combo, const std::string& text) {
    combo->setCurrentIndex(combo->findText(platform::fromAnsi(text), Qt::MatchExactly));
}

std::string text(const QLineEdit* edit) {
    return platform::toAnsi(edit->text());
}

void setNumber(QLineEdit* edit, double value) {
    edit->setText(platform::fromAnsi(databases::numberText(value)));
}

std::int16_t checked(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

} // namespace

CMaterialDBDlg::CMaterialDBDlg(CMaterialObject& material, std::string materialFolder, QWidget* parent)
    : CDialog("CMaterialDBDlg", parent), m_ui(std::make_unique<Ui::CMaterialDBDlg>()), m_material(material),
      m_strMaterialFolder(std::move(materialFolder)) {
    m_ui->setupUi(this);
    m_pCodeEdit = m_ui->codeEdit;
    m_pDescriptionEdit = m_ui->descriptionEdit;
    m_pSortCategoryEdit = m_ui->sortCategoryEdit;
    m_pSupplierCodeEdit = m_ui->supplierCodeEdit;
    m_pSupplierNameEdit = m_ui->supplierNameEdit;
    m_pInternalCategoryCombo = m_ui->internalCategoryCombo;
    m_pDisplayCategoryEdit = m_ui->displayCategoryEdit;
    m_pUnitCombo = m_ui->unitCombo;
    m_pLengthRadio = m_ui->lengthRadio;
    m_pPieceRadio = m_ui->pieceRadio;
    m_pQuantityEdit = m_ui->quantityEdit;
    m_pCostPriceEdit = m_ui->costPriceEdit;
    m_pMarkupEdit = m_ui->markupEdit;
    m_pSellingPriceEdit = m_ui->sellingPriceEdit;
    m_pThicknessEdit = m_ui->thicknessEdit;
    m_pBarLengthEdit = m_ui->barLengthEdit;
    m_pWeightEdit = m_ui->weightEdit;
    m_pSetupChargeEdit = m_ui->setupChargeEdit;
    m_pRollingChargeEdit = m_ui->rollingChargeEdit;
    m_pUGlassEdit = m_ui->uGlassEdit;
    m_pOverrideMaterialCheck = m_ui->overrideMaterialCheck;
    m_pOverrideQuarterCheck = m_ui->overrideQuarterCheck;
    m_pColourSurchargeCheck = m_ui->colourSurchargeCheck;
    m_pAccessoryCheck = m_ui->accessoryCheck;
    m_pSageMatchCheck = m_ui->sageMatchCheck;
    m_pIconLabel = m_ui->iconLabel;
    m_pCalcSpButton = m_ui->calcSpButton;
    m_pPasteButton = m_ui->pasteButton;
    m_pIconFileButton = m_ui->iconFileButton;
    m_pMatColourButton = m_ui->matColourButton;
    m_pOkButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_pCancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);

    for (const char* c : kInternalCategories)
        m_pInternalCategoryCombo->addItem(QString::fromLatin1(c));
    for (const char* u : kUnits)
        m_pUnitCombo->addItem(QString::fromLatin1(u));

    connectButtons(m_ui->buttonBox);
    connect(m_pLengthRadio, &QRadioButton::clicked, this, [this] { OnMaterialinlength(); });
    connect(m_pPieceRadio, &QRadioButton::clicked, this, [this] { OnMaterialinpiece(); });
    connect(m_pInternalCategoryCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeMaterialcombo(); });
    connect(m_pCalcSpButton, &QPushButton::clicked, this, [this] { OnCalcspbtn(); });
    connect(m_pPasteButton, &QPushButton::clicked, this, [this] { OnPastebtn(); });
    connect(m_pIconFileButton, &QPushButton::clicked, this, [this] { OnIconFileBtn(); });
    connect(m_pMatColourButton, &QPushButton::clicked, this, [this] { OnBnClickedMatClrBtn(); });
}

CMaterialDBDlg::~CMaterialDBDlg() = default;

void CMaterialDBDlg::loadFrom(const CMaterialObject& m) {
    m_strCode = m.m_strCode;
    m_strDescription = m.m_strDescription;
    m_strSortCategory = m.m_strSortCategory;
    m_strSupplierCode = m.m_strSupplierCode;
    m_strSupplierName = m.m_strSupplierName;
    m_strInternalCategory = m.m_strInternalCategory;
    m_strDisplayCategory = m.m_strDisplayCategory;
    m_strUnit = m.m_strUnit;
    m_nInPieces = m.m_nInPieces;
    m_nQuantity = m.m_nQuantity;
    m_dCostPrice = m.m_dCostPrice;
    m_nMarkup = m.m_nMarkup;
    m_dSellingPrice = m.m_dSellingPrice;
    m_dThickness = m.m_dThickness;
    m_dBarLength = m.m_dBarLength;
    m_dWeightPerMetre = m.m_dWeightPerMetre;
    m_dSetupCharge = m.m_dSetupCharge;
    m_dRollingCharge = m.m_dRollingCharge;
    m_dGlassUValue = m.m_dGlassUValue;
    m_nOverrideCutting = m.m_nOverrideCutting;
    m_nOverrideQuarterCuts = m.m_nOverrideQuarterCuts;
    m_nPaintSurcharge = m.m_nPaintSurcharge;
    m_nAccessory = m.m_nAccessory;
    m_nSageMatch = m.m_nSageMatch;
}

void CMaterialDBDlg::storeInto(CMaterialObject& m) const {
    m.m_strCode = m_strCode;
    m.m_strDescription = m_strDescription;
    m.m_strSortCategory = m_strSortCategory;
    m.m_strSupplierCode = m_strSupplierCode;
    m.m_strSupplierName = m_strSupplierName;
    m.m_strInternalCategory = m_strInternalCategory;
    m.m_strDisplayCategory = m_strDisplayCategory;
    m.m_strUnit = m_strUnit;
    m.m_nInPieces = m_nInPieces;
    m.m_nQuantity = m_nQuantity;
    m.m_dCostPrice = m_dCostPrice;
    m.m_nMarkup = m_nMarkup;
    m.m_dSellingPrice = m_dSellingPrice;
    m.m_dThickness = m_dThickness;
    m.m_dBarLength = m_dBarLength;
    m.m_dWeightPerMetre = m_dWeightPerMetre;
    m.m_dSetupCharge = m_dSetupCharge;
    m.m_dRollingCharge = m_dRollingCharge;
    m.m_dGlassUValue = m_dGlassUValue;
    m.m_nOverrideCutting = m_nOverrideCutting;
    m.m_nOverrideQuarterCuts = m_nOverrideQuarterCuts;
    m.m_nPaintSurcharge = m_nPaintSurcharge;
    m.m_nAccessory = m_nAccessory;
    m.m_nSageMatch = m_nSageMatch;
}

bool CMaterialDBDlg::OnInitDialog() {
    m_pCodeEdit->setText(platform::fromAnsi(m_strCode));
    m_pDescriptionEdit->setText(platform::fromAnsi(m_strDescription));
    m_pSortCategoryEdit->setText(platform::fromAnsi(m_strSortCategory));
    m_pSupplierCodeEdit->setText(platform::fromAnsi(m_strSupplierCode));
    m_pSupplierNameEdit->setText(platform::fromAnsi(m_strSupplierName));
    selectText(m_pInternalCategoryCombo, m_strInternalCategory);
    m_pDisplayCategoryEdit->setText(platform::fromAnsi(m_strDisplayCategory));
    selectText(m_pUnitCombo, m_strUnit);
    m_pQuantityEdit->setText(QString::number(m_nQuantity));
    setNumber(m_pCostPriceEdit, m_dCostPrice);
    m_pMarkupEdit->setText(QString::number(m_nMarkup));
    setNumber(m_pSellingPriceEdit, m_dSellingPrice);
    setNumber(m_pThicknessEdit, m_dThickness);
    setNumber(m_pBarLengthEdit, m_dBarLength);
    setNumber(m_pWeightEdit, m_dWeightPerMetre);
    setNumber(m_pSetupChargeEdit, m_dSetupCharge);
    setNumber(m_pRollingChargeEdit, m_dRollingCharge);
    setNumber(m_pUGlassEdit, m_dGlassUValue);
    m_pOverrideMaterialCheck->setChecked(m_nOverrideCutting != 0);
    m_pOverrideQuarterCheck->setChecked(m_nOverrideQuarterCuts != 0);
    m_pColourSurchargeCheck->setChecked(m_nPaintSurcharge != 0);
    m_pAccessoryCheck->setChecked(m_nAccessory != 0);
    m_pSageMatchCheck->setChecked(m_nSageMatch != 0);

    const bool inPieces = m_nInPieces != 0;
    (inPieces ? m_pPieceRadio : m_pLengthRadio)->setChecked(true);
    enableForKind(inPieces);
    if (inPieces)
        selectText(m_pUnitCombo, "Piece");
    m_pCodeEdit->setEnabled(m_eMode == Mode::Add);
    setUGlassEditable(m_strInternalCategory == "Glass");

    m_icon = platform::bitmap::readBitmapFile(databases::MaterialIconPath(m_strMaterialFolder, m_strPicture));
    if (m_icon.isNull())
        m_icon = databases::DefaultMaterialIcon();
    showIcon();
    return true;
}

void CMaterialDBDlg::enableForKind(bool inPieces) {
    m_pQuantityEdit->setEnabled(inPieces);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_pThicknessEdit, m_pBarLengthEdit, m_pOverrideQuarterCheck,
                                         m_pSetupChargeEdit, m_pRollingChargeEdit, m_pUnitCombo})
        w->setEnabled(!inPieces);
}

void CMaterialDBDlg::setUGlassEditable(bool editable) {
    m_pUGlassEdit->setReadOnly(!editable);
}

void CMaterialDBDlg::OnMaterialinlength() {
    enableForKind(false);
    selectText(m_pUnitCombo, "Bar");
    for (QLineEdit* e : {m_pQuantityEdit, m_pThicknessEdit, m_pBarLengthEdit, m_pWeightEdit,
                         m_pSetupChargeEdit, m_pRollingChargeEdit})
        e->setText("0");
    m_pOverrideQuarterCheck->setChecked(false);
    m_pSupplierNameEdit->clear();
    m_pSupplierCodeEdit->clear();
}

void CMaterialDBDlg::OnMaterialinpiece() {
    OnMaterialinlength();
    enableForKind(true);
    selectText(m_pUnitCombo, "Piece");
}

void CMaterialDBDlg::OnCbnSelchangeMaterialcombo() {
    const bool glass = m_pInternalCategoryCombo->currentText() == QLatin1String("Glass");
    setUGlassEditable(glass);
    if (!glass)
        m_pUGlassEdit->setText("0");
}

void CMaterialDBDlg::OnCalcspbtn() {
    double cost = 0.0;
    std::int32_t markup = 0;
    if (!databases::readDouble(m_pCostPriceEdit, cost) ||
        !databases::readInteger(m_pMarkupEdit, markup, databases::kMinMarkup, databases::kMaxMarkup))
        return;
    if (const std::optional<double> selling = databases::CalculateSellingPrice(cost, markup))
        m_pSellingPriceEdit->setText(platform::fromAnsi(platform::Format("%.2f", *selling)));
}

void CMaterialDBDlg::showIcon() {
    m_pIconLabel->setPixmap(QPixmap::fromImage(m_icon));
}

void CMaterialDBDlg::setIconPicture(const QImage& picture) {
    m_icon = databases::MaterialIconFromPicture(picture);
    if (!databases::SaveMaterialIcon(m_strMaterialFolder, m_strPicture, m_icon))
        ui::prompter().message("The icon file " +
                               databases::MaterialIconPath(m_strMaterialFolder, m_strPicture) +
                               " could not be written.");
    showIcon();
}

void CMaterialDBDlg::OnPastebtn() {
    const QImage picture = QGuiApplication::clipboard()->image();
    // Without a picture on the clipboard the icon stays as it is.
    if (!picture.isNull())
        setIconPicture(picture);
}

void CMaterialDBDlg::OnIconFileBtn() {
    const std::optional<std::string> path = ui::prompter().pickOpenFile(
        "Icon for Material", m_strMaterialFolder,
        "Pictures (*.bmp;*.png;*.jpg)|*.bmp;*.png;*.jpg;*.jpeg|All Files (*.*)|*.*||");
    if (!path || path->empty())
        return;
    QImage picture = platform::bitmap::readBitmapFile(*path);
    if (picture.isNull())
        picture.load(QFile::decodeName(QByteArray::fromStdString(*path)));
    if (picture.isNull()) {
        ui::prompter().message("The file " + *path + " holds no picture that can be read.");
        return;
    }
    setIconPicture(picture);
}

void CMaterialDBDlg::OnBnClickedMatClrBtn() {
    CMatColourDlg dlg(m_material, this);
    dlg.DoModal();
}

void CMaterialDBDlg::OnOK() {
    const std::string code = text(m_pCodeEdit);
    if (code.size() > kMaxCodeLength) {
        ui::prompter().message("Enter no more than 12 characters.");
        m_pCodeEdit->setFocus();
        return;
    }
    std::int32_t quantity = 0;
    std::int32_t markup = 0;
    double cost = 0.0;
    double selling = 0.0;
    double thickness = 0.0;
    double barLength = 0.0;
    double weight = 0.0;
    double setup = 0.0;
    double rolling = 0.0;
    double uGlass = 0.0;
    if (!databases::readInteger(m_pQuantityEdit, quantity, 0, std::numeric_limits<std::int32_t>::max()) ||
        !databases::readDouble(m_pCostPriceEdit, cost) ||
        !databases::readInteger(m_pMarkupEdit, markup, databases::kMinMarkup, databases::kMaxMarkup) ||
        !databases::readDouble(m_pSellingPriceEdit, selling) ||
        !databases::readDouble(m_pThicknessEdit, thickness) ||
        !databases::readDouble(m_pBarLengthEdit, barLength) ||
        !databases::readDouble(m_pWeightEdit, weight) || !databases::readDouble(m_pSetupChargeEdit, setup) ||
        !databases::readDouble(m_pRollingChargeEdit, rolling) ||
        !databases::readDouble(m_pUGlassEdit, uGlass, 0.0, 100.0))
        return;

    m_strCode = code;
    m_strDescription = text(m_pDescriptionEdit);
    m_strSortCategory = text(m_pSortCategoryEdit);
    m_strSupplierCode = text(m_pSupplierCodeEdit);
    m_strSupplierName = text(m_pSupplierNameEdit);
    m_strInternalCategory = platform::toAnsi(m_pInternalCategoryCombo->currentText());
    m_strDisplayCategory = text(m_pDisplayCategoryEdit);
    m_strUnit = platform::toAnsi(m_pUnitCombo->currentText());
    m_nInPieces = m_pPieceRadio->isChecked() ? 1 : 0;
    m_nQuantity = quantity;
    m_dCostPrice = cost;
    m_nMarkup = markup;
    m_dSellingPrice = selling;
    m_dThickness = thickness;
    m_dBarLength = barLength;
    m_dWeightPerMetre = weight;
    m_dSetupCharge = setup;
    m_dRollingCharge = rolling;
    m_dGlassUValue = uGlass;
    m_nOverrideCutting = checked(m_pOverrideMaterialCheck);
    m_nOverrideQuarterCuts = checked(m_pOverrideQuarterCheck);
    m_nPaintSurcharge = checked(m_pColourSurchargeCheck);
    m_nAccessory = checked(m_pAccessoryCheck);
    m_nSageMatch = checked(m_pSageMatchCheck);
    for (std::string* t : {&m_strCode, &m_strDescription, &m_strSortCategory, &m_strSupplierCode,
                           &m_strSupplierName, &m_strInternalCategory, &m_strUnit, &m_strDisplayCategory})
        if (t->empty())
            *t = "*";

    if (!databases::SaveMaterialIcon(m_strMaterialFolder, m_strPicture, m_icon))
        ui::prompter().message("The icon file " +
                               databases::MaterialIconPath(m_strMaterialFolder, m_strPicture) +
                               " could not be written.");
    CDialog::OnOK();
}
