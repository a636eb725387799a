#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PickerSelection.h"
#include "app/materials/CMaterialListPicker.h"
#include "app/shell/CMainFrame.h"
#include "databases/CGlassAttachmentRuleDlg.h"
#include "databases/CLengthAdjOnLenRuleCategoryDlg.h"
#include "databases/CLengthRuleCategoryDlg.h"
#include "databases/CStyleLengthRuleCategoryDlg.h"
#include "databases/CSystemNameDlg.h"
#include "databases/CViewGlassRulesListDlg.h"
#include "databases/CViewLenAdjOnLengthRulesDlg.h"
#include "databases/CViewLengthRulesDlg.h"
#include "databases/CViewStyleLengthRulesListDlg.h"
#include "databases/GlassRules.h"
#include "databases/LengthRules.h"
#include "databases/RegisterDatabaseCommands.h"
#include "databases/StyleLengthRules.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/ui/CListCtrl.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"
#include "support/StartedFrame.h"

using databases::LengthMaterialRow;
using databases::RuleMaterialRow;

using testsupport::selectCode;

namespace {

std::vector<LengthMaterialRow> lengths(std::initializer_list<const char*> codes,
                                       std::int32_t adjustment = 0) {
    std::vector<LengthMaterialRow> rows;
    for (const char* code : codes)
        rows.push_back({code, 45, std::string(code) + " desc", "PIC", "Profile", adjustment});
    return rows;
}

std::vector<RuleMaterialRow> pieces(std::initializer_list<const char*> codes, std::int32_t quantity = 1) {
    std::vector<RuleMaterialRow> rows;
    for (const char* code : codes)
        rows.push_back({code, quantity, std::string(code) + " desc", "PIC", "Hardware"});
    return rows;
}

std::vector<std::string> codesOf(const platform::RecordMap<COrderMaterialObject>& lines) {
    std::vector<std::string> codes;
    for (const auto& e : lines)
        codes.push_back(e.key + ":" + e.value->m_strCode);
    return codes;
}

void addMaterial(CMaterialDoc& doc, const std::string& key, const std::string& code, int inPieces,
                 const std::string& sortCategory, double thickness = 0.0) {
    auto m = std::make_unique<CMaterialObject>();
    m->m_strCode = code;
    m->m_nInPieces = static_cast<std::int16_t>(inPieces);
    m->m_strDescription = code + " desc";
    m->m_strSortCategory = sortCategory;
    m->m_strPicture = "MAT" + key;
    m->m_dThickness = thickness;
    doc.m_oMaterialMap.SetAt(key, std::move(m));
}

std::vector<std::string> row(const ui::CListCtrl& list, int r) {
    std::vector<std::string> texts;
    for (int c = 0; c < list.columnCount(); ++c)
        texts.push_back(list.itemText(r, c));
    return texts;
}

} // namespace

// ---- the widget-free cores ------------------------------------------------------

TEST(LengthRulesTest, LengthCategoriesNumberAndCopyInTheirOwnMap) {
    platform::LoadedVersions versions;
    CSystemDoc systems{versions};
    systems.m_nRuleCatCounter = 7;
    auto mullions = std::make_unique<CRuleCategoryObject>();
    mullions->m_strName = "Mullions";
    ASSERT_EQ(databases::StoreNewLengthCategory(systems, std::move(mullions)), "1");
    CRuleCategoryObject& stored = *systems.m_oLenRuleCatMap.Lookup("1");
    ASSERT_TRUE(databases::AddRule(stored, databases::kVentRules,
                                   databases::LengthRuleFields("MULLION", 0, 1000), pieces({"STAY"}, 2)));

    EXPECT_EQ(databases::CopyLengthCategoryAsNew(systems, "1"), "2");
    const CRuleCategoryObject& copy = *systems.m_oLenRuleCatMap.Lookup("2");
    EXPECT_EQ(copy.m_strName, "Copy_Mullions");
    EXPECT_EQ(copy.m_nLastRuleNo, 1);
    const CRuleObject& rule = *copy.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_strType, "MULLION");
    EXPECT_EQ(rule.m_nRangeMax, 1000);
    EXPECT_EQ(rule.m_nRangeDim, 0);
    EXPECT_EQ(rule.m_dMaxWeight, 0.0);
    EXPECT_EQ(rule.m_oMatList.Lookup("1")->m_nQtyOrLength, 2);
    EXPECT_EQ(systems.m_nLenRuleCatCounter, 2);
    EXPECT_TRUE(systems.m_oRuleCatMap.empty());
    EXPECT_EQ(systems.m_nRuleCatCounter, 7);
}

TEST(LengthRulesTest, LengthAdjustmentRulesNeedRowsAndKeepThicknessAndAdjustment) {
    platform::LoadedVersions versions;
    CSystemDoc systems{versions};
    auto category = std::make_unique<CLenAdjRuleCatgObject>();
    EXPECT_FALSE(databases::AddLenAdjRule(*category, "OUTER WIDTH", 1.0, {}));
    EXPECT_TRUE(category->m_oRuleList.empty());

    ASSERT_EQ(databases::AddLenAdjRule(*category, "OUTER HEIGHT", 1.0, lengths({"BAR"}, -25)), "1");
    const CLenAdjRuleObject& rule = *category->m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_strDimension, "OUTER HEIGHT");
    EXPECT_EQ(rule.m_dFactor, 1.0);
    EXPECT_EQ(rule.m_nLastMatNo, 1);
    const COrderMaterialObject& line = *rule.m_oMatList.Lookup("1");
    EXPECT_EQ(line.m_nLengthAdj, -25);
    EXPECT_EQ(line.m_nThickness, 45);
    EXPECT_EQ(line.m_strCategory, "Profile");
    EXPECT_EQ(category->m_nLastRuleNo, 1);

    ASSERT_TRUE(databases::UpdateLenAdjRule(*category, "1", "OUTER WIDTH", 0.5, lengths({"TRIM", "BAR"})));
    EXPECT_EQ(codesOf(category->m_oRuleList.Lookup("1")->m_oMatList),
              (std::vector<std::string>{"1:TRIM", "2:BAR"}));

    category->m_strName = "Sill";
    databases::StoreNewLenAdjCategory(systems, std::move(category));
    ASSERT_EQ(databases::CopyLenAdjCategoryAsNew(systems, "1", "Head"), "2");
    const CLenAdjRuleCatgObject& copy = *systems.m_oLenAdjCatMap.Lookup("2");
    EXPECT_EQ(copy.m_strName, "Head");
    EXPECT_EQ(copy.m_oRuleList.Lookup("1")->m_dFactor, 0.5);
    EXPECT_EQ(copy.m_oRuleList.Lookup("1")->m_oMatList.Lookup("2")->m_nThickness, 45);
    EXPECT_EQ(systems.m_oLenAdjCatMap.Lookup("1")->m_strName, "Sill");
}

TEST(GlassRulesTest, GlassNamesChecksAndCategoryNames) {
    struct Case {
        const char* code;
        const char* category;
        const char* glass;
        bool refused;
    };
    for (const Case& c : {Case{"4MM", "Glass", "4MM", false}, Case{"6MM", "GLASS", "6MM", false},
                          Case{"4MM", "glass", "4MM", false}, Case{"FRAME", "Profile", "", false},
                          Case{"KOLVGL", "Glass", "", true}}) {
        const databases::GlassNamePick pick = databases::GlassNameFor(c.code, c.category);
        EXPECT_EQ(pick.glass, c.glass) << c.code << " " << c.category;
        EXPECT_EQ(pick.refusal.has_value(), c.refused) << c.code;
    }
    EXPECT_EQ(databases::GlassRuleAddRefusal("", "4MM"), "Enter Rule name.");
    EXPECT_EQ(databases::GlassRuleAddRefusal("Std", ""), "Enter Glass name.");
    EXPECT_FALSE(databases::GlassRuleAddRefusal("Std", "4MM"));

    platform::LoadedVersions versions;
    CSystemDoc systems{versions};
    systems.m_nGlassRuleCatCounter = 4;
    EXPECT_EQ(databases::StoreNewGlassCategory(systems, std::make_unique<CGlassRuleCategoryObject>(), "  "),
              "5");
    EXPECT_EQ(systems.m_oGlassRuleCatMap.Lookup("5")->m_strName, "Def#5");
    EXPECT_EQ(
        databases::StoreNewGlassCategory(systems, std::make_unique<CGlassRuleCategoryObject>(), " Std "),
        "6");
    CGlassRuleCategoryObject& std6 = *systems.m_oGlassRuleCatMap.Lookup("6");
    EXPECT_EQ(std6.m_strName, "Std");
    databases::RenameGlassCategory(std6, "   ");
    EXPECT_EQ(std6.m_strName, "Std");
    databases::RenameGlassCategory(std6, " Double ");
    EXPECT_EQ(std6.m_strName, "Double");
}

TEST(GlassRulesTest, RulesKeepFourListsEachNumberedFromOneAndCopiesAreDeep) {
    platform::LoadedVersions versions;
    CSystemDoc systems{versions};
    databases::StoreNewGlassCategory(systems, std::make_unique<CGlassRuleCategoryObject>(), "Std");
    CGlassRuleCategoryObject& category = *systems.m_oGlassRuleCatMap.Lookup("1");
    const databases::GlassRuleLists lists{lengths({"BEAD"}, -5), {}, {}, pieces({"PAD", "CLIP"}, 2)};
    ASSERT_EQ(databases::AddGlassRule(category, "4MM", lists), "1");
    // Written at once, so a cancelled editor leaves the category consistent.
    EXPECT_EQ(category.m_nLastRuleNo, 1);
    const CGlassRuleObject& rule = *category.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_oWInLenList.Lookup("1")->m_nLengthAdj, -5);
    EXPECT_EQ(rule.m_nLastWInLenNo, 1);
    EXPECT_EQ(rule.m_nLastWInPcNo, 0);
    EXPECT_EQ(codesOf(rule.m_oHInPcList), (std::vector<std::string>{"1:PAD", "2:CLIP"}));
    EXPECT_EQ(rule.m_oHInPcList.Lookup("2")->m_nQtyOrLength, 2);

    ASSERT_TRUE(databases::UpdateGlassRule(category, "1", "6MM", {{}, pieces({"PAD"}), {}, {}}));
    EXPECT_EQ(rule.m_strGlass, "6MM");
    EXPECT_TRUE(rule.m_oWInLenList.empty());
    EXPECT_EQ(rule.m_nLastHInPcNo, 0);

    ASSERT_EQ(databases::CopyGlassCategoryAsNew(systems, "1"), "2");
    const CGlassRuleCategoryObject& copy = *systems.m_oGlassRuleCatMap.Lookup("2");
    EXPECT_EQ(copy.m_strName, "Copy_Std");
    category.m_oRuleList.Lookup("1")->m_strGlass = "changed";
    EXPECT_EQ(copy.m_oRuleList.Lookup("1")->m_strGlass, "6MM");
}

TEST(StyleLengthRulesTest, StylesOfferTheFoldingDoorCodesThenTheCutStyles) {
    const std::vector<std::string> choices = databases::StyleLengthChoices();
    ASSERT_EQ(choices.size(), 46u);
    EXPECT_EQ(choices[43], "Mitre");
    EXPECT_EQ(choices[45], "Mitre Top, Square Bottom");
    EXPECT_FALSE(databases::IsCutStyle(choices[0]));
    EXPECT_TRUE(databases::IsCutStyle("Square"));
}

TEST(StyleLengthRulesTest, AddChecksThresholdsCutStylesAndDuplicates) {
    CMatRuleCategoryObject category;
    const auto add = [&](const char* style, int width, int height,
                         const std::vector<LengthMaterialRow>& inLength,
                         const std::vector<RuleMaterialRow>& inPieces) {
        return databases::AddStyleLengthRule(category, {style, width, height}, inLength, inPieces);
    };
    const std::string dropped = "Only Pieces will be added for cut style.!! \nIgnoring Lengths.!!";

    EXPECT_TRUE(add("101", 0, 0, lengths({"BAR"}), {}).key.empty());
    EXPECT_TRUE(add("101", 900, 0, {}, {}).key.empty());
    EXPECT_TRUE(category.m_oRuleList.empty());

    databases::StyleLengthAdd square = add("Square", 900, 0, lengths({"BAR"}), pieces({"STAY"}));
    EXPECT_EQ(square.messages, std::vector<std::string>{dropped});
    EXPECT_TRUE(square.lengthsDropped);
    ASSERT_EQ(square.key, "1");
    const CMatRuleObject& rule = *category.m_oRuleList.Lookup("1");
    EXPECT_TRUE(rule.m_oInLenList.empty());
    EXPECT_EQ(codesOf(rule.m_oInPcList), std::vector<std::string>{"1:STAY"});
    EXPECT_EQ(rule.m_nWidth, 900);
    EXPECT_EQ(category.m_nLastRuleNo, 1);

    databases::StyleLengthAdd mitre = add("Mitre", 900, 0, lengths({"BAR"}), {});
    EXPECT_EQ(mitre.messages, (std::vector<std::string>{dropped, "Only Pieces allowed for cut style.!!"}));
    EXPECT_TRUE(mitre.key.empty());

    ASSERT_EQ(add("101", 0, 2000, lengths({"BAR"}, 10), {}).key, "2");
    EXPECT_EQ(category.m_oRuleList.Lookup("2")->m_oInLenList.Lookup("1")->m_nLengthAdj, 10);
    EXPECT_EQ(add("101", 500, 0, {}, pieces({"STAY"})).messages,
              std::vector<std::string>{"Style already present, Use Update Button.!!"});
    EXPECT_EQ(category.m_oRuleList.size(), 2u);
}

TEST(StyleLengthRulesTest, UpdateDeletesLinesKeepsOrRewritesWithoutTheAddChecks) {
    CMatRuleCategoryObject category;
    databases::AddStyleLengthRule(category, {"101", 900, 0}, lengths({"BAR"}), pieces({"STAY"}));
    databases::AddStyleLengthRule(category, {"202", 900, 0}, lengths({"BAR"}), {});
    const CMatRuleObject& rule = *category.m_oRuleList.Lookup("2");

    EXPECT_EQ(databases::UpdateStyleLengthRule(category, "2", {"303", 0, 0}, lengths({"TRIM"}), {}),
              databases::StyleLengthUpdate::Unchanged);
    EXPECT_EQ(rule.m_strName, "202");
    // Another rule's style, and lengths for a cut style, are both allowed here.
    EXPECT_EQ(databases::UpdateStyleLengthRule(category, "2", {"101", 0, 1500}, lengths({"TRIM"}), {}),
              databases::StyleLengthUpdate::Rewritten);
    EXPECT_EQ(rule.m_strName, "101");
    EXPECT_EQ(rule.m_nHeight, 1500);
    EXPECT_EQ(codesOf(rule.m_oInLenList), std::vector<std::string>{"1:TRIM"});
    EXPECT_EQ(databases::UpdateStyleLengthRule(category, "2", {"Square", 0, 0}, {}, {}),
              databases::StyleLengthUpdate::LinesDeleted);
    EXPECT_EQ(rule.m_strName, "101");
    EXPECT_TRUE(rule.m_oInLenList.empty());
    EXPECT_TRUE(rule.m_oInPcList.empty());

    platform::LoadedVersions versions;
    CSystemDoc systems{versions};
    auto stored = databases::CopyStyleLengthCategory(category);
    stored->m_strName = "Std";
    databases::StoreNewStyleLengthCategory(systems, std::move(stored));
    ASSERT_EQ(databases::CopyStyleLengthCategoryAsNew(systems, "1", "Wide"), "2");
    const CMatRuleCategoryObject& copy = *systems.m_oStyleLenRuleCatMap.Lookup("2");
    EXPECT_EQ(copy.m_strName, "Wide");
    EXPECT_EQ(copy.m_nLastRuleNo, 2);
    EXPECT_EQ(codesOf(copy.m_oRuleList.Lookup("1")->m_oInPcList), std::vector<std::string>{"1:STAY"});
}

// ---- the dialogs, opened from the Library menu ------------------------------------

namespace {

class RuleDatabaseMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(started.tmp.isValid());
        databases::registerDatabaseCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        CMaterialDoc& materials = *frame->docs().m_pMaterialDoc;
        addMaterial(materials, "1", "BAR", 0, "Profile", 45.0);
        addMaterial(materials, "2", "STAY", 1, "Hardware");
        addMaterial(materials, "3", "4MM", 1, "Glass", 4.0);
        addMaterial(materials, "4", "KOLVKIT", 1, "Hardware");
        materials.m_oMaterialMap.Lookup("4")->m_strDescription = "Kit, STAY, BAR";
    }
    void TearDown() override {
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }
    template <class Dlg> void expect(const char* name, std::function<void(Dlg&)> script) {
        driver.expect(name, [script](ui::CDialog& d) { script(static_cast<Dlg&>(d)); });
    }
    // Triggers the command, which must be enabled; the list's script adds
    // one category and closes.
    template <class ListDlg> void runCommand(int command, const char* listName) {
        expect<ListDlg>(listName, [](ListDlg& dlg) {
            dlg.m_pAddButton->click();
            dlg.m_pList->selectRow(0);
            dlg.m_pCopyButton->click();
            EXPECT_EQ(dlg.m_pList->rowCount(), 2);
            dlg.m_pCloseButton->click();
        });
        QAction* action = frame->action(command);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_TRUE(frame->docs().timers().isPending(DocumentSet::kSystemSaveTimer));
    }
    void expectName(const std::string& name) {
        expect<CSystemNameDlg>("CSystemNameDlg", [name](CSystemNameDlg& dlg) {
            dlg.m_pNameEdit->setText(QString::fromStdString(name));
            dlg.m_pOkButton->click();
        });
    }
    const CSystemDoc& systems() { return *frame->docs().m_pSystemDoc; }

    testsupport::StartedFrame started;
    testsupport::ScriptedPrompter& prompter = started.prompter;
    testsupport::ScopedDialogDriver& driver = started.driver;
    std::unique_ptr<CMainFrame>& frame = started.frame;
};

} // namespace

TEST_F(RuleDatabaseMenuTest, LengthRulesAddSelectUpdateAndCopy) {
    prompter.expectMessage("No Rule selected for Update.!!!");
    prompter.expectMessage("Category name not valid.!!");
    expect<CLengthRuleCategoryDlg>("CLengthRuleCategoryDlg", [](CLengthRuleCategoryDlg& dlg) {
        EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "OUTER");
        dlg.m_pUpdateButton->click();
        dlg.m_pNameEdit->setText("Mullions");
        dlg.m_pTypeCombo->setCurrentText("MULLION");
        dlg.m_pMinEdit->setText("0");
        dlg.m_pMaxEdit->setText("1000");
        selectCode(*dlg.m_pPicker, "BAR"); // in length: ignored
        dlg.m_pInPieceButton->click();
        selectCode(*dlg.m_pPicker, "STAY");
        dlg.m_pQtyEdit->setText("2");
        dlg.m_pInPieceButton->click();
        EXPECT_EQ(dlg.m_pPieceList->rowCount(), 1);
        dlg.m_pAddButton->click();
        ASSERT_EQ(dlg.m_pRuleList->rowCount(), 1);
        EXPECT_EQ(row(*dlg.m_pRuleList, 0),
                  (std::vector<std::string>{"1", "Mullions", "MULLION", "Length", "0", "1000", "STAY"}));
        EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "OUTER");
        // Re-saved through Select and Update, the line keeps its sort category.
        dlg.m_pRuleList->selectRow(0);
        dlg.m_pSelectButton->click();
        EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "MULLION");
        dlg.m_pMaxEdit->setText("1200");
        dlg.m_pUpdateButton->click();
        dlg.m_pNameEdit->clear();
        dlg.m_pDoneButton->click();
        EXPECT_TRUE(dlg.isVisible());
        dlg.m_pNameEdit->setText("Mullions");
        dlg.m_pDoneButton->click();
    });
    runCommand<CViewLengthRulesDlg>(CMainFrame::ID_LIBRARY_LENGTHRULESDATABASE, "CViewLengthRulesDlg");

    ASSERT_EQ(systems().m_oLenRuleCatMap.size(), 2u);
    const CRuleCategoryObject& category = *systems().m_oLenRuleCatMap.Lookup("1");
    EXPECT_EQ(category.m_strName, "Mullions");
    EXPECT_EQ(category.m_nLastRuleNo, 1);
    const CRuleObject& rule = *category.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_strType, "MULLION");
    EXPECT_EQ(rule.m_nRangeMax, 1200);
    const COrderMaterialObject& line = *rule.m_oMatList.Lookup("1");
    EXPECT_EQ(line.m_strCode, "STAY");
    EXPECT_EQ(line.m_nQtyOrLength, 2);
    EXPECT_EQ(line.m_strCategory, "Hardware");
    EXPECT_EQ(systems().m_oLenRuleCatMap.Lookup("2")->m_strName, "Copy_Mullions");
    EXPECT_TRUE(systems().m_oRuleCatMap.empty());
}

TEST_F(RuleDatabaseMenuTest, LengthAdjustmentRulesAddWithAdjustmentAndCopyUnderAName) {
    expect<CLengthAdjOnLenRuleCategoryDlg>(
        "CLengthAdjOnLenRuleCategoryDlg", [](CLengthAdjOnLenRuleCategoryDlg& dlg) {
            EXPECT_TRUE(dlg.m_pNameEdit->isEnabled());
            dlg.m_pNameEdit->setText("Sill");
            dlg.m_pAddButton->click(); // no material: nothing
            EXPECT_EQ(dlg.m_pRuleList->rowCount(), 0);
            dlg.m_pTypeCombo->setCurrentText("OUTER HEIGHT");
            dlg.m_pFactorEdit->setText("1.00");
            selectCode(*dlg.m_pPicker, "STAY"); // in pieces: ignored
            dlg.m_pInLengthButton->click();
            selectCode(*dlg.m_pPicker, "BAR");
            dlg.m_pAdjEdit->setText("-25");
            dlg.m_pInLengthButton->click();
            EXPECT_EQ(dlg.m_pAdjEdit->text(), "0");
            dlg.m_pAddButton->click();
            ASSERT_EQ(dlg.m_pRuleList->rowCount(), 1);
            EXPECT_EQ(row(*dlg.m_pRuleList, 0),
                      (std::vector<std::string>{"1", "Sill", "OUTER HEIGHT", "1.00", "BAR"}));
            EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "OUTER WIDTH");
            dlg.m_pDoneButton->click();
        });
    expectName("Head");
    runCommand<CViewLenAdjOnLengthRulesDlg>(CMainFrame::ID_LIBRARY_LENGTHADJONLENGTHRULESDATABASE,
                                            "CViewLenAdjOnLengthRulesDlg");

    ASSERT_EQ(systems().m_oLenAdjCatMap.size(), 2u);
    const CLenAdjRuleCatgObject& category = *systems().m_oLenAdjCatMap.Lookup("1");
    EXPECT_EQ(category.m_strName, "Sill");
    const CLenAdjRuleObject& rule = *category.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_strDimension, "OUTER HEIGHT");
    EXPECT_EQ(rule.m_dFactor, 1.0);
    const COrderMaterialObject& line = *rule.m_oMatList.Lookup("1");
    EXPECT_EQ(line.m_strCode, "BAR");
    EXPECT_EQ(line.m_nLengthAdj, -25);
    EXPECT_EQ(line.m_nThickness, 45);
    EXPECT_EQ(systems().m_oLenAdjCatMap.Lookup("2")->m_strName, "Head");
}

TEST_F(RuleDatabaseMenuTest, GlassRulesPickTheGlassAndFillBothGroups) {
    prompter.expectMessage("Cannot add KOLV material.!!!");
    prompter.expectMessage("Enter Rule name.");
    prompter.expectMessage("Enter Glass name.");
    expect<CGlassAttachmentRuleDlg>("CGlassAttachmentRuleDlg", [](CGlassAttachmentRuleDlg& dlg) {
        selectCode(*dlg.m_pPicker, "4MM");
        dlg.m_pGlassRuleButton->click();
        EXPECT_EQ(dlg.m_pGlassEdit->text(), "4MM");
        selectCode(*dlg.m_pPicker, "BAR");
        dlg.m_pGlassRuleButton->click();
        EXPECT_EQ(dlg.m_pGlassEdit->text(), "");
        selectCode(*dlg.m_pPicker, "KOLVKIT");
        dlg.m_pGlassRuleButton->click();

        selectCode(*dlg.m_pPicker, "BAR");
        dlg.m_width.adjEdit->setText("-5");
        dlg.m_width.inLengthButton->click();
        selectCode(*dlg.m_pPicker, "STAY");
        dlg.m_height.qtyEdit->setText("0");
        dlg.m_height.inPieceButton->click(); // quantity 0: nothing
        EXPECT_EQ(dlg.m_height.pieceList->rowCount(), 0);
        dlg.m_height.qtyEdit->setText("2");
        dlg.m_height.inPieceButton->click();
        dlg.m_height.qtyEdit->setText("2");
        dlg.m_height.inPieceButton->click();
        EXPECT_EQ(dlg.m_height.qtyEdit->text(), "1");
        dlg.m_pAddButton->click(); // no category name
        dlg.m_pNameEdit->setText(" Std ");
        dlg.m_pAddButton->click(); // no glass
        EXPECT_EQ(dlg.m_pRuleList->rowCount(), 0);
        selectCode(*dlg.m_pPicker, "4MM");
        dlg.m_pGlassRuleButton->click();
        dlg.m_pAddButton->click();
        ASSERT_EQ(dlg.m_pRuleList->rowCount(), 1);
        EXPECT_EQ(row(*dlg.m_pRuleList, 0),
                  (std::vector<std::string>{"1", "4MM", "BAR", "", "", "STAY, STAY"}));
        EXPECT_EQ(dlg.m_pGlassEdit->text(), "");
        dlg.m_pSaveButton->click();
    });
    runCommand<CViewGlassRulesListDlg>(CMainFrame::ID_LIBRARY_GLASSRULESDATABASE, "CViewGlassRulesListDlg");

    ASSERT_EQ(systems().m_oGlassRuleCatMap.size(), 2u);
    const CGlassRuleCategoryObject& category = *systems().m_oGlassRuleCatMap.Lookup("1");
    EXPECT_EQ(category.m_strName, "Std");
    EXPECT_EQ(category.m_nLastRuleNo, 1);
    const CGlassRuleObject& rule = *category.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_strGlass, "4MM");
    EXPECT_EQ(rule.m_oWInLenList.Lookup("1")->m_nLengthAdj, -5);
    EXPECT_EQ(rule.m_oWInLenList.Lookup("1")->m_nThickness, 45);
    EXPECT_EQ(codesOf(rule.m_oHInPcList), (std::vector<std::string>{"1:STAY", "2:STAY"}));
    EXPECT_EQ(rule.m_oHInPcList.Lookup("2")->m_nQtyOrLength, 2);
    EXPECT_EQ(systems().m_oGlassRuleCatMap.Lookup("2")->m_strName, "Copy_Std");
}

TEST_F(RuleDatabaseMenuTest, StyleLengthRulesAskTheNameAndRefuseADuplicateStyle) {
    prompter.expectMessage("Style already present, Use Update Button.!!");
    expectName("Wide doors");
    expect<CStyleLengthRuleCategoryDlg>("CStyleLengthRuleCategoryDlg", [](CStyleLengthRuleCategoryDlg& dlg) {
        EXPECT_EQ(dlg.m_pNameText->text(), "Wide doors");
        const QString first = dlg.m_pStyleCombo->itemText(0);
        dlg.m_pWidthEdit->setText("2000");
        selectCode(*dlg.m_pPicker, "BAR");
        dlg.m_pAdjEdit->setText("-10");
        dlg.m_pInLengthButton->click();
        selectCode(*dlg.m_pPicker, "STAY");
        dlg.m_pQtyEdit->setText("3");
        dlg.m_pInPieceButton->click();
        dlg.m_pAddButton->click();
        ASSERT_EQ(dlg.m_pRuleList->rowCount(), 1);
        EXPECT_EQ(row(*dlg.m_pRuleList, 0),
                  (std::vector<std::string>{"1", first.toStdString(), "2000", "0", "BAR", "STAY"}));
        dlg.m_pWidthEdit->setText("2500");
        dlg.m_pInPieceButton->click();
        dlg.m_pAddButton->click();
        EXPECT_EQ(dlg.m_pRuleList->rowCount(), 1);
        dlg.m_pDoneButton->click();
    });
    expectName("Copied doors");
    runCommand<CViewStyleLengthRulesListDlg>(CMainFrame::ID_LIBRARY_STYLELENGTHRULESDATABASE,
                                             "CViewStyleLengthRulesListDlg");

    ASSERT_EQ(systems().m_oStyleLenRuleCatMap.size(), 2u);
    const CMatRuleCategoryObject& category = *systems().m_oStyleLenRuleCatMap.Lookup("1");
    EXPECT_EQ(category.m_strName, "Wide doors");
    EXPECT_EQ(category.m_nLastRuleNo, 1);
    const CMatRuleObject& rule = *category.m_oRuleList.Lookup("1");
    EXPECT_EQ(rule.m_nWidth, 2000);
    EXPECT_EQ(rule.m_oInLenList.Lookup("1")->m_nLengthAdj, -10);
    EXPECT_EQ(rule.m_oInPcList.Lookup("1")->m_nQtyOrLength, 3);
    EXPECT_EQ(systems().m_oStyleLenRuleCatMap.Lookup("2")->m_strName, "Copied doors");
}
