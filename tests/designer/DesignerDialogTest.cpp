/*
 * Runs the designer as a user would, from opening a design to leaving it, and checks the design
 * record, the exit code and the picture files left behind. A test fills `design`, queues scripts
 * for the dialogs it expects and then calls open(), which runs modally: the scripts do the
 * clicking from inside that call. A dialog opened from within another has its own script, queued
 * beforehand as well. TearDown() fails the test if an expected message or a script was left
 * unused.
 */
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "designer/canvas/DesignCanvas.h"
#include "designer/dialogs/CBasicParamDlg.h"
#include "designer/dialogs/CShopFrontMaterialDlg.h"
#include "designer/dialogs/CT9Dlg.h"
#include "designer/dialogs/OpenDesigner.h"
#include "designer/model/DesignVocabulary.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "records/COrderObject.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The cast to a reference throws std::bad_cast when another kind of dialog has opened, so a script
// can't go on with the wrong type.
CT9Dlg& designer(ui::CDialog& d) {
    return dynamic_cast<CT9Dlg&>(d);
}
CBasicParamDlg& basic(ui::CDialog& d) {
    return dynamic_cast<CBasicParamDlg&>(d);
}

// The user picks an entry of a drop-down list.
void choose(QComboBox* combo, int index) {
    // Qt emits activated() for user action alone, so the index is set and the signal is then sent
    // by hand; it goes out even when the index was already the current one.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Windows' order of a double click: down, up, double click, up.
void doubleClick(QWidget* widget, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A release reports no button held any more, while the presses report the left one.
        // sendEvent() returns after the handler has run, including a modal dialog that the handler
        // opens.
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

class DesignerDialogTest : public ::testing::Test {
protected:
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    int open() { return designer::openDesigner(f.docs, f.lookups, order, design, "1"); }
    // m_strOrderPath already ends in a slash and is read at the call, so the name follows a test
    // that changes the folder.
    std::string picture(const std::string& name) const { return f.docs.m_strOrderPath + name + ".bmp"; }

    testsupport::ScriptedPrompter prompter;
    // Takes the prompter by reference, so it is declared after it and destroyed before it.
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    designerfixture::Docs f;
    COrderObject order;
    CT9Object design;
};

// The whole life of a library design: frozen on opening, its width changed
// in the basic parameters, worked out again, and left with Escape, which
// writes both work-order pictures at the full area.
TEST_F(DesignerDialogTest, LibraryDesignFreezesChangesAndLeavesWithEscape) {
    designerfixture::libraryDesign(design, 2000, 1500, 1, 1);
    order.m_strCustomer = "Smith";
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        EXPECT_EQ(dlg.windowTitle().toStdString(),
                  "Design - Order No : 5 - Customer : Smith - Order Reference : ");
        EXPECT_EQ(design.m_nFrozen, 1);
        // One mullion line and one transom line divide the design into 2 x 2 panes.
        EXPECT_EQ(design.m_nPaneCount, 4);
        EXPECT_TRUE(dlg.drawList().hasText("M1"));
        EXPECT_TRUE(dlg.m_pModeChecks[0]->isChecked());
        // click() returns after the nested basic parameters have closed, so the new width can be
        // checked straight away.
        dlg.m_pChangeBtn->click();
        EXPECT_EQ(design.m_nWidth, 2400);
        EXPECT_EQ(design.m_oMullionSections[0].position(), 1200) << "worked out again at the new width";
        dlg.reject();
    });
    driver.expect("CBasicParamDlg", [&](ui::CDialog& d) {
        CBasicParamDlg& dlg = basic(d);
        EXPECT_EQ(dlg.chosenSystem(), f.lookups.GetSystemObject("Alu 70")) << "the design's own system";
        dlg.m_pWidthEdit->setText("2400");
        dlg.reject(); // Escape runs the checks of OK
    });
    EXPECT_EQ(open(), ui::IDOK);
    for (const char* name : {"BMP5-1", "BMPRA5-1"}) {
        SCOPED_TRACE(name);
        const QImage image = platform::bitmap::readBitmapFile(picture(name));
        EXPECT_EQ(image.size(), QSize(577, 503));
    }
}

TEST_F(DesignerDialogTest, DisplayModesExcludeEachOther) {
    designerfixture::libraryDesign(design, 2000, 1500, 1, 0);
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        // Box 3 stands for RemoveAll and box 0 for RemoveFrame; DisplayAll is what remains when
        // the checked box is cleared.
        dlg.m_pModeChecks[3]->click();
        EXPECT_EQ(dlg.displayMode(), designer::DisplayMode::RemoveAll);
        EXPECT_FALSE(dlg.m_pModeChecks[0]->isChecked());
        EXPECT_FALSE(dlg.drawList().hasText("M1"));
        dlg.m_pModeChecks[3]->click(); // unchecking the checked one
        EXPECT_EQ(dlg.displayMode(), designer::DisplayMode::DisplayAll);
        dlg.m_pModeChecks[0]->click();
        EXPECT_EQ(dlg.displayMode(), designer::DisplayMode::RemoveFrame);
        dlg.close(); // the close box leaves as OK does
    });
    EXPECT_EQ(open(), ui::IDOK);
    EXPECT_TRUE(platform::files::fileExists(picture("BMP5-1")));
    EXPECT_TRUE(platform::files::fileExists(picture("BMPRA5-1")));
}

// A press on a vent turns its opening; the double click that follows opens
// the member materials of the edge it is on and turns nothing more.
TEST_F(DesignerDialogTest, DoubleClickOnAVentEdgeCountsOnce) {
    designerfixture::libraryDesign(design, 2000, 1500, 1, 0);
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        CT9Dlg& dlg = designer(d);
        // A view onto the pane: what is set here lands in the design, and the turn made through
        // the canvas is read back from it.
        auto vent = design.m_oFrozenPanes[0];
        vent.ventFlag() = 1;
        vent.openingType() = designer::kOpenTopHung;
        const QPoint nearLeftEdge(vent.left() + 4, (vent.top() + vent.bottom()) / 2);
        doubleClick(dlg.m_pCanvas, nearLeftEdge);
        // One step on from top hung. A second turn by the double click would have left another
        // opening type here.
        EXPECT_EQ(vent.openingType(), designer::kOpenRightHung);
        dlg.m_pOkBtn->click();
    });
    driver.expect("CShopFrontMaterialDlg", [&](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CShopFrontMaterialDlg&>(d);
        EXPECT_EQ(dlg.m_strMemberName, "Outer Left 1");
        dlg.reject();
    });
    EXPECT_EQ(open(), ui::IDOK);
}

TEST_F(DesignerDialogTest, MissingSystemIsChosenAgainInTheBasicParameters) {
    designerfixture::libraryDesign(design, 2000, 1500, 1, 0, "Gone");
    prompter.expectMessage("System Not Found..!!!");
    prompter.expectMessage("Select the System Name to Proceed.!!");
    driver.expect("CT9Dlg", [&](ui::CDialog& d) {
        EXPECT_EQ(design.m_strSystem, "Alu 70");
        EXPECT_EQ(design.m_nFrozen, 1);
        designer(d).m_pOkBtn->click();
    });
    driver.expect("CBasicParamDlg", [&](ui::CDialog& d) {
        CBasicParamDlg& dlg = basic(d);
        EXPECT_EQ(dlg.chosenSystem(), nullptr);
        // Nothing is chosen yet, so this OK is refused with the second message and the dialog
        // stays open for the choice.
        dlg.m_pOkButton->click();
        choose(dlg.m_pSystemCombo, 0);
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(open(), ui::IDOK);
}

// A picture that cannot be written is told, and the designer still leaves.
TEST_F(DesignerDialogTest, PictureThatCannotBeWrittenIsReported) {
    designerfixture::libraryDesign(design, 2000, 1500, 1, 0);
    // The folder is never created, so both pictures fail and the same message is expected once for
    // each.
    f.docs.m_strOrderPath += "missing/";
    const std::string message = "Error writing file.. Work Order report will be incorrect.!! \n"
                                "Please close the program and restart again.";
    prompter.expectMessage(message);
    prompter.expectMessage(message);
    driver.expect("CT9Dlg", [&](ui::CDialog& d) { designer(d).m_pOkBtn->click(); });
    EXPECT_EQ(open(), ui::IDOK);
}

TEST_F(DesignerDialogTest, WithoutAnySystemTheDesignerLeavesTheDesignAlone) {
    // Takes out the system the fixture added. No dialog script is queued, because the designer
    // must give up before it opens one.
    f.docs.m_pSystemDoc->m_oSystemMap.RemoveAll();
    designerfixture::libraryDesign(design, 2000, 1500, 1, 0);
    prompter.expectMessage("Please Create System First.!!!");
    EXPECT_EQ(open(), ui::IDCANCEL);
    EXPECT_EQ(design.m_nFrozen, 0);
    EXPECT_FALSE(platform::files::fileExists(picture("BMP5-1")));
}

} // namespace
