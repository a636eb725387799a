/*
 * Exercises the rule categories of the system document on two levels: first the plain functions
 * that add, update, copy and check rules, then the list and editor dialogs that work on the same
 * data. The helpers at the top build materials, categories and rule rows, so a test states just
 * the values it cares about. A dialog test queues its scripts and expected prompts first and then
 * opens the list; the script runs while that modal dialog is up, and a button pressed in it may
 * open the editor inside the same call. The last test takes this path from the main frame's menu
 * command.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PickerSelection.h"
#include "app/dialogs/CNotesDlg.h"
#include "app/materials/CMaterialListPicker.h"
#include "app/shell/CMainFrame.h"
#include "databases/CRuleCategoryDlg.h"
#include "databases/CViewRulesListDlg.h"
#include "databases/RegisterDatabaseCommands.h"
#include "databases/RuleCategories.h"
#include "databases/RuleCategoryUse.h"
#include "databases/RulesMaterialCheck.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/ui/CListCtrl.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"
#include "support/StartedFrame.h"

using databases::RuleFields;
using databases::RuleMaterialRow;

using testsupport::selectCode;

namespace {

std::vector<std::string> keysOf(const platform::RecordMap<CRuleObject>& map) {
    std::vector<std::string> keys;
    for (const auto& e : map)
        keys.push_back(e.key);
    return keys;
}

std::vector<std::string> column(const ui::CListCtrl& list, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts.push_back(list.itemText(r, col));
    return texts;
}

void pressEscape(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The map key and the material code are separate: rules refer to the code, while the picture name
// is built from the key. Key "3" gives "MAT3", which the editor test later finds in a stored rule.
// An inPieces of 0 makes a material in length.
void addMaterial(CMaterialDoc& doc, const std::string& key, const std::string& code, int inPieces,
                 const std::string& description = "desc") {
    auto m = std::make_unique<CMaterialObject>();
    m->m_strCode = code;
    m->m_nInPieces = static_cast<std::int16_t>(inPieces);
    m->m_strDescription = description;
    m->m_strSortCategory = "Hardware";
    m->m_strPicture = "MAT" + key;
    doc.m_oMaterialMap.SetAt(key, std::move(m));
}

std::vector<RuleMaterialRow> rows(std::initializer_list<const char*> codes) {
    std::vector<RuleMaterialRow> r;
    for (const char* code : codes)
        r.push_back({code, 1, std::string(code) + " desc", "PIC", "Hardware"});
    return r;
}

RuleFields range(std::int32_t min, std::int32_t max) {
    RuleFields f;
    f.rangeMin = min;
    f.rangeMax = max;
    return f;
}

// The reference is taken before the move because c is null afterwards. Moving a unique_ptr leaves
// the object where it is, so the reference holds until the category is removed from the map. The
// key is not returned; the tests count on the first category in a fresh document getting "1".
CRuleCategoryObject& addCategory(CSystemDoc& systems, const std::string& name, std::uint8_t kind = 0) {
    auto c = std::make_unique<CRuleCategoryObject>();
    c->m_strName = name;
    c->m_byKind = kind;
    CRuleCategoryObject& added = *c;
    EXPECT_FALSE(databases::StoreNewCategory(systems, std::move(c)).empty());
    return added;
}

} // namespace

// ---- the widget-free core -----------------------------------------------------

TEST(RuleCategoriesTest, KeysComeFromTheCountersAndAreNeverReused) {
    platform::LoadedVersions versions;
    CSystemDoc systems(versions);
    CRuleCategoryObject category;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(databases::AddRule(category, databases::kVentRules, range(0, 100), rows({"A"})));
    // Three rules took 1 to 3. With 2 gone its number is free, yet the next rule gets 4, because
    // numbering goes on from m_nLastRuleNo and does not look for gaps.
    category.m_oRuleList.RemoveKey("2");
    EXPECT_EQ(databases::AddRule(category, databases::kVentRules, range(0, 100), rows({"A"})), "4");
    EXPECT_EQ(keysOf(category.m_oRuleList), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(category.m_nLastRuleNo, 4);

    for (const char* name : {"One", "Two", "Three"})
        addCategory(systems, name);
    systems.m_oRuleCatMap.RemoveKey("3");
    systems.m_oRuleCatMap.RemoveKey("1");
    EXPECT_EQ(databases::StoreNewCategory(systems, std::make_unique<CRuleCategoryObject>()), "4");
    // A file whose counter fell behind its keys must not lose a category:
    // the new one moves on past "2".
    systems.m_nRuleCatCounter = 1;
    // Counter 1 would lead to 2, which Two still holds, so the search goes on to 3. That key was
    // freed above and can be given out here because the lowered counter no longer remembers it.
    EXPECT_EQ(databases::StoreNewCategory(systems, std::make_unique<CRuleCategoryObject>()), "3");
    EXPECT_EQ(systems.m_oRuleCatMap.Lookup("2")->m_strName, "Two");
    EXPECT_EQ(systems.m_nRuleCatCounter, 3);
}

// A copy takes over name, notes, kind, the single-select flag and the rules, and also the rule
// counter, so rules added to it continue after the original's numbers. Sash has lost rule 1 before
// it is copied; the copies must hold the remaining rule under key 2 with m_nLastRuleNo 2, not
// renumber it to 1.
TEST(RuleCategoriesTest, CopiesAreDeepWithTheSameNumbering) {
    platform::LoadedVersions versions;
    CSystemDoc systems(versions);
    CRuleCategoryObject& sash = addCategory(systems, "Sash", databases::kOuterRules);
    sash.m_strNotes = "notes";
    sash.m_bySingleSelect = 1;
    databases::AddRule(sash, databases::kOuterRules, range(100, 900), rows({"P1", "P2"}));
    databases::AddRule(sash, databases::kOuterRules, range(900, 2000), rows({"P3"}));
    sash.m_oRuleList.RemoveKey("1");

    const std::string first = databases::CopyCategoryAsNew(systems, "1");
    const std::string second = databases::CopyCategoryAsNew(systems, "1");
    EXPECT_EQ(first, "2");
    EXPECT_EQ(second, "3");
    // An unknown source key gives an empty key and uses up no number: the counter ends at 3, one
    // for Sash and one for each of the two copies.
    EXPECT_EQ(databases::CopyCategoryAsNew(systems, "99"), "");
    // The original is changed after the copying. If a copy shared the rule or material objects
    // with it, the copy would show CHANGED below instead of P3.
    sash.m_oRuleList.Lookup("2")->m_oMatList.Lookup("1")->m_strCode = "CHANGED";
    for (const std::string& key : {first, second}) {
        const CRuleCategoryObject& copy = *systems.m_oRuleCatMap.Lookup(key);
        EXPECT_EQ(copy.m_strName, "Copy_Sash");
        EXPECT_EQ(copy.m_strNotes, "notes");
        EXPECT_EQ(copy.m_byKind, databases::kOuterRules);
        EXPECT_EQ(copy.m_bySingleSelect, 1);
        EXPECT_EQ(copy.m_nLastRuleNo, 2);
        ASSERT_EQ(keysOf(copy.m_oRuleList), (std::vector<std::string>{"2"}));
        const CRuleObject& rule = *copy.m_oRuleList.Lookup("2");
        EXPECT_EQ(rule.m_strType, "OUTER");
        EXPECT_EQ(rule.m_nRangeMin, 900);
        EXPECT_EQ(rule.m_nRangeMax, 2000);
        EXPECT_EQ(rule.m_nLastMatNo, 1);
        EXPECT_EQ(rule.m_oMatList.Lookup("1")->m_strCode, "P3");
    }
    EXPECT_EQ(systems.m_nRuleCatCounter, 3);
}

// Adding and updating differ in strictness. AddRule turns down the range 900 to 600 and an empty
// row list, while UpdateRule accepts both and fails only for a key that does not exist, such as
// "7".
TEST(RuleCategoriesTest, AddChecksRangeAndRowsUpdateDoesNotAndOuterRulesHaveNoLimits) {
    CRuleCategoryObject category;
    RuleFields vent = range(900, 600);
    vent.type = "TOP HUNG";
    vent.rangeDim = 1;
    vent.maxWeight = 45.5;
    vent.otherDimLimit = 1200;
    EXPECT_FALSE(databases::AddRule(category, databases::kVentRules, vent, rows({"A"})));
    vent.rangeMin = 600;
    vent.rangeMax = 900;
    EXPECT_FALSE(databases::AddRule(category, databases::kVentRules, vent, {}));
    // A refused add must leave no trace: no half-filled rule in the map and no number used up,
    // which is why the first accepted rule still gets key 1.
    EXPECT_TRUE(category.m_oRuleList.empty());
    EXPECT_EQ(category.m_nLastRuleNo, 0);

    ASSERT_EQ(databases::AddRule(category, databases::kVentRules, vent, rows({"A", "B"})), "1");
    // This reference is read again after UpdateRule, so the test also depends on the update
    // changing the stored rule in place rather than putting a new object into the map.
    const CRuleObject& rule = *category.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_strType, "TOP HUNG");
    EXPECT_EQ(rule.m_nRangeDim, 1);
    EXPECT_EQ(rule.m_dMaxWeight, 45.5);
    EXPECT_EQ(rule.m_nOtherDimLimit, 1200);
    EXPECT_EQ(rule.m_nLastMatNo, 2);
    EXPECT_EQ(rule.m_oMatList.Lookup("2")->m_strDescription, "B desc");

    EXPECT_TRUE(databases::UpdateRule(category, "1", databases::kVentRules, range(900, 600), {}));
    EXPECT_EQ(rule.m_nRangeMin, 900);
    EXPECT_EQ(rule.m_nRangeMax, 600);
    EXPECT_TRUE(rule.m_oMatList.empty());
    EXPECT_EQ(rule.m_nLastMatNo, 0);
    EXPECT_FALSE(databases::UpdateRule(category, "7", databases::kVentRules, vent, rows({"A"})));

    // The outer kind whatever the fields held.
    ASSERT_EQ(databases::AddRule(category, databases::kOuterRules, vent, rows({"C"})), "2");
    // At this point vent still carries TOP HUNG, 45.5 and 1200. For kOuterRules the type is forced
    // to OUTER and both limits to 0, whether the rule is new (key 2) or an existing one being
    // rewritten (key 1).
    ASSERT_TRUE(databases::UpdateRule(category, "1", databases::kOuterRules, vent, rows({"C"})));
    for (const char* key : {"1", "2"}) {
        const CRuleObject& outer = *category.m_oRuleList.Lookup(key);
        EXPECT_EQ(outer.m_strType, "OUTER");
        EXPECT_EQ(outer.m_dMaxWeight, 0.0);
        EXPECT_EQ(outer.m_nOtherDimLimit, 0);
    }
}

TEST(RuleCategoriesTest, ACategoryWithRulesKeepsItsKind) {
    CRuleCategoryObject category;
    using databases::kOuterRules;
    using databases::kVentRules;
    EXPECT_FALSE(databases::KindChangeRefusal(category, kVentRules, kOuterRules));
    EXPECT_FALSE(databases::KindChangeRefusal(category, kOuterRules, kVentRules));
    databases::AddRule(category, kVentRules, range(0, 1), rows({"A"}));
    // The text names the rules of the current kind, which is the second argument, and not the kind
    // asked for. The category holds the same single rule in both calls, so the wording follows the
    // arguments and not what is stored.
    EXPECT_EQ(databases::KindChangeRefusal(category, kVentRules, kOuterRules),
              "Delete the Vent Rules first.!!!");
    EXPECT_EQ(databases::KindChangeRefusal(category, kOuterRules, kVentRules),
              "Delete the Outer Rules first.!!!");
    EXPECT_FALSE(databases::KindChangeRefusal(category, kVentRules, kVentRules));
    EXPECT_FALSE(databases::KindChangeRefusal(category, kOuterRules, kOuterRules));
}

// An answer is a list of category names split at commas and line breaks, with blanks around a name
// ignored. Matching is on the whole name and is case sensitive. Beta's outer answer thus gives
// Sashes, sash, Top and Bottom: it counts for Top and Bottom but not for Sash.
TEST(RuleCategoryUseTest, SystemsAreListedUnderEveryCategoryTheirAnswersNameExactly) {
    platform::LoadedVersions versions;
    CSystemDoc systems(versions);
    auto shopfront = [&](const std::string& key, const std::string& name, const std::string& vent,
                         const std::string& outer) {
        auto s = std::make_unique<CSystemObject>();
        s->m_strSystemName = name;
        s->m_oVentQuestions.SetAt("HINGE", vent);
        s->m_oOuterQuestions.SetAt("FRAME", outer);
        systems.m_oSystemMap.SetAt(key, std::move(s));
    };
    shopfront("1", "Alpha", "Sash, Top", "");
    shopfront("2", "Beta", "", "Sashes,sash , Top\r\nBottom");
    shopfront("3", "Gamma", "  Sash  ", "");
    auto door = std::make_unique<CDoorSystemObject>();
    door->m_strSystemName = "Door1";
    door->m_oDoorLenRuleQuestions.SetAt("LOCK", "Bottom,Sash");
    systems.m_oDoorSystemMap.SetAt("1", std::move(door));
    auto slider = std::make_unique<CSecGlzSystemObject>();
    slider->m_strSystemName = "SG1";
    slider->m_oOuterQuestions.SetAt("Q", "Top");
    systems.m_oSGSystemMap.SetAt("1", std::move(slider));
    auto vertical = std::make_unique<CVerSldrSystemObject>();
    vertical->m_strSystemName = "VS1";
    vertical->m_oVentQuestions.SetAt("Q", "Sash");
    systems.m_oVSSystemMap.SetAt("1", std::move(vertical));
    auto patio = std::make_unique<CPatioSystemObject>();
    patio->m_strSystemName = "P1";
    patio->m_oVentQuestions.SetAt("Q", "Bottom");
    systems.m_oPatioSystemMap.SetAt("1", std::move(patio));

    using Columns = std::array<std::string, databases::kRuleUseKinds>;
    // The columns stand for the system kinds in the order shopfront, door, m_oSGSystemMap,
    // m_oVSSystemMap and patio, which is the order of the expected strings. Door1 is found through
    // its length rule answers, and several names in one column are joined by a comma without a
    // blank.
    EXPECT_EQ(databases::SystemsNamingCategory(systems, "Sash"),
              (Columns{"Alpha,Gamma", "Door1", "", "VS1", ""}));
    EXPECT_EQ(databases::SystemsNamingCategory(systems, "Top"), (Columns{"Alpha,Beta", "", "SG1", "", ""}));
    EXPECT_EQ(databases::SystemsNamingCategory(systems, "Bottom"), (Columns{"Beta", "Door1", "", "", "P1"}));
    EXPECT_EQ(databases::SystemsNamingCategory(systems, "Sa"), Columns{});
    // This text puts a comma after each name, including the last, whereas the column text above
    // has none at the end. When no system uses the category it is empty, without the "System : "
    // in front.
    EXPECT_EQ(databases::ShopfrontUsageText(systems, "Top"), "System : Alpha,Beta,");
    EXPECT_EQ(databases::ShopfrontUsageText(systems, "Sa"), "");
}

// A code is looked up exactly as written, so "ok1" counts as missing although OK1 exists. An empty
// code is reported as an empty entry, which explains the comma right after the colon in "No 3 :
// ,ok1,".
TEST(RulesMaterialCheckTest, ReportsMissingAndEmptyCodesUnderTheirCategoryAndRule) {
    DocumentSet docs;
    docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
    docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
    addMaterial(*docs.m_pMaterialDoc, "1", "OK1", 1);
    DocumentLookups lookups(docs);
    CSystemDoc& systems = *docs.m_pSystemDoc;
    CRuleCategoryObject& clean = addCategory(systems, "Clean");
    databases::AddRule(clean, 0, range(0, 1), rows({"OK1"}));
    EXPECT_FALSE(databases::SystemIntegrityCheckRulesDatabase(systems.m_oRuleCatMap, lookups).found);

    CRuleCategoryObject& sash = addCategory(systems, "Sash");
    databases::AddRule(sash, 0, range(0, 1), rows({"X1", "OK1", "X2"}));
    databases::AddRule(sash, 0, range(0, 1), rows({"OK1"}));
    databases::AddRule(sash, 0, range(0, 1), rows({"", "ok1"}));
    const databases::MaterialCheckResult result =
        databases::SystemIntegrityCheckRulesDatabase(systems.m_oRuleCatMap, lookups);
    EXPECT_TRUE(result.found);
    // Clean is left out of the text but still counts, so Sash appears as Rule 2. Within Sash, rule
    // 2 is left out because OK1 exists, and rule 1 lists X1 and X2 but not the OK1 between them.
    EXPECT_EQ(result.text, "Rules : following material's dont exist in material database.\n"
                           "\nRule 2 : Sash :  No 1 : X1,X2, No 3 : ,ok1,");
}

// ---- the dialogs ------------------------------------------------------------

namespace {

class RulesDatabaseTest : public ::testing::Test {
protected:
    // If the temporary folder can't be made, the fatal assertion makes gtest skip the test body.
    // The materials are chosen for the picker: BAR is in length, HINGE and STAY are in pieces, and
    // KOLVKIT names STAY and BAR in its description, which gives a kit with one member that can be
    // used and one that is refused.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        docs.m_strMaterialPath = tmp.path().toStdString() + "/";
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        addMaterial(*docs.m_pMaterialDoc, "1", "BAR", 0);
        addMaterial(*docs.m_pMaterialDoc, "2", "HINGE", 1, "Hinge");
        addMaterial(*docs.m_pMaterialDoc, "3", "STAY", 1, "Stay");
        addMaterial(*docs.m_pMaterialDoc, "4", "KOLVKIT", 1, "Kit, STAY, BAR");
    }
    // A scripted dialog that never opened or a prompt that never came would otherwise pass
    // unnoticed, since the checks inside a script run only when its dialog appears.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }
    CSystemDoc& systems() { return *docs.m_pSystemDoc; }

    // Runs the list with `script`; the script ends it.
    void runList(std::function<void(CViewRulesListDlg&)> script) {
        driver.expect("CViewRulesListDlg",
                      [script](ui::CDialog& d) { script(static_cast<CViewRulesListDlg&>(d)); });
        CViewRulesListDlg dlg(docs, lookups);
        dlg.DoModal();
    }
    // Only queues the script; the editor itself is opened later by a button pressed in the list's
    // script. The editor is queued first although the list opens first, so the driver has to find
    // scripts by class name.
    void expectEditor(std::function<void(CRuleCategoryDlg&)> script) {
        driver.expect("CRuleCategoryDlg",
                      [script](ui::CDialog& d) { script(static_cast<CRuleCategoryDlg&>(d)); });
    }
    // Fills the range and picks `code` in pieces with quantity `qty`.
    static void fillRule(CRuleCategoryDlg& dlg, const char* min, const char* max, const std::string& code,
                         const char* qty = "1") {
        dlg.m_pMinEdit->setText(min);
        dlg.m_pMaxEdit->setText(max);
        selectCode(*dlg.m_pPicker, code);
        dlg.m_pQtyEdit->setText(qty);
        dlg.m_pInPieceButton->click();
    }

    // The order of these members matters: lookups is built from docs and installPrompter from
    // prompter. Members are built from top to bottom and destroyed in reverse, so both are gone
    // before the objects they were given.
    QTemporaryDir tmp;
    DocumentSet docs;
    DocumentLookups lookups{docs};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(RulesDatabaseTest, ListShowsCategoriesUsageAndChecksAndCloseRequestsTheSave) {
    CRuleCategoryObject& sash = addCategory(systems(), "Sash");
    databases::AddRule(sash, 0, range(0, 1), rows({"HINGE"}));
    databases::AddRule(sash, 0, range(0, 1), rows({"GONE"}));
    CRuleCategoryObject& frame = addCategory(systems(), "Frame", databases::kOuterRules);
    frame.m_bySingleSelect = 1;
    auto alpha = std::make_unique<CSystemObject>();
    alpha->m_strSystemName = "Alpha";
    alpha->m_oVentQuestions.SetAt("HINGE", "Frame, Sash");
    systems().m_oSystemMap.SetAt("1", std::move(alpha));

    prompter.expectMessage("Rules : following material's dont exist in material database.\n"
                           "\nRule 1 : Sash :  No 2 : GONE,");
    prompter.expectMessage("System : Alpha,");
    prompter.expectYesNo("Are you sure ?", false);
    prompter.expectYesNo("Are you sure ?", true);
    prompter.expectMessage("Deleted.!!");
    runList([&](CViewRulesListDlg& dlg) {
        ui::CListCtrl& list = *dlg.m_pList;
        ASSERT_EQ(list.columnCount(), 10);
        EXPECT_EQ(list.headingText(CViewRulesListDlg::kShopfrontColumn), "SFWin Sys");
        EXPECT_EQ(list.columnWidth(CViewRulesListDlg::kNameColumn), 230);
        EXPECT_EQ(column(list, CViewRulesListDlg::kNameColumn), (std::vector<std::string>{"Sash", "Frame"}));
        EXPECT_EQ(column(list, CViewRulesListDlg::kKindColumn), (std::vector<std::string>{"VENT", "OUTER"}));
        EXPECT_EQ(column(list, CViewRulesListDlg::kRuleCountColumn), (std::vector<std::string>{"2", "0"}));
        EXPECT_EQ(column(list, CViewRulesListDlg::kSingleSelectColumn), (std::vector<std::string>{"N", "Y"}));
        EXPECT_EQ(column(list, CViewRulesListDlg::kShopfrontColumn),
                  (std::vector<std::string>{"Alpha", "Alpha"}));

        dlg.m_pMaterialCheckButton->click();
        list.selectRow(0);
        dlg.m_pUsageCheckButton->click();
        dlg.m_pCopyButton->click();
        EXPECT_EQ(column(list, CViewRulesListDlg::kNameColumn),
                  (std::vector<std::string>{"Sash", "Frame", "Copy_Sash"}));
        list.clearSelection();
        list.selectRow(1);
        dlg.m_pDeleteButton->click();
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(column(list, CViewRulesListDlg::kRefNoColumn), (std::vector<std::string>{"1", "3"}));
        pressEscape(&dlg);
    });
    // Leaving with Escape has no save waiting, even though a category was copied and another
    // deleted. The second run leaves by the Close button, and that is what requests the save.
    EXPECT_FALSE(docs.timers().isPending(DocumentSet::kSystemSaveTimer));
    const std::string file = tmp.path().toStdString() + "/BrelmSys.dat";
    // The path must be set before the second run, since the save may start while that dialog is
    // still open and needs a file to write to.
    systems().SetPathName(file);
    runList([](CViewRulesListDlg& dlg) { dlg.m_pCloseButton->click(); });
    // The deferred save may already have run in the dialog's event loop.
    if (docs.timers().isPending(DocumentSet::kSystemSaveTimer))
        docs.OnTimer(DocumentSet::kSystemSaveTimer);
    EXPECT_TRUE(std::filesystem::exists(file));
}

// Pressing a kind button does two things that can part ways: the kind changes only if the category
// has no rules, but the weight field is switched by the press itself. After a refused press on
// Outer the vent button is checked again and the type list stays usable, while the weight is
// disabled and set from 12 to 0.
TEST_F(RulesDatabaseTest, KindButtonsRefuseWithRulesButTheLimitFieldsFollowThePress) {
    CRuleCategoryObject& sash = addCategory(systems(), "Sash");
    databases::AddRule(sash, 0, range(0, 1), rows({"HINGE"}));
    expectEditor([&](CRuleCategoryDlg& dlg) {
        EXPECT_TRUE(dlg.m_pVentRadio->isChecked());
        dlg.m_pWeightEdit->setText("12");
        dlg.m_pOuterRadio->click();
        EXPECT_TRUE(dlg.m_pVentRadio->isChecked());
        EXPECT_TRUE(dlg.m_pTypeCombo->isEnabled());
        EXPECT_FALSE(dlg.m_pWeightEdit->isEnabled());
        EXPECT_EQ(dlg.m_pWeightEdit->text(), "0");
        dlg.m_pVentRadio->click();
        EXPECT_TRUE(dlg.m_pWeightEdit->isEnabled());

        // The label of the other-dimension limit follows the range.
        EXPECT_EQ(dlg.m_pOtherLabel->text(), "Max Height : ");
        dlg.m_pHeightRadio->click();
        EXPECT_EQ(dlg.m_pOtherLabel->text(), "Max Width : ");
        dlg.m_pWidthRadio->click();
        EXPECT_EQ(dlg.m_pOtherLabel->text(), "Max Height : ");

        // Without rules the change goes through.
        dlg.m_pRuleList->selectRow(0);
        dlg.m_pRemoveButton->click();
        dlg.m_pOuterRadio->click();
        EXPECT_TRUE(dlg.m_pOuterRadio->isChecked());
        EXPECT_FALSE(dlg.m_pTypeCombo->isEnabled());
        fillRule(dlg, "0", "5000", "HINGE");
        dlg.m_pAddButton->click();
        dlg.m_pVentRadio->click();
        EXPECT_TRUE(dlg.m_pOuterRadio->isChecked());
        // The refused press on Vent enables the weight field although the category stays outer, so
        // 30 can be typed. Storing the rule drops that value, as the 0.0 checked for rule 3 at the
        // end shows.
        EXPECT_TRUE(dlg.m_pWeightEdit->isEnabled());
        dlg.m_pWeightEdit->setText("30");
        fillRule(dlg, "0", "5000", "HINGE");
        dlg.m_pAddButton->click();
        dlg.m_pDoneButton->click();
    });
    prompter.expectMessage("Delete the Vent Rules first.!!!");
    prompter.expectMessage("Delete the Outer Rules first.!!!");
    runList([](CViewRulesListDlg& dlg) {
        dlg.m_pList->selectRow(0);
        dlg.m_pViewButton->click();
        // The editor is modal, so it has closed and its changes are in the list by the time the
        // click returns.
        EXPECT_EQ(dlg.m_pList->itemText(0, CViewRulesListDlg::kKindColumn), "OUTER");
        pressEscape(&dlg);
    });
    EXPECT_EQ(sash.m_byKind, databases::kOuterRules);
    ASSERT_EQ(keysOf(sash.m_oRuleList), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(sash.m_oRuleList.Lookup("3")->m_strType, "OUTER");
    EXPECT_EQ(sash.m_oRuleList.Lookup("3")->m_dMaxWeight, 0.0);
}

TEST_F(RulesDatabaseTest, EditorAddsSelectsUpdatesAndRemovesRulesInPlace) {
    CRuleCategoryObject& sash = addCategory(systems(), "Sash");
    expectEditor([&](CRuleCategoryDlg& dlg) {
        EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "LEFT HUNG");
        EXPECT_EQ(dlg.m_pQtyEdit->text(), "1");
        // Add refuses an empty range, silently.
        fillRule(dlg, "900", "600", "HINGE", "2");
        // The quantity 2 has gone into the piece list and the field is back at 1. The refused Add
        // below keeps the piece, so HINGE with 2 is still there after the kit is picked.
        EXPECT_EQ(dlg.m_pQtyEdit->text(), "1");
        dlg.m_pAddButton->click();
        EXPECT_EQ(dlg.m_pRuleList->rowCount(), 0);
        // A material in length is ignored; a kit gives its members in pieces
        // and a member in length is refused with the message.
        selectCode(*dlg.m_pPicker, "BAR");
        dlg.m_pInPieceButton->click();
        selectCode(*dlg.m_pPicker, "KOLVKIT");
        dlg.m_pInPieceButton->click();
        EXPECT_EQ(column(*dlg.m_pPieceList, 0), (std::vector<std::string>{"HINGE", "STAY"}));
        EXPECT_EQ(column(*dlg.m_pPieceList, 1), (std::vector<std::string>{"2", "1"}));
        dlg.m_pMinEdit->setText("600");
        dlg.m_pMaxEdit->setText("900");
        dlg.m_pTypeCombo->setCurrentIndex(2);
        dlg.m_pHeightRadio->click();
        dlg.m_pWeightEdit->setText("25.5");
        dlg.m_pOtherEdit->setText("1500");
        dlg.m_pAddButton->click();
        EXPECT_EQ(column(*dlg.m_pRuleList, CRuleCategoryDlg::kRuleMaterialColumn),
                  (std::vector<std::string>{"HINGE, STAY"}));
        EXPECT_EQ(column(*dlg.m_pRuleList, CRuleCategoryDlg::kRuleDimColumn),
                  (std::vector<std::string>{"Height"}));
        // The fields are cleared for the next rule.
        EXPECT_EQ(dlg.m_pPieceList->rowCount(), 0);
        EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "LEFT HUNG");
        EXPECT_TRUE(dlg.m_pWidthRadio->isChecked());
        EXPECT_EQ(dlg.m_pMaxEdit->text(), "0");

        dlg.m_pUpdateButton->click();
        dlg.m_pRuleList->selectRow(0);
        dlg.m_pSelectButton->click();
        EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "TOP HUNG");
        EXPECT_TRUE(dlg.m_pHeightRadio->isChecked());
        EXPECT_EQ(dlg.m_pWeightEdit->text(), "25.5");
        EXPECT_EQ(dlg.m_pOtherEdit->text(), "1500");
        EXPECT_EQ(column(*dlg.m_pPieceList, 0), (std::vector<std::string>{"HINGE", "STAY"}));
        // Update takes an empty range.
        dlg.m_pMinEdit->setText("900");
        dlg.m_pMaxEdit->setText("600");
        dlg.m_pPieceList->selectRow(0);
        dlg.m_pPieceRemoveButton->click();
        dlg.m_pUpdateButton->click();
        EXPECT_EQ(column(*dlg.m_pRuleList, CRuleCategoryDlg::kRuleMinColumn),
                  (std::vector<std::string>{"900"}));
        EXPECT_EQ(column(*dlg.m_pRuleList, CRuleCategoryDlg::kRuleMaterialColumn),
                  (std::vector<std::string>{"STAY"}));
        // A successful update ends the selection, so the same press again is refused until Select
        // has been used once more.
        dlg.m_pUpdateButton->click();

        // A rule removed after Select is no longer there to update.
        dlg.m_pRuleList->selectRow(0);
        dlg.m_pSelectButton->click();
        dlg.m_pRemoveButton->click();
        dlg.m_pUpdateButton->click();
        EXPECT_EQ(dlg.m_pRuleList->rowCount(), 0);
        fillRule(dlg, "0", "10", "STAY");
        dlg.m_pAddButton->click();

        dlg.m_pNameEdit->setText("");
        dlg.m_pDoneButton->click();
        dlg.m_pNameEdit->setText("Renamed");
        dlg.m_pNotesButton->click();
        // Notes go into the category as soon as the notes dialog is confirmed. They do not wait
        // for Done, unlike the name, which the following Escape discards.
        EXPECT_EQ(sash.m_strNotes, "Hang the sash first");
        pressEscape(&dlg);
    });
    driver.expect("CNotesDlg", [](ui::CDialog& d) {
        auto& notes = static_cast<CNotesDlg&>(d);
        notes.m_pNotesEdit->setPlainText("Hang the sash first");
        notes.m_pOkButton->click();
    });
    prompter.expectMessage("Error in KOLV material.!!!");
    prompter.expectMessage("No Rule selected for Update.!!!");
    prompter.expectMessage("No Rule selected for Update.!!!");
    prompter.expectMessage("No Rule selected for Update.!!!");
    prompter.expectMessage("Category name not valid.!!");
    runList([](CViewRulesListDlg& dlg) {
        dlg.m_pList->selectRow(0);
        dlg.m_pViewButton->click();
        // Cancelled: the name stays, the rules changed stay changed.
        EXPECT_EQ(dlg.m_pList->itemText(0, CViewRulesListDlg::kNameColumn), "Sash");
        EXPECT_EQ(dlg.m_pList->itemText(0, CViewRulesListDlg::kRuleCountColumn), "1");
        pressEscape(&dlg);
    });
    ASSERT_EQ(keysOf(sash.m_oRuleList), (std::vector<std::string>{"2"}));
    const CRuleObject& rule = *sash.m_oRuleList.Lookup("2");
    EXPECT_EQ(rule.m_nRangeMax, 10);
    EXPECT_EQ(rule.m_oMatList.Lookup("1")->m_strDescription, "Stay");
    EXPECT_EQ(rule.m_oMatList.Lookup("1")->m_strPicture, "MAT3");
    // Rules added in an editor that was cancelled are never overwritten.
    EXPECT_EQ(sash.m_nLastRuleNo, 2);
}

// An existing category has its rules changed at once, but a new one reaches the document only if
// the editor is confirmed. Escape therefore throws away the name and the rule already listed, and
// the counter remains at 0, so no number is lost.
TEST_F(RulesDatabaseTest, CancelledAddLeavesNoCategory) {
    expectEditor([](CRuleCategoryDlg& dlg) {
        dlg.m_pNameEdit->setText("Dropped");
        fillRule(dlg, "0", "10", "STAY");
        dlg.m_pAddButton->click();
        EXPECT_EQ(dlg.m_pRuleList->rowCount(), 1);
        pressEscape(&dlg);
    });
    runList([](CViewRulesListDlg& dlg) {
        dlg.m_pAddButton->click();
        EXPECT_EQ(dlg.m_pList->rowCount(), 0);
        pressEscape(&dlg);
    });
    EXPECT_TRUE(systems().m_oRuleCatMap.empty());
    EXPECT_EQ(systems().m_nRuleCatCounter, 0);
}

TEST(RulesDatabaseMenu, LibraryRulesDatabaseAddsACategoryWithARule) {
    testsupport::StartedFrame started;
    ASSERT_TRUE(started.tmp.isValid());
    testsupport::ScriptedPrompter& prompter = started.prompter;
    testsupport::ScopedDialogDriver& driver = started.driver;
    std::unique_ptr<CMainFrame>& frame = started.frame;
    databases::registerDatabaseCommands(*frame);
    ASSERT_TRUE(frame->OnCreate());
    DocumentSet& docs = frame->docs();
    addMaterial(*docs.m_pMaterialDoc, "1", "HINGE", 1, "Hinge");

    QAction* command = frame->action(CMainFrame::ID_LIBRARY_RULESDATABASE);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    driver.expect("CRuleCategoryDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CRuleCategoryDlg&>(d);
        dlg.m_pNameEdit->setText("Frame");
        dlg.m_pOuterRadio->click();
        dlg.m_pSingleSelectCheck->setChecked(true);
        dlg.m_pMinEdit->setText("500");
        dlg.m_pMaxEdit->setText("2500");
        selectCode(*dlg.m_pPicker, "HINGE");
        dlg.m_pQtyEdit->setText("3");
        dlg.m_pInPieceButton->click();
        dlg.m_pAddButton->click();
        dlg.m_pDoneButton->click();
    });
    driver.expect("CViewRulesListDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CViewRulesListDlg&>(d);
        dlg.m_pAddButton->click();
        dlg.m_pCloseButton->click();
    });
    // The list and the editor opened from it have both closed when trigger() returns, so the
    // document can be read right away.
    command->trigger();

    const CSystemDoc& systems = *docs.m_pSystemDoc;
    EXPECT_EQ(systems.m_nRuleCatCounter, 1);
    const CRuleCategoryObject* category = systems.m_oRuleCatMap.Lookup("1");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->m_strName, "Frame");
    EXPECT_EQ(category->m_byKind, databases::kOuterRules);
    EXPECT_EQ(category->m_bySingleSelect, 1);
    EXPECT_EQ(category->m_nLastRuleNo, 1);
    const CRuleObject* rule = category->m_oRuleList.Lookup("1");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->m_strType, "OUTER");
    EXPECT_EQ(rule->m_nRangeMin, 500);
    EXPECT_EQ(rule->m_nRangeMax, 2500);
    ASSERT_EQ(rule->m_oMatList.size(), 1u);
    EXPECT_EQ(rule->m_oMatList.Lookup("1")->m_strCode, "HINGE");
    EXPECT_EQ(rule->m_oMatList.Lookup("1")->m_nQtyOrLength, 3);
    EXPECT_TRUE(docs.timers().isPending(DocumentSet::kSystemSaveTimer));

    // A save is still waiting at this point, so setNoSave is called before the frame goes. The
    // docs reference was obtained from the frame and must not be used after reset().
    docs.setNoSave();
    frame.reset();
    prompter.verifyAllConsumed();
    EXPECT_TRUE(driver.pendingScripts().empty());
}
