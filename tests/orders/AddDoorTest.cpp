/*
 * Presses the item list's Add Door button and plays the user in the dialogs that follow, then
 * checks the design left in the order. The fixture builds the documents in memory; a test queues
 * one script per dialog class name and then opens the list with DoModal. The list's script clicks
 * the button, and the other scripts run inside that click, so the checks after it see the finished
 * result.
 */
#include <memory>
#include <string>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/dialogs/CBasicParamDlg.h"
#include "designer/dialogs/CDoorOrderParameterPage.h"
#include "designer/dialogs/CDoorOrderSheet.h"
#include "designer/dialogs/CDoorSelectDlg.h"
#include "designer/dialogs/CT9Dlg.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "orders/CViewOrderDlg.h"
#include "platform/text/Ansi.h"
#include "platform/ui/CListCtrl.h"
#include "records/CDoorSystemObject.h"
#include "records/COrderObject.h"
#include "records/CSystemObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the signal is
// sent by hand to reach slots connected to it.
void choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// An order "5" in a temporary folder with one shopfront system of the
// category "Door" and one door system for it.
class AddDoorTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = platform::toAnsi(dir.path()) + "/";
        docs.m_strOrderPath = folder;
        docs.m_strSystemPath = folder;
        docs.m_strMaterialPath = folder;
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        // Must equal the key of the order put in the map below; the tests look the order up under
        // the same "5".
        docs.m_pOrderDoc->m_strCurrentOrderNo = "5";
        // Leaving the item list would write the order file; nothing here is
        // about that.
        docs.setNoSave();
        docs.m_pOrderDoc->m_oOrderMap.SetAt("5", std::make_unique<COrderObject>());
        auto system = std::make_unique<CSystemObject>();
        system->m_strKey = "1";
        system->m_strSystemName = "Door 60";
        system->m_strDisplayName = "Door 60";
        system->m_strCategory = "Door";
        system->m_dMulThk = 60;
        system->m_dTrnThk = 60;
        system->m_nOuterWidthThk = 50;
        system->m_nOuterHeightThk = 50;
        system->m_strDefFixedGlass = "G4 - Float";
        // The design is expected to answer "Gloss", the first choice of this list.
        system->m_oGenQuestions.SetAt("Finish", "Gloss, Matt");
        docs.m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));
        // Kept in step with the one system stored under key "1".
        docs.m_pSystemDoc->m_nSystemCounter = 1;
        auto door = std::make_unique<CDoorSystemObject>();
        door->m_strSystemName = "DR1";
        door->m_strDisplayName = "Door One";
        door->m_strCategory = "Door";
        door->m_strOpening = "Open In";
        // Both overlaps are added to the glass width when the test checks the door's width.
        door->m_nLeftOverlap = 10;
        door->m_nRightOverlap = 10;
        docs.m_pSystemDoc->m_oDoorSystemMap.SetAt("1", std::move(door));
    }
    // The expectations sit inside the scripts, so a dialog that did not open would skip its checks
    // unnoticed. A script left over therefore fails the test.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    QTemporaryDir dir;
    // The order of these members matters: lookups is built from docs and kernel from lookups, and
    // destruction runs the other way round.
    DocumentSet docs;
    DocumentLookups lookups{docs};
    kernel::Kernel kernel{lookups};
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(AddDoorTest, AddDoorMakesADoorDesignAndPutsTheDoorIn) {
    COrderObject& order = *docs.m_pOrderDoc->m_oOrderMap.Lookup("5");
    driver.expect("CViewOrderDlg", [&](ui::CDialog& d) {
        auto& items = dynamic_cast<CViewOrderDlg&>(d);
        items.m_pAddDoorButton->click();
        // The lookup below dereferences its result at once, so the design has to be there first.
        ASSERT_EQ(order.m_oWindowMap.size(), 1u);
        const CT9Object& design = *order.m_oWindowMap.Lookup("1");
        // No script types a size; 1200 by 2100 is what this path fills in by itself.
        EXPECT_EQ(design.m_nWidth, 1200);
        EXPECT_EQ(design.m_nHeight, 2100);
        EXPECT_EQ(design.m_strSystem, "Door 60");
        EXPECT_EQ(*design.m_oGenAnsList.Lookup("Finish"), "Gloss") << "answers from the chosen system";
        EXPECT_EQ(design.m_strDefFixedGlass, "G4 - Float");
        EXPECT_EQ(design.m_nPaneCount, 1);
        EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPaneDoor);
        ASSERT_EQ(design.m_oDoorList.size(), 1u);
        EXPECT_EQ(design.m_oDoorList.Lookup("1")->m_strSystem, "DR1");
        // The outer width 1200 less the system's 50 on each side gives glass of 1100; the overlaps
        // of 10 left and 10 right make the door 1120.
        EXPECT_EQ(design.m_oDoorList.Lookup("1")->m_nWidth, 1100 + 20) << "glass 1100 and the overlaps";
        ASSERT_EQ(items.m_pList->rowCount(), 1);
        EXPECT_EQ(items.m_pList->itemText(0, CViewOrderDlg::kDoorTypeColumn), "SD OILH") << "style 2";
        d.reject();
    });
    driver.expect("CBasicParamDlg", [](ui::CDialog& d) {
        auto& basic = dynamic_cast<CBasicParamDlg&>(d);
        EXPECT_TRUE(basic.m_bDoorOnly);
        // Exactly one entry makes index 0 below certain to be the shopfront system.
        ASSERT_EQ(basic.m_pSystemCombo->count(), 1);
        choose(basic.m_pSystemCombo, 0);
        basic.m_pOkButton->click();
    });
    driver.expect("CT9Dlg", [](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CT9Dlg&>(d);
        EXPECT_TRUE(dlg.m_bAddDoor);
        // Fired by hand, so the test does not wait for the clock. It has to come before OK, which
        // ends the dialog.
        dlg.timers().fire(CT9Dlg::kAddDoorTimer);
        dlg.m_pOkBtn->click();
    });
    // Index 1 is the second button, the style 2 whose door type the list's script expects.
    driver.expect("CDoorSelectDlg",
                  [](ui::CDialog& d) { dynamic_cast<CDoorSelectDlg&>(d).m_pStyleButtons[1]->click(); });
    driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
        auto& sheet = dynamic_cast<CDoorOrderSheet&>(d);
        choose(sheet.m_pParameterPage->m_pSystemCombo, 0);
        sheet.okButton()->click();
    });
    CViewOrderDlg items(docs, lookups, kernel);
    items.DoModal();
}

// Cancelling must leave no design and use up no number. Scripts are queued for these two dialogs
// only, as the designer is not meant to open.
TEST_F(AddDoorTest, CancelledBasicParametersAddNothing) {
    COrderObject& order = *docs.m_pOrderDoc->m_oOrderMap.Lookup("5");
    driver.expect("CViewOrderDlg", [&](ui::CDialog& d) {
        dynamic_cast<CViewOrderDlg&>(d).m_pAddDoorButton->click();
        EXPECT_TRUE(order.m_oWindowMap.empty());
        EXPECT_EQ(order.m_nWindowCounter, 0);
        d.reject();
    });
    driver.expect("CBasicParamDlg", [](ui::CDialog& d) { d.EndDialog(ui::IDCANCEL); });
    CViewOrderDlg items(docs, lookups, kernel);
    items.DoModal();
}
