/*
 * Edits an opened design through the pane chooser, the property list, the buttons and the answer
 * dialogs, and checks that each edit reaches the design record. As the edits happen in modal
 * dialogs, the script of CT9Dlg triggers them and further scripts, queued before open(), answer
 * the dialogs that come up on the way. Checks placed right after a trigger in the CT9Dlg script
 * therefore see the finished edit. Where the designer works with a timer, the tests fire it by
 * hand instead of waiting. The chooser is also tested alone, without a designer around it.
 */
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "app/dialogs/CReferenceDlg.h"
#include "designer/dialogs/CCashmentCheckDlg.h"
#include "designer/dialogs/CCashmentGrid.h"
#include "designer/dialogs/CT9Dlg.h"
#include "designer/dialogs/CT9QADlg.h"
#include "designer/dialogs/CTMInputDlg.h"
#include "designer/dialogs/OpenDesigner.h"
#include "designer/model/DesignPanes.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/ui/CListCtrl.h"
#include "records/CMatInPieceQObject.h"
#include "records/COrderObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

CT9Dlg& designer(ui::CDialog& d) {
    return dynamic_cast<CT9Dlg&>(d);
}

// Takes the read-only pane, which is why callers go through std::as_const(design). The result is
// in the coordinates the mouse handlers receive, halves dropped.
QPoint centre(designer::ConstPane p) {
    return {(p.left() + p.right()) / 2, (p.top() + p.bottom()) / 2};
}

// The editor of the row being edited in place; closed ones wait to be
// deleted.
QLineEdit* openEditor(QWidget* list) {
    // Null when no row is being edited; callers must check before they type into it.
    QLineEdit* found = nullptr;
    for (QLineEdit* e : list->findChildren<QLineEdit*>())
        if (e->isVisible())
            found = e;
    return found;
}

using designerfixture::rowOf;

class DesignerEditingTest : public ::testing::Test {
protected:
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    int open() { return designer::openDesigner(f.docs, f.lookups, order, design, "1"); }
    QImage picture() const { return platform::bitmap::readBitmapFile(f.docs.m_strOrderPath + "BMP5-1.bmp"); }

    // The chooser opened by a right click takes `choice` and OK.
    void choose(int choice) {
        // `choice` is captured by value, since the script runs long after choose() has returned.
        driver.expect("CCashmentCheckDlg", [choice](ui::CDialog& d) {
            auto& dlg = dynamic_cast<CCashmentCheckDlg&>(d);
            dlg.m_pChoices[static_cast<std::size_t>(choice)]->click();
            // Some choices close the dialog on the click itself. Accepting is left to those that
            // keep it open.
            if (dlg.isVisible())
                dlg.accept();
        });
    }

    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    designerfixture::Docs f;
    COrderObject order;
    CT9Object design;
};

// A dummy casement and then a 3 x 2 dummy grid in it, chosen with the right
// button; the picture written at OK shows them.
TEST_F(DesignerEditingTest, DummyGridThroughTheChooserRewritesThePicture) {
    designerfixture::libraryDesign(design, 2000, 1500, 1, 0);
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        // With its window frame on a 1,024 x 768 screen.
        EXPECT_LE(d.width() + 8, 1024);
        EXPECT_LE(d.height() + 32, 768);
        designer(d).m_pOkBtn->click();
    });
    ASSERT_EQ(open(), ui::IDOK);
    // Must be read before the designer is opened again, because the second OK writes to the same
    // file name.
    const QImage plain = picture();

    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        const QPoint at = centre(std::as_const(design).m_oFrozenPanes[0]);
        // Each right click opens the chooser anew, so the two clicks use up the two choose()
        // scripts in the order they were queued. The second finds a pane that is already a dummy
        // casement, which is the state the grid is put into.
        dlg.OnRButtonDown(at);
        EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPaneDummyCasement);
        dlg.OnRButtonDown(at);
        EXPECT_EQ(design.m_oFrozenPanes[0].paneType(), records::kPaneDummyCasementDummy);
        EXPECT_EQ(design.m_oFrozenPanes[0].dummyMullionCount(), 3);
        EXPECT_EQ(design.m_oFrozenPanes[0].dummyTransomCount(), 2);
        // The last mullion and the last transom of the 3 x 2 grid must be listed.
        EXPECT_EQ(rowOf(dlg, "DV1 - DM3") >= 0, true);
        EXPECT_EQ(rowOf(dlg, "DV1 - DT2") >= 0, true);
        dlg.m_pOkBtn->click();
    });
    choose(CCashmentCheckDlg::kDummyCasementSingle);
    choose(CCashmentCheckDlg::kDummyMembers);
    driver.expect("CCashmentGrid", [](ui::CDialog& d) {
        auto& grid = dynamic_cast<CCashmentGrid&>(d);
        EXPECT_EQ(grid.m_pMullionSpin->maximum(), 4);
        grid.m_pMullionSpin->setValue(3);
        grid.m_pTransomSpin->setValue(2);
        grid.accept();
    });
    ASSERT_EQ(open(), ui::IDOK);
    const QImage edited = picture();
    EXPECT_EQ(edited.size(), QSize(577, 503));
    // Same size but other pixels: the edit shows in the drawing and does not change the picture's
    // area.
    EXPECT_NE(edited, plain);
}

// "M1 from Left" edited in place: the mullion moves, and the next position
// row is edited next.
TEST_F(DesignerEditingTest, InPlaceEditMovesTheMullionAndGoesOnToTheNextRow) {
    // Two mullion lines divide 2000 in three: they start at 666 and 1333, the fractions dropped.
    designerfixture::libraryDesign(design, 2000, 1500, 2, 0);
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        const int row = rowOf(dlg, "M1 from Left");
        // A failed ASSERT leaves this lambda alone, not the whole test; the lines below rely on a
        // valid row.
        ASSERT_GE(row, 0);
        dlg.OnClickQlist(row);
        auto* editor = openEditor(dlg.m_pPropertyList);
        ASSERT_NE(editor, nullptr);
        editor->setText("700");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        // The view commits the editor's text once the key is handled.
        QApplication::processEvents();
        EXPECT_EQ(design.m_oMullionSections[0].position(), 700);
        EXPECT_EQ(dlg.m_pPropertyList->itemText(row, CT9Dlg::kColValue), "700");
        // The selection has moved on by itself; the editor on that row follows through the
        // property timer.
        EXPECT_EQ(dlg.m_pPropertyList->firstSelectedRow(), row + 1);
        // processEvents() may already have run the timer. It is fired by hand when it is still
        // waiting, so the result does not depend on the clock.
        if (dlg.timers().isPending(CT9Dlg::kPropertyTimer))
            dlg.OnTimer(CT9Dlg::kPropertyTimer);
        auto* next = openEditor(dlg.m_pPropertyList);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->text().toStdString(), "1333");
        // Up in the list goes on editing on the row above.
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        // Sent to the list and not to the editor, as it is the list that handles moving between
        // rows. The pending timer shows that another edit is on its way.
        QApplication::sendEvent(dlg.m_pPropertyList, &up);
        EXPECT_TRUE(dlg.timers().isPending(CT9Dlg::kPropertyTimer));

        // Values on or past the frame are no position.
        dlg.OnEndlabeleditQlist(rowOf(dlg, "M2 from Left"), "0");
        // The value 0 lies on the frame's edge, so the second mullion stays where it was.
        EXPECT_EQ(design.m_oMullionSections[1].position(), 1333);
        dlg.m_pOkBtn->click();
    });
    ASSERT_EQ(open(), ui::IDOK);
}

TEST_F(DesignerEditingTest, ButtonsSpaceTheMullionsAndRefuseWhileBrickWorkExists) {
    designerfixture::libraryDesign(design, 2000, 1500, 2, 0);
    auto& note = f.docs.m_pSystemDoc->m_oCommonNotesMap;
    note.SetAt("N1", "Fit from inside");
    note.SetAt("N2", "Obscure glass");
    prompter.expectMessage("No System Note present.!!!");
    prompter.expectMessage("Please remove the Brickwork before proceeding");
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        dlg.findChild<QPushButton*>("equalMullionBtn")->click();
        // Equal clear widths, not equal centre distances: 2000 less two outer members of 50 and
        // two mullions of 60 leaves 1780, or 593.33 for each opening. The first centre is 50 +
        // 593.33 + 30 = 673.33 and the second 1326.67, which come out as 673 and 1327.
        EXPECT_EQ(design.m_oMullionSections[0].position(), 673);
        EXPECT_EQ(design.m_oMullionSections[1].position(), 1327);
        // The test gives the system no notes of its own, only common ones, so this button answers
        // with the first expected message.
        dlg.findChild<QPushButton*>("systemNotesBtn")->click();

        // The answer filter's own three states.
        for (const char* text : {"Display All", "Display Not Required", "Hidden Not Required"}) {
            // Each click moves the filter on by one state, and the label is read after the move.
            dlg.m_pAnswerFilterCheck->click();
            EXPECT_EQ(dlg.m_pAnswerFilterCheck->text().toStdString(), text);
        }
        // Checked notes go into the order notes.
        for (int row : {0, 1})
            dlg.m_pNotesList->topLevelItem(row)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(dlg.m_pOrderNotesEdit->toPlainText().toStdString(), "Fit from inside\nObscure glass");

        // One pane of brickwork is enough to have the next click on the button refused with the
        // second message.
        design.m_oFrozenPanes[2].paneType() = records::kPaneBrickWork;
        dlg.findChild<QPushButton*>("equalMullionBtn")->click();
        dlg.m_pOkBtn->click();
    });
    ASSERT_EQ(open(), ui::IDOK);
    // The notes edited in the dialog are in the design after OK.
    EXPECT_EQ(design.m_strOrderNotes, "Fit from inside\nObscure glass");
}

TEST_F(DesignerEditingTest, FrameTrickleVentsAskTheirNumberAndTheMemberInputMovesMembers) {
    designerfixture::libraryDesign(design, 2000, 1500, 2, 0);
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        // SetAt() hands the object to the list and returns a reference to it, so `answer` shows
        // later changes. It has to exist before the right click, whose result is also written to
        // its quantity.
        auto& answer = design.m_oInPieceQuestList.SetAt("1", std::make_unique<CMatInPieceQObject>());
        answer.m_strQuestion = "Trickle Vent";
        answer.m_strAnswers = "TV1";
        // The click is on the middle pane, yet the number is read from pane 0: these vents belong
        // to the frame as a whole and are kept with the first pane.
        dlg.OnRButtonDown(centre(std::as_const(design).m_oFrozenPanes[1]));
        EXPECT_EQ(design.m_oFrozenPanes[0].frameTrickleVents(), 2);
        EXPECT_EQ(answer.m_nQuantity, 2);
        dlg.findChild<QPushButton*>("tmInputBtn")->click();
        // The member input sets the first mullion to 500, and mirroring puts the second at 2000 -
        // 500 = 1500.
        EXPECT_EQ(design.m_oMullionSections[0].position(), 500);
        EXPECT_EQ(design.m_oMullionSections[1].position(), 1500);
        dlg.m_pOkBtn->click();
    });
    choose(CCashmentCheckDlg::kFrameTrickleVent);
    driver.expect("CReferenceDlg", [](ui::CDialog& d) {
        auto& input = dynamic_cast<CReferenceDlg&>(d);
        // CReferenceDlg serves here as a plain number input; its prompt shows that it was opened
        // for the vents.
        EXPECT_EQ(input.m_pPromptLabel->text().toStdString(), "Number of Vents");
        input.m_pReferenceEdit->setText("2");
        input.accept();
    });
    driver.expect("CTMInputDlg", [](ui::CDialog& d) {
        auto& tm = dynamic_cast<CTMInputDlg&>(d);
        EXPECT_EQ(tm.m_pMullionTree->topLevelItem(0)->text(0).toStdString(), "Mullion 1 : 666");
        // The typed value applies to the checked member, so the check has to come before the
        // mirror button.
        tm.m_pMullionTree->topLevelItem(0)->setCheckState(0, Qt::Checked);
        tm.m_pValueEdit->setText("500");
        tm.findChild<QPushButton*>("mirrorMullionBtn")->click();
        EXPECT_EQ(tm.m_pMullionTree->topLevelItem(1)->text(0).toStdString(), "Mullion 2 : 1500");
        tm.accept();
    });
    ASSERT_EQ(open(), ui::IDOK);
}

TEST_F(DesignerEditingTest, ChooserOffersWhatThePaneAndTheSystemAllow) {
    CCashmentCheckDlg plain;
    // The flags are set before DoModal(), as the dialog works out from them which choices it
    // enables. The category stays empty on purpose.
    plain.m_bPivot = true;
    plain.m_bNoRebateChanger = true;
    driver.expect("CCashmentCheckDlg", [](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CCashmentCheckDlg&>(d);
        EXPECT_FALSE(dlg.m_pChoices[CCashmentCheckDlg::kDoor]->isEnabled()) << "no category";
        EXPECT_FALSE(dlg.m_pChoices[CCashmentCheckDlg::kEditDoor]->isEnabled());
        EXPECT_FALSE(dlg.m_pChoices[CCashmentCheckDlg::kRebateChangerMultiple]->isEnabled());
        EXPECT_FALSE(dlg.m_pChoices[CCashmentCheckDlg::kDummyCasementSingle]->isEnabled());
        EXPECT_TRUE(dlg.m_pChoices[CCashmentCheckDlg::kDummyCasementMultiple]->isEnabled());
        EXPECT_FALSE(dlg.m_pChoices[CCashmentCheckDlg::kSpecialTransom]->isEnabled());
        // A trickle-vent choice needs nothing more.
        dlg.m_pChoices[CCashmentCheckDlg::kRestrictor]->click();
    });
    // The script never calls accept(): the click on the choice alone has ended the dialog with OK.
    EXPECT_EQ(plain.DoModal(), ui::IDOK);
    EXPECT_EQ(plain.m_nChoice, CCashmentCheckDlg::kRestrictor);

    CCashmentCheckDlg door;
    // The pane already has a door, so the same choice now offers to remove it.
    door.m_bIsDoor = true;
    door.m_strCategory = "Shopfront";
    door.m_bAddDoor = true;
    door.m_bSpecialTransom = true;
    door.m_strSpecialTransomText = "Transom 100";
    driver.expect("CCashmentCheckDlg", [](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CCashmentCheckDlg&>(d);
        EXPECT_EQ(dlg.m_pChoices[CCashmentCheckDlg::kDoor]->text().toStdString(), "Remove Door");
        EXPECT_EQ(dlg.m_pChoices[CCashmentCheckDlg::kSpecialTransom]->text().toStdString(), "Transom 100");
        // With m_bAddDoor set the dialog takes the door choice by itself when this timer fires.
        // Nothing else in the script closes the dialog.
        ASSERT_TRUE(dlg.timers().isPending(CCashmentCheckDlg::kAddDoorTimer));
        dlg.OnTimer(CCashmentCheckDlg::kAddDoorTimer);
    });
    EXPECT_EQ(door.DoModal(), ui::IDOK);
    EXPECT_EQ(door.m_nChoice, CCashmentCheckDlg::kDoor);
}

// Answers are edited with a double click: a material in pieces without its
// required flag is "Not Required", an empty handle colour is "Default".
TEST_F(DesignerEditingTest, DoubleClickedAnswersFollowTheirOwnRules) {
    designerfixture::libraryDesign(design, 2000, 1500, 1, 0);
    // The answer starts as required, with a real code and a quantity, so that the change to "Not
    // Required" can be seen.
    auto& piece = design.m_oInPieceQuestList.SetAt("1", std::make_unique<CMatInPieceQObject>());
    piece.m_strQuestion = "Letter Plate";
    piece.m_strAnswers = "LP1";
    piece.m_nRequired = 1;
    piece.m_nQuantity = 1;
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        // The two double clicks open CT9QADlg one after the other. Their scripts are told apart by
        // order alone, and m_strKind confirms that each got the right row.
        dlg.OnDblclkQlist(rowOf(dlg, "Letter Plate"));
        EXPECT_EQ(piece.m_strAnswers, "Not Required");
        EXPECT_EQ(piece.m_nRequired, 0);
        dlg.OnDblclkQlist(rowOf(dlg, "HandleColour"));
        EXPECT_EQ(design.m_strHandleColour, "Default");
        dlg.m_pOkBtn->click();
    });
    driver.expect("CT9QADlg", [](ui::CDialog& d) {
        auto& qa = dynamic_cast<CT9QADlg&>(d);
        EXPECT_EQ(qa.m_strKind, "MATINPIECE");
        qa.m_pRequiredCheck->setChecked(false);
        qa.m_pOkButton->click();
    });
    driver.expect("CT9QADlg", [](ui::CDialog& d) {
        auto& qa = dynamic_cast<CT9QADlg&>(d);
        EXPECT_EQ(qa.m_strKind, "COL");
        // Clears both the typed text and the selected entry, so that no colour is left to be taken
        // over.
        qa.m_pAnswerCombo->setEditText("");
        qa.m_pAnswerCombo->setCurrentIndex(-1);
        qa.m_pOkButton->click();
    });
    ASSERT_EQ(open(), ui::IDOK);
}

} // namespace
