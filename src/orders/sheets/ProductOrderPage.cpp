/*
 * Runs the property page that edits one ordered item, with the product table deciding which
 * controls, captions and pictures appear. Opening the page loads plain values into m_fields and
 * pointers to the item's answers, mullions and labour into m_live. Edits in the question list are
 * written through m_live at once, while the plain values reach the binding when OnApply passes its
 * checks and OnOK stores them. Choosing a system overwrites the answers, glass and rail sizes with
 * that system's defaults. m_chosen indexes m_systems, m_offered maps combo rows to it, and
 * m_filling silences the list handlers while code fills the lists.
 */
#include "orders/sheets/ProductOrderPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "designer/dialogs/AnswerDialog.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/Lookups.h"
#include "kernel/ProductPictures.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/text/NumberEntry.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CMaterialDoc.h"
#include "records/CMaterialObject.h"
#include "records/CNotesObject.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"
#include "records/MaterialQuestions.h"
#include "ui_ProductOrderPage.h"

namespace orders {
namespace {

// This text is stored as an answer and also compared by the filter in FillQuestionList, so
// changing the wording would stop answers already stored from being recognised.
constexpr const char* kNotRequired = "Not Required";
constexpr const char* kInvalid = "Input valid values to continue. !!!";
// It serves both as the row's caption and as the test in the click handler that opens the value
// for editing.
constexpr const char* kAdditionalLabour = "Additional Labour";
// Beyond these a size or a count is a typing slip, not an item.
constexpr std::int32_t kMaxSize = 100000;
constexpr double kMaxWeight = 100000.0;

// Row data of the question list: what a double click opens.
enum RowKind : int { kMullionRow, kLabourRow, kGenRow, kVentRow, kOuterRow, kLenRow, kPieceRow };

// With "White,Brown" this gives "White". Without a comma find returns npos and substr keeps the
// whole text, so a single option comes back unchanged and an empty list gives an empty string.
std::string firstOption(const std::string& options) {
    return options.substr(0, options.find(','));
}

std::string orNotRequired(const std::string& answer) {
    return answer.empty() ? std::string(kNotRequired) : answer;
}

std::string text(const QLineEdit* edit) {
    return platform::toAnsi(edit->text());
}

void setText(QLineEdit* edit, const std::string& value) {
    edit->setText(platform::fromAnsi(value));
}

// Fifteen significant digits print whole numbers without a decimal point or trailing zeros, so
// 1200.0 shows as "1200" and can be read back as an integer.
std::string number(double value) {
    return platform::Format("%.15g", value);
}

// Selects the entry with this text; a stored text the list does not offer
// is added, so that confirming the sheet does not lose it.
void selectText(QComboBox* combo, const std::string& value) {
    const QString wanted = platform::fromAnsi(value);
    int index = combo->findText(wanted, Qt::MatchExactly);
    if (index < 0 && !value.empty()) {
        combo->addItem(wanted);
        index = combo->count() - 1;
    }
    // An empty value that the list lacks leaves index at -1, which clears the selection instead of
    // showing the first entry as if it had been chosen.
    combo->setCurrentIndex(index);
}

std::string current(const QComboBox* combo) {
    return platform::toAnsi(combo->currentText());
}

} // namespace

// Sets up widgets, fixed lists and signals from the table alone. The binding is not asked for
// anything until OnInitDialog, so no handler may be triggered by hand in here.
ProductOrderPage::ProductOrderPage(const ItemSheetTable& table, ItemBinding& binding, DocumentSet& docs,
                                   const kernel::Lookups& lookups, kernel::Kernel& kernel,
                                   std::string designTitle)
    : CPropertyPage(table.pageTitle), m_ui(std::make_unique<Ui::ProductOrderPage>()), m_table(table),
      m_binding(binding), m_docs(docs), m_lookups(lookups), m_kernel(kernel),
      m_designTitle(std::move(designTitle)) {
    m_ui->setupUi(this);
    Ui::ProductOrderPage& u = *m_ui;
    // An order's long customer or reference wraps instead of widening the page.
    u.titleLabel->setWordWrap(true);
    u.titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    u.glassLabel->setText(table.glassLabel);
    u.cillWidthLabel->setText(table.cillWidthLabel);
    // An empty top rail caption keeps both rail captions from the form. The test reads the first
    // character, so the pointer itself must not be null.
    if (*table.topRailLabel) {
        u.topRailLabel->setText(table.topRailLabel);
        u.bottomRailLabel->setText(table.bottomRailLabel);
    }
    const bool fd = isFoldingDoor();
    const bool vs = isVerSldr();
    // Hiding is more than cosmetic: readFields skips hidden number edits, so a product without
    // these controls keeps the values it was loaded with.
    for (QWidget* w :
         {static_cast<QWidget*>(u.openInOutLabel), static_cast<QWidget*>(u.openInOutCombo),
          static_cast<QWidget*>(u.thresholdLabel), static_cast<QWidget*>(u.thresholdCombo),
          static_cast<QWidget*>(u.rollerLabel), static_cast<QWidget*>(u.rollerCombo),
          static_cast<QWidget*>(u.midRailThkLabel), static_cast<QWidget*>(u.midRailThkEdit),
          static_cast<QWidget*>(u.outerCuttingLabel), static_cast<QWidget*>(u.outerCuttingCombo),
          static_cast<QWidget*>(u.midRailLabel), static_cast<QWidget*>(u.midRailCombo),
          static_cast<QWidget*>(u.midRailFromBottomLabel), static_cast<QWidget*>(u.midRailFromBottomEdit)})
        w->setVisible(fd);
    for (QWidget* w : {static_cast<QWidget*>(u.dropLabel), static_cast<QWidget*>(u.dropEdit),
                       static_cast<QWidget*>(u.equalGlassCheck), static_cast<QWidget*>(u.glassWeightLabel),
                       static_cast<QWidget*>(u.glassWeightEdit)})
        w->setVisible(vs);
    for (QWidget* w : {static_cast<QWidget*>(u.topRailLabel), static_cast<QWidget*>(u.topRailEdit),
                       static_cast<QWidget*>(u.bottomRailLabel), static_cast<QWidget*>(u.bottomRailEdit)})
        w->setVisible(!vs);

    // offerSystems compares these three lists with the systems' own category texts by exact match,
    // so the spelling here has to equal the spelling in the system data.
    u.openInOutCombo->addItems({"Open In", "Open Out"});
    u.thresholdCombo->addItems({"Low Threshold Type 1", "Low Threshold Type 2", "Normal"});
    u.rollerCombo->addItems({"Top / Bottom Roller", "Standard"});
    // These presets are the filter that applies when a folding door opens without a system.
    u.openInOutCombo->setCurrentText("Open Out");
    u.thresholdCombo->setCurrentText("Normal");
    u.rollerCombo->setCurrentText("Top / Bottom Roller");
    u.outerCuttingCombo->addItems({"Mitre", "Square", "Mitre Top, Square Bottom"});
    u.midRailCombo->addItems({"No", "Yes"});

    u.questionList->addColumn("Value", 90);
    u.questionList->addColumn("Property", 260);
    // Double click is left out of the edit triggers because it opens the answer dialog instead.
    u.questionList->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    u.notesList->addColumn("Note", 120);
    u.notesList->addColumn("Desc", 200);
    u.filterCheck->setCheckState(Qt::Checked);

    // activated fires for a user's choice and not for setCurrentIndex, so chooseSystem can move
    // both system combos without calling itself again.
    connect(u.systemCombo, &QComboBox::activated, this, [this] { OnCbnSelchangeSystem(); });
    connect(u.systemDispCombo, &QComboBox::activated, this, [this] { OnCbnSelChangeOpdSystemDispName(); });
    connect(u.widthEdit, &QLineEdit::editingFinished, this, [this] { OnEnKillfocusOpdWidth(); });
    connect(u.heightEdit, &QLineEdit::editingFinished, this, [this] { OnEnKillfocusOpdHeight(); });
    connect(u.cillMaterialCombo, &QComboBox::activated, this, [this] { OnSelChangeCillCombo(); });
    // clicked is not emitted by setChecked, so showFields can set the box while loading without
    // running the handler.
    connect(u.overrideCheck, &QCheckBox::clicked, this, [this] { OnBnClickedOverideDefaultChk(); });
    connect(u.equalGlassCheck, &QCheckBox::clicked, this, [this] { OnBnClickedEqGlassChk(); });
    // Just the vertical slider carries a glass weight, so for the other products a new glass needs
    // no follow-up and is picked up by readFields.
    connect(u.glassCombo, &QComboBox::activated, this, [this] {
        if (isVerSldr())
            OnCbnSelchangeVSGlassCombo();
    });
    connect(u.midRailCombo, &QComboBox::activated, this, [this] { OnCbnSelChangeMidRailCombo(); });
    for (QComboBox* filter : {u.openInOutCombo, u.thresholdCombo, u.rollerCombo})
        connect(filter, &QComboBox::activated, this, [this] { UpdateSystemCombo(); });
    // The filter cycles in its own order, which is not Qt's.
    u.filterCheck->setTristate(true);
    connect(u.filterCheck, &QCheckBox::clicked, this, [this] { OnDisplayAllClicked(); });
    connect(u.questionList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        OnQuestionDoubleClicked(m_ui->questionList->indexOfTopLevelItem(item));
    });
    // A single click is enough to edit the labour value. The row is recognised by its caption.
    connect(u.questionList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (platform::toAnsi(item->text(kPropertyColumn)) == kAdditionalLabour)
            m_ui->questionList->editItem(item, kValueColumn);
    });
    // Building a row changes its item and raises this signal too. Without the m_filling test each
    // refill would be taken for a user's edit and queue another refill.
    connect(u.questionList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_filling && column == kValueColumn)
            applyValueEdit(item);
    });
    // Ticking a note appends its description to the notes on a new line. Clearing the tick removes
    // nothing, since the text may have been edited by then.
    connect(u.notesList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (m_filling || item->checkState(0) != Qt::Checked)
            return;
        std::string notes = platform::toAnsi(m_ui->notesEdit->toPlainText());
        if (!notes.empty())
            notes += "\r\n";
        notes += platform::toAnsi(item->text(1));
        m_ui->notesEdit->setPlainText(platform::fromAnsi(notes));
    });
}

ProductOrderPage::~ProductOrderPage() = default;

// Gives null when no system is chosen, which callers must test. The pointer refers into m_systems,
// so it must not be kept across a reload of that vector.
const SystemChoice* ProductOrderPage::chosenSystem() const {
    return m_chosen < 0 ? nullptr : &m_systems[static_cast<std::size_t>(m_chosen)];
}

// The order matters: the combos are filled before showFields selects in them, otherwise selectText
// would add each stored value as an extra entry and the fill would then add it a second time.
bool ProductOrderPage::OnInitDialog() {
    m_live = m_binding.live();
    m_fields = m_binding.load();
    m_systems = m_binding.systems();
    fillColours();
    fillMaterials();
    showFields();
    showStylePicture();
    Ui::ProductOrderPage& u = *m_ui;
    u.styleLabel->setText(platform::fromAnsi(m_table.styleText + m_live.styleCode));
    u.titleLabel->setText(platform::fromAnsi(m_designTitle));

    // A folding door that has a system keeps it whatever the categories.
    offerSystems(isFoldingDoor() && m_fields.system.empty());
    // The search covers offered systems alone, so the lists must be built first. A stored name
    // that is not offered leaves the page without a system, and OnApply then refuses it.
    selectSystemByName(m_fields.system);
    // Brings the three category combos into line with the stored system, which was offered without
    // regard to them.
    if (const SystemChoice* s = chosenSystem(); s && isFoldingDoor()) {
        u.openInOutCombo->setCurrentText(platform::fromAnsi(s->openInOut));
        u.thresholdCombo->setCurrentText(platform::fromAnsi(s->threshold));
        u.rollerCombo->setCurrentText(platform::fromAnsi(s->roller));
    }
    // An item without glass takes the first listed one, in the combo and in m_fields alike, so
    // that the weight lookup below already has a glass to work with.
    if (m_fields.glass.empty() && u.glassCombo->count() > 0) {
        u.glassCombo->setCurrentIndex(0);
        m_fields.glass = current(u.glassCombo);
    }
    // A first mullion position below 1 counts as not set. Positions that were stored earlier are
    // therefore kept when the page opens.
    if (m_live.mullionPos && (*m_live.mullionPos)[1] < 1.0 && chosenSystem())
        m_binding.defaultMullions(*chosenSystem(), m_fields.width);
    if (isVerSldr()) {
        // A weight below 1 counts as missing and is looked up from the glass; 0 is replaced, while
        // 25 is kept even if the material's weight has changed since.
        if (m_fields.glassWeight < 1.0) {
            m_fields.glassWeight = glassWeightOf(m_fields.glass);
            setText(u.glassWeightEdit, number(m_fields.glassWeight));
        }
        u.glassWeightEdit->setReadOnly(!m_fields.weightOverride);
        u.dropEdit->setReadOnly(m_fields.equalGlass);
    } else {
        // The rail sizes come from the system and stay locked until the override box is ticked;
        // showFields leaves that box clear for these products.
        u.topRailEdit->setReadOnly(true);
        u.bottomRailEdit->setReadOnly(true);
        u.midRailThkEdit->setReadOnly(true);
    }
    u.midRailFromBottomEdit->setReadOnly(m_fields.midRail != "Yes");
    FillQuestionList();
    FillNotesList();
    return true;
}

void ProductOrderPage::fillColours() {
    Ui::ProductOrderPage& u = *m_ui;
    // Handles and hinges may follow the default, but the item's main colour has no such entry and
    // must be a real colour.
    u.handleColourCombo->addItem("Default");
    u.hingeColourCombo->addItem("Default");
    for (const std::string_view colour : records::kColourNames)
        for (QComboBox* c : {u.colourCombo, u.handleColourCombo, u.hingeColourCombo})
            c->addItem(platform::fromAnsi(colour));
}

void ProductOrderPage::fillMaterials() {
    // Without a material document both material combos stay empty, apart from a stored value that
    // selectText adds later.
    const CMaterialDoc* doc = m_docs.m_pMaterialDoc.get();
    if (!doc)
        return;
    for (const std::size_t i : records::keyWalkOrder(doc->m_oMaterialMap)) {
        const CMaterialObject& m = *doc->m_oMaterialMap.at(i).value;
        // Other code takes these texts apart again. glassWeightOf reads the code before the first
        // " - ", and OnSelChangeCillCombo reads the thickness after the last dash, as in "C1 - Oak
        // - 30". Changing either format means changing its reader too.
        if (m.m_strInternalCategory == "Glass")
            m_ui->glassCombo->addItem(platform::fromAnsi(m.m_strCode + " - " + m.m_strDescription));
        else if (m.m_strInternalCategory == "Cill")
            m_ui->cillMaterialCombo->addItem(platform::fromAnsi(platform::Format(
                "%s - %s - %.0f", m.m_strCode.c_str(), m.m_strDescription.c_str(), m.m_dThickness)));
    }
}

void ProductOrderPage::showFields() {
    Ui::ProductOrderPage& u = *m_ui;
    const ItemFields& f = m_fields;
    selectText(u.colourCombo, f.colour);
    selectText(u.handleColourCombo, f.handleColour);
    selectText(u.hingeColourCombo, f.hingeColour);
    selectText(u.glassCombo, f.glass);
    selectText(u.cillMaterialCombo, f.cillMaterial);
    selectText(u.outerCuttingCombo, f.outerCutting);
    selectText(u.midRailCombo, f.midRail);
    setText(u.referenceEdit, f.reference);
    setText(u.widthEdit, number(f.width));
    setText(u.heightEdit, number(f.height));
    setText(u.dropEdit, number(f.drop));
    setText(u.labourEdit, number(f.labour));
    setText(u.quantityEdit, number(f.quantity));
    setText(u.topRailEdit, number(f.topRail));
    setText(u.bottomRailEdit, number(f.bottomRail));
    setText(u.midRailThkEdit, number(f.midRailThk));
    setText(u.glassWeightEdit, number(f.glassWeight));
    setText(u.midRailFromBottomEdit, number(f.midRailFromBottom));
    setText(u.cillThkEdit, number(f.cillThk));
    setText(u.cillWidthEdit, number(f.cillWidthAdd));
    u.notesEdit->setPlainText(platform::fromAnsi(f.notes));
    u.equalGlassCheck->setChecked(f.equalGlass);
    // For other products the override is not loaded, so it starts clear each time the page opens
    // and just unlocks the rail edits.
    u.overrideCheck->setChecked(isVerSldr() && f.weightOverride);
}

// Works on a copy of m_fields, so whatever the page does not show survives. The first bad number
// is reported, its edit gets the focus, and the result is false with m_fields untouched.
bool ProductOrderPage::readFields() {
    Ui::ProductOrderPage& u = *m_ui;
    struct IntField {
        QLineEdit* edit;
        std::int32_t ItemFields::*value;
        std::int32_t min;
        std::int32_t max;
    };
    // Each row ties an edit to its member and range, so a further whole number needs just another
    // row here.
    const std::vector<IntField> ints = {
        {u.widthEdit, &ItemFields::width, 0, kMaxSize},
        {u.heightEdit, &ItemFields::height, 0, kMaxSize},
        {u.dropEdit, &ItemFields::drop, 0, kMaxSize},
        {u.labourEdit, &ItemFields::labour, 0, kMaxSize},
        // Out of 1 to 100 is refused on OK with the sheet's own message.
        {u.quantityEdit, &ItemFields::quantity, -kMaxSize, kMaxSize},
        {u.topRailEdit, &ItemFields::topRail, 0, kMaxSize},
        {u.bottomRailEdit, &ItemFields::bottomRail, 0, kMaxSize},
        {u.midRailThkEdit, &ItemFields::midRailThk, 0, kMaxSize},
        {u.cillThkEdit, &ItemFields::cillThk, 0, kMaxSize},
    };
    struct DoubleField {
        QLineEdit* edit;
        double ItemFields::*value;
        double max;
    };
    const std::vector<DoubleField> doubles = {
        {u.glassWeightEdit, &ItemFields::glassWeight, kMaxWeight},
        {u.midRailFromBottomEdit, &ItemFields::midRailFromBottom, kMaxSize},
        {u.cillWidthEdit, &ItemFields::cillWidthAdd, kMaxSize},
    };
    // Every number is read before any is kept, so a refusal keeps nothing.
    ItemFields read = m_fields;
    const auto refuse = [](QLineEdit* edit, const std::string& message) {
        ui::prompter().message(message);
        edit->setFocus();
        edit->selectAll();
        return false;
    };
    for (const IntField& i : ints) {
        // isHidden tells whether the edit itself was hidden, not whether it can be seen right now,
        // so edits are still read when the page as a whole is not showing.
        if (i.edit->isHidden())
            continue;
        const auto entry = platform::parseInteger(text(i.edit), i.min, i.max);
        if (!entry)
            return refuse(i.edit, entry.message);
        read.*i.value = *entry.value;
    }
    for (const DoubleField& d : doubles) {
        if (d.edit->isHidden())
            continue;
        // The lower limit is zero, so negative weights, mid rail heights and cill widths are
        // refused.
        const auto entry = platform::parseNumber(text(d.edit), 0.0, d.max);
        if (!entry)
            return refuse(d.edit, entry.message);
        read.*d.value = *entry.value;
    }
    read.system = m_chosen < 0 ? std::string() : chosenSystem()->name;
    read.colour = current(u.colourCombo);
    read.handleColour = current(u.handleColourCombo);
    read.hingeColour = current(u.hingeColourCombo);
    read.glass = current(u.glassCombo);
    read.cillMaterial = current(u.cillMaterialCombo);
    read.reference = text(u.referenceEdit);
    read.notes = platform::toAnsi(u.notesEdit->toPlainText());
    read.equalGlass = u.equalGlassCheck->isChecked();
    // For the other products the box is a mere lock on the rail edits, so the loaded flag is left
    // alone.
    if (isVerSldr())
        read.weightOverride = u.overrideCheck->isChecked();
    // These combos are hidden for other products, and reading them would replace the loaded values
    // with whatever they happen to show.
    if (isFoldingDoor()) {
        read.outerCutting = current(u.outerCuttingCombo);
        read.midRail = current(u.midRailCombo);
    }
    m_fields = read;
    return true;
}

// Rebuilds both system combos, with a blank row first, so combo row n + 1 stands for m_offered[n].
// If systems 1 and 3 pass, m_offered is {1, 3} and choosing row 2 leads to system 3. m_chosen is
// not touched, so the caller has to set it afterwards.
void ProductOrderPage::offerSystems(bool filterByCategories) {
    Ui::ProductOrderPage& u = *m_ui;
    const std::string inOut = current(u.openInOutCombo);
    const std::string threshold = current(u.thresholdCombo);
    const std::string roller = current(u.rollerCombo);
    m_offered.clear();
    for (int i = 0; i < static_cast<int>(m_systems.size()); ++i) {
        const SystemChoice& s = m_systems[static_cast<std::size_t>(i)];
        // Systems not marked as default are left out for every product; a style flag of "No" also
        // excludes a system, except for the vertical slider.
        if (!s.isDefault || (!isVerSldr() && s.styleFlag == "No"))
            continue;
        if (filterByCategories && (s.openInOut != inOut || s.threshold != threshold || s.roller != roller))
            continue;
        m_offered.push_back(i);
    }
    m_filling = true;
    for (QComboBox* c : {u.systemCombo, u.systemDispCombo}) {
        // The blank row lets the user go back to having no system, and it must stay in both combos
        // so that their rows match.
        c->clear();
        c->addItem(QString());
    }
    for (const int i : m_offered) {
        u.systemCombo->addItem(platform::fromAnsi(m_systems[static_cast<std::size_t>(i)].name));
        u.systemDispCombo->addItem(platform::fromAnsi(m_systems[static_cast<std::size_t>(i)].displayName));
    }
    m_filling = false;
}

// Selects without taking defaults, unlike chooseSystem, so the answers stored with the item are
// kept. The first offered system with the name wins; an empty or unknown name leaves m_chosen at
// -1.
void ProductOrderPage::selectSystemByName(const std::string& name) {
    m_chosen = -1;
    for (std::size_t n = 0; n < m_offered.size(); ++n)
        if (!name.empty() && m_systems[static_cast<std::size_t>(m_offered[n])].name == name) {
            m_chosen = m_offered[n];
            m_ui->systemCombo->setCurrentIndex(static_cast<int>(n) + 1);
            m_ui->systemDispCombo->setCurrentIndex(static_cast<int>(n) + 1);
            break;
        }
    showSystemPicture();
    showStylePicture();
}

void ProductOrderPage::OnCbnSelchangeSystem() {
    chooseSystem(m_ui->systemCombo->currentIndex() - 1);
}

void ProductOrderPage::OnCbnSelChangeOpdSystemDispName() {
    chooseSystem(m_ui->systemDispCombo->currentIndex() - 1);
}

// Takes an index into m_offered, where -1 is the blank row. Both combos are moved to the same row,
// whichever of them the user changed.
void ProductOrderPage::chooseSystem(int offeredIndex) {
    Ui::ProductOrderPage& u = *m_ui;
    u.systemCombo->setCurrentIndex(offeredIndex + 1);
    u.systemDispCombo->setCurrentIndex(offeredIndex + 1);
    // Going back to the blank row clears the choice but leaves the answers, glass and sizes of the
    // previous system in place.
    if (offeredIndex < 0 || offeredIndex >= static_cast<int>(m_offered.size())) {
        m_chosen = -1;
        showSystemPicture();
        return;
    }
    m_chosen = m_offered[static_cast<std::size_t>(offeredIndex)];
    takeSystemDefaults(*chosenSystem());
}

// Replaces the item's answers and sizes with the system's defaults, so earlier answers are lost
// even when the same system is picked again.
void ProductOrderPage::takeSystemDefaults(const SystemChoice& system) {
    ItemLive& l = m_live;
    // The general answers, both question lists and the two flags are used without a test and must
    // be present. The second general, vent and outer maps may be null for products that lack them.
    l.genAnswers->RemoveAll();
    if (l.genAnswers2)
        l.genAnswers2->RemoveAll();
    if (l.ventAnswers)
        l.ventAnswers->RemoveAll();
    if (l.outerAnswers)
        l.outerAnswers->RemoveAll();
    l.pieceQuestions->RemoveAll();
    l.lenQuestions->RemoveAll();
    *l.sysFlag1 = 0;
    *l.sysFlag2 = 0;
    if (system.questions) {
        // The item gets its own copies, so answering a question here does not alter the system's
        // list of options.
        for (const auto& e : system.questions->m_oInPieceQuestList) {
            auto q = std::make_unique<CMatInPieceQObject>(*e.value);
            // A piece question counts when it is required and has a quantity. With required 1,
            // quantity 2 and "White,Brown" the answer is "White"; with quantity 0 it is "Not
            // Required".
            q->m_strAnswers = (q->m_nRequired != 1 || q->m_nQuantity < 1)
                                  ? std::string(kNotRequired)
                                  : firstOption(e.value->m_strAnswers);
            // The key is copied in its own statement because the order in which arguments are
            // evaluated is not fixed, and q may already be moved from when its question is read.
            std::string key = q->m_strQuestion;
            l.pieceQuestions->SetAt(std::move(key), std::move(q));
        }
        for (const auto& e : system.questions->m_oInLenQuestList) {
            auto q = std::make_unique<CMatInLenQObject>(*e.value);
            const bool noSide = !q->m_nTop && !q->m_nBottom && !q->m_nLeft && !q->m_nRight;
            // A side can stand in for the quantity: required 1 with a top side and quantity 0
            // still takes the first option, whereas no side and quantity 0 gives "Not Required".
            q->m_strAnswers = (q->m_nRequired != 1 || (noSide && q->m_nQuantity < 1))
                                  ? std::string(kNotRequired)
                                  : firstOption(e.value->m_strAnswers);
            std::string key = q->m_strQuestion;
            l.lenQuestions->SetAt(std::move(key), std::move(q));
        }
    }
    // Either map may be null, in which case nothing is done. A question with an empty option list
    // is answered "Not Required" instead of being left blank.
    const auto answerAll = [](const platform::StringMap* questions, platform::StringMap* answers) {
        if (!questions || !answers)
            return;
        for (const auto& [question, options] : *questions)
            answers->SetAt(question, orNotRequired(firstOption(options)));
    };
    answerAll(system.ventQuestions, l.ventAnswers);
    answerAll(system.outerQuestions, l.outerAnswers);

    Ui::ProductOrderPage& u = *m_ui;
    if (isVerSldr()) {
        m_fields.glass = system.panelGlass;
        selectText(u.glassCombo, m_fields.glass);
        // This handler reads the glass back from the combo, so the selection above has to come
        // first. It also sets the weight and drops an earlier override.
        OnCbnSelchangeVSGlassCombo();
    } else {
        m_fields.topRail = static_cast<std::int32_t>(system.topRail);
        m_fields.bottomRail = static_cast<std::int32_t>(system.bottomRail);
        setText(u.topRailEdit, number(m_fields.topRail));
        setText(u.bottomRailEdit, number(m_fields.bottomRail));
        m_fields.glass = system.panelGlass;
        selectText(u.glassCombo, m_fields.glass);
    }
    if (isFoldingDoor()) {
        m_fields.midRailThk = static_cast<std::int32_t>(system.midRail);
        setText(u.midRailThkEdit, number(m_fields.midRailThk));
        selectText(u.outerCuttingCombo, system.outerCutting);
        // Changing these combos from code does not emit activated, so UpdateSystemCombo does not
        // run and discard the system just chosen.
        u.openInOutCombo->setCurrentText(platform::fromAnsi(system.openInOut));
        u.thresholdCombo->setCurrentText(platform::fromAnsi(system.threshold));
        u.rollerCombo->setCurrentText(platform::fromAnsi(system.roller));
    }
    if (m_live.mullionPos) {
        clearMullions();
        // m_fields.width is as old as the last successful readFields, so the edit is asked first.
        // The kept width is the fallback while the entry cannot be read.
        const auto width = platform::parseInteger(text(u.widthEdit), 0, kMaxSize);
        m_binding.defaultMullions(system, width ? *width.value : m_fields.width);
    }
    FillQuestionList();
    showSystemPicture();
    showStylePicture();
}

// The pane widths are cleared along with the positions because the two describe the same layout. A
// binding that supplies mullionPos must supply paneWidth as well.
void ProductOrderPage::clearMullions() {
    if (!m_live.mullionPos)
        return;
    m_live.mullionPos->fill(0.0);
    m_live.paneWidth->fill(0.0);
}

// A finished width entry discards the mullion positions, including ones typed into the list, and
// lets the system place them again. Without a system they stay at zero.
void ProductOrderPage::OnEnKillfocusOpdWidth() {
    if (!m_live.mullionPos)
        return;
    const auto width = platform::parseInteger(text(m_ui->widthEdit), 0, kMaxSize);
    if (!width)
        return; // told when the page is left
    clearMullions();
    if (const SystemChoice* s = chosenSystem())
        m_binding.defaultMullions(*s, *width.value);
    FillQuestionList();
}

// For the vertical slider the height decides the drop when equal glass is on, and that calculation
// needs a system. With none chosen the user is told and the whole sheet ends as cancelled.
void ProductOrderPage::OnEnKillfocusOpdHeight() {
    if (!isVerSldr())
        return;
    if (!chosenSystem()) {
        ui::prompter().message("System not selected.!!\nData incorrect");
        if (ui::CPropertySheet* sheet = GetParentSheet())
            sheet->EndDialog(ui::IDCANCEL);
        return;
    }
    applyEqualGlass();
}

// Does nothing without a system, with the box clear, or while the height cannot be read, so the
// drop then keeps its value. Otherwise it updates both m_fields and the edit, so that a later
// readFields finds the same number.
void ProductOrderPage::applyEqualGlass() {
    const SystemChoice* s = chosenSystem();
    if (!s || !m_ui->equalGlassCheck->isChecked())
        return;
    const auto height = platform::parseInteger(text(m_ui->heightEdit), 0, kMaxSize);
    if (!height)
        return;
    m_fields.drop = static_cast<std::int32_t>(m_binding.equalGlassDrop(*s, *height.value));
    setText(m_ui->dropEdit, number(m_fields.drop));
}

void ProductOrderPage::OnSelChangeCillCombo() {
    const std::string cill = current(m_ui->cillMaterialCombo);
    // Searching from the end lets the code and description contain dashes: "C-1 - Oak - 30" still
    // leaves " 30" to be parsed.
    const std::size_t dash = cill.rfind('-');
    const std::string after = dash == std::string::npos ? std::string() : cill.substr(dash + 1);
    const auto thickness = platform::parseNumber(after, -1e9, 1e9);
    // An empty choice, or text that does not end in a number, gives a thickness of 0, and a
    // fraction would be cut off.
    m_fields.cillThk = thickness ? static_cast<std::int32_t>(*thickness.value) : 0;
    setText(m_ui->cillThkEdit, number(m_fields.cillThk));
    if (isFoldingDoor()) {
        // A folding door gets 100 of additional width with any cill and 0 without one, replacing
        // whatever was typed before.
        m_fields.cillWidthAdd = cill.empty() ? 0.0 : 100.0;
        setText(m_ui->cillWidthEdit, number(m_fields.cillWidthAdd));
    }
}

// Ticking only unlocks the edits, and clearing only locks them again. Neither restores the
// system's sizes or the looked-up weight.
void ProductOrderPage::OnBnClickedOverideDefaultChk() {
    const bool editable = m_ui->overrideCheck->isChecked();
    if (isVerSldr()) {
        m_ui->glassWeightEdit->setReadOnly(!editable);
        return;
    }
    for (QLineEdit* e : {m_ui->topRailEdit, m_ui->bottomRailEdit, m_ui->midRailThkEdit})
        e->setReadOnly(!editable);
}

// Clearing the box leaves the last calculated drop in the edit as a starting point for typing.
void ProductOrderPage::OnBnClickedEqGlassChk() {
    const bool equal = m_ui->equalGlassCheck->isChecked();
    m_ui->dropEdit->setReadOnly(equal);
    if (equal)
        applyEqualGlass();
}

// "G4 - Clear" is looked up as "G4". The first separator counts, so the description may hold
// another one but the code may not. Text without a separator is taken to be a bare code.
double ProductOrderPage::glassWeightOf(const std::string& glass) const {
    const std::size_t sep = glass.find(" - ");
    return m_lookups.GetMaterialWeight(sep == std::string::npos ? glass : glass.substr(0, sep));
}

// An overridden weight belonged to the previous glass, so a new glass brings its own weight and
// cancels the override.
void ProductOrderPage::OnCbnSelchangeVSGlassCombo() {
    m_fields.glass = current(m_ui->glassCombo);
    m_fields.glassWeight = glassWeightOf(m_fields.glass);
    m_fields.weightOverride = false;
    setText(m_ui->glassWeightEdit, number(m_fields.glassWeight));
    m_ui->overrideCheck->setChecked(false);
    // setChecked does not emit clicked, so the override handler does not run and the edit has to
    // be locked here.
    m_ui->glassWeightEdit->setReadOnly(true);
}

void ProductOrderPage::OnCbnSelChangeMidRailCombo() {
    const bool yes = current(m_ui->midRailCombo) == "Yes";
    m_fields.midRail = yes ? "Yes" : current(m_ui->midRailCombo);
    // Each choice resets the height of the rail: "Yes" starts at 900 from the bottom, other
    // choices give 0, and a value typed earlier is overwritten.
    m_fields.midRailFromBottom = yes ? 900.0 : 0.0;
    setText(m_ui->midRailFromBottomEdit, number(m_fields.midRailFromBottom));
    m_ui->midRailFromBottomEdit->setReadOnly(!yes);
    // The folding door has separate picture sets with and without a mid rail, and the combo
    // decides which is used.
    showStylePicture();
}

// A change of category drops the chosen system even if it still fits the new filter. The answers
// taken from it remain until another system is chosen.
void ProductOrderPage::UpdateSystemCombo() {
    offerSystems(true);
    m_chosen = -1;
    showSystemPicture();
}

void ProductOrderPage::OnDisplayAllClicked() {
    // Display All (checked) -> Display Not Required (indeterminate) ->
    // Hidden Not Required (cleared) -> Display All. The click has already
    // moved the box on by Qt's order, so the state is set from the caption.
    QCheckBox* box = m_ui->filterCheck;
    // The caption holds the real state, and FillQuestionList compares the same texts, so the
    // spellings must agree in both methods.
    const QString was = box->text();
    if (was == "Display All") {
        box->setCheckState(Qt::PartiallyChecked);
        box->setText("Display Not Required");
    } else if (was == "Display Not Required") {
        box->setCheckState(Qt::Unchecked);
        box->setText("Hidden Not Required");
    } else {
        box->setCheckState(Qt::Checked);
        box->setText("Display All");
    }
    FillQuestionList();
}

// Rebuilds all rows from m_live, so edits must be written there before this is called, or they
// vanish from the list.
void ProductOrderPage::FillQuestionList() {
    ui::CListCtrl* list = m_ui->questionList;
    m_filling = true;
    list->removeAllRows();
    const QString state = m_ui->filterCheck->text();
    const auto add = [&](const std::string& value, const std::string& property, RowKind kind, bool editable) {
        // The filter relies on the order of RowKind: mullion and labour rows come before kGenRow
        // and are shown in every state. A kind added before kGenRow would escape the filter too.
        if (kind >= kGenRow) {
            const bool notRequired = value == kNotRequired;
            if ((state == "Display Not Required" && !notRequired) ||
                (state == "Hidden Not Required" && notRequired))
                return;
        }
        const int row = list->insertRow(list->rowCount(), {value, property});
        // Editing and double clicking look at this stored kind, not at the row number, which
        // shifts with the filter.
        list->setRowData(row, static_cast<int>(kind));
        if (editable) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    };
    if (m_live.mullionPos) {
        // The leading digit of the style code is the number of panes, and panes have one mullion
        // fewer between them: a code starting with 3 lists M1 and M2. An empty code lists none.
        const int panes = m_live.styleCode.empty() ? 0 : m_live.styleCode[0] - '0';
        for (int i = 1; i < std::min(panes, 9); ++i)
            add(platform::Format("%.0f", (*m_live.mullionPos)[static_cast<std::size_t>(i)]),
                platform::Format("M%d from Left", i), kMullionRow, true);
    }
    // Printed without decimals, so 7.6 shows as "8" while the stored labour stays 7.6 until it is
    // edited.
    add(platform::Format("%.f", *m_live.addLabour), kAdditionalLabour, kLabourRow, true);
    const auto addMap = [&](const platform::StringMap* answers, RowKind kind) {
        if (answers)
            for (const auto& [question, answer] : *answers)
                add(answer, question, kind, false);
    };
    // A folding door lists no general, vent or outer answers, just its material questions.
    if (!isFoldingDoor()) {
        addMap(m_live.genAnswers, kGenRow);
        addMap(m_live.ventAnswers, kVentRow);
        addMap(m_live.outerAnswers, kOuterRow);
    }
    for (const auto& e : *m_live.lenQuestions)
        add(e.value->m_strAnswers, e.value->m_strQuestion, kLenRow, false);
    for (const auto& e : *m_live.pieceQuestions)
        add(e.value->m_strAnswers, e.value->m_strQuestion, kPieceRow, false);
    m_filling = false;
}

// Writes an edited mullion position or labour value to m_live. The refill is queued because it
// deletes the list items, and doing that at once would destroy the item whose change is still
// being handled.
void ProductOrderPage::applyValueEdit(QTreeWidgetItem* item) {
    const int row = m_ui->questionList->indexOfTopLevelItem(item);
    const int kind = m_ui->questionList->rowData(row).toInt();
    const std::string property = m_ui->questionList->itemText(row, kPropertyColumn);
    const auto value =
        platform::parseInteger(m_ui->questionList->itemText(row, kValueColumn), -kMaxSize, kMaxSize);
    if (value && kind == kMullionRow) {
        int i = 0;
        // The mullion number is read back out of the caption, so this pattern has to match the
        // format used in FillQuestionList.
        if (std::sscanf(property.c_str(), "M%d from Left", &i) == 1 && i >= 1 && i < 8) {
            auto& pos = *m_live.mullionPos;
            auto& panes = *m_live.paneWidth;
            const auto n = static_cast<std::size_t>(i);
            // Moving a mullion shifts width between its two neighbouring panes and keeps their
            // sum. With M1 at 800 and panes 1 and 2 both 800 wide, entering 900 gives d = 100 and
            // panes of 900 and 700. The difference must be taken before pos[n] is overwritten.
            const double d = *value.value - pos[n];
            panes[n] += d;
            panes[n + 1] -= d;
            pos[n] = *value.value;
        }
    } else if (value && kind == kLabourRow) {
        *m_live.addLabour = *value.value < 1 ? 0.0 : *value.value;
    }
    // Refilled also after a refused value, which puts the old one back.
    QMetaObject::invokeMethod(
        this, [this] { FillQuestionList(); }, Qt::QueuedConnection);
}

// Opens the answer dialog for vent, outer and material questions. Nothing happens for a folding
// door or while no system is chosen, since the request has to name the system.
void ProductOrderPage::OnQuestionDoubleClicked(int row) {
    const SystemChoice* system = chosenSystem();
    if (isFoldingDoor() || row < 0 || !system)
        return;
    const int kind = m_ui->questionList->rowData(row).toInt();
    const std::string question = m_ui->questionList->itemText(row, kPropertyColumn);
    AnswerRequest request;
    request.question = question;
    request.answer = m_ui->questionList->itemText(row, kValueColumn);
    m_binding.setAnswerSystem(request, *system);
    const std::string prefix = m_table.tagPrefix;
    CMatInLenQObject* len = nullptr;
    CMatInPieceQObject* piece = nullptr;
    switch (kind) {
    case kVentRow:
        request.kind = prefix + "VQ";
        break;
    case kOuterRow:
        request.kind = prefix + "OQ";
        break;
    case kLenRow:
        // The pointer refers to the live question, so the result is later written straight into
        // it. A row whose question is no longer in the list opens nothing.
        len = m_live.lenQuestions->Lookup(question);
        if (!len)
            return;
        request.kind = prefix + "MATINLEN";
        request.required = len->m_nRequired;
        request.quantity = len->m_nQuantity;
        request.size = len->m_nSize;
        request.top = len->m_nTop;
        request.bottom = len->m_nBottom;
        request.left = len->m_nLeft;
        request.right = len->m_nRight;
        break;
    case kPieceRow:
        piece = m_live.pieceQuestions->Lookup(question);
        if (!piece)
            return;
        request.kind = prefix + "MATINPIECE";
        request.required = piece->m_nRequired;
        request.quantity = piece->m_nQuantity;
        break;
    // Mullion and labour rows are edited in place, and general answers are display only here, so
    // none of them opens the dialog.
    default:
        return;
    }
    // No result means that nothing was confirmed, and all answers stay as they were.
    const std::optional<AnswerResult> result = AskAnswer(m_docs, request, this);
    if (!result)
        return;
    if (kind == kVentRow)
        m_live.ventAnswers->SetAt(question, orNotRequired(result->answer));
    else if (kind == kOuterRow)
        m_live.outerAnswers->SetAt(question, orNotRequired(result->answer));
    else if (len) {
        len->m_nRequired = result->required;
        len->m_nTop = result->top;
        len->m_nBottom = result->bottom;
        len->m_nLeft = result->left;
        len->m_nRight = result->right;
        len->m_nSize = result->size;
        len->m_nQuantity = result->quantity;
        const bool noSide = !len->m_nTop && !len->m_nBottom && !len->m_nLeft && !len->m_nRight;
        // Follows the rule of takeSystemDefaults but with the dialog's answer. Required 1, left
        // side set, quantity 0 and "White" keeps "White"; without any side it becomes "Not
        // Required". This must come after the fields above are updated, because it tests their new
        // values.
        len->m_strAnswers = (len->m_nRequired != 1 || (noSide && len->m_nQuantity < 1))
                                ? std::string(kNotRequired)
                                : orNotRequired(result->answer);
    } else if (piece) {
        piece->m_nRequired = result->required;
        piece->m_nQuantity = result->quantity;
        // Taking away the requirement or the quantity overrides the answer that was picked in the
        // dialog.
        piece->m_strAnswers = (piece->m_nRequired == 1 && piece->m_nQuantity >= 1)
                                  ? orNotRequired(result->answer)
                                  : std::string(kNotRequired);
    }
    FillQuestionList();
}

// The ticks are not stored: rows start clear each time, even if their text is already in the
// notes. Without a system document the list stays empty.
void ProductOrderPage::FillNotesList() {
    ui::CListCtrl* list = m_ui->notesList;
    // Setting flags and check states raises itemChanged, which the notes handler must ignore while
    // rows are being built.
    m_filling = true;
    list->removeAllRows();
    if (const CSystemDoc* doc = m_docs.m_pSystemDoc.get())
        for (const std::size_t i : records::keyWalkOrder(doc->m_oNotesRuleMap)) {
            const CNotesObject& note = *doc->m_oNotesRuleMap.at(i).value;
            const int row = list->insertRow(list->rowCount(), {note.m_strNotesRule, note.m_strNotesDesc});
            QTreeWidgetItem* item = list->topLevelItem(row);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    m_filling = false;
}

// Starts from the kernel's picture for the product and style. For a folding door the mid rail
// combo is read as well, so it must already show the item's value.
void ProductOrderPage::showStylePicture() {
    const std::string& code = m_live.styleCode;
    switch (m_table.product) {
    case ItemProduct::Patio:
        m_stylePictureId = m_kernel.GetPatioBMP(code, kernel::ProductPictures::kSmallSet);
        break;
    case ItemProduct::SecGlz:
        m_stylePictureId = m_kernel.GetSecGlzBMP(code, kernel::ProductPictures::kSmallSet);
        break;
    case ItemProduct::VerSldr:
        m_stylePictureId = m_kernel.GetVerSldrBMP(code);
        break;
    case ItemProduct::FoldingDoor:
        // The kernel's flag names the set without a mid rail.
        m_stylePictureId = m_kernel.GetFDoorBMP(code, current(m_ui->midRailCombo) == "Yes"
                                                          ? kernel::ProductPictures::kFDMidRailSet
                                                          : kernel::ProductPictures::kFDPlainSet);
        break;
    }
    QImage picture = m_kernel.GetPicture(m_stylePictureId);
    // Only the patio door shows the picture its system keeps for the style.
    if (const SystemChoice* s = chosenSystem();
        s && m_table.product == ItemProduct::Patio && !s->stylePicture.empty())
        if (const auto file = platform::files::findFileNoCase(m_docs.m_strSystemPath, s->stylePicture)) {
            const QImage own = platform::bitmap::readBitmapFile(*file);
            // A file that is missing or cannot be read leaves the kernel's picture in place.
            if (!own.isNull())
                picture = own;
        }
    // The picture is fitted into 190 by 180 without distortion, so one of 380 by 180 becomes 190
    // by 90.
    m_ui->stylePicture->setPixmap(QPixmap::fromImage(picture.scaled(190, 180, Qt::KeepAspectRatio)));
}

void ProductOrderPage::showSystemPicture() {
    QImage picture;
    if (const SystemChoice* s = chosenSystem(); s && !s->picture.empty())
        if (const auto file = platform::files::findFileNoCase(m_docs.m_strSystemPath, s->picture))
            picture = platform::bitmap::readBitmapFile(*file);
    // One fallback covers every failure: no system, no picture name, no such file, or a file that
    // cannot be read.
    if (picture.isNull())
        picture = m_kernel.GetPicture(kernel::ProductPictures::kDefaultPicture);
    m_ui->systemPicture->setPixmap(QPixmap::fromImage(picture.scaled(190, 180, Qt::KeepAspectRatio)));
}

// Returns false when a number is refused, so that the page is not left with an entry that was not
// taken over.
bool ProductOrderPage::OnKillActive() {
    return readFields();
}

// The numbers are parsed first, then the item as a whole is checked. A refusal at the second step
// stores nothing in the binding, though m_fields already holds the new entries.
bool ProductOrderPage::OnApply() {
    if (!readFields())
        return false;
    const ItemFields& f = m_fields;
    const SystemChoice* s = chosenSystem();
    // Zero sizes pass readFields and are refused here, as is a quantity outside 1 to 100: 100
    // passes and 101 does not. The system needs both of its names, and a folding door also needs
    // an outer cutting.
    const bool bad = f.width == 0 || f.height == 0 || f.quantity < 1 || f.quantity > 100 || !s ||
                     s->name.empty() || s->displayName.empty() || f.glass.empty() ||
                     (isFoldingDoor() && f.outerCutting.empty());
    if (bad) {
        ui::prompter().message(kInvalid);
        return false;
    }
    OnOK();
    return true;
}

void ProductOrderPage::OnOK() {
    // readFields has taken the drop as shown, which may not fit a height changed since. With equal
    // glass on it is worked out again, and this has to happen before m_fields is stored.
    if (isVerSldr()) {
        applyEqualGlass();
    }
    m_binding.store(m_fields);
    CPropertyPage::OnOK();
}

} // namespace orders
