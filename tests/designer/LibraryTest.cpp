/*
 * Checks the design grid by itself, then the library dialogs that store and pick designs. The grid
 * tests lay out a window, send clicks in client pixels and read the mullion, transom and pane
 * records back. The dialog tests share a fixture holding two libraries in a temporary folder, a
 * scripted prompter and a dialog driver. Each script is queued by dialog class name before
 * DoModal, acts on the open dialog and has to close it, after which the test reads the result code
 * and the dialog's fields. The last test joins both halves: it draws a member, saves the design
 * with its picture and loads it into a second editor.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "designer/dialogs/CAddFromLibraryDlg2.h"
#include "designer/dialogs/CCreateDesignDlg.h"
#include "designer/dialogs/CGenParamDlg.h"
#include "designer/dialogs/CSaveLibraryDlg.h"
#include "designer/dialogs/CViewLibraryDlg.h"
#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/LibraryGrid.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/Format.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;
using designer::LibraryGrid;
using ::testing::ElementsAre;

namespace {

// Lines count from 1 and rows from 0. The index result is dereferenced unchecked, so the caller
// must pass a line and row that exist in the current grid.
bool mullionOn(const LibraryGrid& g, int line, int row) {
    const CT9Object& d = g.design();
    return d.m_oMullionSegments[*designer::mullionSegmentIndex(d.m_nMullionLines, d.m_nTransomLines, line,
                                                               row)]
               .on() != 0;
}
// The counterpart for transoms, where the second number is a column: with 3 mullion lines the
// columns run from 0 to 3.
bool transomOn(const LibraryGrid& g, int line, int column) {
    const CT9Object& d = g.design();
    return d.m_oTransomSegments[*designer::transomSegmentIndex(d.m_nMullionLines, d.m_nTransomLines, line,
                                                               column)]
               .on() != 0;
}
// The middle of grid cell (column, row).
std::pair<int, int> cell(const LibraryGrid& g, int column, int row) {
    const records::T9Rect& f = g.design().m_rcLibFrame;
    // With the editor's layout, frame left 188, column width 106, top 118 and row height 101, cell
    // (1, 0) gives x = 188 + 106 + 53 = 347 and y = 118 + 50 = 168.
    return {f.left() + column * g.m_nColumnWidth + g.m_nColumnWidth / 2,
            f.top() + row * g.m_nRowHeight + g.m_nRowHeight / 2};
}

LibraryGrid editorGrid() {
    LibraryGrid g;
    // The layout is worked out from the client size, so the size has to be set before Initialise.
    g.setClientSize(CCreateDesignDlg::kClientWidth, CCreateDesignDlg::kClientHeight);
    g.Initialise();
    return g;
}

} // namespace

// ---- the editor's grid -------------------------------------------------------

// Client 800 x 640: the area runs from (15, 15) to (785, 540), 770 x 525; less
// the 100 px margin 670 x 425, so D = 425. 2000 x 1500 with a 70 mm cill:
// scale 2000 / 425 = 4.7059 mm per pixel; w = 2000 / 4.7059 = 425 (424 when
// the double comes out just below), h = 1500 / 4.7059 = 318, f = 1430 /
// 4.7059 = 303. Left = 15 + 770 / 2 - w / 2, top = 15 + 525 / 2 - h / 2 = 118.
TEST(LibraryGridTest, TheWindowSitsInTheMiddleOfTheArea) {
    const LibraryGrid g = editorGrid();
    const CT9Object& d = g.design();
    const double scale = 2000.0 / 425;
    EXPECT_DOUBLE_EQ(g.m_dScale, scale);
    // Uses the same truncation as the layout, so the test holds whether the double lands on 425 or
    // just below it. Half of either is 212, which puts the left edge at 188.
    const int w = static_cast<int>(2000 / scale);
    EXPECT_EQ(d.m_rcLibFrame.left(), 15 + 385 - w / 2);
    EXPECT_EQ(d.m_rcLibFrame.right() - d.m_rcLibFrame.left(), w);
    EXPECT_EQ(d.m_rcLibFrame.top(), 15 + 262 - 318 / 2);
    EXPECT_EQ(d.m_rcLibFrame.bottom() - d.m_rcLibFrame.top(), 303);
    // The cill sticks out 6 px to the left of the frame. Its bottom is the bottom of the whole
    // window, 318 px down, while the frame stops at 303.
    EXPECT_EQ(d.m_rcLibCill.left(), d.m_rcLibFrame.left() - 6);
    EXPECT_EQ(d.m_rcLibCill.bottom(), d.m_rcLibFrame.top() + 318);
    // Three mullion lines make four columns and two transom lines make three rows: 425 / 4 = 106
    // and 303 / 3 = 101, both rounded down.
    EXPECT_EQ(g.m_nColumnWidth, w / 4);
    EXPECT_EQ(g.m_nRowHeight, 303 / 3);
    // Mullion 2, row 1, and transom 1, column 3, in pixels.
    const auto m = d.m_oMullionSegments[*designer::mullionSegmentIndex(3, 2, 2, 1)];
    // Mullion j lies j columns from the frame's left, here 188 + 2 * 106 = 400. Its segment in row
    // 1 ends at the foot of that row, 118 + 2 * 101 = 320.
    EXPECT_EQ(m.x1(), d.m_rcLibFrame.left() + 2 * g.m_nColumnWidth);
    EXPECT_EQ(m.y2(), d.m_rcLibFrame.top() + 2 * g.m_nRowHeight);
    const auto t = d.m_oTransomSegments[*designer::transomSegmentIndex(3, 2, 1, 3)];
    EXPECT_EQ(t.x1(), d.m_rcLibFrame.left() + 3 * g.m_nColumnWidth);
    EXPECT_EQ(t.y1(), d.m_rcLibFrame.top() + g.m_nRowHeight);
}

TEST(LibraryGridTest, ClicksDrawMembersOverThePaneOnlyAndVentsBlockThem) {
    LibraryGrid g = editorGrid();
    // One click near transom 1 draws it across the pane, which is the whole
    // window as yet.
    g.m_mode = LibraryGrid::Mode::TSection;
    const auto [tx, ty] = cell(g, 1, 0);
    // The click lands at y = 168 + 50 - 2 = 216, three pixels above transom 1 at 118 + 101 = 219,
    // so the nearest line is found without an exact hit.
    EXPECT_EQ(g.FindNearest(tx, ty + g.m_nRowHeight / 2 - 2), LibraryGrid::Click::Changed);
    EXPECT_TRUE(transomOn(g, 1, 0) && transomOn(g, 1, 3));
    EXPECT_FALSE(transomOn(g, 2, 0));

    // Near mullion 1 in the bottom part: the pane spans rows 1 and 2, so the
    // mullion comes over both and not above the transom.
    g.m_mode = LibraryGrid::Mode::MSection;
    const auto [x, y] = cell(g, 0, 1);
    // x = 241 + 53 - 2 = 292, two pixels left of mullion 1 at 188 + 106 = 294.
    EXPECT_EQ(g.FindNearest(x + g.m_nColumnWidth / 2 - 2, y), LibraryGrid::Click::Changed);
    EXPECT_FALSE(mullionOn(g, 1, 0));
    EXPECT_TRUE(mullionOn(g, 1, 1));
    EXPECT_TRUE(mullionOn(g, 1, 2));
    // The same click takes it away again.
    EXPECT_EQ(g.FindNearest(x + g.m_nColumnWidth / 2 - 2, y), LibraryGrid::Click::Changed);
    EXPECT_FALSE(mullionOn(g, 1, 1));

    // A vent: members can no longer be drawn.
    g.m_mode = LibraryGrid::Mode::Cashment;
    // The mullion is gone again, so transom 1 alone divides the window into two panes. The click
    // falls below it, and the vent goes to the lower pane, index 1.
    EXPECT_EQ(g.FindNearest(x, y), LibraryGrid::Click::Changed);
    EXPECT_EQ(designer::paneCount(g.design()), 2u);
    EXPECT_EQ(g.design().m_oBoundPanes[1].ventFlag(), 1);
    g.m_mode = LibraryGrid::Mode::MSection;
    EXPECT_EQ(g.FindNearest(x, y), LibraryGrid::Click::RemoveCashmentFirst);
    // The drawing area starts at (15, 15), so this point misses it. The answer is Outside even
    // though a vent is present.
    EXPECT_EQ(g.FindNearest(5, 5), LibraryGrid::Click::Outside);
}

TEST(LibraryGridTest, NineMullionsProposeSectionTen) {
    LibraryGrid g;
    g.setClientSize(800, 640);
    // The line counts are set before Initialise, because the segments are laid out for them.
    g.m_nMullions = 9;
    g.m_nTransoms = 1;
    g.Initialise();
    // No segment is on yet, so the window is one pane and the proposal is section 1.
    EXPECT_EQ(g.ProposedSection(), 1);
    CT9Object& d = g.design();
    // One transom line makes two rows, so each of the nine mullions needs rows 0 and 1 switched on
    // to run the full height. Nine full mullions leave ten panes side by side.
    for (int j = 1; j <= 9; ++j)
        for (int r = 0; r <= 1; ++r)
            d.m_oMullionSegments[*designer::mullionSegmentIndex(9, 1, j, r)].on() = 1;
    EXPECT_EQ(g.ProposedSection(), 10);
    // A mullion broken by a transom counts as two.
    d.m_oMullionSegments[*designer::mullionSegmentIndex(9, 1, 1, 0)].on() = 0;
    EXPECT_EQ(g.ProposedSection(), 10);
    d.m_oMullionSegments[*designer::mullionSegmentIndex(9, 1, 1, 0)].on() = 1;
    d.m_nTransomLines = 2;
}

// ---- dialogs -------------------------------------------------------------------

class LibraryDialogsTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works without its folder.
    // Both paths end in a slash because file names are appended to them directly.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        const std::string root = tmp.path().toStdString() + "/";
        docs.m_strLibraryPath = root + "Library/";
        docs.m_strDefLibPath = root + "DefLib/";
        fs::create_directories(docs.m_strLibraryPath);
        fs::create_directories(docs.m_strDefLibPath);
        docs.m_pLibraryDoc = std::make_unique<CLibraryDoc>(docs.m_versions);
        docs.m_pLibraryDoc->SetPathName(docs.m_strLibraryPath + "BrelmLib.dat");
        docs.m_pDefLibraryDoc = std::make_unique<CLibraryDoc>(docs.m_versions);
        docs.m_pDefLibraryDoc->SetPathName(docs.m_strDefLibPath + "BrelmLib.dat");
    }
    // Fails a test whose script never ran or whose expected prompt never came, which would
    // otherwise pass without having checked anything.
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }
    // Puts a design straight into the map, which takes ownership. Only the picture's name is
    // filled in; no bitmap file is written, so dialogs that show these designs meet a missing
    // picture.
    static CLibraryObject& add(CLibraryDoc& library, const std::string& code,
                               const std::string& description) {
        auto design = std::make_unique<CLibraryObject>();
        design->m_strPicture = "LIB" + code;
        design->m_strDescription = description;
        return library.m_oDesignMap.SetAt(code, std::move(design));
    }

    // Members are destroyed in reverse order: the documents go before the folder they point into,
    // and the scoped installer goes before the prompter it refers to. Keep this order.
    QTemporaryDir tmp;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter scoped{prompter};
    testsupport::ScopedDialogDriver driver;
    DocumentSet docs;
};

TEST_F(LibraryDialogsTest, TheTreeListsBothLibrariesBySectionAndPicksWithTheirCodes) {
    // The first two digits of a code choose the section. 00 belongs to none and goes directly
    // under the library's own item, 09 lies past the last section, and 01002B is added before
    // 01001A to show that the tree sorts.
    add(*docs.m_pLibraryDoc, "00001A", "Plain");
    add(*docs.m_pLibraryDoc, "01002B", "Bay");
    add(*docs.m_pLibraryDoc, "01001A", "Fixed");
    add(*docs.m_pLibraryDoc, "09001A", "Beyond the sections");
    add(*docs.m_pDefLibraryDoc, "02002A", "Two panes");

    driver.expect("CViewLibraryDlg", [](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CViewLibraryDlg&>(d);
        // Each library has one item for itself and eight for its sections: 2 * 9 = 18. The default
        // library takes 0 to 8 and the customer library 9 to 17, so customer section n is item 9 +
        // n.
        ASSERT_EQ(dlg.m_pTree->topLevelItemCount(), 18);
        EXPECT_EQ(dlg.m_pTree->topLevelItem(0)->text(0), "Brelm Library");
        EXPECT_EQ(dlg.m_pTree->topLevelItem(9)->text(0), "Customer Library");
        EXPECT_EQ(dlg.m_pTree->topLevelItem(17)->text(0), "Customer Section 8");
        QTreeWidgetItem* customer = dlg.m_pTree->topLevelItem(9);
        ASSERT_EQ(customer->childCount(), 1);
        EXPECT_EQ(customer->child(0)->text(0), "00001A - Plain");
        QTreeWidgetItem* section1 = dlg.m_pTree->topLevelItem(10);
        ASSERT_EQ(section1->childCount(), 2);
        EXPECT_EQ(section1->child(0)->text(0), "01001A - Fixed") << "sorted by text";
        EXPECT_EQ(dlg.findItem("09001A - Beyond the sections"), nullptr);
        // Codes from the default library carry a leading D in the tree, which keeps them apart
        // from equal codes in the customer library.
        EXPECT_EQ(dlg.m_pTree->topLevelItem(2)->child(0)->text(0), "D02002A - Two panes");

        // A section item shows the pictures of its designs, the default
        // picture standing in for a missing file.
        dlg.m_pTree->setCurrentItem(section1);
        // Selecting an item only leads to pictures once the display timer fires, so the test fires
        // it by hand instead of waiting.
        ASSERT_TRUE(dlg.timers().fire(CViewLibraryDlg::kDisplayTimer));
        EXPECT_TRUE(dlg.m_pButtons[0]->isVisible());
        EXPECT_EQ(dlg.m_pButtons[1]->text(), "01002B - Bay");
        EXPECT_FALSE(dlg.m_pButtons[2]->isVisible());
        // Showing the section has moved the selection from the section item to its first design.
        EXPECT_EQ(dlg.m_pTree->currentItem()->text(0), "01001A - Fixed");

        dlg.m_pTree->setCurrentItem(dlg.m_pTree->topLevelItem(2));
        ASSERT_TRUE(dlg.timers().fire(CViewLibraryDlg::kDisplayTimer));
        // Clicking a picture picks that design and closes the dialog with IDOK. The D stays in the
        // returned code.
        dlg.m_pButtons[0]->click();
    });
    CViewLibraryDlg dlg(docs, true);
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_strCode, "D02002A");
}

TEST_F(LibraryDialogsTest, NextWalksNineDesignsOnThenToTheNextSection) {
    // The format pads to three digits, giving 01001A to 01012A, so text order is also number
    // order.
    for (int n = 1; n <= 12; ++n)
        add(*docs.m_pLibraryDoc, platform::Format("01%.3dA", n), "d");
    add(*docs.m_pLibraryDoc, "02001A", "two");
    driver.expect("CViewLibraryDlg", [](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CViewLibraryDlg&>(d);
        dlg.m_pTree->setCurrentItem(dlg.findItem("01001A - d"));
        dlg.m_pNextButton->click();
        // Nine on from 001 is 010. Only 011 and 012 come after that, so the next step leaves the
        // section.
        EXPECT_EQ(dlg.m_pTree->currentItem()->text(0), "01010A - d");
        dlg.m_pNextButton->click();
        EXPECT_EQ(dlg.m_pTree->currentItem()->text(0), "Customer Section 2") << "fewer than nine follow";
        dlg.m_pNextButton->click();
        EXPECT_EQ(dlg.m_pTree->currentItem()->text(0), "Customer Section 3");
        d.reject();
    });
    CViewLibraryDlg dlg(docs, false);
    EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
}

TEST_F(LibraryDialogsTest, ThirteenDesignsMakeTwoPagesOfTwelve) {
    // This dialog takes a single library and pages through it without sections, so codes starting
    // with 09 are listed here although the tree leaves them out.
    for (int n = 1; n <= 13; ++n)
        add(*docs.m_pLibraryDoc, platform::Format("09%.3dA", n), "d" + std::to_string(n));
    driver.expect("CAddFromLibraryDlg2", [](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CAddFromLibraryDlg2&>(d);
        ASSERT_TRUE(dlg.timers().fire(CAddFromLibraryDlg2::kShowPageTimer));
        EXPECT_EQ(dlg.pageCount(), 2);
        EXPECT_FALSE(dlg.m_pPreviousButton->isEnabled());
        // Button 11 holds the twelfth design and fills the first page. The thirteenth is alone on
        // the second, where button 1 is hidden.
        EXPECT_EQ(dlg.m_pButtons[11]->text(), "09012A   -   d12");
        dlg.m_pNextButton->click();
        EXPECT_FALSE(dlg.m_pNextButton->isEnabled());
        EXPECT_EQ(dlg.m_pButtons[0]->text(), "09013A   -   d13");
        EXPECT_FALSE(dlg.m_pButtons[1]->isVisible());
        dlg.m_pButtons[0]->click();
    });
    CAddFromLibraryDlg2 dlg(*docs.m_pLibraryDoc, docs.m_strLibraryPath);
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_strCode, "09013A");
}

TEST_F(LibraryDialogsTest, SaveProposesTheFirstFreeTypeAndTakesAChosenLine) {
    // Uses up all 26 type letters of 01002, leaving none to propose. Only A is described as Bay,
    // so the search by exact text below finds one line.
    for (char t = 'A'; t <= 'Z'; ++t)
        add(*docs.m_pLibraryDoc, std::string("01002") + t, t == 'A' ? "Bay" : "x");
    driver.expect("CSaveLibraryDlg", [this](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CSaveLibraryDlg&>(d);
        EXPECT_EQ(dlg.m_pTypeCombo->currentText(), "") << "every letter is taken";
        // A prompt must be announced before the call that raises it. The refused OK leaves the
        // dialog open, so the script can go on.
        prompter.expectMessage("Fields Incomplete.!!!");
        dlg.OnOK();
        EXPECT_TRUE(dlg.isVisible());

        const QList<QListWidgetItem*> bay =
            dlg.m_pCodeList->findItems("01 002 A   -   Bay", Qt::MatchExactly);
        ASSERT_EQ(bay.size(), 1);
        // Choosing a line copies its code, without the spaces of the list text, and its
        // description into the edit fields.
        dlg.m_pCodeList->setCurrentItem(bay.front());
        EXPECT_EQ(dlg.m_pCodeEdit->text(), "01002A");
        EXPECT_EQ(dlg.m_pDescriptionEdit->text(), "Bay");
        prompter.expectYesNo("Code is already present.\nDo you want to overwrite ??", false);
        dlg.OnOK();
        EXPECT_TRUE(dlg.isVisible()) << "No keeps the dialog";
        // 01003A is not in the library, so this OK needs no overwrite question. The cleared
        // description shows that an empty one is accepted.
        dlg.m_pNumberCombo->setCurrentText("003");
        dlg.m_pDescriptionEdit->clear();
        dlg.OnOK();
    });
    CSaveLibraryDlg dlg(*docs.m_pLibraryDoc, docs.m_strLibraryPath);
    dlg.m_strSection = "01";
    dlg.m_strNumber = "002";
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_strCode, "01003A");
    EXPECT_EQ(dlg.m_strDescription, "");
}

TEST_F(LibraryDialogsTest, GeneralParametersRefuseWhatTheTablesCannotHold) {
    driver.expect("CGenParamDlg", [this](ui::CDialog& d) {
        auto& dlg = dynamic_cast<CGenParamDlg&>(d);
        // Each case spoils the input in another way: no width, no mullions, 91 mullion lines, and
        // 40 by 40 lines. The 91 lines with one transom make just 92 * 2 = 184 cells, fewer than
        // the 30 * 30 = 900 accepted below, so the number of cells is not what rules them out.
        for (auto [width, mullions, transoms] :
             {std::tuple{0, 3, 2}, {2000, 0, 2}, {2000, 91, 1}, {2000, 40, 40}}) {
            dlg.m_pWidthEdit->setValue(width);
            dlg.m_pMullionsEdit->setValue(mullions);
            dlg.m_pTransomsEdit->setValue(transoms);
            prompter.expectMessage("Fields Incomplete.!!");
            dlg.m_pOkButton->click();
            EXPECT_TRUE(dlg.isVisible()) << width << " " << mullions << " " << transoms;
        }
        d.reject();
        EXPECT_TRUE(dlg.isVisible()) << "only OK closes it";
        // The width is still 2000 from the last refused case. Since reject does not close this
        // dialog, the script must end with an OK that is accepted.
        dlg.m_pMullionsEdit->setValue(29);
        dlg.m_pTransomsEdit->setValue(29);
        dlg.m_pColourCombo->setCurrentText("RED");
        dlg.m_pOkButton->click();
    });
    CGenParamDlg dlg;
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_nMullions, 29);
    EXPECT_EQ(dlg.m_strColour, "RED");
}

TEST_F(LibraryDialogsTest, ADrawnDesignIsSavedWithItsPictureAndLoadsBack) {
    std::vector<std::int32_t> savedSegments;
    driver.expect("CCreateDesignDlg", [&](ui::CDialog& d) {
        auto& editor = dynamic_cast<CCreateDesignDlg&>(d);
        LibraryGrid& g = editor.grid();
        const auto [x, y] = cell(g, 0, 1);
        // No mode is set first, so this relies on a new editor starting with mullion drawing.
        // Nothing divides the window yet, so mullion 1 comes on over all three rows.
        editor.OnLButtonDown(x + g.m_nColumnWidth / 2 - 2, y);
        EXPECT_TRUE(mullionOn(g, 1, 0) && mullionOn(g, 1, 2));
        // Queued from inside the running script, because the save button opens this dialog within
        // its click and the driver must know it by then.
        driver.expect("CSaveLibraryDlg", [](ui::CDialog& s) {
            auto& save = dynamic_cast<CSaveLibraryDlg&>(s);
            EXPECT_EQ(save.m_pCodeEdit->text(), "02002A") << "one mullion, two panes";
            save.m_pDescriptionEdit->setText("Drawn");
            save.OnOK();
        });
        editor.m_pSaveButton->click();
    });
    {
        // The block destroys the first editor before the library is examined, so what is found
        // below must have been stored in the document and on disk.
        CCreateDesignDlg editor(docs);
        ASSERT_EQ(editor.DoModal(), ui::IDOK);
        EXPECT_EQ(editor.m_strSavedCode, "02002A");
    }
    const CLibraryObject* saved = docs.m_pLibraryDoc->m_oDesignMap.Lookup("02002A");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->m_strPicture, "LIB02002A");
    EXPECT_EQ(saved->m_strDescription, "Drawn");
    EXPECT_EQ(saved->m_oDesign.m_nPaneCount, 2);
    EXPECT_EQ(saved->m_oDesign.m_nFrozen, 0);
    EXPECT_EQ(docs.m_pLibraryDoc->m_nLastDesignNo, 1);
    const QImage picture = platform::bitmap::readBitmapFile(docs.m_strLibraryPath + "LIB02002A.bmp");
    // The drawing area is 785 - 15 = 770 wide and 540 - 15 = 525 high, smaller than the client. A
    // null QImage has size 0 x 0 and would fail here too.
    EXPECT_EQ(picture.size(), QSize(770, 525)) << "the drawing area as drawn";

    // Load puts the saved grid back into a fresh editor.
    driver.expect("CCreateDesignDlg", [&](ui::CDialog& d) {
        auto& editor = dynamic_cast<CCreateDesignDlg&>(d);
        driver.expect("CAddFromLibraryDlg2", [](ui::CDialog& a) {
            auto& pick = dynamic_cast<CAddFromLibraryDlg2&>(a);
            // Fills the page by a direct call instead of firing the timer. The library holds only
            // the design just saved, so it is on button 0.
            pick.ShowPage();
            pick.m_pButtons[0]->click();
        });
        editor.m_pLoadButton->click();
        // This editor started without members, so the mullion and the second pane can only come
        // from the loaded design.
        EXPECT_TRUE(mullionOn(editor.grid(), 1, 1));
        EXPECT_EQ(designer::paneCount(editor.grid().design()), 2u);
        d.reject();
    });
    CCreateDesignDlg editor(docs);
    EXPECT_EQ(editor.DoModal(), ui::IDCANCEL);
}
