/*
 * Drives three designer dialogs through their own handlers and checks what reaches the design. A
 * test queues its expected prompts and a driver script first, then calls DoModal, and the script
 * works on the open dialog: it sets widgets, calls the button handlers and closes it. Results are
 * read afterwards from the design's maps or the dialog's members. Within a test the fixture shares
 * one design and one set of documents, and its teardown requires the queued prompts and scripts to
 * have been used.
 */
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "app/materials/CMaterialListPicker.h"
#include "designer/dialogs/CDefGlassUpdateDlg.h"
#include "designer/dialogs/CGeorgianGuideDlg.h"
#include "designer/dialogs/CShopFrontMaterialDlg.h"
#include "designer/model/DesignSession.h"
#include "platform/ui/CListCtrl.h"
#include "records/CMaterialObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// A frozen 2000 x 1500 design of one mullion, and two materials: a glass and
// a profile in length.
class SmallDesignerDialogsTest : public ::testing::Test {
protected:
    // The materials go in first, because the sort category is set on the record found under key 1
    // and that pointer is used unchecked. One mullion gives two panes, which the tests below know
    // as FG1 and FG2.
    void SetUp() override {
        material("1", "G6", "6mm Toughened", "Glass");
        material("2", "AL9", "Alu bar", "PROF");
        f.docs.m_pMaterialDoc->m_oMaterialMap.Lookup("1")->m_strSortCategory = "Toughened";
        designerfixture::libraryDesign(design, 2000, 1500, 1, 0);
        designer::DesignSession session(design, f.docs);
        session.open();
        ASSERT_EQ(design.m_nPaneCount, 2);
    }
    // Both checks catch the silent case: a message or a script that was queued but never came up.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // The map takes ownership through the moved pointer, so whoever wants to change the record
    // later must look it up by its key.
    void material(const std::string& key, const std::string& code, const std::string& desc,
                  const std::string& category) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = desc;
        m->m_strInternalCategory = category;
        f.docs.m_pMaterialDoc->m_oMaterialMap.SetAt(key, std::move(m));
    }

    // Members are built top down and destroyed bottom up. The prompter is handed to the installer
    // below it, so it has to be declared first and outlive it.
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    designerfixture::Docs f;
    CT9Object design;
};

TEST_F(SmallDesignerDialogsTest, MemberMaterialsChangeOnlyAtUpdate) {
    // Belongs to the first Update in the script, which runs with no row selected and leaves
    // m_bChanged false.
    prompter.expectMessage("Select Item to Update.!!!");
    driver.expect("CShopFrontMaterialDlg", [&](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CShopFrontMaterialDlg&>(d);
        EXPECT_EQ(dlg.m_pLengthList->itemText(0, CShopFrontMaterialDlg::kColName), "Mullion - M1");
        EXPECT_EQ(dlg.m_pLengthList->itemText(0, CShopFrontMaterialDlg::kColType), "FTF");
        dlg.m_pLengthList->clearSelection();
        dlg.OnBnClickedUpdate();
        EXPECT_FALSE(dlg.m_bChanged);
        dlg.m_pLengthList->selectRow(0);
        dlg.OnBnClickedSelect();
        dlg.m_pPicker->fillList();
        dlg.m_pPicker->list()->selectRow(1); // AL9
        dlg.OnBnClickedInLength();
        dlg.m_pThicknessEdit->setText("75");
        dlg.OnBnClickedUpdate();
        EXPECT_TRUE(dlg.m_bChanged);
        dlg.reject(); // what was updated stays
    });
    CShopFrontMaterialDlg dlg(f.docs, design);
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
    const CLengthObject* mullion = design.m_oLengthList.Lookup("Mullion - M1");
    ASSERT_NE(mullion, nullptr);
    EXPECT_EQ(mullion->m_nThickness, 75);
    bool hasAl9 = false;
    for (const auto& line : mullion->m_oMaterialList)
        hasAl9 = hasAl9 || line.value->m_strCode == "AL9";
    EXPECT_TRUE(hasAl9);
}

TEST_F(SmallDesignerDialogsTest, DefaultGlassGoesToTheCheckedPanesOnly) {
    driver.expect("CDefGlassUpdateDlg", [&](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CDefGlassUpdateDlg&>(d);
        ASSERT_EQ(dlg.m_pPaneTree->topLevelItemCount(), 2);
        // Nine characters cover the number, the pane name and the colon, and leave out the glass
        // that follows.
        EXPECT_EQ(dlg.m_pPaneTree->topLevelItem(1)->text(0).toStdString().substr(0, 9), "2.  FG2 :");
        dlg.m_pPaneTree->topLevelItem(1)->setCheckState(0, Qt::Checked);
        dlg.m_pGlassCombo->setCurrentIndex(0);
        dlg.OnBnClickedUpdateGlass();
        EXPECT_EQ(dlg.m_pPaneTree->topLevelItem(1)->text(0).toStdString(), "2.  FG2 : G6 - 6mm Toughened");
        // The update clears the tick, so a further update would pass this pane by unless it is
        // ticked again.
        EXPECT_EQ(dlg.m_pPaneTree->topLevelItem(1)->checkState(0), Qt::Unchecked);
        dlg.accept();
    });
    CDefGlassUpdateDlg dlg(f.docs, f.lookups, design);
    dlg.DoModal();
    // Glass keys count from 0 while pane names count from 1: key 0 is FG1 and key 1 is FG2.
    const CGlassUpdateObject* first = design.m_oGlassList.Lookup("0");
    const CGlassUpdateObject* second = design.m_oGlassList.Lookup("1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_nChanged, 0);
    EXPECT_EQ(second->m_nChanged, 1);
    EXPECT_EQ(second->m_strGlass, "G6 - 6mm Toughened");
    // The label is the sort category given to G6 in SetUp, not its description or internal
    // category.
    EXPECT_EQ(second->m_strLabel, "Toughened");
}

TEST_F(SmallDesignerDialogsTest, GeorgianNeedsAPaneOrTheFrameAndAThickness) {
    struct Case {
        bool frameOnly;
        int pane; // entry of the "According to" box, 0 = none
        const char* thickness;
        const char* message; // nullptr: accepted
    };
    // The second case already satisfies the frame condition, so only the thickness of 3 can be
    // refused. The third shows that a pane is enough without the frame.
    const Case cases[] = {
        {false, 0, "18", "Frame Only or According To Window required.!!!"},
        {true, 0, "3", "Georgian Thickness Incorrect.!!!"},
        {false, 1, "18", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        if (c.message)
            prompter.expectMessage(c.message);
        driver.expect("CGeorgianGuideDlg", [&](ui::CDialog& d) {
            auto& dlg = dynamic_cast<CGeorgianGuideDlg&>(d);
            EXPECT_EQ(dlg.m_pAccordingCombo->count(), 3) << "none, FG1 and FG2";
            dlg.m_pFrameOnlyCheck->setChecked(c.frameOnly);
            dlg.m_pAccordingCombo->setCurrentIndex(c.pane);
            dlg.m_pThicknessEdit->setText(c.thickness);
            dlg.OnOK();
            // A refused OK leaves the dialog open, and the script has to end it or DoModal would
            // not return. After an accepted OK it is already closed, and ending it with IDCANCEL
            // could spoil the IDOK result.
            if (dlg.isVisible())
                dlg.EndDialog(ui::IDCANCEL);
        });
        CGeorgianGuideDlg dlg(design);
        const int result = dlg.DoModal();
        EXPECT_EQ(result, c.message ? ui::IDCANCEL : ui::IDOK);
        if (!c.message) {
            // Entry 0 of the box stands for no pane, so index 1 gives FG1.
            EXPECT_EQ(dlg.m_strRefPane, "FG1");
        }
    }
}

} // namespace
