/*
 * Runs the dialog that edits a design's basic parameters against the systems and materials of the
 * loaded documents. OnInitDialog loads the controls from the design, and a one-shot timer then
 * brings in notes, pictures and usable cut-style buttons. The category boxes filter m_systems,
 * whose order both system combos share. A user's choice of system ends in selectSystem, which
 * copies the system's values into the design and resets the controls that depend on it. The values
 * held in the controls reach the design when OnOK has checked them.
 */
#include "designer/dialogs/CBasicParamDlg.h"

#include <algorithm>
#include <cstdlib>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "designer/canvas/CutStylePicture.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/text/Ansi.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/CMaterialObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "ui_CBasicParamDlg.h"

namespace {

constexpr const char* kAll = "ALL";
// The order matches m_pCutStyleBtns as the constructor fills it, since one index walks both. The
// letters are read too: a leading M marks the codes offered for system type 0, and the ending
// decides which of those replaces a code that does not fit.
constexpr std::array<std::string_view, 6> kCutStyleCodes = {"MLM", "FHLM", "FWLM", "MLT", "FHLT", "FWLT"};
// The messages in OnOK give these two limits as 5m and 1m, so the sizes are in millimetres.
constexpr std::int32_t kBreakHeightMinWindow = 5000;
constexpr std::int32_t kBreakHeightMinFirst = 1000;
constexpr double kCillWidthWithCill = 100.0;

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

void setText(QLineEdit* edit, const std::string& text) {
    edit->setText(platform::fromAnsi(text));
}
std::string text(const QLineEdit* edit) {
    return platform::toAnsi(edit->text());
}
std::string text(const QComboBox* combo) {
    return platform::toAnsi(combo->currentText());
}

void addItem(QComboBox* combo, const std::string& item) {
    combo->addItem(platform::fromAnsi(item));
}

// Selects the item with that text; false (and the first item) when none has it.
bool selectText(QComboBox* combo, const std::string& item) {
    const int index = combo->findText(platform::fromAnsi(item), Qt::MatchExactly);
    // What the fallback means depends on the list order: "Default" in the handle and hinge boxes,
    // "ALL" in the category box.
    combo->setCurrentIndex(index >= 0 ? index : 0);
    return index >= 0;
}

// Prints up to four decimals without padding: 12.5 goes through "12.5000" to "12.5", and 100
// through "100.0000" and "100." to "100". The point stops the loop, so zeros of the whole part
// survive.
std::string numberText(double value) {
    std::string t = platform::Format("%.4f", value);
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t;
}

// Systems whose categories make them members of the one chosen in the
// "Category :" box and the four material category boxes ("ALL" passes all).
bool passes(const std::string& chosen, const std::string& value) {
    return chosen == kAll || chosen == value;
}

} // namespace

// Only binds and connects the controls; OnInitDialog fills them. The documents, the lookups and
// the design are held by reference and must outlive the dialog.
CBasicParamDlg::CBasicParamDlg(DocumentSet& docs, DocumentLookups& lookups, CT9Object& design,
                               QWidget* parent)
    : CDialog("CBasicParamDlg", parent), m_docs(docs), m_lookups(lookups), m_design(design),
      m_ui(std::make_unique<Ui::CBasicParamDlg>()) {
    m_ui->setupUi(this);
    m_pCategoryCombo = m_ui->categoryCombo;
    m_pSystemNumberEdit = m_ui->systemNumberEdit;
    m_pSystemCombo = m_ui->systemCombo;
    m_pSystemDispCombo = m_ui->systemDispCombo;
    m_pWidthEdit = m_ui->widthEdit;
    m_pHeightEdit = m_ui->heightEdit;
    m_pAddLipCheck = m_ui->addLipCheck;
    m_pBreakHeightCheck = m_ui->breakHeightCheck;
    m_pBreakHeightEdits = {m_ui->breakHeight1Edit, m_ui->breakHeight2Edit, m_ui->breakHeight3Edit,
                           m_ui->breakHeight4Edit, m_ui->breakHeight5Edit};
    m_pExtensionGapEdit = m_ui->extensionGapEdit;
    m_pReferenceEdit = m_ui->referenceEdit;
    m_pQtyEdit = m_ui->qtyEdit;
    m_pColourCombo = m_ui->colourCombo;
    m_pMaterialCategoryCombos = {m_ui->outerCombo, m_ui->ventCombo, m_ui->transomCombo, m_ui->mullionCombo};
    m_pDummyVentCheck = m_ui->dummyVentCheck;
    m_pVentRCCheck = m_ui->ventRCCheck;
    m_pZTransomCheck = m_ui->zTransomCheck;
    m_pRCFixedCheck = m_ui->rcFixedCheck;
    m_pCillCombo = m_ui->cillCombo;
    m_pCillThkEdit = m_ui->cillThkEdit;
    m_pCillWidthEdit = m_ui->cillWidthEdit;
    m_pAddOnCombo = m_ui->addOnCombo;
    m_pLeftCheck = m_ui->leftCheck;
    m_pTopCheck = m_ui->topCheck;
    m_pRightCheck = m_ui->rightCheck;
    m_pHandleColourCombo = m_ui->handleColourCombo;
    m_pHingeColourCombo = m_ui->hingeColourCombo;
    m_pMinGlassEdit = m_ui->minGlassEdit;
    m_pSystemNotes = m_ui->systemNotes;
    m_pSystemPicture = m_ui->systemPicture;
    m_pCutStyleBtns = {m_ui->cutMLMBtn, m_ui->cutFHLMBtn, m_ui->cutFWLMBtn,
                       m_ui->cutMLTBtn, m_ui->cutFHLTBtn, m_ui->cutFWLTBtn};
    // The thickness is derived from the chosen cill entry, here for display and again in OnOK, so
    // the box takes no typing.
    m_pCillThkEdit->setReadOnly(true);

    // The activated and clicked signals report user actions, not setCurrentIndex or setChecked.
    // The handlers rely on this to set each other's controls without calling one another in a
    // loop.
    connect(m_pCategoryCombo, &QComboBox::activated, this, [this](int) { OnSelchangeCategory(); });
    for (QComboBox* combo : m_pMaterialCategoryCombos)
        connect(combo, &QComboBox::activated, this, [this](int) { OnSelchangeCategory(); });
    connect(m_pSystemNumberEdit, &QLineEdit::editingFinished, this, &CBasicParamDlg::OnSystemNumberEntered);
    connect(m_pSystemCombo, &QComboBox::activated, this, &CBasicParamDlg::OnSelchangeSystem);
    connect(m_pSystemDispCombo, &QComboBox::activated, this, &CBasicParamDlg::OnSelchangeSystemDisp);
    connect(m_pCillCombo, &QComboBox::activated, this, [this](int) { OnSelchangeCill(); });
    connect(m_pAddOnCombo, &QComboBox::activated, this, [this](int) { OnSelchangeAddOn(); });
    connect(m_pAddLipCheck, &QCheckBox::clicked, this, &CBasicParamDlg::OnBnClickedAddLip);
    connect(m_pBreakHeightCheck, &QCheckBox::clicked, this, &CBasicParamDlg::OnBnClickedBreakHeight);
    for (QCheckBox* flag : {m_pDummyVentCheck, m_pVentRCCheck, m_pZTransomCheck, m_pRCFixedCheck})
        connect(flag, &QCheckBox::clicked, this,
                [this, flag](bool checked) { OnFlagClicked(flag, checked); });
    for (std::size_t i = 0; i < kCutStyleCodes.size(); ++i) {
        m_pCutStyleBtns[i]->setIconSize(QSize(64, 64));
        connect(m_pCutStyleBtns[i], &QToolButton::clicked, this,
                [this, i] { OnCutStyleClicked(std::string(kCutStyleCodes[i])); });
    }
    m_pOkButton = m_ui->okButton;
    connectOk(m_pOkButton);
    m_timers.setHandler([this](int id) { OnTimer(id); });
}

// Defined here because deleting m_ui needs the complete type from ui_CBasicParamDlg.h.
CBasicParamDlg::~CBasicParamDlg() = default;

// The order of the steps matters: the category boxes are filled and set before the system list,
// which reads them, and the system list before the stored system is looked up in it.
bool CBasicParamDlg::OnInitDialog() {
    // Nothing of the design is touched before it is clear that a system can
    // be chosen at all.
    if (!m_docs.m_pSystemDoc || m_docs.m_pSystemDoc->m_oSystemMap.empty()) {
        ui::prompter().message("Please Create System First.!!!");
        // Ends the dialog directly, because OnCancel runs the checks of OnOK, which cannot pass
        // without a system.
        EndDialog(ui::IDCANCEL);
        return true;
    }
    m_bSyncing = true;
    for (const std::string_view colour : records::kColourNames)
        addItem(m_pColourCombo, std::string(colour));
    for (QComboBox* combo : {m_pHandleColourCombo, m_pHingeColourCombo}) {
        addItem(combo, "Default");
        for (const std::string_view colour : records::kColourNames)
            addItem(combo, std::string(colour));
    }

    const CT9Object& d = m_design;
    setText(m_pWidthEdit, std::to_string(d.m_nWidth));
    setText(m_pHeightEdit, std::to_string(d.m_nHeight));
    m_pAddLipCheck->setChecked(d.m_nAddLip != 0);
    m_pBreakHeightCheck->setChecked(d.m_nBreakHeightFlag != 0);
    for (std::size_t i = 0; i < m_pBreakHeightEdits.size(); ++i)
        setText(m_pBreakHeightEdits[i], std::to_string(d.m_nBreakHeights[i]));
    setText(m_pExtensionGapEdit, std::to_string(d.m_nExtensionGap));
    // Must follow the filling of the extension gap: with the flag off, this call overwrites that
    // box with "0".
    OnBnClickedBreakHeight(d.m_nBreakHeightFlag != 0);
    setText(m_pReferenceEdit, d.m_strReference);
    setText(m_pQtyEdit, std::to_string(d.m_nQuantity));
    selectText(m_pColourCombo, d.m_strColour);
    selectText(m_pHandleColourCombo, d.m_strHandleColour);
    selectText(m_pHingeColourCombo, d.m_strHingeColour);
    m_pDummyVentCheck->setChecked(d.m_nDummyVent != 0);
    m_pVentRCCheck->setChecked(d.m_nVentRebateChanger != 0);
    m_pZTransomCheck->setChecked(d.m_nZTransom != 0);
    m_pRCFixedCheck->setChecked(d.m_nFixedRebateChanger != 0);
    m_pLeftCheck->setChecked(d.m_nLeftAddOn != 0);
    m_pTopCheck->setChecked(d.m_nTopAddOn != 0);
    m_pRightCheck->setChecked(d.m_nRightAddOn != 0);
    setText(m_pCillWidthEdit, numberText(d.m_dCillWidthAdd));
    setText(m_pMinGlassEdit, numberText(d.m_dMinGlassArea));
    m_strCutStyle = d.m_strCutStyle;

    // The panes are worked out again after the dialog, doors and all.
    m_design.m_oDoorList.RemoveAll();
    m_design.m_nDoorCounter = 0;

    // Categories of the systems and of their four member kinds.
    const CSystemDoc& sys = *m_docs.m_pSystemDoc;
    std::vector<std::string> categories;
    std::array<std::vector<std::string>, 4> memberCategories;
    // Keeps each non-empty category once, in the key order of the systems. A system with an empty
    // category gets no entry of its own and passes only under "ALL".
    const auto note = [](std::vector<std::string>& list, const std::string& value) {
        if (!value.empty() && std::ranges::find(list, value) == list.end())
            list.push_back(value);
    };
    records::forEachInKeyOrder(sys.m_oSystemMap, [&](const std::string&, const CSystemObject& s) {
        note(categories, s.m_strCategory);
        note(memberCategories[0], s.m_strOuterCategory);
        note(memberCategories[1], s.m_strVentCategory);
        note(memberCategories[2], s.m_strTransomeCategory);
        note(memberCategories[3], s.m_strMullionCategory);
    });
    addItem(m_pCategoryCombo, kAll);
    for (const std::string& c : categories)
        addItem(m_pCategoryCombo, c);
    for (std::size_t i = 0; i < m_pMaterialCategoryCombos.size(); ++i) {
        addItem(m_pMaterialCategoryCombos[i], kAll);
        for (const std::string& c : memberCategories[i])
            addItem(m_pMaterialCategoryCombos[i], c);
    }
    // A door design starts on its own category, so that its system is offered.
    if (const CSystemObject* current = m_lookups.GetSystemObject(d.m_strSystem)) {
        if (contains(current->m_strCategory, "Door") || contains(current->m_strCategory, "VS"))
            selectText(m_pCategoryCombo, current->m_strCategory);
    }
    // The item list's category buttons start on their category.
    if (!m_strPresetCategory.empty())
        selectText(m_pCategoryCombo, m_strPresetCategory);
    fillSystemCombos();
    // Sets m_pSystem directly and not through selectSystem, which would copy the system's values
    // over the stored design and reset its flags. If the filters hide the system, m_pSystem stays
    // null and OnOK asks for a choice.
    if (const CSystemObject* current = m_lookups.GetSystemObject(d.m_strSystem)) {
        const auto it = std::ranges::find(m_systems, current);
        if (it != m_systems.end()) {
            const int index = static_cast<int>(it - m_systems.begin());
            m_pSystemCombo->setCurrentIndex(index);
            m_pSystemDispCombo->setCurrentIndex(index);
            m_pSystem = current;
            setText(m_pSystemNumberEdit, current->m_strKey);
        }
    }
    // The stored sizes already include the lip, because OnOK saves them as displayed. Only the
    // amounts are recalled here, so that clearing the box can take them off again.
    if (m_pAddLipCheck->isChecked() && m_pSystem) {
        m_dLipWidth = m_pSystem->m_dLipWidth;
        m_dLipHeight = m_pSystem->m_dLipHeight;
    }

    // Cill and add-on materials, "code - description - thickness".
    addItem(m_pCillCombo, kNone);
    addItem(m_pAddOnCombo, kNone);
    if (m_docs.m_pMaterialDoc) {
        records::forEachInKeyOrder(
            m_docs.m_pMaterialDoc->m_oMaterialMap, [&](const std::string&, const CMaterialObject& m) {
                // entryThickness and entryMaterial take this text apart again, so the thickness
                // must stay last, behind " - ".
                const std::string entry = platform::Format("%s - %s - %.0f", m.m_strCode.c_str(),
                                                           m.m_strDescription.c_str(), m.m_dThickness);
                if (m.m_strInternalCategory == "Cill")
                    addItem(m_pCillCombo, entry);
                else if (m.m_strInternalCategory == "Add On")
                    addItem(m_pAddOnCombo, entry);
            });
    }
    // Starts at 1 because entry 0 is "None", which also serves when nothing matches. The
    // comparison leaves out the thickness, so a stored material is still found after its thickness
    // has changed.
    const auto selectMaterial = [](QComboBox* combo, const std::string& material) {
        for (int i = 1; i < combo->count(); ++i)
            if (entryMaterial(platform::toAnsi(combo->itemText(i))) == material) {
                combo->setCurrentIndex(i);
                return;
            }
        combo->setCurrentIndex(0);
    };
    selectMaterial(m_pCillCombo, d.m_strCillMaterial);
    selectMaterial(m_pAddOnCombo, d.m_strAddOnMaterial);
    setText(m_pCillThkEdit, std::to_string(d.m_nCillThk));

    showCutStyles();
    for (QToolButton* b : m_pCutStyleBtns)
        b->setEnabled(false);
    m_bSyncing = false;
    // Puts off the notes, the pictures and the enabling of the cut-style buttons, so OnInitDialog
    // returns before the system's bitmap files are read.
    m_timers.oneShot(kNotesTimer, 10);
    return true;
}

void CBasicParamDlg::OnTimer(int id) {
    if (id != kNotesTimer)
        return;
    // Needed because OnInitDialog sets the stored system without selectSystem, which otherwise
    // makes these two calls.
    showSystemNotes();
    enableCutStyles();
}

// Rebuilds the list and both combos together: row i of either combo is m_systems[i], and the
// selection handlers depend on that. A system must pass the door and VS rule and then all five
// category boxes.
void CBasicParamDlg::fillSystemCombos() {
    m_systems.clear();
    m_pSystemCombo->clear();
    m_pSystemDispCombo->clear();
    const std::string category = text(m_pCategoryCombo);
    std::array<std::string, 4> members;
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = text(m_pMaterialCategoryCombos[i]);
    records::forEachInKeyOrder(
        m_docs.m_pSystemDoc->m_oSystemMap, [&](const std::string& key, const CSystemObject& s) {
            const bool door = contains(s.m_strCategory, "Door");
            const bool slider = contains(s.m_strCategory, "VS");
            // Door and VS systems appear only when the chosen category names them, so "ALL" hides
            // them: a "Front Door" system is skipped under "ALL" and listed under "Front Door". In
            // door-only mode the other systems are skipped instead, and "ALL" lets the door
            // systems through to the member boxes.
            if (m_bDoorOnly) {
                if (!door)
                    return;
            } else if ((door && !contains(category, "Door")) || (slider && !contains(category, "VS"))) {
                return;
            }
            if (!passes(category, s.m_strCategory) || !passes(members[0], s.m_strOuterCategory) ||
                !passes(members[1], s.m_strVentCategory) || !passes(members[2], s.m_strTransomeCategory) ||
                !passes(members[3], s.m_strMullionCategory))
                return;
            // Points at the document's own object, so the entry holds only while the system map
            // keeps that object in place.
            m_systems.push_back(&s);
            addItem(m_pSystemCombo, key + " - " + s.m_strSystemName);
            addItem(m_pSystemDispCombo, key + " - " + s.m_strDisplayName);
        });
    // No system is chosen until the user picks one of the list.
    m_pSystemCombo->setCurrentIndex(-1);
    m_pSystemDispCombo->setCurrentIndex(-1);
    // During OnInitDialog m_pSystem is still null and neither branch runs. Later, a system that
    // was filtered out is forgotten along with its number, so OnOK refuses until another is
    // picked; one that is still listed gets its new row.
    if (m_pSystem && std::ranges::find(m_systems, m_pSystem) == m_systems.end()) {
        m_pSystem = nullptr;
        m_pSystemNumberEdit->clear();
    } else if (m_pSystem) {
        const int index = static_cast<int>(std::ranges::find(m_systems, m_pSystem) - m_systems.begin());
        m_pSystemCombo->setCurrentIndex(index);
        m_pSystemDispCombo->setCurrentIndex(index);
    }
}

void CBasicParamDlg::OnSelchangeCategory() {
    fillSystemCombos();
}

void CBasicParamDlg::OnSelchangeSystem(int index) {
    if (index < 0 || index >= static_cast<int>(m_systems.size()))
        return;
    // Both combos list the same systems row for row, so the same index keeps them in step.
    m_pSystemDispCombo->setCurrentIndex(index);
    selectSystem(m_systems[static_cast<std::size_t>(index)]);
}

void CBasicParamDlg::OnSystemNumberEntered() {
    const std::string key = platform::trim(text(m_pSystemNumberEdit));
    // Searches the listed systems only, so a number hidden by the category filters chooses
    // nothing.
    const auto it =
        std::ranges::find_if(m_systems, [&](const CSystemObject* s) { return s->m_strKey == key; });
    // The editingFinished signal also comes when the box merely loses focus. Leaving out the
    // current system keeps that from running selectSystem again, which would reset the flags and
    // the lip.
    if (it == m_systems.end() || *it == m_pSystem)
        return;
    const int index = static_cast<int>(it - m_systems.begin());
    m_pSystemCombo->setCurrentIndex(index);
    // Called by hand, since setting the index from code emits no activated signal.
    OnSelchangeSystem(index);
}

void CBasicParamDlg::OnSelchangeSystemDisp(int index) {
    if (index < 0 || index >= static_cast<int>(m_systems.size()))
        return;
    m_pSystemCombo->setCurrentIndex(index);
    selectSystem(m_systems[static_cast<std::size_t>(index)]);
}

// Adapts the dialog to a system, which must not be null. m_pSystem is set first because
// showSystemNotes and enableCutStyles read it, and the cut style is settled before showCutStyles
// draws it. The system's values go into the design here, ahead of OnOK.
void CBasicParamDlg::selectSystem(const CSystemObject* system) {
    m_pSystem = system;
    setText(m_pSystemNumberEdit, system->m_strKey);
    m_lookups.CopySysObValToT9Ob(*system, m_design);
    showSystemNotes();
    const bool mitreOnly = system->m_nSystemType == 0;
    // Without the size test an empty code would make size() - 2 wrap round and substr throw.
    const bool longMullion =
        m_strCutStyle.size() >= 2 && m_strCutStyle.substr(m_strCutStyle.size() - 2) == "LM";
    // A type 0 system takes only the two M codes and keeps the ending: "FHLM" becomes "MLM",
    // "FWLT" becomes "MLT". Other systems keep a known F code, while "MLM", "MLT" or an unknown
    // code turns into "FHLM".
    if (mitreOnly) {
        if (m_strCutStyle != "MLM" && m_strCutStyle != "MLT")
            m_strCutStyle = longMullion ? "MLM" : "MLT";
    } else if (m_strCutStyle == "MLM" || m_strCutStyle == "MLT" || !designer::findCutStyle(m_strCutStyle)) {
        m_strCutStyle = "FHLM";
    }
    enableCutStyles();
    showCutStyles();

    // The default selection ticks at most one box: 1 the vent RC, 2 the fixed RC, 3 the Z transom,
    // and only where the system's thickness permits it. With selection 3 and an m_dZTTrnThk of
    // exactly 1.0, the Z transom box stays clear and disabled.
    const std::int32_t selection = system->m_nDefaultSelection;
    const bool zAllowed = system->m_nAllowZTransome != 0 && system->m_dZTTrnThk > 1.0;
    m_pZTransomCheck->setEnabled(zAllowed);
    m_pZTransomCheck->setChecked(zAllowed && selection == 3);
    m_pRCFixedCheck->setEnabled(system->m_nRCWidthThk >= 1);
    m_pRCFixedCheck->setChecked(selection == 2 && system->m_nRCWidthThk >= 1);
    m_pVentRCCheck->setEnabled(system->m_nVntRCWidthThk >= 1);
    m_pVentRCCheck->setChecked(selection == 1 && system->m_nVntRCWidthThk >= 1);
    // setChecked does not run OnFlagClicked, so the exclusion of the dummy vent is applied by
    // hand. If none of the three is on, its state is kept.
    if (m_pZTransomCheck->isChecked() || m_pRCFixedCheck->isChecked() || m_pVentRCCheck->isChecked())
        m_pDummyVentCheck->setChecked(false);

    // A lip belongs to the system it came from.
    if (m_pAddLipCheck->isChecked())
        OnBnClickedAddLip(false);
    // Cleared after the call above, which takes off the amounts remembered from the previous
    // system and not those of the new one: a width of 1220 with a lip of 20 returns to 1200.
    m_pAddLipCheck->setChecked(false);
}

// Also clears: without a system, a file name or a readable image, the empty pixmap replaces what
// the previous system had shown.
void CBasicParamDlg::showSystemNotes() {
    m_pSystemNotes->setText(m_pSystem ? platform::fromAnsi(m_pSystem->m_strNotes) : QString());
    QPixmap picture;
    if (m_pSystem && !m_pSystem->m_strPicture.empty()) {
        const QImage image = platform::bitmap::readBitmapFile(
            m_docs.m_strSystemPath + platform::files::cleanFileName(m_pSystem->m_strPicture));
        if (!image.isNull())
            picture = QPixmap::fromImage(image.scaled(m_pSystemPicture->size(), Qt::KeepAspectRatio));
    }
    m_pSystemPicture->setPixmap(picture);
    // The icons of the system's four member categories.
    const std::array<QLabel*, 4> icons = {m_ui->outerPicture, m_ui->ventPicture, m_ui->transomPicture,
                                          m_ui->mullionPicture};
    // In the order of icons. The entries are null when no system is chosen, hence the test before
    // each is read.
    const std::array<const std::string*, 4> names = {m_pSystem ? &m_pSystem->m_strOuterIcon : nullptr,
                                                     m_pSystem ? &m_pSystem->m_strVentIcon : nullptr,
                                                     m_pSystem ? &m_pSystem->m_strTransomeIcon : nullptr,
                                                     m_pSystem ? &m_pSystem->m_strMullionIcon : nullptr};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        QPixmap icon;
        if (names[i] && !names[i]->empty()) {
            const QImage image = platform::bitmap::readBitmapFile(m_docs.m_strSystemPath +
                                                                  platform::files::cleanFileName(*names[i]));
            if (!image.isNull())
                icon = QPixmap::fromImage(image.scaled(icons[i]->size(), Qt::KeepAspectRatio));
        }
        icons[i]->setPixmap(icon);
    }
}

// Type 0 systems get the codes starting with M and other systems the rest; without a system all
// six buttons are off.
void CBasicParamDlg::enableCutStyles() {
    const bool mitreOnly = m_pSystem && m_pSystem->m_nSystemType == 0;
    for (std::size_t i = 0; i < kCutStyleCodes.size(); ++i) {
        const bool mitre = kCutStyleCodes[i][0] == 'M';
        m_pCutStyleBtns[i]->setEnabled(m_pSystem != nullptr && mitre == mitreOnly);
    }
}

// Check state and icon both follow m_strCutStyle, so a click, a new system and the opening of the
// dialog lead to the same display. A code outside the list leaves every button unchecked.
void CBasicParamDlg::showCutStyles() {
    for (std::size_t i = 0; i < kCutStyleCodes.size(); ++i) {
        const bool chosen = kCutStyleCodes[i] == m_strCutStyle;
        m_pCutStyleBtns[i]->setChecked(chosen);
        m_pCutStyleBtns[i]->setIcon(QIcon(designer::cutStylePicture(kCutStyleCodes[i], chosen)));
    }
}

void CBasicParamDlg::OnCutStyleClicked(const std::string& code) {
    m_strCutStyle = code;
    showCutStyles();
}

void CBasicParamDlg::OnFlagClicked(QCheckBox* flag, bool checked) {
    // Unticking touches nothing else, so all four flags can be off at once.
    if (!checked)
        return;
    for (QCheckBox* other : {m_pDummyVentCheck, m_pVentRCCheck, m_pZTransomCheck, m_pRCFixedCheck})
        if (other != flag)
            other->setChecked(false);
}

// Reads the number behind the last dash, so dashes in the code or description do no harm: "C1 -
// Oak - 30" gives 30. The fraction is cut off, and an entry without a dash gives 0.
std::int32_t CBasicParamDlg::entryThickness(const std::string& entry) {
    const std::size_t dash = entry.rfind('-');
    if (entry == kNone || dash == std::string::npos)
        return 0;
    return static_cast<std::int32_t>(std::atof(entry.c_str() + dash + 1));
}

// Cuts at the last " - ": "C1 - Oak - 30" gives "C1 - Oak". "None" gives an empty string, which
// OnInitDialog later turns back into "None".
std::string CBasicParamDlg::entryMaterial(const std::string& entry) {
    const std::size_t cut = entry.rfind(" - ");
    if (entry == kNone || cut == std::string::npos)
        return {};
    return entry.substr(0, cut);
}

void CBasicParamDlg::OnSelchangeCill() {
    const std::string entry = text(m_pCillCombo);
    setText(m_pCillThkEdit, std::to_string(entryThickness(entry)));
    // Replaces a width typed earlier at each choice: 100 with a cill, 0 for "None".
    setText(m_pCillWidthEdit, numberText(entry == kNone ? 0.0 : kCillWidthWithCill));
}

void CBasicParamDlg::OnSelchangeAddOn() {}

// Adds the lip to the displayed sizes or takes it off. The members hold what was added, so removal
// does not depend on the system now chosen, and removing twice takes off 0 the second time. The
// fraction is dropped both ways: a lip of 12.7 adds 12 and takes off 12.
void CBasicParamDlg::OnBnClickedAddLip(bool checked) {
    std::int32_t width = 0;
    std::int32_t height = 0;
    readInt(m_pWidthEdit, width);
    readInt(m_pHeightEdit, height);
    if (checked) {
        m_dLipWidth = m_pSystem ? m_pSystem->m_dLipWidth : 0.0;
        m_dLipHeight = m_pSystem ? m_pSystem->m_dLipHeight : 0.0;
        width += static_cast<std::int32_t>(m_dLipWidth);
        height += static_cast<std::int32_t>(m_dLipHeight);
    } else {
        width -= static_cast<std::int32_t>(m_dLipWidth);
        height -= static_cast<std::int32_t>(m_dLipHeight);
        m_dLipWidth = 0.0;
        m_dLipHeight = 0.0;
    }
    setText(m_pWidthEdit, std::to_string(width));
    setText(m_pHeightEdit, std::to_string(height));
}

// OnInitDialog calls this too, to match the boxes to the stored flag. The heights are only hidden
// and keep their text, while the extension gap is set to "0".
void CBasicParamDlg::OnBnClickedBreakHeight(bool checked) {
    for (QLineEdit* edit : m_pBreakHeightEdits)
        edit->setVisible(checked);
    m_pExtensionGapEdit->setReadOnly(!checked);
    if (!checked)
        setText(m_pExtensionGapEdit, "0");
}

// Writes 0 for unreadable text, replacing whatever the caller had put in value. The callers here
// ignore the result and work with that 0.
bool CBasicParamDlg::readInt(QLineEdit* edit, std::int32_t& value) const {
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    value = ok ? v : 0;
    return ok;
}

void CBasicParamDlg::OnCancel() {
    OnOK();
}

// Works in two stages. The checks that can refuse come first and return before this method writes
// to the design. After them nothing returns early, and a break height that is not allowed is
// reported and switched off.
void CBasicParamDlg::OnOK() {
    std::int32_t width = 0;
    std::int32_t height = 0;
    readInt(m_pWidthEdit, width);
    readInt(m_pHeightEdit, height);
    if (width < 1) {
        ui::prompter().message("Enter the Width to Proceed.!!");
        return;
    }
    if (height < 1) {
        ui::prompter().message("Enter the Height to Proceed.!!");
        return;
    }
    if (!m_pSystem) {
        ui::prompter().message("Select the System Name to Proceed.!!");
        return;
    }
    // Thicknesses come from the combo entries, with "None" giving 0. An add-on thinner than 1
    // counts as having no sides, whichever side boxes are ticked.
    const std::int32_t cillThk = entryThickness(text(m_pCillCombo));
    const std::int32_t addOnThk = entryThickness(text(m_pAddOnCombo));
    const bool addOnSides = addOnThk >= 1;
    // An empty result lets the sizes through; any other text is itself the message to show.
    const std::string sizeProblem = designer::basicSizesProblem(
        width, height, cillThk, addOnThk, addOnSides && m_pLeftCheck->isChecked(),
        addOnSides && m_pRightCheck->isChecked(), addOnSides && m_pTopCheck->isChecked());
    if (!sizeProblem.empty()) {
        ui::prompter().message(sizeProblem);
        return;
    }

    CT9Object& d = m_design;
    d.m_nCillThk = cillThk;
    d.m_nHeight = height;
    d.m_nWidth = width;
    d.m_nAddLip = m_pAddLipCheck->isChecked() ? 1 : 0;
    d.m_nCasementType = m_pSystem->m_nCasementType;
    d.m_nLeftAddOn = m_pLeftCheck->isChecked() ? 1 : 0;
    d.m_nTopAddOn = m_pTopCheck->isChecked() ? 1 : 0;
    d.m_nRightAddOn = m_pRightCheck->isChecked() ? 1 : 0;
    d.m_nBreakHeightFlag = m_pBreakHeightCheck->isChecked() ? 1 : 0;
    d.m_strReference = text(m_pReferenceEdit);
    std::int32_t quantity = 1;
    // Unreadable text arrives as 0, and the clamp then brings it into the permitted range.
    readInt(m_pQtyEdit, quantity);
    d.m_nQuantity = std::clamp(quantity, designer::kMinQuantity, designer::kMaxQuantity);
    d.m_strColour = text(m_pColourCombo);
    if (d.m_strColour.empty())
        d.m_strColour = "White";
    d.m_strHandleColour = text(m_pHandleColourCombo);
    d.m_strHingeColour = text(m_pHingeColourCombo);
    // A height of 4800 drops the flag here, and the cut-style test below then finds it cleared, so
    // only one of the two messages appears.
    if (d.m_nBreakHeightFlag != 0 && height < kBreakHeightMinWindow) {
        ui::prompter().message("Will not break height less than 5m");
        d.m_nBreakHeightFlag = 0;
    }
    if (d.m_nBreakHeightFlag != 0 && m_strCutStyle != "FHLM") {
        ui::prompter().message("Cannot not break height if cut style is not FHLM");
        d.m_nBreakHeightFlag = 0;
    }
    // Zeroed first, so that earlier heights do not outlast a cleared flag.
    d.m_nBreakHeights = {};
    if (d.m_nBreakHeightFlag != 0) {
        std::array<std::int32_t, 5> heights{};
        for (std::size_t i = 0; i < heights.size(); ++i)
            readInt(m_pBreakHeightEdits[i], heights[i]);
        // Only the first height is tested: 900, 2000, 2000, 0, 0 becomes five times 1000, while
        // 1200, 0, 0, 0, 0 is stored as it stands.
        if (heights[0] < kBreakHeightMinFirst) {
            ui::prompter().message("Since 1st Break height is less than 1m defaulting all to 1m");
            heights.fill(kBreakHeightMinFirst);
        }
        std::copy(heights.begin(), heights.end(), d.m_nBreakHeights.begin());
        readInt(m_pExtensionGapEdit, d.m_nExtensionGap);
    } else {
        d.m_nExtensionGap = 0;
    }
    // Stores the name and not the key; OnInitDialog hands it to GetSystemObject to find the system
    // again.
    d.m_strSystem = m_pSystem->m_strSystemName;
    d.m_strAddOnMaterial = entryMaterial(text(m_pAddOnCombo));
    d.m_strCillMaterial = entryMaterial(text(m_pCillCombo));
    d.m_nAddOnThk = addOnThk;
    // Takes back the side flags written above when there is no add-on thickness, in line with the
    // sides given to basicSizesProblem.
    if (!addOnSides) {
        d.m_nLeftAddOn = 0;
        d.m_nTopAddOn = 0;
        d.m_nRightAddOn = 0;
    }
    // atof gives 0 for text that does not start with a number, so an empty box is stored as 0.
    d.m_dCillWidthAdd = std::atof(text(m_pCillWidthEdit).c_str());
    d.m_dMinGlassArea = std::atof(text(m_pMinGlassEdit).c_str());
    d.m_strCutStyle = m_strCutStyle;
    d.m_nDummyVent = m_pDummyVentCheck->isChecked() ? 1 : 0;
    d.m_nVentRebateChanger = m_pVentRCCheck->isChecked() ? 1 : 0;
    d.m_nZTransom = m_pZTransomCheck->isChecked() ? 1 : 0;
    d.m_nFixedRebateChanger = m_pRCFixedCheck->isChecked() ? 1 : 0;
    EndDialog(ui::IDOK);
}
