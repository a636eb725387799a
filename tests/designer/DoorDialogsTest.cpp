/*
 * Runs the designer's door, casement-choice and U-value dialogs without a user. A test queues
 * handlers by dialog class name and the prompts it expects, then calls the operation that opens
 * the dialogs; the handlers work the widgets and close the dialog while that call is still
 * running. Results are read afterwards from the shared design, which the session, the door
 * operations and the dialogs work on together. Handlers and prompts have to be queued before the
 * call that needs them, and TearDown fails a test that leaves one unused.
 */
#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "designer/canvas/DesignDrawList.h"
#include "designer/canvas/DesignRenderer.h"
#include "designer/canvas/DoorPictures.h"
#include "designer/dialogs/CCashmentCheckDlg.h"
#include "designer/dialogs/CDoorOrderParameterPage.h"
#include "designer/dialogs/CDoorOrderSheet.h"
#include "designer/dialogs/CDoorSelectDlg.h"
#include "designer/dialogs/CT9Dlg.h"
#include "designer/dialogs/CUValueDlg.h"
#include "designer/dialogs/DesignerDoors.h"
#include "designer/dialogs/OpenDesigner.h"
#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/operations/DoorOperations.h"
#include "platform/ui/CListCtrl.h"
#include "records/CDoorSystemObject.h"
#include "records/CLengthObject.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/COrderObject.h"
#include "records/CUValueObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The cast is to a reference, so a dialog of another class throws std::bad_cast at once instead of
// handing a null pointer to the handler.
CDoorOrderSheet& sheet(ui::CDialog& d) {
    return dynamic_cast<CDoorOrderSheet&>(d);
}

// QComboBox emits activated only for a choice made by the user, not for setCurrentIndex from code.
// The signal is therefore emitted by hand, so that slots connected to it run as they would after a
// click.
void choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

class DoorDialogsTest : public ::testing::Test {
protected:
    // The category has to be set before a door is asked for: door systems are matched against it.
    // "Shopfront, Door" from addDoorSystem suits "Door", while "Timber" in the first test does
    // not.
    void SetUp() override {
        f.docs.m_pSystemDoc->m_oSystemMap.Lookup("1")->m_strCategory = "Door";
        designerfixture::libraryDesign(design, 1200, 2100, 0, 0);
        session = std::make_unique<designer::DesignSession>(design, f.docs);
        session->open();
    }
    // Checks both directions of the script: a prompt that was expected but not shown fails the
    // test, and so does a handler whose dialog did not open.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // Returns the stored object, not a copy, so a test can still change the category or add
    // thresholds after the system is in the map. The key is fixed at "1", so a second call in the
    // same test sets that entry again.
    CDoorSystemObject& addDoorSystem(const std::string& opening = "Open In") {
        auto system = std::make_unique<CDoorSystemObject>();
        system->m_strSystemName = "DR1";
        system->m_strDisplayName = "Door One";
        system->m_strCategory = "Shopfront, Door";
        system->m_strOpening = opening;
        system->m_nLeftOverlap = 10;
        system->m_nRightOverlap = 10;
        system->m_nHingeStileThk = 60;
        system->m_nLockStileThk = 80;
        system->m_nVBarThk = 40;
        return f.docs.m_pSystemDoc->m_oDoorSystemMap.SetAt("1", std::move(system));
    }

    // A style-1 door with two vertical bars in the one pane.
    void insertTwoBarDoor() {
        addDoorSystem();
        // Button index 0 stands for style 1, as the doorStyle() check in a later test shows; the
        // buttons count from 0 and the styles from 1.
        driver.expect("CDoorSelectDlg",
                      [](ui::CDialog& d) { dynamic_cast<CDoorSelectDlg&>(d).m_pStyleButtons[0]->click(); });
        driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
            // The system is chosen before anything else, because the sheet's OK button stays
            // disabled until there is one.
            choose(sheet(d).m_pParameterPage->m_pSystemCombo, 0);
            sheet(d).m_pParameterPage->m_pLeftVEdit->setText("2");
            sheet(d).okButton()->click();
        });
        // ASSERT_ macros return from the function they stand in, which is why this helper returns
        // void. A failure ends the helper, not the test that called it.
        ASSERT_TRUE(doors().insertDoor(0));
    }

    // Builds a new object for each call. What has to last from insertDoor to editDoor or
    // removeDoor is therefore kept in the documents, the session and the design, not here.
    designer::DesignerDoors doors() { return designer::DesignerDoors(f.docs, f.lookups, *session, nullptr); }

    testsupport::ScriptedPrompter prompter;
    // Declared after prompter, so it is built later and destroyed earlier; the installed prompter
    // outlives its installation.
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    designerfixture::Docs f;
    CT9Object design;
    // A pointer, because the session can only be made once SetUp has filled the design. It stands
    // after f and design so that it is destroyed before the objects it was built on.
    std::unique_ptr<designer::DesignSession> session;
};

} // namespace

// No dialog handler is queued: the refusal has to come as a prompt before the style dialog opens,
// and the design stays without a door.
TEST_F(DoorDialogsTest, NoDoorSystemOfTheCategoryMakesNoDoor) {
    addDoorSystem().m_strCategory = "Timber";
    prompter.expectMessage("Select different system to input the Door.!!");
    EXPECT_FALSE(doors().insertDoor(0));
    EXPECT_TRUE(design.m_oDoorList.empty());
}

TEST_F(DoorDialogsTest, CancelledSheetLeavesNoDoorAndThePaneAsItWas) {
    addDoorSystem();
    driver.expect("CDoorSelectDlg",
                  [](ui::CDialog& d) { dynamic_cast<CDoorSelectDlg&>(d).m_pStyleButtons[2]->click(); });
    driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
        CDoorOrderSheet& s = sheet(d);
        EXPECT_EQ(s.windowTitle().toStdString(), "Door Order Parameter Dialog");
        // The OK button is the guard against a door without a system. The handler leaves the combo
        // alone and rejects the sheet, so insertDoor returns false although a style was already
        // picked.
        EXPECT_FALSE(s.okButton()->isEnabled()) << "no door system chosen yet";
        s.reject();
    });
    EXPECT_FALSE(doors().insertDoor(0));
    EXPECT_TRUE(design.m_oDoorList.empty());
    // The counter is checked as well as the list: a cancelled insertion must not use up a door
    // number.
    EXPECT_EQ(design.m_nDoorCounter, 0);
    EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPanePlain);
}

TEST_F(DoorDialogsTest, ChosenStyleAndSystemPutTheDoorInWithItsBarsDrawn) {
    addDoorSystem();
    driver.expect("CDoorSelectDlg",
                  [](ui::CDialog& d) { dynamic_cast<CDoorSelectDlg&>(d).m_pStyleButtons[0]->click(); });
    driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
        CDoorOrderSheet& s = sheet(d);
        CDoorOrderParameterPage& page = *s.m_pParameterPage;
        ASSERT_EQ(page.m_pSystemCombo->count(), 1) << "the one door system that suits an open-in style";
        choose(page.m_pSystemCombo, 0);
        EXPECT_TRUE(s.okButton()->isEnabled());
        EXPECT_EQ(page.m_pStyleText->text().toStdString(), "Open In Right Hung");
        // Read-only stops typing but not setText from code, so the "1" written to this box below
        // still gets through.
        EXPECT_TRUE(page.m_pLeftVEdit->isReadOnly()) << "style 1 has no left sections to set";
        page.m_pLeftVEdit->setText("1");
        page.m_pRightVEdit->setText("1");
        s.okButton()->click();
    });
    ASSERT_TRUE(doors().insertDoor(0));
    ASSERT_EQ(design.m_oDoorList.size(), 1u);
    CDoorOrderObject* door = design.m_oDoorList.Lookup("1");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->m_strDoorNo, "1");
    EXPECT_EQ(door->m_strSystem, "DR1");
    EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPaneDoor);
    EXPECT_EQ(design.m_oFrozenPanes[0].doorStyle(), 1);
    // The sheet's bar entries have to reach the door record first; the draw list is then built
    // from that record, and its "VB1" label shows that the bar is also drawn in RemoveAll mode.
    EXPECT_EQ(designer::leftLeafBars(*door).verticalCount(), 1);
    const designer::DrawList list = designer::buildDesignDrawList(
        design, designer::drawContextFor(session->system(), "1"), designer::DisplayMode::RemoveAll);
    EXPECT_TRUE(list.hasText("VB1"));

    // Removing it leaves nothing behind for the next door of the pane.
    doors().removeDoor(0);
    EXPECT_TRUE(design.m_oDoorList.empty());
    EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPanePlain);
}

TEST_F(DoorDialogsTest, UValueDialogCalculatesAndSaysSoWhenThereIsNoArea) {
    CUValueObject& row = design.m_oUValueList.SetAt("1", std::make_unique<CUValueObject>());
    row.m_strCondition = "OF";
    row.m_dUFrame = 1.5;
    // The dialog is built on the design itself, so the handler can check row, a reference into the
    // design's list, while the dialog is still open.
    CUValueDlg dlg(design, designer::uValueInputs(design, session->values(), session->size()));
    // Only the start of the message is compared, which leaves the calculated figures in it free to
    // vary.
    prompter.expectMessageStartingWith("\nO");
    driver.expect("CUValueDlg", [&](ui::CDialog& d) {
        auto& u = dynamic_cast<CUValueDlg&>(d);
        EXPECT_EQ(u.m_pFrameList->rowCount(), 1);
        EXPECT_EQ(u.m_pUValueList->rowCount(), 4);
        EXPECT_EQ(u.m_pGlassList->rowCount(), 1);
        // A new U-frame for the one junction is kept in the design.
        u.m_pFrameList->selectRow(0);
        u.m_pFramePsiEdit->setText("0.1");
        u.m_pFrameUEdit->setText("2.0");
        // The update handler writes the two edit boxes to the selected row at once: m_dUFrame goes
        // from 1.5 to 2.0 and m_dULineage becomes 0.1 before the dialog is accepted. Without
        // selectRow(0) there would be no row picked for it.
        u.OnBnClickedFrameUpd();
        EXPECT_EQ(row.m_dUFrame, 2.0);
        EXPECT_EQ(row.m_dULineage, 0.1);
        u.OnBnClickedUpdateAll();
        u.m_pCalculateBtn->click();
        EXPECT_FALSE(u.m_pResult->text().isEmpty());
        d.accept();
    });
    dlg.DoModal();

    // An empty design with default inputs has no area to divide by. Calculate is expected to show
    // its breakdown and then a second prompt saying that no U value can be given.
    CT9Object empty;
    CUValueDlg none(empty, designer::UValueInputs{});
    prompter.expectMessageStartingWith("\n\nArea of Frame");
    prompter.expectMessage("The Calculated Area is 0: no U Value can be calculated.!!");
    driver.expect("CUValueDlg", [&](ui::CDialog& d) {
        dynamic_cast<CUValueDlg&>(d).m_pCalculateBtn->click();
        d.accept();
    });
    none.DoModal();
}

// One handler body serves both dialogs: the pointer cast gives null for the sheet, which is then
// rejected. In the picture check b starts at a + 1, so the 16 styles are compared in 16 x 15 / 2 =
// 120 pairs, none of them twice and none with itself.
TEST_F(DoorDialogsTest, DoorDialogsFitTheSmallestScreenAndEveryStyleLooksItsOwn) {
    addDoorSystem();
    for (const char* name : {"CDoorSelectDlg", "CDoorOrderSheet"})
        driver.expect(name, [](ui::CDialog& d) {
            // frameGeometry includes the window frame, unlike size(), so title bar and borders
            // count towards the 1024 x 768 limit.
            const QSize size = d.frameGeometry().size();
            EXPECT_LE(size.width(), 1024) << d.dialogClassName();
            EXPECT_LE(size.height(), 768) << d.dialogClassName();
            if (auto* select = dynamic_cast<CDoorSelectDlg*>(&d))
                select->m_pStyleButtons[4]->click();
            else
                d.reject();
        });
    EXPECT_FALSE(doors().insertDoor(0));
    // No two style pictures alike.
    for (std::int32_t a = 1; a <= 16; ++a)
        for (std::int32_t b = a + 1; b <= 16; ++b)
            EXPECT_NE(designer::DoorPictures::Style(a), designer::DoorPictures::Style(b)) << a << " " << b;
}

// Pictures of the door dialogs and of a door in the designer's drawing,
// written for a look by eye when BRELM_SHOT_DIR is set.
TEST_F(DoorDialogsTest, Shots) {
    // Without the variable the test is skipped before anything is queued, so the checks in
    // TearDown still pass.
    const char* dir = std::getenv("BRELM_SHOT_DIR");
    if (!dir)
        GTEST_SKIP();
    addDoorSystem();
    driver.expect("CDoorSelectDlg", [&](ui::CDialog& d) {
        // The picture is taken before the click, because the click finishes the dialog. The other
        // handlers here keep the same order.
        d.grab().save(QString(dir) + "/select.png");
        dynamic_cast<CDoorSelectDlg&>(d).m_pStyleButtons[12]->click();
    });
    driver.expect("CDoorOrderSheet", [&](ui::CDialog& d) {
        CDoorOrderSheet& s = sheet(d);
        choose(s.m_pParameterPage->m_pSystemCombo, 0);
        s.m_pParameterPage->m_pLeftVEdit->setText("2");
        s.m_pParameterPage->m_pRightVEdit->setText("1");
        s.m_pParameterPage->m_pBottomHEdit->setText("1");
        d.grab().save(QString(dir) + "/sheet.png");
        s.okButton()->click();
    });
    ASSERT_TRUE(doors().insertDoor(0));
    designer::renderDesignImage(design, designer::drawContextFor(session->system(), "1"),
                                designer::DisplayMode::DisplayAll)
        .save(QString(dir) + "/design.png");
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        d.grab().save(QString(dir) + "/designer.png");
        dynamic_cast<CT9Dlg&>(d).m_pOkBtn->click();
    });
    COrderObject order;
    designer::openDesigner(f.docs, f.lookups, order, design, "1");
    prompter.expectMessageStartingWith("\nO");
    driver.expect("CUValueDlg", [&](ui::CDialog& d) {
        d.grab().save(QString(dir) + "/uvalue.png");
        d.accept();
    });
    // The dialog is a temporary; it lives until the end of the full expression, which is after
    // DoModal has returned.
    CUValueDlg(design, designer::uValueInputs(design, session->values(), session->size())).DoModal();
}

// Editing a door to a low threshold converts the one-pane design and opens
// the door again for a check; a cancelled edit changes nothing.
TEST_F(DoorDialogsTest, EditToALowThresholdConvertsTheBottomMember) {
    // The threshold is added to the system before the door is inserted, and its numbers are
    // followed to the end: thickness 20.5 becomes 20 in the bottom member's whole-number field,
    // the frame adjustment 5.0 reaches both the door and the left member's cut entry, and the
    // overlap 8.0 shows as "8" in the sheet.
    CDoorSystemObject& system = addDoorSystem();
    auto& threshold = system.m_oLowThresholdList.SetAt("1", std::make_unique<CMatLowThresholdQObject>());
    threshold.m_strType = "LT1";
    threshold.m_dThickness = 20.5;
    threshold.m_dFrameAdj = 5.0;
    threshold.m_dOverlap = 8.0;
    threshold.m_oMaterialList.SetAt("1", std::make_unique<COrderMaterialObject>()).m_strCode = "LTB";
    driver.expect("CDoorSelectDlg",
                  [](ui::CDialog& d) { dynamic_cast<CDoorSelectDlg&>(d).m_pStyleButtons[0]->click(); });
    driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
        choose(sheet(d).m_pParameterPage->m_pSystemCombo, 0);
        sheet(d).okButton()->click();
    });
    ASSERT_TRUE(doors().insertDoor(0));

    // An existing door opens the same sheet class under another title. The handler changes the
    // notes and then rejects, so the empty m_strNotes below shows that the edit did not reach the
    // stored door.
    driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Order Parameter Dialog");
        sheet(d).m_pParameterPage->m_pNotesEdit->setText("changed");
        d.reject();
    });
    EXPECT_FALSE(doors().editDoor(0));
    EXPECT_EQ(design.m_oDoorList.Lookup("1")->m_strNotes, "");

    // The system has one threshold but the combo has two entries; index 1 is "LT1", as the door's
    // type shows at the end. This handler and the next are for the same class and run in the order
    // they were queued.
    driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
        CDoorOrderParameterPage& page = *sheet(d).m_pParameterPage;
        ASSERT_EQ(page.m_pLowThresholdCombo->count(), 2);
        choose(page.m_pLowThresholdCombo, 1);
        EXPECT_EQ(page.m_pBottomOverlapEdit->text(), "8");
        sheet(d).okButton()->click();
    });
    prompter.expectMessage("Converting to Low Threshold Door.!!!");
    // The door opens again once converted; its threshold is kept.
    driver.expect("CDoorOrderSheet", [](ui::CDialog& d) {
        EXPECT_FALSE(sheet(d).m_pParameterPage->m_pSystemCombo->isEnabled());
        sheet(d).okButton()->click();
    });
    // The same text is queued twice because it is shown twice during one editDoor call; with a
    // single entry the second showing would have no match.
    prompter.expectMessage("Door details have been reset, Please verify.!!!");
    prompter.expectMessage("Door details have been reset, Please verify.!!!");
    ASSERT_TRUE(doors().editDoor(0));
    const CDoorOrderObject& door = *design.m_oDoorList.Lookup("1");
    EXPECT_EQ(door.m_strLowThresholdType, "LT1");
    EXPECT_EQ(door.m_dFrameAdjustment, 5.0);
    // The pane's side link is the sequence number of the member on that side, and
    // findLengthBySequence turns it into the length record. This way the test finds the members
    // that really bound the pane, without relying on their names.
    const auto p = design.m_oFrozenPanes[0];
    const CLengthObject* bottom = designer::findLengthBySequence(design, p.sideLink(records::T9Side::Bottom));
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->m_oMaterialList.Lookup("1")->m_strCode, "LTB");
    EXPECT_EQ(bottom->m_nThickness, 20);
    EXPECT_EQ(designer::findLengthBySequence(design, p.sideLink(records::T9Side::Left))
                  ->cutEntry()
                  .sideAdjustment(),
              5);
}

using designerfixture::rowOf;

// The door's bar rows are edited in place in the designer like the other
// positions; a bar put out of order is refused and the door kept as it was.
TEST_F(DoorDialogsTest, DoorBarRowsAreEditedInPlaceAndRefusedOutOfOrder) {
    insertTwoBarDoor();
    // The reference is taken before the designer opens and used inside its handler, so the checks
    // there see edits in the design's own door record, not in a copy.
    CDoorOrderObject& door = *design.m_oDoorList.Lookup("1");
    const std::int32_t first = designer::leftLeafBars(door).verticalFromLeft(0);
    const std::int32_t second = designer::leftLeafBars(door).verticalFromLeft(1);
    // A bar has two positions, one from the left and one within the door. Both have to move by the
    // same 20, or the drawing and the door would disagree.
    const std::int32_t firstInDoor = designer::leftLeafBars(door).verticalInDoor(0);
    // Makes sure the first edit is a valid one: moved by 20, the first bar must still be left of
    // the second.
    ASSERT_LT(first + 20, second);
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = dynamic_cast<CT9Dlg&>(d);
        const int row = rowOf(dlg, "Dr1 - LeftVB1");
        ASSERT_GE(row, 0);
        EXPECT_EQ(dlg.propertyRows()[static_cast<std::size_t>(row)].kind, designer::PropertyKind::Door);
        EXPECT_LT(row, rowOf(dlg, "Fixed Glass")) << "among the position rows";
        // A click on the row opens the editor in place. The list may hold several QLineEdit
        // children, so the visible one is taken.
        dlg.OnClickQlist(row);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : dlg.m_pPropertyList->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::number(first + 20));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key at once and does not take ownership, so the event can live on
        // the stack. processEvents then lets work posted by the edit finish before the results are
        // read.
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
        EXPECT_EQ(designer::leftLeafBars(door).verticalFromLeft(0), first + 20);
        EXPECT_EQ(designer::leftLeafBars(door).verticalInDoor(0), firstInDoor + 20);
        EXPECT_EQ(dlg.m_pPropertyList->itemText(row, CT9Dlg::kColValue), std::to_string(first + 20));
        EXPECT_EQ(dlg.m_pPropertyList->firstSelectedRow(), rowOf(dlg, "Dr1 - LeftVB2"))
            << "editing goes on with the next bar";

        // The second bar left of the first.
        const auto before = door.m_nBarBlock1;
        prompter.expectMessage("VBar from Left Error..!!!");
        // Calls the end-of-edit handler directly with the first bar's old position. That bar now
        // stands at first + 20, so the second would land to its left. The refusal must keep the
        // bar block and put the old number back in the cell.
        dlg.OnEndlabeleditQlist(rowOf(dlg, "Dr1 - LeftVB2"), std::to_string(first));
        EXPECT_EQ(door.m_nBarBlock1, before);
        EXPECT_EQ(dlg.m_pPropertyList->itemText(rowOf(dlg, "Dr1 - LeftVB2"), CT9Dlg::kColValue),
                  std::to_string(second));
        dlg.m_pOkBtn->click();
    });
    COrderObject order;
    ASSERT_EQ(designer::openDesigner(f.docs, f.lookups, order, design, "1"), ui::IDOK);
}

// "Door" on a door pane takes the door out: a one-pane design loses its
// "Low Threshold" button, and a fully cut frame asks for its materials.
TEST_F(DoorDialogsTest, DoorChoiceOnADoorRemovesIt) {
    for (const char* cut : {"MLM", "FHLM"}) {
        // The door goes in under "MLM" in both rounds, and only then is the cut style under test
        // set. The second round can reuse door "1" because the first has removed it.
        design.m_strCutStyle = "MLM";
        insertTwoBarDoor();
        design.m_strCutStyle = cut;
        const bool fullyCut = design.m_strCutStyle == "FHLM";
        // Queued before the CT9Dlg handler although it opens later, from within it: handlers are
        // found by class name, not by their place among other classes.
        driver.expect("CCashmentCheckDlg", [](ui::CDialog& d) {
            auto& dlg = dynamic_cast<CCashmentCheckDlg&>(d);
            dlg.m_pChoices[CCashmentCheckDlg::kDoor]->click();
            // The click on the choice may already have closed the dialog; accept() is called only
            // if it is still open.
            if (dlg.isVisible())
                dlg.accept();
        });
        driver.expect("CT9Dlg", [&](ui::CDialog& d) {
            CT9Dlg& dlg = dynamic_cast<CT9Dlg&>(d);
            // Before the removal the button depends on the cut: enabled for "MLM", disabled for
            // "FHLM". Afterwards it is disabled for both, as there is no door left.
            EXPECT_EQ(dlg.m_pLowThresholdBtn->isEnabled(), !fullyCut) << cut;
            if (fullyCut)
                prompter.expectMessage(
                    "Please manually update the materials that might have changed for door.!!!");
            const auto p = std::as_const(design).m_oFrozenPanes[0];
            // A right click in the middle of the pane opens the choice dialog, which runs and
            // closes inside this call. The lines below can therefore check the result straight
            // away.
            dlg.OnRButtonDown({(p.left() + p.right()) / 2, (p.top() + p.bottom()) / 2});
            EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPanePlain) << cut;
            EXPECT_TRUE(design.m_oDoorList.empty()) << cut;
            EXPECT_FALSE(dlg.m_pLowThresholdBtn->isEnabled()) << cut;
            EXPECT_EQ(rowOf(dlg, "Dr1 - LeftVB1"), -1) << cut;
            dlg.m_pOkBtn->click();
        });
        COrderObject order;
        ASSERT_EQ(designer::openDesigner(f.docs, f.lookups, order, design, "1"), ui::IDOK) << cut;
    }
}
