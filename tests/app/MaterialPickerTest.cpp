/*
 * Exercises the material picker and the two dialogs that add extra and external materials to an
 * order or a design. Each dialog test queues a script with the driver and then calls an Open
 * function; the script works the widgets while the dialog is up, and the records are checked after
 * it returns. The recurring rule is that the dialog works on its own lists and writes to the
 * records only on OK, renumbering the keys from 1 and setting the counters to match. Messages must
 * be announced to the prompter beforehand, so silence is tested as well as speech.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/materials/CAddAdditionalMaterialDlg.h"
#include "app/materials/CExternalMaterialDlg.h"
#include "app/materials/CMaterialListPicker.h"
#include "app/materials/MaterialDialogs.h"
#include "documents/DocumentSet.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "records/COrderObject.h"
#include "records/CT9Object.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Picker = CMaterialListPicker;

namespace {

std::vector<std::string> column(const ui::CListCtrl& list, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < list.rowCount(); ++r)
        texts.push_back(list.itemText(r, col));
    return texts;
}

// Keys come in the map's own order, which is the order of insertion and not sorted. The tests use
// this to tell an untouched map from a rewritten one.
std::vector<std::string> keys(const platform::RecordMap<COrderMaterialObject>& map) {
    std::vector<std::string> k;
    for (const auto& e : map)
        k.push_back(e.key);
    return k;
}

// Gives the first row whose code matches exactly, case included, or -1. selectOnly() takes that -1
// as "select nothing".
int rowOf(const ui::CListCtrl& list, const std::string& code) {
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.itemText(r, 0) == code)
            return r;
    return -1;
}

// selectRow() adds to the selection, so without the clearing an earlier row would stay selected
// too.
void selectOnly(ui::CListCtrl& list, int row) {
    list.clearSelection();
    if (row >= 0)
        list.selectRow(row);
}

// The list as the user sees it once timer 50 has run.
void waitForFill(Picker& picker) {
    // The number of rounds is bounded so that a timer that never fires fails the test instead of
    // hanging it. The ASSERT leaves only this helper, so the caller carries on after a failure.
    for (int i = 0; i < 100 && !picker.isFilled(); ++i)
        QApplication::processEvents();
    ASSERT_TRUE(picker.isFilled());
}

// The cast is to a reference, so a dialog of another class throws std::bad_cast instead of giving
// null.
CAddAdditionalMaterialDlg& addDlg(ui::CDialog& d) {
    return dynamic_cast<CAddAdditionalMaterialDlg&>(d);
}
CExternalMaterialDlg& extDlg(ui::CDialog& d) {
    return dynamic_cast<CExternalMaterialDlg&>(d);
}

class MaterialPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        docs.m_strMaterialPath = tmp.path().toStdString() + "/Material/";
        fs::create_directories(docs.m_strMaterialPath);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        // Stored out of key order, as a file may hold them.
        addMaterial("3", "BAR2", 0, "Frame", "Second bar", 5000);
        // BAR1 alone names a picture that exists on disk; the others say "none", for which there
        // is no file.
        addMaterial("1", "BAR1", 0, "Frame", "First bar", 6500, "MAT1");
        addMaterial("2", "HINGE", 1, "Hardware", "Hinge");
        // A kit keeps its members in the description: a title, then codes after commas. The stray
        // blanks, the lower-case "bar2" and the unlisted NOSUCH are deliberate input for the kit
        // test.
        addMaterial("4", "KOLV1", 0, "Kits", " Door kit , bar2, HINGE ,NOSUCH ");
        addMaterial("5", "HANDLE", 1, "Hardware", "Handle");
        addMaterial("6", "KOLV2", 1, "Kits", "Title only");
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(QString::fromStdString(docs.m_strMaterialPath + "MAT1.bmp"), "BMP"));
    }
    void TearDown() override {
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    // inPieces decides which list will take the material: 0 for the length list, 1 for the piece
    // list. Thickness and internal category are the same for all materials.
    void addMaterial(const std::string& key, const std::string& code, int inPieces,
                     const std::string& category, const std::string& description, double barLength = 0.0,
                     const std::string& picture = "none") {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_nInPieces = static_cast<std::int16_t>(inPieces);
        m->m_strSortCategory = category;
        m->m_strInternalCategory = "Special";
        m->m_strDescription = description;
        m->m_dBarLength = barLength;
        m->m_dThickness = 70.0;
        m->m_strPicture = picture;
        docs.m_pMaterialDoc->m_oMaterialMap.SetAt(key, std::move(m));
    }
    // Returns the stored object, so a caller can set what is not a parameter, as in
    // addLine(...).m_dPrice = 2.0. The description is derived from the code: "E1" gives "E1 desc".
    static COrderMaterialObject& addLine(platform::RecordMap<COrderMaterialObject>& map,
                                         const std::string& key, const std::string& code, std::int32_t qty) {
        auto m = std::make_unique<COrderMaterialObject>();
        m->m_strCode = code;
        m->m_nQtyOrLength = qty;
        m->m_strDescription = code + " desc";
        return map.SetAt(key, std::move(m));
    }

    // Selects `code` in the complete list and presses "in Length >>" or
    // "in Pieces >>".
    static void press(CAddAdditionalMaterialDlg& dlg, const std::string& code, bool inLength) {
        // A code that is not listed, the empty one included, leaves nothing selected, and the
        // button is still pressed.
        ui::CListCtrl& list = *dlg.m_pPicker->list();
        selectOnly(list, rowOf(list, code));
        (inLength ? dlg.m_pInLenButton : dlg.m_pInPieceButton)->click();
    }

    // The prompter is declared before the object that installs it and so outlives it.
    QTemporaryDir tmp;
    DocumentSet docs;
    COrderObject order;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

// ---- the complete list --------------------------------------------------

TEST_F(MaterialPickerTest, FillsByTimerAfterFirstShownWithHiddenColumnsCategoriesAndIcons) {
    Picker picker;
    picker.setMaterials(docs.m_pMaterialDoc.get(), docs.m_strMaterialPath);
    ui::CListCtrl& list = *picker.list();
    const char* headings[] = {"Material Name", "Thickness",        "Desc",     "BMP",
                              "Category",      "Special Category", "MatInLen", "InLenDef"};
    // Same order as the headings: BMP, Special Category, MatInLen and InLenDef are filled but not
    // shown, so code can read them from the row.
    const bool hidden[] = {false, false, false, true, false, true, true, true};
    ASSERT_EQ(list.columnCount(), 8);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(list.headingText(c), headings[c]);
        EXPECT_EQ(list.isColumnHidden(c), hidden[c]) << headings[c];
    }

    // Showing the picker only starts the timer. The list is still empty straight after show(), and
    // rows appear once events have been processed.
    EXPECT_EQ(list.rowCount(), 0);
    picker.show();
    EXPECT_TRUE(picker.timers().isPending(Picker::kFillTimer));
    EXPECT_EQ(list.rowCount(), 0);
    waitForFill(picker);
    EXPECT_FALSE(picker.timers().isPending(Picker::kFillTimer));

    // Key order 1 to 6, although the materials were stored as 3, 1, 2, 4, 5, 6.
    EXPECT_THAT(column(list, Picker::kColCode),
                ElementsAre("BAR1", "HINGE", "BAR2", "KOLV1", "HANDLE", "KOLV2"));
    EXPECT_THAT(column(list, Picker::kColMatInLen), ElementsAre("0", "1", "0", "0", "1", "1"));
    EXPECT_EQ(list.itemText(0, Picker::kColThickness), "70");
    EXPECT_EQ(list.itemText(0, Picker::kColBarLength), "6500");
    EXPECT_EQ(list.itemText(0, Picker::kColInternalCategory), "Special");
    // Each category is listed once, in the order the keys first bring it up, with DEFAULT in
    // front.
    std::vector<std::string> categories;
    for (int i = 0; i < picker.categoryBox()->count(); ++i)
        categories.push_back(platform::toAnsi(picker.categoryBox()->itemText(i)));
    EXPECT_THAT(categories, ElementsAre("DEFAULT", "Frame", "Hardware", "Kits"));

    // One picture file: one icon, a missing one an empty icon. A rebuild
    // lets go of the old icons rather than piling them up.
    EXPECT_EQ(picker.icons().size(), 1u);
    // Row 0 is BAR1, which has the picture file; row 1 is HINGE, which has none.
    EXPECT_FALSE(list.topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(list.topLevelItem(1)->icon(0).isNull());
    picker.OnSortbutton();
    EXPECT_EQ(picker.icons().size(), 1u);
    picker.PictureReleaseMemory();
    EXPECT_TRUE(picker.icons().empty());
}

TEST_F(MaterialPickerTest, SortPutsTheCategoryFirstInKeyOrderAndDefaultListsAll) {
    Picker picker;
    picker.setMaterials(docs.m_pMaterialDoc.get(), docs.m_strMaterialPath);
    picker.fillList();
    ui::CListCtrl& list = *picker.list();
    QComboBox& box = *picker.categoryBox();

    // Keys 2 and 5 are Hardware and move to the front; the rest follow as 1, 3, 4, 6, so both
    // groups keep key order.
    box.setCurrentText("Hardware");
    picker.sortButton()->click();
    EXPECT_THAT(column(list, 0), ElementsAre("HINGE", "HANDLE", "BAR1", "BAR2", "KOLV1", "KOLV2"));
    EXPECT_EQ(box.count(), 4); // a rebuild adds no categories
    box.setCurrentText("DEFAULT");
    picker.OnSortbutton();
    EXPECT_THAT(column(list, 0), ElementsAre("BAR1", "HINGE", "BAR2", "KOLV1", "HANDLE", "KOLV2"));
}

TEST_F(MaterialPickerTest, ReportModeListsOnlyTheReportsMaterialsAlsoWhenSorted) {
    Picker picker;
    picker.setMaterials(docs.m_pMaterialDoc.get(), docs.m_strMaterialPath);
    // Cut codes in the report's order, then piece keys in key order; an
    // unknown code shows nothing.
    picker.setReportMaterials({"BAR2", "GONE", "BAR1"}, {"HANDLE", "HINGE"});
    picker.fillList();
    // The cut codes keep the order given, BAR2 before BAR1. The pieces were given as HANDLE, HINGE
    // but come out by key, 2 before 5.
    EXPECT_THAT(column(*picker.list(), 0), ElementsAre("BAR2", "BAR1", "HINGE", "HANDLE"));
    picker.categoryBox()->setCurrentText("Hardware");
    picker.OnSortbutton();
    // Sorting moves the Hardware rows up without bringing in materials outside the report, and the
    // bars keep the report's order.
    EXPECT_THAT(column(*picker.list(), 0), ElementsAre("HINGE", "HANDLE", "BAR2", "BAR1"));
}

// ---- adding to the lists ------------------------------------------------

TEST_F(MaterialPickerTest, EachListRefusesTheOtherKindSilently) {
    // The script is only queued here. It runs when the Open function below brings up the dialog,
    // so captured references must live until then.
    driver.expect("CAddAdditionalMaterialDlg", [&](ui::CDialog& d) {
        CAddAdditionalMaterialDlg& dlg = addDlg(d);
        waitForFill(*dlg.m_pPicker);
        struct Case {
            const char* code;
            bool inLength;
            int lenRows;
            int pieceRows;
        };
        // The cases share one dialog, so the row counts are running totals. Only the last case
        // adds a row, and a wrongly accepted earlier one would also show in those after it.
        const Case cases[] = {
            {"HINGE", true, 0, 0},  // in pieces -> length list: refused
            {"BAR1", false, 0, 0},  // in length -> pieces list: refused
            {"", true, 0, 0},       // nothing selected
            {"HINGE", false, 0, 1}, // right kind
        };
        for (const Case& c : cases) {
            // All three fields get values other than their defaults of 0, 1 and 1, so that a reset
            // can be told from fields left alone.
            dlg.m_pLengthEdit->setText("1200");
            dlg.m_pLenQtyEdit->setText("2");
            dlg.m_pPieceQtyEdit->setText("3");
            press(dlg, c.code, c.inLength);
            EXPECT_EQ(dlg.m_pLenList->rowCount(), c.lenRows) << c.code;
            EXPECT_EQ(dlg.m_pPieceList->rowCount(), c.pieceRows) << c.code;
            // A refused press leaves the fields as typed; an accepted one resets them.
            const bool added = c.lenRows + c.pieceRows > 0;
            EXPECT_EQ(dlg.m_pLengthEdit->text(), added ? "0" : "1200") << c.code;
            EXPECT_EQ(dlg.m_pLenQtyEdit->text(), added ? "1" : "2") << c.code;
            EXPECT_EQ(dlg.m_pPieceQtyEdit->text(), added ? "1" : "3") << c.code;
        }
        dlg.m_pCancelButton->click();
    });
    EXPECT_EQ(OpenOrderAdditionalMaterials(docs, order), ui::IDCANCEL);
    EXPECT_TRUE(prompter.shown().empty());
    // HINGE was accepted into the dialog's piece list, yet Cancel keeps it out of the order.
    EXPECT_TRUE(order.m_oAddInPieceMap.empty());
}

TEST_F(MaterialPickerTest, LengthAndQuantityMustBeAtLeastOneAndQtyRowsAreAppended) {
    driver.expect("CAddAdditionalMaterialDlg", [&](ui::CDialog& d) {
        CAddAdditionalMaterialDlg& dlg = addDlg(d);
        waitForFill(*dlg.m_pPicker);
        ui::CListCtrl& list = *dlg.m_pPicker->list();
        EXPECT_EQ(dlg.m_pLengthEdit->text(), "0");
        EXPECT_EQ(dlg.m_pLenQtyEdit->text(), "1");
        EXPECT_EQ(dlg.m_pPieceQtyEdit->text(), "1");

        // A click on a material brings its bar length.
        selectOnly(list, rowOf(list, "BAR1"));
        // Selecting a row in code is not a click, so the signal is emitted by hand to run the
        // click handling.
        emit list.itemClicked(list.topLevelItem(rowOf(list, "BAR1")), 0);
        EXPECT_EQ(dlg.m_pLengthEdit->text(), "6500");

        struct Case {
            const char* length;
            const char* qty;
        };
        // Zero, negative and non-numeric input are all treated as below 1. No message is announced
        // to the prompter for them, so they must be refused in silence.
        for (const Case& c : {Case{"0", "1"}, Case{"1200", "0"}, Case{"abc", "1"}, Case{"1200", "-2"}}) {
            dlg.m_pLengthEdit->setText(c.length);
            dlg.m_pLenQtyEdit->setText(c.qty);
            press(dlg, "BAR1", true);
            EXPECT_EQ(dlg.m_pLenList->rowCount(), 0) << c.length << " x " << c.qty;
            EXPECT_EQ(dlg.m_pLengthEdit->text().toStdString(), c.length); // nothing happened, nothing reset
        }
        dlg.m_pPieceQtyEdit->setText("0");
        press(dlg, "HINGE", false);
        EXPECT_EQ(dlg.m_pPieceList->rowCount(), 0);

        // Values beyond a field's limit are said, not wrapped round or stored,
        // and stay in the fields to be corrected; far below 1 is below 1.
        struct TooLarge {
            const char* length;
            const char* lenQty;
            const char* pieceQty;
            bool inLength;
            const char* message; // nullptr: nothing said
        };
        // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; -4294967295 would become 1
        // as well. Either would then pass as a valid value, which is why these numbers were
        // picked. The last case has length 0 and is still judged by its piece quantity, so the
        // length does not matter to the piece button.
        const TooLarge tooLarge[] = {
            {"4294967297", "1", "1", true, "Enter a number between 1 and 100000."},
            {"1200", "300000", "1", true, "Enter a number between 1 and 1000."},
            {"-4294967295", "1", "1", true, nullptr},
            {"1200", "-4294967295", "1", true, nullptr},
            {"0", "1", "4294967297", false, "Enter a number between 1 and 100000."},
        };
        for (const TooLarge& c : tooLarge) {
            dlg.m_pLengthEdit->setText(c.length);
            dlg.m_pLenQtyEdit->setText(c.lenQty);
            dlg.m_pPieceQtyEdit->setText(c.pieceQty);
            // The message has to be announced before the press, because it comes up during the
            // click.
            if (c.message)
                prompter.expectMessage(c.message);
            press(dlg, c.inLength ? "BAR1" : "HINGE", c.inLength);
            EXPECT_EQ(dlg.m_pLenList->rowCount(), 0) << c.length << " " << c.lenQty;
            EXPECT_EQ(dlg.m_pPieceList->rowCount(), 0) << c.pieceQty;
            EXPECT_EQ(dlg.m_pLengthEdit->text().toStdString(), c.length);
            EXPECT_EQ(dlg.m_pLenQtyEdit->text().toStdString(), c.lenQty);
            EXPECT_EQ(dlg.m_pPieceQtyEdit->text().toStdString(), c.pieceQty);
        }
        // The limits themselves are taken.
        dlg.m_pLengthEdit->setText("100000");
        // In the length list a quantity becomes that many rows, so 1000 gives rows 0 to 999, each
        // with the full length.
        dlg.m_pLenQtyEdit->setText("1000");
        press(dlg, "BAR1", true);
        EXPECT_EQ(dlg.m_pLenList->rowCount(), 1000);
        EXPECT_EQ(dlg.m_pLenList->itemText(999, 1), "100000");
        // Each call adds a row to the selection, and one press of Remove then takes all 1000. The
        // list must be empty again for the exact row count that follows.
        for (int r = 0; r < 1000; ++r)
            dlg.m_pLenList->selectRow(r);
        dlg.m_pLenRemoveButton->click();
        ASSERT_EQ(dlg.m_pLenList->rowCount(), 0);

        // Quantity 3 gives three equal rows of 1200. Column 5 carries the extra flag, which is 1
        // because the box is ticked.
        dlg.m_pLengthEdit->setText("1200");
        dlg.m_pLenQtyEdit->setText("3");
        dlg.m_pExtraCheck->setChecked(true);
        press(dlg, "BAR1", true);
        ASSERT_EQ(dlg.m_pLenList->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < 6; ++c)
                row.push_back(dlg.m_pLenList->itemText(r, c));
            EXPECT_THAT(row, ElementsAre("BAR1", "1200", "First bar", "MAT1", "Frame", "1"));
        }
        EXPECT_FALSE(dlg.m_pLenList->topLevelItem(0)->icon(0).isNull());
        EXPECT_EQ(dlg.m_pLengthEdit->text(), "0");
        EXPECT_EQ(dlg.m_pLenQtyEdit->text(), "1");

        // The piece list works the other way: one row, with the quantity 4 in column 1. Its column
        // 5 is 0 although the length rows just added carry 1.
        dlg.m_pPieceQtyEdit->setText("4");
        press(dlg, "HANDLE", false);
        EXPECT_THAT(column(*dlg.m_pPieceList, 1), ElementsAre("4"));
        EXPECT_THAT(column(*dlg.m_pPieceList, 5), ElementsAre("0"));
        EXPECT_EQ(dlg.m_pPieceQtyEdit->text(), "1");
        dlg.m_pCancelButton->click();
    });
    OpenOrderAdditionalMaterials(docs, order);
}

// The message is announced once, while the kit is added with quantity 2. A report for each copy,
// or one for the unknown NOSUCH, would be a message nobody expected.
TEST_F(MaterialPickerTest, KitAddsItsMembersAndReportsAWrongKindMemberOnce) {
    // "bar2" is found whatever its case; HINGE is in pieces; NOSUCH is not listed.
    prompter.expectMessage("Error in KOLV material.!!!");
    driver.expect("CAddAdditionalMaterialDlg", [&](ui::CDialog& d) {
        CAddAdditionalMaterialDlg& dlg = addDlg(d);
        waitForFill(*dlg.m_pPicker);
        // Of the kit's members only BAR2 fits the length list. Quantity 2 therefore gives two rows
        // of 900, with the code and description of the listed material and not the kit's spelling
        // "bar2".
        dlg.m_pLengthEdit->setText("900");
        dlg.m_pLenQtyEdit->setText("2");
        press(dlg, "KOLV1", true);
        EXPECT_THAT(column(*dlg.m_pLenList, 0), ElementsAre("BAR2", "BAR2"));
        EXPECT_THAT(column(*dlg.m_pLenList, 2), ElementsAre("Second bar", "Second bar"));
        EXPECT_THAT(column(*dlg.m_pLenList, 1), ElementsAre("900", "900"));
        EXPECT_EQ(prompter.shown().size(), 1u);

        // A kit of the other kind is refused before its members are looked at;
        // one without a comma has no members.
        press(dlg, "KOLV1", false);
        // KOLV2 is the right kind for this button, so unlike KOLV1 it is not refused for its kind.
        // "Title only" has no comma, so nothing is added and nothing is said.
        press(dlg, "KOLV2", false);
        EXPECT_EQ(dlg.m_pPieceList->rowCount(), 0);
        EXPECT_EQ(prompter.shown().size(), 1u);
        dlg.m_pCancelButton->click();
    });
    OpenOrderAdditionalMaterials(docs, order);
}

// ---- OK and Cancel -------------------------------------------------------

TEST_F(MaterialPickerTest, OkRenumbersTheOrdersExtraMaterialsInListOrder) {
    // The keys have gaps and are stored as 7, 2. The dialog lists them by key, so OLD2 is row 0
    // and OLD7 row 1.
    addLine(order.m_oAddInLenMap, "7", "OLD7", 3000).m_nExtFlag = 1;
    addLine(order.m_oAddInLenMap, "2", "OLD2", 2000);
    addLine(order.m_oAddInPieceMap, "4", "OLDP", 5);
    // Both counters start at the highest key in use, and OK has to bring them down with the new
    // numbering.
    order.m_nAddInLenCounter = 7;
    order.m_nAddInPieceCounter = 4;
    driver.expect("CAddAdditionalMaterialDlg", [&](ui::CDialog& d) {
        CAddAdditionalMaterialDlg& dlg = addDlg(d);
        EXPECT_EQ(dlg.windowTitle(), "Additional Material dialog");
        EXPECT_FALSE(dlg.m_pExtraCheck->isHidden());
        EXPECT_THAT(column(*dlg.m_pLenList, 0), ElementsAre("OLD2", "OLD7"));
        EXPECT_THAT(column(*dlg.m_pLenList, 5), ElementsAre("0", "1"));
        waitForFill(*dlg.m_pPicker);
        // Removing OLD2 leaves OLD7 first, and BAR1 is then appended behind it. That order decides
        // the keys written on OK.
        selectOnly(*dlg.m_pLenList, 0);
        dlg.m_pLenRemoveButton->click();
        // Only the length is typed; the quantities keep their default of 1, so each press adds a
        // single row.
        dlg.m_pLengthEdit->setText("1500");
        press(dlg, "BAR1", true);
        press(dlg, "HANDLE", false);
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(OpenOrderAdditionalMaterials(docs, order), ui::IDOK);
    // Keys follow the row position: OLD7 moves from "7" to "1" and BAR1 gets "2". Code that keeps
    // a key across this dialog would find another material under it.
    EXPECT_THAT(keys(order.m_oAddInLenMap), ElementsAre("1", "2"));
    EXPECT_EQ(order.m_nAddInLenCounter, 2);
    EXPECT_EQ(order.m_oAddInLenMap.Lookup("1")->m_strCode, "OLD7");
    // The extra flag goes through the list's column 5 and back, so an existing line keeps it under
    // its new key.
    EXPECT_EQ(order.m_oAddInLenMap.Lookup("1")->m_nExtFlag, 1);
    const COrderMaterialObject& added = *order.m_oAddInLenMap.Lookup("2");
    EXPECT_EQ(added.m_strCode, "BAR1");
    EXPECT_EQ(added.m_nQtyOrLength, 1500);
    EXPECT_EQ(added.m_strDescription, "First bar");
    EXPECT_EQ(added.m_strPicture, "MAT1");
    EXPECT_EQ(added.m_strCategory, "Frame");
    // The piece map is numbered separately from the length map: OLDP moves from "4" to "1" and
    // HANDLE gets "2".
    EXPECT_THAT(keys(order.m_oAddInPieceMap), ElementsAre("1", "2"));
    EXPECT_EQ(order.m_nAddInPieceCounter, 2);
    EXPECT_EQ(order.m_oAddInPieceMap.Lookup("2")->m_strCode, "HANDLE");
    EXPECT_EQ(order.m_oAddInPieceMap.Lookup("2")->m_nQtyOrLength, 1);
}

TEST_F(MaterialPickerTest, DesignModeHidesExtraMaterialAndCancelWritesNothing) {
    CT9Object design;
    addLine(design.m_oAddInPieceList, "3", "OLDP", 2);
    design.m_nAddInPieceCounter = 3;
    // Two scripts are queued ahead of two Open calls and are used in order: the first abandons the
    // dialog, the second accepts the same input.
    driver.expect("CAddAdditionalMaterialDlg", [&](ui::CDialog& d) {
        CAddAdditionalMaterialDlg& dlg = addDlg(d);
        waitForFill(*dlg.m_pPicker);
        dlg.m_pLengthEdit->setText("800");
        press(dlg, "BAR2", true);
        // reject() is the way out that Escape takes in a Qt dialog; it must give IDCANCEL just
        // like the Cancel button.
        dlg.reject();
    });
    driver.expect("CAddAdditionalMaterialDlg", [&](ui::CDialog& d) {
        CAddAdditionalMaterialDlg& dlg = addDlg(d);
        EXPECT_TRUE(dlg.m_pExtraCheck->isHidden());
        waitForFill(*dlg.m_pPicker);
        dlg.m_pExtraCheck->setChecked(true); // hidden: a design has no extra flag
        dlg.m_pLengthEdit->setText("800");
        press(dlg, "BAR2", true);
        dlg.m_pOkButton->click();
        // OK has already let go of the pictures while the dialog object still exists.
        EXPECT_TRUE(dlg.m_pPicker->icons().empty());
    });
    EXPECT_EQ(OpenDesignAdditionalMaterials(docs, design), ui::IDCANCEL);
    EXPECT_TRUE(design.m_oAddInLenList.empty());
    // The old key "3" shows that the cancelled run did not renumber the list either.
    EXPECT_THAT(keys(design.m_oAddInPieceList), ElementsAre("3"));

    EXPECT_EQ(OpenDesignAdditionalMaterials(docs, design), ui::IDOK);
    EXPECT_THAT(keys(design.m_oAddInLenList), ElementsAre("1"));
    EXPECT_EQ(design.m_oAddInLenList.Lookup("1")->m_nExtFlag, 0);
    // Nothing was done to the piece list, yet OK still rewrites it: "3" becomes "1" and the
    // counter drops from 3 to 1.
    EXPECT_THAT(keys(design.m_oAddInPieceList), ElementsAre("1"));
    EXPECT_EQ(design.m_nAddInPieceCounter, 1);
    EXPECT_TRUE(order.m_oAddInLenMap.empty());
}

// ---- external materials -------------------------------------------------

class ExternalMaterialTest : public MaterialPickerTest {
protected:
    // Everything is passed as text, so a test can enter what a number could not hold, such as
    // "abc" or "1e999".
    static void setFields(CExternalMaterialDlg& dlg, const char* code, const char* desc, const char* category,
                          const char* qty, const char* unit, const char* price) {
        dlg.m_pCodeEdit->setText(code);
        dlg.m_pDescriptionEdit->setText(desc);
        dlg.m_pCategoryEdit->setText(category);
        dlg.m_pQtyEdit->setText(qty);
        dlg.m_pUnitEdit->setText(unit);
        dlg.m_pPriceEdit->setText(price);
    }
    // The order matches setFields(), presets and the six columns read by row(), so the results can
    // be compared directly.
    static std::vector<std::string> fields(const CExternalMaterialDlg& dlg) {
        return {dlg.m_pCodeEdit->text().toStdString(),     dlg.m_pDescriptionEdit->text().toStdString(),
                dlg.m_pCategoryEdit->text().toStdString(), dlg.m_pQtyEdit->text().toStdString(),
                dlg.m_pUnitEdit->text().toStdString(),     dlg.m_pPriceEdit->text().toStdString()};
    }
    static std::vector<std::string> row(const ui::CListCtrl& list, int r) {
        std::vector<std::string> texts;
        for (int c = 0; c < 6; ++c)
            texts.push_back(list.itemText(r, c));
        return texts;
    }
    // What the fields show on opening and after a reset. The empty description and the zero price
    // make this an entry that neither Add button accepts.
    const std::vector<std::string> presets{"S1", "", "", "1", "No", "0.0"};
};

TEST_F(ExternalMaterialTest, AddNeedsEveryFieldButCategoryAndAddCommonAlsoTheCategory) {
    driver.expect("CExternalMaterialDlg", [&](ui::CDialog& d) {
        CExternalMaterialDlg& dlg = extDlg(d);
        EXPECT_EQ(dlg.windowTitle(), "External Material Dialog");
        EXPECT_EQ(fields(dlg), presets);
        struct Case {
            const char* code;
            const char* desc;
            const char* category;
            const char* qty;
            const char* unit;
            const char* price;
            bool order;
            bool common;
        };
        // The last two flags say whether the order list and the common list take the entry. The
        // first case lacks a category, which only the common list demands; each case after the
        // second breaks one field and is refused by both, without a message.
        const Case cases[] = {
            {"S1", "Sealant", "", "2", "Tube", "4.5", true, false},
            {"S1", "Sealant", "Sil", "2", "Tube", "4.5", true, true},
            {"", "Sealant", "Sil", "2", "Tube", "4.5", false, false},
            {"S1", "", "Sil", "2", "Tube", "4.5", false, false},
            {"S1", "Sealant", "Sil", "0", "Tube", "4.5", false, false},
            {"S1", "Sealant", "Sil", "2", "", "4.5", false, false},
            {"S1", "Sealant", "Sil", "2", "Tube", "0.0", false, false},
            {"S1", "Sealant", "Sil", "2", "Tube", "-1", false, false},
        };
        for (const Case& c : cases) {
            // Accepted rows stay in the lists from case to case, so each case is measured against
            // the counts just before it.
            const int orderRows = dlg.m_pOrderList->rowCount();
            const int commonRows = dlg.m_pCommonList->rowCount();
            setFields(dlg, c.code, c.desc, c.category, c.qty, c.unit, c.price);
            dlg.m_pAddButton->click();
            EXPECT_EQ(fields(dlg), presets); // reset whether added or not
            // The fields must be filled again, because the first button has reset them whether or
            // not it added a row.
            setFields(dlg, c.code, c.desc, c.category, c.qty, c.unit, c.price);
            dlg.m_pDefAddButton->click();
            EXPECT_EQ(fields(dlg), presets);
            EXPECT_EQ(dlg.m_pOrderList->rowCount(), orderRows + (c.order ? 1 : 0)) << c.desc << c.price;
            EXPECT_EQ(dlg.m_pCommonList->rowCount(), commonRows + (c.common ? 1 : 0)) << c.desc << c.price;
        }
        // The price is shown with two decimals, so the typed "4.5" reads "4.50" in the list.
        EXPECT_THAT(row(*dlg.m_pOrderList, 0), ElementsAre("S1", "Sealant", "", "2", "Tube", "4.50"));
        dlg.reject();
    });
    OpenExternalMaterials(docs, order);
}

TEST_F(ExternalMaterialTest, AQuantityOrPriceBeyondItsFieldIsSaidAndNotStored) {
    // One existing row gives Update something to overwrite; its quantity 3 and price 2.00 are the
    // values that must survive.
    addLine(order.m_oExtMatMap, "1", "E1", 3).m_dPrice = 2.0;
    driver.expect("CExternalMaterialDlg", [&](ui::CDialog& d) {
        CExternalMaterialDlg& dlg = extDlg(d);
        struct Case {
            const char* qty;
            const char* price;
            const char* message;
        };
        // 4294967297 would become 1 if cut to 32 bits. "1e999" is too large for a double and is
        // refused like "inf", while 2000000 is an ordinary number above the limit.
        const Case cases[] = {
            {"4294967297", "4.5", "Enter a number between 1 and 100000."},
            {"300000", "4.5", "Enter a number between 1 and 100000."},
            {"2", "inf", "Enter a number between 0 and 1000000."},
            {"2", "1e999", "Enter a number between 0 and 1000000."},
            {"2", "2000000", "Enter a number between 0 and 1000000."},
        };
        for (const Case& c : cases) {
            // The three buttons must refuse alike. Only Update acts on the selected row, so row 0
            // is selected for it alone.
            for (QPushButton* button : {dlg.m_pAddButton, dlg.m_pDefAddButton, dlg.m_pUpdateButton}) {
                dlg.m_pOrderList->clearSelection();
                if (button == dlg.m_pUpdateButton)
                    dlg.m_pOrderList->selectRow(0);
                setFields(dlg, "S1", "Sealant", "Sil", c.qty, "Tube", c.price);
                prompter.expectMessage(c.message);
                button->click();
                // Kept for correcting.
                EXPECT_EQ(fields(dlg),
                          (std::vector<std::string>{"S1", "Sealant", "Sil", c.qty, "Tube", c.price}));
            }
            EXPECT_EQ(dlg.m_pOrderList->rowCount(), 1) << c.qty << " " << c.price;
            EXPECT_EQ(dlg.m_pCommonList->rowCount(), 0);
            EXPECT_THAT(row(*dlg.m_pOrderList, 0),
                        ElementsAre("E1", testing::_, testing::_, "3", testing::_, "2.00"));
        }
        // Overwriting a row, what the new entry would silently drop is said too.
        for (const Case& c : {Case{"0", "4.5", "Enter a number between 1 and 100000."},
                              Case{"abc", "4.5", "Please enter an integer."},
                              Case{"2", "-1", "Enter a number between 0 and 1000000."},
                              Case{"2", "nan", "Enter a number."}}) {
            // Add drops a quantity of 0 or a price of -1 silently and resets. With a row selected,
            // Update has to name the problem instead, and text that is no number gets a different
            // message from a number out of range.
            selectOnly(*dlg.m_pOrderList, 0);
            setFields(dlg, "S1", "Sealant", "Sil", c.qty, "Tube", c.price);
            prompter.expectMessage(c.message);
            dlg.m_pUpdateButton->click();
            EXPECT_THAT(row(*dlg.m_pOrderList, 0),
                        ElementsAre("E1", testing::_, testing::_, "3", testing::_, "2.00"))
                << c.qty << " " << c.price;
        }
        dlg.m_pOrderList->clearSelection();
        // The limits are taken.
        setFields(dlg, "S1", "Sealant", "Sil", "100000", "Tube", "1000000");
        // The selection was cleared just before, and Add appends a second row behind E1.
        dlg.m_pAddButton->click();
        EXPECT_THAT(row(*dlg.m_pOrderList, 1),
                    ElementsAre("S1", "Sealant", "Sil", "100000", "Tube", "1000000.00"));
        dlg.m_pOkButton->click();
    });
    OpenExternalMaterials(docs, order);
    // Only two rows reach the order: E1 and the entry at the limits, which gets key "2" from its
    // position.
    ASSERT_EQ(order.m_oExtMatMap.GetCount(), 2u);
    EXPECT_EQ(order.m_oExtMatMap.Lookup("2")->m_nQtyOrLength, 100000);
    EXPECT_DOUBLE_EQ(order.m_oExtMatMap.Lookup("2")->m_dPrice, 1000000.0);
}

TEST_F(ExternalMaterialTest, UpdateOverwritesTheSelectedRowOrSaysNothingToUpdate) {
    addLine(order.m_oExtMatMap, "1", "E1", 3).m_dPrice = 2.0;
    driver.expect("CExternalMaterialDlg", [&](ui::CDialog& d) {
        CExternalMaterialDlg& dlg = extDlg(d);
        ASSERT_EQ(dlg.m_pOrderList->rowCount(), 1);
        EXPECT_THAT(row(*dlg.m_pOrderList, 0), ElementsAre("E1", "E1 desc", "", "3", "", "2.00"));

        // No selection, valid fields: the message, and the fields stay.
        setFields(dlg, "E9", "Glue", "", "5", "Tin", "7");
        dlg.m_pUpdateButton->click();
        EXPECT_THAT(fields(dlg), ElementsAre("E9", "Glue", "", "5", "Tin", "7"));
        // No selection, fields not valid (and for the common list, no category):
        // only a reset.
        dlg.m_pDefUpdateButton->click();
        EXPECT_EQ(fields(dlg), presets);
        // A price of 0 makes the fields invalid, so this press resets them without a second
        // message; the count after the dialog confirms it.
        setFields(dlg, "E9", "Glue", "", "5", "Tin", "0");
        dlg.m_pUpdateButton->click();
        EXPECT_EQ(fields(dlg), presets);

        // A click copies the row into the fields; Update writes them back.
        selectOnly(*dlg.m_pOrderList, 0);
        emit dlg.m_pOrderList->itemClicked(dlg.m_pOrderList->topLevelItem(0), 0);
        EXPECT_THAT(fields(dlg), ElementsAre("E1", "E1 desc", "", "3", "", "2.00"));
        // The row has an empty unit, which Add would refuse, yet Update still writes the quantity
        // 8 back.
        dlg.m_pQtyEdit->setText("8");
        dlg.m_pUpdateButton->click();
        EXPECT_THAT(row(*dlg.m_pOrderList, 0), ElementsAre("E1", "E1 desc", "", "8", "", "2.00"));
        EXPECT_EQ(fields(dlg), presets);
        dlg.m_pOkButton->click();
    });
    // Announced after the script is written but before the dialog opens, which is in time because
    // the script has not run yet.
    prompter.expectMessage("Nothing to Update.!!!");
    EXPECT_EQ(OpenExternalMaterials(docs, order), ui::IDOK);
    EXPECT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(order.m_oExtMatMap.Lookup("1")->m_nQtyOrLength, 8);
}

TEST_F(ExternalMaterialTest, OkRenumbersBothListsAndEscapeWritesNothing) {
    CSystemDoc& sys = *docs.m_pSystemDoc;
    addLine(order.m_oExtMatMap, "5", "E5", 1);
    order.m_nExtMatCounter = 5;
    // Stored as 2, 1, 3, 4 so that key order and stored order differ. C4 gets no category, and the
    // combo box must not gain an entry for it.
    addLine(sys.m_oStdExtMatMap, "2", "C2", 1).m_strCategory = "Glue";
    addLine(sys.m_oStdExtMatMap, "1", "C1", 1).m_strCategory = "Seal";
    addLine(sys.m_oStdExtMatMap, "3", "C3", 1).m_strCategory = "Seal";
    addLine(sys.m_oStdExtMatMap, "4", "C4", 1);
    sys.m_nStdExtMatCounter = 4;

    driver.expect("CExternalMaterialDlg", [&](ui::CDialog& d) {
        CExternalMaterialDlg& dlg = extDlg(d);
        // The first script leaves the dialog's lists as wrong as it can, with the common list
        // emptied and a row added to the order list, and then backs out. None of it may reach the
        // records.
        dlg.m_pCommonList->clear();
        // The fields still hold the presets, so this press adds nothing.
        dlg.m_pDefAddButton->click();
        setFields(dlg, "X", "Lost", "Seal", "1", "No", "1");
        dlg.m_pAddButton->click();
        dlg.reject();
    });
    driver.expect("CExternalMaterialDlg", [&](ui::CDialog& d) {
        CExternalMaterialDlg& dlg = extDlg(d);
        EXPECT_THAT(column(*dlg.m_pCommonList, 0), ElementsAre("C1", "C2", "C3", "C4"));
        std::vector<std::string> categories;
        for (int i = 0; i < dlg.m_pCategoryCombo->count(); ++i)
            categories.push_back(dlg.m_pCategoryCombo->itemText(i).toStdString());
        // The rows are read by key, so C1 brings Seal before C2 brings Glue, although C2 was
        // stored first.
        EXPECT_THAT(categories, ElementsAre("DEFAULT", "Seal", "Glue"));

        setFields(dlg, "C9", "Primer", "Glue", "2", "Can", "3.25");
        dlg.m_pDefAddButton->click();
        dlg.m_pCategoryCombo->setCurrentText("Glue");
        dlg.m_pSortButton->click();
        // The new C9 joins C2 in front because both are Glue; the others keep their order behind
        // them.
        EXPECT_THAT(column(*dlg.m_pCommonList, 0), ElementsAre("C2", "C9", "C1", "C3", "C4"));

        // From the common list onto the order.
        selectOnly(*dlg.m_pCommonList, 1);
        // After the sort, row 1 is C9. The click copies it into the fields shared by both lists,
        // which is how a common material gets onto the order.
        emit dlg.m_pCommonList->itemClicked(dlg.m_pCommonList->topLevelItem(1), 0);
        dlg.m_pAddButton->click();
        // Row 4 is C4, the last of the five, so deleting it leaves C2, C9, C1, C3.
        selectOnly(*dlg.m_pCommonList, 4);
        dlg.m_pDefDeleteButton->click();
        dlg.m_pOkButton->click();
    });
    EXPECT_EQ(OpenExternalMaterials(docs, order), ui::IDCANCEL);
    EXPECT_THAT(keys(order.m_oExtMatMap), ElementsAre("5"));
    // The original order 2, 1, 3, 4 is still there; a rewrite would have left the keys ascending.
    EXPECT_THAT(keys(sys.m_oStdExtMatMap), ElementsAre("2", "1", "3", "4"));
    EXPECT_EQ(sys.m_nStdExtMatCounter, 4);

    EXPECT_EQ(OpenExternalMaterials(docs, order), ui::IDOK);
    // E5 moves from "5" to "1", and C9 follows as "2".
    EXPECT_THAT(keys(order.m_oExtMatMap), ElementsAre("1", "2"));
    EXPECT_EQ(order.m_nExtMatCounter, 2);
    const COrderMaterialObject& copied = *order.m_oExtMatMap.Lookup("2");
    EXPECT_EQ(copied.m_strCode, "C9");
    EXPECT_EQ(copied.m_strDescription, "Primer");
    EXPECT_EQ(copied.m_strCategory, "Glue");
    EXPECT_EQ(copied.m_nQtyOrLength, 2);
    EXPECT_EQ(copied.m_strUnit, "Can");
    EXPECT_DOUBLE_EQ(copied.m_dPrice, 3.25);
    EXPECT_EQ(copied.m_nExtFlag, 0);
    // One row was added and one deleted, so the count is 4 again and the counter proves little by
    // itself. The codes checked below show that the map was rewritten.
    EXPECT_THAT(keys(sys.m_oStdExtMatMap), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(sys.m_nStdExtMatCounter, 4);
    std::vector<std::string> codes;
    for (const auto& e : sys.m_oStdExtMatMap)
        codes.push_back(e.value->m_strCode);
    // The order left by the sort is what gets stored, so sorting the common list before OK changes
    // its keys for good.
    EXPECT_THAT(codes, ElementsAre("C2", "C9", "C1", "C3"));
}

} // namespace
