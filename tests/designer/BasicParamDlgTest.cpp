/*
 * Tests CBasicParamDlg, which edits the basic data of a CT9Object design. The fixture prepares a
 * design and two materials, and a script works the controls while DoModal is running. Most tests
 * go through run(), which presses OK after the script, and then check the fields written to the
 * design. Messages and scripts are queued beforehand, and TearDown fails a test that leaves one of
 * them unused.
 */
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "designer/dialogs/CBasicParamDlg.h"
#include "records/CMaterialObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// Looks the entry up by its full text, so the texts in the tests also check how entries are
// composed. A failed ASSERT leaves only this helper, and the calling script goes on with the old
// choice.
void choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Emitted even when the entry was already current; setCurrentIndex alone would then signal
    // nothing.
    emit combo->activated(index);
}

// The dialog on a 2000 x 1500 design of the fixture's system, with a cill
// and an add-on material in the material database.
class BasicParamDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        design.m_nWidth = 2000;
        design.m_nHeight = 1500;
        design.m_strSystem = "Alu 70";
        // The thickness ends up in the combo text: code, description and thickness give "C85 -
        // Cill 85 - 85".
        material("1", "C85", "Cill 85", "Cill", 85);
        material("2", "AO40", "Add on 40", "Add On", 40);
    }
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // The record is filled first and then moved into the map, which owns it from then on.
    void material(const std::string& key, const std::string& code, const std::string& desc,
                  const std::string& category, double thickness) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = desc;
        m->m_strInternalCategory = category;
        m->m_dThickness = thickness;
        f.docs.m_pMaterialDoc->m_oMaterialMap.SetAt(key, std::move(m));
    }

    // Runs the dialog with `edit` working it before OK is pressed (and then
    // pressed again until it closes, as a user would after each message).
    int run(const std::function<void(CBasicParamDlg&)>& edit, bool doorOnly = false) {
        // The script captures by reference, which holds because DoModal runs it before this
        // function returns. The loop presses OK at most three times, so a dialog that keeps
        // refusing cannot hold the script in an endless loop.
        driver.expect("CBasicParamDlg", [&](ui::CDialog& d) {
            auto& dlg = dynamic_cast<CBasicParamDlg&>(d);
            edit(dlg);
            for (int i = 0; i < 3 && dlg.isVisible(); ++i)
                dlg.m_pOkButton->click();
        });
        CBasicParamDlg dlg(f.docs, f.lookups, design);
        dlg.m_bDoorOnly = doorOnly;
        return dlg.DoModal();
    }

    // Declared before installPrompter, which is built from it and must be destroyed first.
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    designerfixture::Docs f;
    CT9Object design;
};

// Each refusal keeps the dialog open with its message and the design as it
// was; the checks come in this order.
TEST_F(BasicParamDlgTest, OkChecksRefuseInTheirOrder) {
    struct Case {
        const char* width;
        const char* height;
        bool chooseAddOn; // add-on of 40 mm on the left and the right
        const char* message;
    };
    // Zero for both sizes yields the width message, which shows that the width is checked before
    // the height. An empty height is refused like a zero, and a negative width like a missing one.
    const Case cases[] = {
        {"0", "0", false, "Enter the Width to Proceed.!!"},
        {"1200", "", false, "Enter the Height to Proceed.!!"},
        {"-5", "1000", false, "Enter the Width to Proceed.!!"},
        // 80 mm of add-ons leave nothing of a 60 mm width.
        {"60", "1000", true, "Width less the Add On must be at least 1 mm.!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        prompter.expectMessageStartingWith(c.message);
        // Does not use run(), which would press OK again. Here OK is pressed once, the dialog must
        // still be open, and the script then ends it by force.
        driver.expect("CBasicParamDlg", [&](ui::CDialog& d) {
            auto& dlg = dynamic_cast<CBasicParamDlg&>(d);
            dlg.m_pWidthEdit->setText(c.width);
            dlg.m_pHeightEdit->setText(c.height);
            if (c.chooseAddOn) {
                // The add-on is needed as well as the sides: 40 on the left and 40 on the right
                // take 80 from 60, leaving -20.
                choose(dlg.m_pAddOnCombo, "AO40 - Add on 40 - 40");
                dlg.m_pLeftCheck->setChecked(true);
                dlg.m_pRightCheck->setChecked(true);
            }
            dlg.m_pOkButton->click();
            EXPECT_TRUE(dlg.isVisible());
            dlg.EndDialog(ui::IDCANCEL);
        });
        CBasicParamDlg dlg(f.docs, f.lookups, design);
        dlg.DoModal();
        EXPECT_EQ(design.m_nWidth, 2000);
    }
}

TEST_F(BasicParamDlgTest, BreakHeights) {
    struct Case {
        const char* height;
        const char* cutStyle;
        const char* firstBreak;
        std::vector<std::string> messages;
        std::int32_t flag;
        std::int32_t first;
    };
    // 4999 lies 1 mm under the 5 m limit, and 6000 passes it but needs the cut style FHLM. A first
    // break of 800 is below 1 m, so all breaks become 1000, while 2500 is kept as typed.
    const Case cases[] = {
        {"4999", "FHLM", "2000", {"Will not break height less than 5m"}, 0, 0},
        {"6000", "MLM", "2000", {"Cannot not break height if cut style is not FHLM"}, 0, 0},
        {"6000", "FHLM", "800", {"Since 1st Break height is less than 1m defaulting all to 1m"}, 1, 1000},
        {"6000", "FHLM", "2500", {}, 1, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstBreak);
        for (const std::string& m : c.messages)
            prompter.expectMessage(m);
        // All cases work on the same design, so the results of the case before, such as breaks of
        // 1000, have to be cleared.
        design.m_strCutStyle = c.cutStyle;
        design.m_nBreakHeightFlag = 0;
        design.m_nBreakHeights = {};
        // A shopfront system offers the full cut styles.
        f.docs.m_pSystemDoc->m_oSystemMap.Lookup("1")->m_nSystemType = 1;
        EXPECT_EQ(run([&](CBasicParamDlg& dlg) {
                      // The height goes in before the box is clicked, because the click is judged
                      // against it. click() is used rather than setChecked() since it also emits
                      // the clicked signal.
                      dlg.m_pHeightEdit->setText(c.height);
                      dlg.m_pBreakHeightCheck->click();
                      dlg.m_pBreakHeightEdits[0]->setText(c.firstBreak);
                      dlg.m_pExtensionGapEdit->setText("20");
                  }),
                  ui::IDOK);
        EXPECT_EQ(design.m_nBreakHeightFlag, c.flag);
        EXPECT_EQ(design.m_nBreakHeights[0], c.first);
        // The fifth break shows whether the default reached all of them: 1000 after the 800 case,
        // 0 after the 2500 case, and 0 when the box was refused.
        EXPECT_EQ(design.m_nBreakHeights[4], c.flag ? (c.first == 1000 ? 1000 : 0) : 0);
        // The gap of 20 is typed in each case but is stored only when breaking the height is
        // switched on.
        EXPECT_EQ(design.m_nExtensionGap, c.flag ? 20 : 0);
    }
}

TEST_F(BasicParamDlgTest, WritesTheChosenFields) {
    EXPECT_EQ(run([&](CBasicParamDlg& dlg) {
                  // Fires the timer by hand, so the test need not wait for it.
                  dlg.timers().fire(CBasicParamDlg::kNotesTimer);
                  choose(dlg.m_pCillCombo, "C85 - Cill 85 - 85");
                  // Choosing the cill fills both fields at once, the thickness coming from the
                  // material.
                  EXPECT_EQ(dlg.m_pCillThkEdit->text(), "85");
                  EXPECT_EQ(dlg.m_pCillWidthEdit->text(), "100");
                  dlg.m_pQtyEdit->setText("250");
                  // Set before the dummy vent is clicked, so that there is a flag to clear; the
                  // design must end with the transom at 0.
                  dlg.m_pZTransomCheck->setChecked(true);
                  dlg.m_pDummyVentCheck->click(); // clears the other flags
                  // An add-on of no thickness takes no sides.
                  dlg.m_pLeftCheck->setChecked(true);
                  dlg.m_pCutStyleBtns[3]->click();
              }),
              ui::IDOK);
    EXPECT_EQ(design.m_nCillThk, 85);
    // The stored name leaves out the thickness that ends the combo entry.
    EXPECT_EQ(design.m_strCillMaterial, "C85 - Cill 85");
    EXPECT_DOUBLE_EQ(design.m_dCillWidthAdd, 100.0);
    // The 250 typed above is limited to 100 instead of being refused with a message.
    EXPECT_EQ(design.m_nQuantity, 100);
    EXPECT_EQ(design.m_nDummyVent, 1);
    EXPECT_EQ(design.m_nZTransom, 0);
    EXPECT_EQ(design.m_nLeftAddOn, 0);
    EXPECT_EQ(design.m_strCutStyle, "MLT");
    EXPECT_EQ(design.m_strColour, "White");
}

// A window system cuts mitres only: choosing it turns a full cut style into
// the mitre style of the same long member.
TEST_F(BasicParamDlgTest, MitreOnlySystemTurnsFullHeightIntoMitre) {
    design.m_strCutStyle = "FHLM";
    EXPECT_EQ(run([&](CBasicParamDlg& dlg) {
                  dlg.timers().fire(CBasicParamDlg::kNotesTimer);
                  choose(dlg.m_pSystemCombo, "1 - Alu 70");
                  // Checked straight after the choice, while the dialog is open, so the buttons
                  // have to follow the system without waiting for OK.
                  EXPECT_TRUE(dlg.m_pCutStyleBtns[0]->isEnabled());
                  EXPECT_FALSE(dlg.m_pCutStyleBtns[1]->isEnabled());
              }),
              ui::IDOK);
    EXPECT_EQ(design.m_strCutStyle, "MLM");
}

// Without any system nothing of the design changes, its doors included.
TEST_F(BasicParamDlgTest, NoSystemLeavesTheDoorsAlone) {
    // Emptied before the dialog is created, so it finds no system when it starts.
    f.docs.m_pSystemDoc->m_oSystemMap.RemoveAll();
    design.m_oDoorList.SetAt("1", std::make_unique<CDoorOrderObject>());
    design.m_nDoorCounter = 1;
    prompter.expectMessage("Please Create System First.!!!");
    // No script is queued, because the dialog must give its message and return IDCANCEL by itself.
    // The door and its counter are there to show that this early exit comes before any clearing.
    CBasicParamDlg dlg(f.docs, f.lookups, design);
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(design.m_oDoorList.size(), 1u);
    EXPECT_EQ(design.m_nDoorCounter, 1);
}

TEST_F(BasicParamDlgTest, OpeningDropsTheDoors) {
    design.m_oDoorList.SetAt("1", std::make_unique<CDoorOrderObject>());
    design.m_nDoorCounter = 1;
    // The empty script changes no control, so the loss of the door and the counter going back to 0
    // come from the dialog itself and not from an edit.
    EXPECT_EQ(run([](CBasicParamDlg&) {}), ui::IDOK);
    EXPECT_TRUE(design.m_oDoorList.empty());
    EXPECT_EQ(design.m_nDoorCounter, 0);
}

} // namespace
