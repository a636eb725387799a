/*
 * Exercises the replacement, balance and notes rules kept in the system document, first by direct
 * calls into the databases functions and then through the dialogs that edit them. A dialog script
 * is queued on the driver before the dialog opens and runs while DoModal or the menu command is
 * still busy; expected messages are likewise queued before the click that raises them. Results are
 * read back from the document's maps and counters, and from the kernel's look-up, which shows
 * whether a stored rule really has an effect. The in-memory tests share one fixture, while the
 * last test drives a complete main frame and must shut it down itself.
 */
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/materials/CMaterialListPicker.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "databases/BalanceRuleRows.h"
#include "databases/CBalanceRuleDlg.h"
#include "databases/CMaterialReplaceDlg.h"
#include "databases/CNotesRuleDlg.h"
#include "databases/RegisterDatabaseCommands.h"
#include "databases/ReplacementRuleEdits.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/GlassRules.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "records/CMaterialDoc.h"
#include "records/CSystemDoc.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"
#include "support/StartedFrame.h"

namespace {

// Returns the object now held by the map, so a caller can still change a field after storing it,
// as the menu test does with a thickness of 44. The defaults describe a plain material used in
// length; inPieces = 1 makes one that the replacement dialog refuses as an in-length alternative.
CMaterialObject& addMaterial(CMaterialDoc& doc, const std::string& key, const std::string& code,
                             const std::string& sortCategory = "Profile", std::int16_t accessory = 0,
                             std::int16_t inPieces = 0) {
    auto m = std::make_unique<CMaterialObject>();
    m->m_strCode = code;
    m->m_strDescription = code + " desc";
    m->m_strSortCategory = sortCategory;
    m->m_nAccessory = accessory;
    m->m_nInPieces = inPieces;
    m->m_dThickness = 70;
    return doc.m_oMaterialMap.SetAt(key, std::move(m));
}

// Uses the same thickness, description pattern and category as addMaterial, so an alternative
// agrees with the stored material of that code. The adjustment ends up in m_nLengthAdj of the
// stored rule.
databases::ReplacementAlternative alternative(const std::string& code, std::int32_t adjustment = 0) {
    return {code, 70, code + " desc", "", "Profile", adjustment};
}

// Collects one column from top to bottom, so a single comparison covers the row count, the order
// and the contents.
std::vector<std::string> texts(const ui::CListCtrl& list, int column) {
    std::vector<std::string> result;
    for (int r = 0; r < list.rowCount(); ++r)
        result.push_back(list.itemText(r, column));
    return result;
}

// Joins key and name in the map's own order, for example "3=Alpha", so one comparison shows both
// renumbering and reordering.
std::vector<std::string> keys(const CSystemDoc& doc) {
    std::vector<std::string> result;
    for (const auto& e : doc.m_oNotesRuleMap)
        result.push_back(e.key + "=" + e.value->m_strNotesRule);
    return result;
}

// A system and a material document in memory, and the kernel's look-up
// over them.
class RuleListsTest : public ::testing::Test {
protected:
    // The look-up members were built before this runs, when docs had no system or material
    // document yet; they see the ones created here because they work through docs. The two
    // materials must exist for a rule to have something to replace and something to offer.
    void SetUp() override {
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        addMaterial(*docs.m_pMaterialDoc, "1", "P100");
        addMaterial(*docs.m_pMaterialDoc, "2", "P200");
    }
    // A script left over means a dialog never opened, and a message left over means a prompt never
    // came. Without these checks such a test could pass with its expectations never run.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }
    CSystemDoc& sys() { return *docs.m_pSystemDoc; }
    // Turns the null result for "no replacement" into an empty string, so both outcomes can be
    // compared as text.
    std::string replacementFor(const std::string& code) {
        const CMaterialObject* m = rules.GetReplacementMaterialObject(code, "");
        return m ? m->m_strCode : std::string();
    }

    // Declaration order matters: lookups is built from docs, rules from lookups, and
    // installPrompter from prompter. C++ builds members in this order and destroys them in
    // reverse, so none outlives what it was built from.
    DocumentSet docs;
    DocumentLookups lookups{docs};
    kernel::GlassRules rules{lookups};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(RuleListsTest, ANewReplacementRuleTakesEffectOnlyOnceSetAvailable) {
    const std::string key = databases::AddReplacementRule(sys(), "P100", {alternative("P200", 5)});
    // The counter starts at 0 and is raised before use, so the first rule gets key "1" and the
    // counter stays at the last number given out.
    ASSERT_EQ(key, "1");
    EXPECT_EQ(sys().m_nReplaceRuleCounter, 1);
    const CMatRuleObject& rule = *sys().m_oReplaceRuleMap.Lookup(key);
    // A new rule is stored out of force, with 0 here; the flip further down changes this to 1, and
    // the look-up passes over a rule that holds 0.
    EXPECT_EQ(rule.m_nAvailable, 0);
    ASSERT_EQ(rule.m_oInLenList.size(), 1u);
    // Alternatives have their own numbering inside the rule, starting at "1", and m_nLastInLenNo
    // holds the last number used.
    EXPECT_EQ(rule.m_oInLenList.at(0).key, "1");
    EXPECT_EQ(rule.m_oInLenList.at(0).value->m_nLengthAdj, 5);
    EXPECT_EQ(rule.m_oInLenList.at(0).value->m_nThickness, 70);
    EXPECT_EQ(rule.m_nLastInLenNo, 1);
    EXPECT_EQ(replacementFor("P100"), "");

    ASSERT_TRUE(databases::FlipReplacementAvailable(sys(), key));
    EXPECT_EQ(replacementFor("P100"), "P200");
    ASSERT_TRUE(databases::FlipReplacementAvailable(sys(), key));
    EXPECT_EQ(replacementFor("P100"), "");
    // A value the dialog never writes still flips to out of force.
    sys().m_oReplaceRuleMap.Lookup(key)->m_nAvailable = 7;
    databases::FlipReplacementAvailable(sys(), key);
    EXPECT_EQ(sys().m_oReplaceRuleMap.Lookup(key)->m_nAvailable, 0);

    // Nothing is stored without an alternative.
    EXPECT_EQ(databases::AddReplacementRule(sys(), "P200", {}), "");
    EXPECT_EQ(sys().m_oReplaceRuleMap.size(), 1u);
}

TEST_F(RuleListsTest, ARuleOfferingOnlyTheReplacedMaterialReplacesNothing) {
    const std::string self = databases::AddReplacementRule(sys(), "P100", {alternative("P100")});
    databases::FlipReplacementAvailable(sys(), self);
    // The rule is in force, but its one alternative is the material being replaced, which does not
    // count as a replacement.
    EXPECT_EQ(replacementFor("P100"), "");
    // A later rule for the same material that offers another one does.
    const std::string other =
        databases::AddReplacementRule(sys(), "P100", {alternative("P100"), alternative("P200")});
    // Both rules are now in force. To reach P200 the look-up has to go on past the first rule, and
    // then past P100 at the head of the second rule's list.
    databases::FlipReplacementAvailable(sys(), other);
    EXPECT_EQ(replacementFor("P100"), "P200");
}

TEST_F(RuleListsTest, UpdateWithoutAlternativesDeletesOnlyTheAlternatives) {
    const std::string key = databases::AddReplacementRule(sys(), "P100", {alternative("P200")});
    databases::FlipReplacementAvailable(sys(), key);
    // With an empty list the new name "Other" is ignored as well: the rule keeps its name and
    // stays in force, yet replaces nothing because it has no alternatives left.
    EXPECT_EQ(databases::UpdateReplacementRule(sys(), key, "Other", {}),
              databases::ReplacementUpdate::AlternativesDeleted);
    // This reference is used again after the second update, so the test relies on updates changing
    // the stored object in place and not putting a new one under the key.
    const CMatRuleObject& rule = *sys().m_oReplaceRuleMap.Lookup(key);
    EXPECT_EQ(rule.m_strName, "P100");
    EXPECT_EQ(rule.m_nAvailable, 1);
    EXPECT_TRUE(rule.m_oInLenList.empty());
    EXPECT_EQ(replacementFor("P100"), "");

    EXPECT_EQ(
        databases::UpdateReplacementRule(sys(), key, "P200", {alternative("P100"), alternative("P200")}),
        databases::ReplacementUpdate::Updated);
    EXPECT_EQ(rule.m_strName, "P200");
    ASSERT_EQ(rule.m_oInLenList.size(), 2u);
    // Numbering starts again at 1 for the new list, so two alternatives get "1" and "2" and the
    // last number becomes 2.
    EXPECT_EQ(rule.m_oInLenList.at(1).key, "2");
    EXPECT_EQ(rule.m_nLastInLenNo, 2);
    EXPECT_EQ(replacementFor("P200"), "P100");

    // An empty key, meaning no rule is loaded, and a key that is not in the map give the same
    // answer.
    EXPECT_EQ(databases::UpdateReplacementRule(sys(), "", "P200", {alternative("P100")}),
              databases::ReplacementUpdate::NoRule);
    EXPECT_EQ(databases::UpdateReplacementRule(sys(), "9", "P200", {alternative("P100")}),
              databases::ReplacementUpdate::NoRule);
}

TEST_F(RuleListsTest, NewReplacementRulesNeverReuseOrOverwriteAKey) {
    for (int i = 0; i < 3; ++i)
        databases::AddReplacementRule(sys(), "P100", {alternative("P200")});
    // Removing the newest rule does not lower the counter. It stays at 3, so the next rule becomes
    // "4" and the freed "3" is not handed out again.
    EXPECT_TRUE(databases::RemoveReplacementRule(sys(), "3"));
    EXPECT_TRUE(databases::RemoveReplacementRule(sys(), "1"));
    EXPECT_FALSE(databases::RemoveReplacementRule(sys(), "1"));
    EXPECT_EQ(databases::AddReplacementRule(sys(), "P200", {alternative("P100")}), "4");
    EXPECT_EQ(sys().m_nReplaceRuleCounter, 4);
    // A file whose counter fell behind its keys keeps its rules.
    sys().m_nReplaceRuleCounter = 1;
    // Keys "2" and "4" are in the map and the counter says 1. The next number, 2, is taken and is
    // skipped, so the rule gets the free 3 and the counter moves up to 3.
    EXPECT_EQ(databases::AddReplacementRule(sys(), "New", {alternative("P100")}), "3");
    EXPECT_EQ(sys().m_oReplaceRuleMap.Lookup("2")->m_strName, "P100");
    EXPECT_EQ(sys().m_nReplaceRuleCounter, 3);
}

TEST_F(RuleListsTest, BalanceChecksAndMaterialChoices) {
    databases::BalanceFields complete{"Heavy", "B1 - Balance", 1, 2, 3, 4};
    EXPECT_TRUE(databases::BalanceFieldsComplete(complete));
    // Works on a fresh copy each time, so every check below has exactly one bad field and a false
    // result can come from that field alone.
    const auto without = [&](auto change) {
        databases::BalanceFields f = complete;
        change(f);
        return databases::BalanceFieldsComplete(f);
    };
    EXPECT_FALSE(without([](auto& f) { f.rule.clear(); }));
    EXPECT_FALSE(without([](auto& f) { f.material.clear(); }));
    // Zero and negative numbers count as missing: a length or weight has to be above 0.
    EXPECT_FALSE(without([](auto& f) { f.minLength = 0; }));
    EXPECT_FALSE(without([](auto& f) { f.maxLength = -1; }));
    EXPECT_FALSE(without([](auto& f) { f.minWeight = 0; }));
    EXPECT_FALSE(without([](auto& f) { f.maxWeight = 0; }));

    // The first argument says whether a row is selected, the second whether the fields are
    // complete. A selected row wins even with incomplete fields; without a row, complete fields
    // give a message and incomplete ones are cleared.
    EXPECT_EQ(databases::RowUpdateFor(true, false), databases::RowUpdate::UpdateRow);
    EXPECT_EQ(databases::RowUpdateFor(false, true), databases::RowUpdate::NothingToUpdate);
    EXPECT_EQ(databases::RowUpdateFor(false, false), databases::RowUpdate::ClearFields);

    CMaterialDoc& mat = *docs.m_pMaterialDoc;
    // The category is matched whatever its case, but the accessory mark is needed too, which
    // leaves out BAL2; ACC fails on its category. BAL3 is stored first and under "10", so the
    // expected order follows neither insertion nor the keys compared as text.
    addMaterial(mat, "10", "BAL3", "BALANCE", 1, 1);
    addMaterial(mat, "3", "BAL1", "balance", 1, 1);
    addMaterial(mat, "4", "BAL2", "Balance", 0, 1);
    addMaterial(mat, "5", "ACC", "Accessory", 1, 1);
    EXPECT_EQ(databases::BalanceMaterialChoices(mat),
              (std::vector<std::string>{"BAL1 - BAL1 desc", "BAL3 - BAL3 desc"}));
}

TEST_F(RuleListsTest, BalanceDialogStoresTwoDecimalsAtOkAndCancelKeepsTheRules) {
    addMaterial(*docs.m_pMaterialDoc, "3", "BAL1", "balance", 1, 1);
    auto kept = std::make_unique<CBalanceRuleObject>();
    kept->m_strBalanceRule = "Light";
    // Written in another case than the material list gives, so that selecting the row later has to
    // match without regard to case.
    kept->m_strBalanceMat = "bal1 - bal1 DESC";
    kept->m_dMinLength = 100;
    kept->m_dMaxLength = 900;
    kept->m_dMinWeight = 1;
    kept->m_dMaxWeight = 5;
    // Key and counter are 4 and not 1, so that an untouched list after Cancel can be told from one
    // renumbered by OK.
    sys().m_oBalanceRuleMap.SetAt("4", std::move(kept));
    sys().m_nBalanceRuleCounter = 4;

    // Fills the rule name and the four numbers but leaves the material combo alone, so a row gets
    // whatever material is chosen there.
    const auto type = [](CBalanceRuleDlg& dlg, const char* name, const char* minLength) {
        dlg.m_pRuleCombo->setEditText(QString::fromLatin1(name));
        dlg.m_pMinLengthEdit->setText(QString::fromLatin1(minLength));
        dlg.m_pMaxLengthEdit->setText(QStringLiteral("1500"));
        dlg.m_pMinWeightEdit->setText(QStringLiteral("2"));
        dlg.m_pMaxWeightEdit->setText(QStringLiteral("9.5"));
    };
    // Cancel goes first so that the OK pass starts from the same single rule; the row counts in
    // the script hold for both passes only if Cancel stored nothing.
    for (const bool ok : {false, true}) {
        driver.expect("CBalanceRuleDlg", [&](ui::CDialog& d) {
            auto& dlg = static_cast<CBalanceRuleDlg&>(d);
            ASSERT_EQ(dlg.m_pMaterialCombo->count(), 1);
            EXPECT_EQ(dlg.m_pMaterialCombo->currentText().toStdString(), "BAL1 - BAL1 desc");
            // A click on the row finds its material whatever the case.
            dlg.m_pList->selectRow(0);
            dlg.OnClickList();
            EXPECT_EQ(dlg.m_pMaterialCombo->currentIndex(), 0);
            EXPECT_EQ(dlg.m_pMinLengthEdit->text().toStdString(), "100.00");
            // The first two Update steps further down depend on no row being selected.
            dlg.m_pList->clearSelection();

            type(dlg, "Heavy", "0"); // a number not above 0: nothing added, fields cleared
            dlg.m_pAddButton->click();
            EXPECT_EQ(dlg.m_pList->rowCount(), 1);
            EXPECT_EQ(dlg.m_pMinLengthEdit->text().toStdString(), "0");
            type(dlg, "Heavy", "1234.567");
            dlg.m_pAddButton->click();
            ASSERT_EQ(dlg.m_pList->rowCount(), 2);
            // The number is rounded when it enters the list: 1234.567 becomes 1234.57. OK stores
            // that value, not the typed one.
            EXPECT_EQ(dlg.m_pList->itemText(1, databases::kBalanceMinLengthColumn), "1234.57");
            EXPECT_EQ(dlg.m_pRuleCombo->count(), 2); // Light, Heavy

            // Update: no row and complete fields, no row and a field
            // missing, then a row (taking the fields unchecked).
            type(dlg, "Heavy", "10");
            prompter.expectMessage("Nothing to Update.!!!");
            dlg.m_pUpdateButton->click();
            // The refused Update leaves the fields as typed, unlike the next one, which has no
            // rule name and resets the lengths to 0 without a message.
            EXPECT_EQ(dlg.m_pRuleCombo->currentText().toStdString(), "Heavy");
            type(dlg, "", "10");
            dlg.m_pUpdateButton->click();
            EXPECT_EQ(dlg.m_pMinLengthEdit->text().toStdString(), "0");
            dlg.m_pList->selectRow(0);
            // With a row selected neither the empty name nor the negative length is refused; the
            // row takes both, and the length shows as -3.00.
            type(dlg, "", "-3");
            dlg.m_pUpdateButton->click();
            EXPECT_EQ(texts(*dlg.m_pList, databases::kBalanceRuleColumn),
                      (std::vector<std::string>{"", "Heavy"}));
            EXPECT_EQ(dlg.m_pList->itemText(0, databases::kBalanceMinLengthColumn), "-3.00");
            (ok ? dlg.m_pOkButton : dlg.m_pCancelButton)->click();
        });
        CBalanceRuleDlg dlg(docs);
        EXPECT_EQ(dlg.DoModal(), ok ? ui::IDOK : ui::IDCANCEL);
        if (!ok) {
            ASSERT_EQ(sys().m_oBalanceRuleMap.size(), 1u);
            EXPECT_EQ(sys().m_oBalanceRuleMap.Lookup("4")->m_strBalanceRule, "Light");
            EXPECT_EQ(sys().m_nBalanceRuleCounter, 4);
        }
    }
    // OK replaces the stored rules with the rows of the list, numbered from 1. Old key "4" is gone
    // and the counter drops from 4 to 2.
    ASSERT_EQ(sys().m_oBalanceRuleMap.size(), 2u);
    EXPECT_EQ(sys().m_nBalanceRuleCounter, 2);
    const CBalanceRuleObject& first = *sys().m_oBalanceRuleMap.Lookup("1");
    EXPECT_EQ(first.m_strBalanceRule, "");
    // The updated row took its material from the combo, so the stored text now has the material
    // list's spelling in place of "bal1 - bal1 DESC".
    EXPECT_EQ(first.m_strBalanceMat, "BAL1 - BAL1 desc");
    EXPECT_EQ(first.m_dMinLength, -3.0);
    const CBalanceRuleObject& second = *sys().m_oBalanceRuleMap.Lookup("2");
    EXPECT_EQ(second.m_strBalanceRule, "Heavy");
    EXPECT_DOUBLE_EQ(second.m_dMinLength, 1234.57);
    EXPECT_DOUBLE_EQ(second.m_dMaxWeight, 9.5);
    // Length 1300 lies between 1234.57 and 1500, and weight 5 between 2 and 9.5, so the request
    // fits the stored Heavy rule.
    EXPECT_EQ(rules.GetVSBalanceMat("", "Heavy", 1300, 5), "BAL1 - BAL1 desc");
}

TEST_F(RuleListsTest, NotesCancelKeepsTheListAndOkRenumbersInListOrder) {
    // The gap between keys 3 and 7 makes renumbering visible: kept keys stay 3 and 7, while
    // renumbered ones start at 1.
    for (const auto& [key, name] : {std::pair{"3", "Alpha"}, std::pair{"7", "Beta"}}) {
        auto note = std::make_unique<CNotesObject>();
        note->m_strNotesRule = name;
        note->m_strNotesDesc = std::string(name) + " text";
        sys().m_oNotesRuleMap.SetAt(key, std::move(note));
    }
    sys().m_nNotesRuleCounter = 7;
    const auto add = [](CNotesRuleDlg& dlg, const char* name, const char* text) {
        dlg.m_pNameEdit->setText(QString::fromLatin1(name));
        dlg.m_pDescEdit->setPlainText(QString::fromLatin1(text));
        dlg.m_pAddButton->click();
    };
    driver.expect("CNotesRuleDlg", [&](ui::CDialog& d) {
        auto& dlg = static_cast<CNotesRuleDlg&>(d);
        // One addition and one deletion are made before Cancel, so both kinds of change have to be
        // dropped.
        add(dlg, "Gamma", "G");
        dlg.m_pList->selectRow(0);
        dlg.m_pDeleteButton->click();
        dlg.m_pCancelButton->click();
    });
    CNotesRuleDlg(docs).DoModal();
    EXPECT_EQ(keys(sys()), (std::vector<std::string>{"3=Alpha", "7=Beta"}));
    EXPECT_EQ(sys().m_nNotesRuleCounter, 7);

    driver.expect("CNotesRuleDlg", [&](ui::CDialog& d) {
        auto& dlg = static_cast<CNotesRuleDlg&>(d);
        add(dlg, "", "no name: not added");
        add(dlg, "Gamma", "G");
        add(dlg, "Delta", "D");
        // Delete takes every selected row.
        dlg.m_pList->selectRow(0);
        // selectRow adds to the selection. The rows are Alpha, Beta, Gamma and Delta, so Alpha and
        // Gamma must go. Deleting row 0 and then row 2 by its old number would take Delta instead,
        // because the rows move up.
        dlg.m_pList->selectRow(2);
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(texts(*dlg.m_pList, 0), (std::vector<std::string>{"Beta", "Delta"}));
        dlg.m_pList->selectRow(1);
        // The click handler is called directly to load the row into the edit fields; Update then
        // changes the name and keeps the loaded text "D".
        dlg.OnClickList();
        EXPECT_EQ(dlg.m_pDescEdit->toPlainText().toStdString(), "D");
        dlg.m_pNameEdit->setText(QStringLiteral("Delta2"));
        dlg.m_pUpdateButton->click();
        dlg.m_pOkButton->click();
    });
    CNotesRuleDlg(docs).DoModal();
    // Beta moves from key 7 to 1 and the counter falls from 7 to 2, the number of rows left.
    EXPECT_EQ(keys(sys()), (std::vector<std::string>{"1=Beta", "2=Delta2"}));
    EXPECT_EQ(sys().m_oNotesRuleMap.Lookup("2")->m_strNotesDesc, "D");
    EXPECT_EQ(sys().m_nNotesRuleCounter, 2);
}

// Library > Material Replacement Rules on a started program: a rule made in
// the dialog shows "N" and replaces nothing until "Set Available", and the
// dialog keeps its work when closed without asking for a save.
TEST(RuleListsMenu, ReplacementRulesFromTheLibraryMenu) {
    testsupport::StartedFrame started;
    ASSERT_TRUE(started.tmp.isValid());
    testsupport::ScriptedPrompter& prompter = started.prompter;
    testsupport::ScopedDialogDriver& driver = started.driver;
    std::unique_ptr<CMainFrame>& frame = started.frame;
    databases::registerDatabaseCommands(*frame);
    ASSERT_TRUE(frame->OnCreate());
    DocumentSet& docs = frame->docs();
    CMaterialDoc& mat = *docs.m_pMaterialDoc;
    addMaterial(mat, "1", "P100");
    // Differs from the 70 that addMaterial sets, so the 44 seen later in the dialog must come from
    // the material itself.
    addMaterial(mat, "2", "P200").m_dThickness = 44;
    // For a KOLV material the description lists the members, separated by commas: here P200, used
    // in length, and H1, which the next line stores as used in pieces.
    addMaterial(mat, "3", "KOLV1").m_strDescription = "Kit,P200,H1";
    addMaterial(mat, "4", "H1", "Accessory", 0, 1);

    for (const int id :
         {CMainFrame::ID_LIBRARY_MATERIALREPLACEMENTRULES, CMainFrame::ID_LIBRARY_BALANCERULESDATABASE,
          CMainFrame::ID_LIBRARY_NOTESLISTDATABASE}) {
        QAction* command = frame->action(id);
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->isEnabled());
    }
    // Finds the row by its code, so the test does not depend on the order of the list. The
    // selection is cleared first because selectRow adds to it; an unknown code leaves nothing
    // selected.
    const auto pick = [](CMaterialReplaceDlg& dlg, const char* code) {
        ui::CListCtrl& list = *dlg.m_pPicker->list();
        list.clearSelection();
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.itemText(r, CMaterialListPicker::kColCode) == code)
                list.selectRow(r);
    };
    driver.expect("CMaterialReplaceDlg", [&](ui::CDialog& d) {
        auto& dlg = static_cast<CMaterialReplaceDlg&>(d);
        dlg.m_pPicker->fillList();
        pick(dlg, "KOLV1");
        // Typed in beforehand to show that a refused KOLV material also empties the name field.
        dlg.m_pNameEdit->setText(QStringLiteral("typed"));
        prompter.expectMessage("Cannot add KOLV material.!!!");
        dlg.m_pRuleForMaterialButton->click();
        EXPECT_TRUE(dlg.m_pNameEdit->text().isEmpty());
        pick(dlg, "P100");
        dlg.m_pRuleForMaterialButton->click();
        EXPECT_EQ(dlg.m_pNameEdit->text().toStdString(), "P100");

        // The kit gives its member in length and refuses the one in pieces.
        dlg.m_pAdjEdit->setText(QStringLiteral("-6"));
        pick(dlg, "KOLV1");
        prompter.expectMessage("Error in KOLV material.!!!");
        dlg.m_pInLenButton->click();
        // The adjustment applies to one addition: -6 went into the new row, and the field is back
        // at 0 for the next.
        EXPECT_EQ(dlg.m_pAdjEdit->text().toStdString(), "0");
        pick(dlg, "H1");
        dlg.m_pInLenButton->click(); // in pieces: refused silently
        ASSERT_EQ(dlg.m_pLenList->rowCount(), 1);
        EXPECT_EQ(dlg.m_pLenList->itemText(0, CMaterialReplaceDlg::kAltCode), "P200");
        EXPECT_EQ(dlg.m_pLenList->itemText(0, CMaterialReplaceDlg::kAltThickness), "44");
        EXPECT_EQ(dlg.m_pLenList->itemText(0, CMaterialReplaceDlg::kAltAdj), "-6");

        dlg.m_pAddButton->click();
        EXPECT_EQ(dlg.m_pLenList->rowCount(), 0);
        EXPECT_TRUE(dlg.m_pNameEdit->text().isEmpty());
        ASSERT_EQ(dlg.m_pRuleList->rowCount(), 1);
        EXPECT_EQ(dlg.m_pRuleList->itemText(0, CMaterialReplaceDlg::kRuleAvailable), "N");
        EXPECT_EQ(dlg.m_pRuleList->itemText(0, CMaterialReplaceDlg::kRuleInLength), "P200");
        // The rule is stored but still shows "N", so the kernel finds no replacement yet.
        EXPECT_EQ(frame->kernel().GetReplacementMaterialObject("P100", ""), nullptr);
        dlg.m_pRuleList->selectRow(0);
        dlg.m_pAvailableButton->click();
        EXPECT_EQ(dlg.m_pRuleList->itemText(0, CMaterialReplaceDlg::kRuleAvailable), "Y");

        // Update needs a rule loaded by Select; Add needs an alternative.
        prompter.expectMessage("No Rule selected for Update.!!!");
        dlg.m_pUpdateButton->click();
        // No alternative is listed after the last Add, so this click stores nothing and gives no
        // message. The count of 2 after the next Add confirms it.
        dlg.m_pAddButton->click();
        dlg.m_pRuleList->selectRow(0);
        dlg.m_pSelectButton->click();
        EXPECT_EQ(dlg.m_pNameEdit->text().toStdString(), "P100");
        EXPECT_EQ(dlg.m_pLenList->rowCount(), 1);
        // Add makes a new rule even while rule 1 is loaded by Select, so the same contents are now
        // stored twice, as 1 and 2.
        dlg.m_pAddButton->click();
        ASSERT_EQ(dlg.m_pRuleList->rowCount(), 2);
        EXPECT_EQ(texts(*dlg.m_pRuleList, CMaterialReplaceDlg::kRuleRefNo),
                  (std::vector<std::string>{"1", "2"}));
        // A rule removed after Select cannot be updated back.
        dlg.m_pRuleList->clearSelection();
        // Selects rule 2 alone, which is why the selection was cleared first; Remove must leave
        // rule 1 in place for the checks after the dialog closes.
        dlg.m_pRuleList->selectRow(1);
        dlg.m_pSelectButton->click();
        dlg.m_pRemoveButton->click();
        EXPECT_EQ(dlg.selectedRuleKey(), "");
        prompter.expectMessage("No Rule selected for Update.!!!");
        dlg.m_pUpdateButton->click();
        dlg.reject(); // the close box
    });
    // Returns after the dialog has closed, so the script above has run in full by the next line.
    frame->triggerCommand(CMainFrame::ID_LIBRARY_MATERIALREPLACEMENTRULES);
    EXPECT_TRUE(driver.pendingScripts().empty());
    // Closing by reject kept the changes, unlike Cancel in the balance and notes dialogs. Rule 2
    // was removed, but the counter stays at 2, so its number will not be used again.
    ASSERT_EQ(docs.m_pSystemDoc->m_oReplaceRuleMap.size(), 1u);
    EXPECT_EQ(docs.m_pSystemDoc->m_nReplaceRuleCounter, 2);
    const CMaterialObject* replacement = frame->kernel().GetReplacementMaterialObject("P100", "");
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->m_strCode, "P200");
    // Editing the rules must not start the system document's save timer; the notes dialog is held
    // to the same below, even when closed with OK.
    EXPECT_FALSE(docs.timers().isPending(DocumentSet::kSystemSaveTimer));

    driver.expect("CNotesRuleDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CNotesRuleDlg&>(d);
        dlg.m_pNameEdit->setText(QStringLiteral("N1"));
        dlg.m_pDescEdit->setPlainText(QStringLiteral("Text"));
        dlg.m_pAddButton->click();
        dlg.m_pOkButton->click();
    });
    frame->triggerCommand(CMainFrame::ID_LIBRARY_NOTESLISTDATABASE);
    ASSERT_NE(docs.m_pSystemDoc->m_oNotesRuleMap.Lookup("1"), nullptr);
    EXPECT_FALSE(docs.timers().isPending(DocumentSet::kSystemSaveTimer));

    // Must come before the frame is destroyed, since docs is reached through the frame and is not
    // to be used after the reset. The prompter is checked last, so it also covers messages raised
    // while the frame shuts down.
    docs.setNoSave();
    frame.reset();
    prompter.verifyAllConsumed();
    EXPECT_TRUE(driver.pendingScripts().empty());
}
