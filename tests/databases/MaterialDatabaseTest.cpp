/*
 * Drives the material list, its editor, the colour dialog and the price update dialog as a user
 * would, with real widgets and a temporary data folder. A test first queues the answers to message
 * boxes and file choosers and a script for each dialog it expects, then opens the outermost
 * dialog; the scripts click and type while DoModal is running. Afterwards it checks the records in
 * the documents and the files on disk. Prompts and scripts left unused fail the test, so the
 * queued lists state exactly what the user gets to see.
 */
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/CMainFrame.h"
#include "databases/CMatColourDlg.h"
#include "databases/CMaterialDBDlg.h"
#include "databases/CUpdateCPDlg.h"
#include "databases/CViewMaterialDlg.h"
#include "databases/MaterialCsv.h"
#include "databases/MaterialIcon.h"
#include "databases/RegisterDatabaseCommands.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/ui/CListCtrl.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;

namespace {

// sendEvent delivers the key before it returns, so the dialog has handled Escape by the next
// statement. Scripts use it as their last step to end the list's modal loop.
void pressEscape(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Reads the rows from top to bottom as displayed, so tests can compare order as well as content.
std::vector<std::string> column(const ui::CListCtrl& list, int col) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts.push_back(list.itemText(row, col));
    return texts;
}

std::vector<std::string> comboTexts(const QComboBox& combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.push_back(combo.itemText(i).toStdString());
    return texts;
}

// Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal is
// emitted by hand to reach the code connected to it. A missing text ends this helper only, not the
// calling test.
void choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Holds a DocumentSet assembled by hand from the three documents these dialogs need, without the
// main frame.
class MaterialDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The trailing slash matters: the paths below and in the tests are built by plain
        // concatenation.
        root = tmp.path().toStdString() + "/";
        docs.m_strDataFolder = root;
        docs.m_strMaterialPath = root + "Material/";
        docs.m_strCustMatPath = root + "CustMat/";
        ASSERT_TRUE(platform::files::makeFolder(docs.m_strMaterialPath));
        ASSERT_TRUE(platform::files::makeFolder(docs.m_strCustMatPath));
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pMaterialDoc->SetPathName(docs.m_strMaterialPath + "BrelmMat.dat");
        docs.m_pMaterialCustDoc = std::make_unique<CMaterialCustDoc>(docs.m_versions);
        docs.m_pMaterialCustDoc->SetPathName(docs.m_strCustMatPath + "BrelmMatCu.dat");
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        // The sort direction is a static member and outlives a dialog. Without the reset, an
        // earlier test's heading clicks would decide whether the first click here sorts up or
        // down.
        CViewMaterialDlg::m_bSortAscDesc = 0;
    }
    void TearDown() override {
        // A prompt that was expected but not shown, or a dialog that did not open, is caught here
        // even if the test's own checks passed.
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    CMaterialDoc& doc() { return *docs.m_pMaterialDoc; }
    // Dereferences the lookup directly, so the key must exist.
    CMaterialObject& material(const std::string& key) { return *doc().m_oMaterialMap.Lookup(key); }
    // The default prices agree with each other: 4.00 / (1 - 20/100) is 5.00. The key has to be
    // numeric, because it also pushes m_nNextMaterialNo past itself, and the returned reference
    // points at the record the map owns.
    CMaterialObject& addMaterial(const std::string& key, const std::string& code,
                                 const std::string& category = "Profile", double selling = 5.0) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = code + " desc";
        m->m_strSortCategory = category;
        m->m_strInternalCategory = "Outer";
        m->m_strUnit = "Bar";
        m->m_strPicture = "MAT" + key;
        m->m_dBarLength = 6500;
        m->m_dCostPrice = 4.0;
        m->m_nMarkup = 20;
        m->m_dSellingPrice = selling;
        CMaterialObject& ref = *m;
        doc().m_oMaterialMap.SetAt(key, std::move(m));
        doc().m_nNextMaterialNo = std::max(doc().m_nNextMaterialNo, std::stoi(key) + 1);
        return ref;
    }
    void addColour(CMaterialObject& m, const std::string& colour, double price) {
        auto c = std::make_unique<CMaterialColourObject>();
        c->m_strColour = colour;
        c->m_strCode = m.m_strCode + colour;
        c->m_dSellingPrice = price;
        m.m_oColourMap.SetAt(std::to_string(++m.m_nColourCounter), std::move(c));
    }
    // The script is registered before DoModal blocks, and it has to close the dialog or the call
    // does not return. Scripts are matched by class name, which is why tests can queue the inner
    // dialogs first although the list opens before them. Two scripts for one class are used in the
    // order they were queued.
    int runList(std::function<void(CViewMaterialDlg&)> script) {
        driver.expect("CViewMaterialDlg",
                      [script](ui::CDialog& d) { script(static_cast<CViewMaterialDlg&>(d)); });
        CViewMaterialDlg dlg(docs);
        return dlg.DoModal();
    }
    void expectEditor(std::function<void(CMaterialDBDlg&)> script) {
        driver.expect("CMaterialDBDlg",
                      [script](ui::CDialog& d) { script(static_cast<CMaterialDBDlg&>(d)); });
    }
    void expectColours(std::function<void(CMatColourDlg&)> script) {
        driver.expect("CMatColourDlg", [script](ui::CDialog& d) { script(static_cast<CMatColourDlg&>(d)); });
    }
    void expectUpdateCp(std::function<void(CUpdateCPDlg&)> script) {
        driver.expect("CUpdateCPDlg", [script](ui::CDialog& d) { script(static_cast<CUpdateCPDlg&>(d)); });
    }

    // Members are destroyed from the bottom up: the driver and the installed prompter go first,
    // then the prompter they refer to, then the documents, and the temporary folder last.
    QTemporaryDir tmp;
    std::string root;
    DocumentSet docs;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
};

} // namespace

TEST_F(MaterialDatabaseTest, ListsEveryColumnIconAndFilterEntryInKeyOrder) {
    // Key 10 is added first and would also sort before 2 as text, so the expected 1, 2, 3, 10
    // shows numeric order. The lower-case category must merge with "Profile" in the filter box
    // instead of becoming a second entry.
    addMaterial("10", "C10", "profile");
    addMaterial("2", "C2", "Glass");
    CMaterialObject& one = addMaterial("1", "C1", "Profile");
    one.m_nQuantity = 3;
    one.m_dThickness = 70.5;
    one.m_nOverrideCutting = 1;
    one.m_strDisplayCategory = "Frames";
    addMaterial("3", "C1", "Profile"); // a second C1: the code box keeps both
    ASSERT_TRUE(databases::SaveIconBMP(docs.m_strMaterialPath, "MAT1"));
    // A 16 by 16 icon has the wrong size. The list reports it in a message while loading and still
    // displays it.
    ASSERT_TRUE(
        platform::bitmap::WriteDIB(docs.m_strMaterialPath + "MAT2.bmp",
                                   platform::bitmap::DDBToDIB(QImage(16, 16, QImage::Format_RGB888),
                                                              platform::bitmap::BI_RGB, nullptr, 16, 16)));

    prompter.expectMessage("Error with the size of icon for material : C2 : 16 * 16");
    runList([](CViewMaterialDlg& dlg) {
        const ui::CListCtrl& list = *dlg.m_pList;
        // A width of 0 marks the markup column, which is hidden; its width is not compared and the
        // hidden state is checked separately.
        const std::vector<std::pair<std::string, int>> columns = {
            {"Item", 70},      {"Code", 60},       {"Description", 180}, {"Qty", 40},
            {"Bar", 60},       {"C.P.", 50},       {"Markup %", 0},      {"S.P.", 50},
            {"Category", 60},  {"Thickness", 70},  {"Ov Mat", 48},       {"Ov Qtr", 45},
            {"Disp Catg", 60}, {"SFWin Sys", 150}, {"Door Sys", 150},    {"Folding Door Sys", 150},
            {"SG Sys", 150},   {"VS Sys", 150},    {"Patio Sys", 150}};
        ASSERT_EQ(list.columnCount(), 19);
        for (int c = 0; c < 19; ++c) {
            EXPECT_EQ(list.headingText(c), columns[c].first);
            if (columns[c].second) {
                EXPECT_EQ(list.columnWidth(c), columns[c].second);
            }
        }
        EXPECT_TRUE(list.isColumnHidden(CViewMaterialDlg::kMarkupColumn));
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"1", "2", "3", "10"}));
        const std::vector<std::string> row0 = {"1",    "C1",      "C1 desc", "3", "6500", "4.00",  "20",
                                               "5.00", "Profile", "70.50",   "1", "0",    "Frames"};
        // Only the first 13 columns are compared; the remaining six are for systems.
        for (int c = 0; c < 13; ++c)
            EXPECT_EQ(list.itemText(0, c), row0[c]) << c;
        EXPECT_FALSE(list.topLevelItem(0)->icon(0).isNull());
        EXPECT_FALSE(list.topLevelItem(1)->icon(0).isNull()) << "a wrong size is still shown";
        EXPECT_TRUE(list.topLevelItem(2)->icon(0).isNull()) << "no icon file";
        // The filter starts with an empty entry and DEFAULT, then lists the categories in the
        // order the materials bring them in.
        EXPECT_EQ(comboTexts(*dlg.m_pCategoryCombo),
                  (std::vector<std::string>{"", "DEFAULT", "Profile", "Glass"}));
        EXPECT_EQ(comboTexts(*dlg.m_pCodeCombo), (std::vector<std::string>{"", "C1", "C2", "C1", "C10"}));
        pressEscape(&dlg);
    });
}

TEST_F(MaterialDatabaseTest, AddTakesTheEditorsFieldsAPickedIconAndAColourVariant) {
    addMaterial("1", "A");
    addMaterial("2", "B");
    // A 64 x 48 picture, red on its left half: it becomes 32 x 24 on white.
    QImage picture(64, 48, QImage::Format_RGB32);
    // Halving 64 x 48 gives 32 x 24, so the lower 8 rows of a 32 x 32 icon have to be filled with
    // white. The two colours reveal a picture that was cropped or mirrored instead of scaled.
    picture.fill(Qt::blue);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    const std::string picturePath = root + "picked.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(picturePath)));

    prompter.expectOpenFile(picturePath);
    expectColours([](CMatColourDlg& dlg) {
        // The material is new and has no colours yet, so the rows seen here are the ones the
        // dialog puts in itself.
        EXPECT_EQ(column(*dlg.m_pList, CMatColourDlg::kColourColumn),
                  (std::vector<std::string>{"White", "Brown", "Black", "Silver", "RAL", "Mill", "7016"}));
        dlg.m_pColourEdit->setText("Gold");
        dlg.m_pCodeEdit->setText("N1-G");
        dlg.m_pDescEdit->setText("gold, anodised");
        dlg.m_pPriceEdit->setText("20");
        dlg.m_pAddButton->click();
        // A successful add appends a row after the seven and clears the input, ready for the next
        // colour.
        EXPECT_EQ(dlg.m_pList->rowCount(), 8);
        EXPECT_EQ(dlg.m_pColourEdit->text(), "");
        dlg.m_pOkButton->click();
    });
    expectEditor([](CMaterialDBDlg& dlg) {
        EXPECT_EQ(dlg.m_pQuantityEdit->text(), "1");
        EXPECT_EQ(dlg.m_pInternalCategoryCombo->currentText(), "General");
        EXPECT_EQ(dlg.m_pUnitCombo->currentText(), "Bar");
        EXPECT_TRUE(dlg.m_pLengthRadio->isChecked());
        EXPECT_FALSE(dlg.m_pQuantityEdit->isEnabled());
        EXPECT_TRUE(dlg.m_pCodeEdit->isEnabled());
        // The blanks around the code must be gone from the stored record, which holds "N1".
        dlg.m_pCodeEdit->setText(" N1 ");
        dlg.m_pCostPriceEdit->setText("10");
        dlg.m_pMarkupEdit->setText("40");
        dlg.m_pBarLengthEdit->setText("6000");
        // The markup is a share of the selling price, not of the cost: 10 / (1 - 0.40) is 16.67,
        // where adding 40 percent would give 14.
        dlg.m_pCalcSpButton->click();
        EXPECT_EQ(dlg.m_pSellingPriceEdit->text(), "16.67");
        dlg.m_pIconFileButton->click();
        dlg.m_pMatColourButton->click();
        dlg.m_pOkButton->click();
    });
    // Serves the second click on Add, the one that is cancelled.
    expectEditor([](CMaterialDBDlg& dlg) { dlg.m_pCancelButton->click(); });
    runList([&](CViewMaterialDlg& dlg) {
        dlg.m_pAddButton->click();
        EXPECT_EQ(column(*dlg.m_pList, 0), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_FALSE(dlg.m_pList->topLevelItem(2)->icon(0).isNull());
        dlg.m_pAddButton->click(); // cancelled
        EXPECT_EQ(dlg.m_pList->rowCount(), 3);
        pressEscape(&dlg);
    });

    // The cancelled Add used up no number: the new material took 3 and the next one is still 4.
    EXPECT_EQ(doc().m_nNextMaterialNo, 4);
    EXPECT_EQ(doc().m_oMaterialMap.size(), 3u);
    const CMaterialObject& added = material("3");
    EXPECT_EQ(added.m_strCode, "N1");
    // Texts left empty in the editor are stored as a star.
    EXPECT_EQ(added.m_strDescription, "*");
    EXPECT_EQ(added.m_strSupplierName, "*");
    EXPECT_EQ(added.m_strInternalCategory, "General");
    EXPECT_EQ(added.m_strPicture, "MAT3");
    EXPECT_EQ(added.m_nQuantity, 1);
    EXPECT_DOUBLE_EQ(added.m_dBarLength, 6000);
    EXPECT_NEAR(added.m_dSellingPrice, 16.67, 1e-9);
    ASSERT_EQ(added.m_oColourMap.size(), 8u);
    EXPECT_NEAR(added.m_oColourMap.Lookup("1")->m_dSellingPrice, 16.67, 1e-9) << "White follows the price";
    EXPECT_EQ(added.m_oColourMap.Lookup("8")->m_strColour, "Gold");
    EXPECT_EQ(added.m_oColourMap.Lookup("8")->m_strDescription, "gold, anodised");

    const QImage icon = platform::bitmap::readBitmapFile(docs.m_strMaterialPath + "MAT3.bmp");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // The three points fall in the red half, the blue half and the white strip under the picture.
    EXPECT_EQ(icon.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(icon.pixel(31, 0), qRgb(0, 0, 255));
    EXPECT_EQ(icon.pixel(0, 31), qRgb(255, 255, 255)) << "below the 24 rows of the picture";
}

TEST_F(MaterialDatabaseTest, EditorRefusesBadNumbersAndStaysOpen) {
    struct Case {
        // A pointer to a data member, so one table can name a different edit box of the dialog for
        // each case. Setting the text from code works even on a box the user cannot currently type
        // in.
        QLineEdit* CMaterialDBDlg::*edit;
        const char* text;
        const char* message;
    };
    // Infinity and a huge but finite number get different messages: "inf" is not accepted as a
    // number at all, while 1e300 is one but lies outside the range. The code has 13 letters, one
    // over the limit.
    const Case cases[] = {
        {&CMaterialDBDlg::m_pMarkupEdit, "100", "Please enter an integer between 0 and 99."},
        {&CMaterialDBDlg::m_pMarkupEdit, "-1", "Please enter an integer between 0 and 99."},
        {&CMaterialDBDlg::m_pCostPriceEdit, "abc", "Please enter a number."},
        {&CMaterialDBDlg::m_pCostPriceEdit, "12abc", "Please enter a number."},
        {&CMaterialDBDlg::m_pCostPriceEdit, "inf", "Please enter a number."},
        {&CMaterialDBDlg::m_pCostPriceEdit, "1e300", "Please enter a number between 0 and 1000000000."},
        {&CMaterialDBDlg::m_pThicknessEdit, "-2", "Please enter a number between 0 and 1000000000."},
        {&CMaterialDBDlg::m_pQuantityEdit, "1.5", "Please enter an integer."},
        {&CMaterialDBDlg::m_pCodeEdit, "ABCDEFGHIJKLM", "Enter no more than 12 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CMaterialObject record;
        prompter.expectMessage(c.message);
        expectEditor([&c](CMaterialDBDlg& dlg) {
            (dlg.*c.edit)->setText(c.text);
            dlg.m_pOkButton->click();
            // OK shows the message and leaves the editor open, so the script needs Cancel to end
            // it. The result is therefore IDCANCEL for every case.
            EXPECT_TRUE(dlg.isVisible());
            dlg.m_pCancelButton->click();
        });
        CMaterialDBDlg dlg(record, docs.m_strMaterialPath);
        dlg.m_strPicture = "MAT9";
        EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
        // Checked inside the loop, so a message that did not appear is reported under the case
        // that should have caused it.
        prompter.verifyAllConsumed();
    }
    EXPECT_FALSE(fs::exists(docs.m_strMaterialPath + "MAT9.bmp")) << "a cancelled editor writes no icon";
}

TEST_F(MaterialDatabaseTest, KindButtonsAndGlassCategorySetTheirFields) {
    CMaterialObject record;
    expectEditor([](CMaterialDBDlg& dlg) {
        EXPECT_FALSE(dlg.m_pCodeEdit->isEnabled()) << "edit mode";
        EXPECT_EQ(dlg.m_pCodeEdit->text(), "C1");
        EXPECT_TRUE(dlg.m_pUGlassEdit->isReadOnly());
        // Switching to pieces clears the values that describe a bar. The source record below has
        // non-zero thickness, length and weight, a supplier code and the quarter flag set, which
        // makes each reset visible.
        dlg.m_pPieceRadio->click();
        EXPECT_EQ(dlg.m_pUnitCombo->currentText(), "Piece");
        EXPECT_TRUE(dlg.m_pQuantityEdit->isEnabled());
        EXPECT_FALSE(dlg.m_pThicknessEdit->isEnabled());
        EXPECT_FALSE(dlg.m_pUnitCombo->isEnabled());
        EXPECT_TRUE(dlg.m_pWeightEdit->isEnabled());
        // The weight returns to 0 but its box stays enabled, unlike the thickness.
        for (QLineEdit* e : {dlg.m_pQuantityEdit, dlg.m_pThicknessEdit, dlg.m_pBarLengthEdit,
                             dlg.m_pWeightEdit, dlg.m_pSetupChargeEdit, dlg.m_pRollingChargeEdit})
            EXPECT_EQ(e->text(), "0");
        EXPECT_EQ(dlg.m_pSupplierCodeEdit->text(), "");
        EXPECT_FALSE(dlg.m_pOverrideQuarterCheck->isChecked());
        // The glass value can be edited only while the category is Glass; leaving that category
        // locks the box again and sets it back to 0, so the 1.1 typed below does not stay.
        choose(dlg.m_pInternalCategoryCombo, "Glass");
        EXPECT_FALSE(dlg.m_pUGlassEdit->isReadOnly());
        dlg.m_pUGlassEdit->setText("1.1");
        choose(dlg.m_pInternalCategoryCombo, "Outer");
        EXPECT_TRUE(dlg.m_pUGlassEdit->isReadOnly());
        EXPECT_EQ(dlg.m_pUGlassEdit->text(), "0");
        dlg.m_pQuantityEdit->setText("4");
        dlg.m_pOkButton->click();
    });
    CMaterialObject source;
    source.m_strCode = "C1";
    source.m_strSupplierCode = "SC";
    source.m_strInternalCategory = "Outer";
    source.m_dThickness = 70;
    source.m_dBarLength = 6500;
    source.m_dWeightPerMetre = 1.2;
    source.m_nOverrideQuarterCuts = 1;
    source.m_strUnit = "Bar";
    CMaterialDBDlg dlg(record, docs.m_strMaterialPath);
    // The mode, the values and the picture name are set before DoModal, since the script checks
    // the boxes as soon as the dialog is up.
    dlg.m_eMode = CMaterialDBDlg::Mode::Edit;
    dlg.loadFrom(source);
    dlg.m_strPicture = "MAT1";
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_nInPieces, 1);
    EXPECT_EQ(dlg.m_nQuantity, 4);
    EXPECT_EQ(dlg.m_dBarLength, 0.0);
    // Choosing pieces emptied the supplier code, and OK turned the empty text into a star.
    EXPECT_EQ(dlg.m_strSupplierCode, "*");
    EXPECT_EQ(dlg.m_strUnit, "Piece");
    EXPECT_TRUE(fs::exists(docs.m_strMaterialPath + "MAT1.bmp")) << "OK writes the default icon";
}

TEST_F(MaterialDatabaseTest, ColourDialogKeepsTheApplicationColoursAndTheirNames) {
    CMaterialObject m;
    m.m_strCode = "C1";
    m.m_dSellingPrice = 9.5;
    // The record starts without colours. Opening the dialog adds the seven, with the material's
    // code and price, and Cancel does not take them out again.
    expectColours([](CMatColourDlg& dlg) { dlg.m_pCancelButton->click(); });
    CMatColourDlg first(m);
    first.DoModal();
    ASSERT_EQ(m.m_oColourMap.size(), 7u) << "the seven stay after Cancel";
    EXPECT_EQ(m.m_oColourMap.Lookup("2")->m_strCode, "C1");
    EXPECT_EQ(m.m_oColourMap.Lookup("2")->m_dSellingPrice, 9.5);

    // Messages are answered in the order queued, so this list follows the clicks in the script
    // below. The fifth is queued after the script but still before the dialog opens.
    prompter.expectMessage("Nothing to Update.!!!");
    prompter.expectMessage("Nothing to Delete.!!!");
    prompter.expectMessage("Cannot Delete Default Item.!!!");
    prompter.expectMessage("Colour already present, Use Update Button.!!");
    expectColours([](CMatColourDlg& dlg) {
        ui::CListCtrl& list = *dlg.m_pList;
        const auto fill = [&dlg](const char* colour, const char* code, const char* desc, const char* price) {
            dlg.m_pColourEdit->setText(colour);
            dlg.m_pCodeEdit->setText(code);
            dlg.m_pDescEdit->setText(desc);
            dlg.m_pPriceEdit->setText(price);
        };
        fill("X", "Y", "Z", "1");
        dlg.m_pUpdateButton->click(); // nothing selected
        dlg.m_pDeleteButton->click();

        // The update takes the new code, description and price for Brown but ignores the typed
        // name "Red".
        list.selectRow(1); // Brown: a new code, not a new name
        fill("Red", "C1-BR", "brown", "5");
        dlg.m_pUpdateButton->click();
        list.selectRow(0, false);
        list.selectRow(0); // White: neither
        // White is stricter than the other colours: neither its name nor its code changes, only
        // the description is seen to be taken over.
        fill("Blue", "C1-W", "white", "6");
        dlg.m_pUpdateButton->click();
        dlg.m_pDeleteButton->click();

        fill("Brown", "B2", "", "3");
        dlg.m_pAddButton->click();
        EXPECT_EQ(dlg.m_pColourEdit->text(), "Brown") << "refused: the fields stay";
        // The two checks compare differently. With its leading blank and capitals this name passes
        // as a new colour, yet the delete check still recognises it as White and refuses.
        fill(" WHITE", "W2", "", "3");
        dlg.m_pAddButton->click();
        list.clearSelection();
        list.selectRow(7);
        dlg.m_pDeleteButton->click(); // not deleted: a default colour whatever its case
        fill("Gold", "G", "", "0");
        dlg.m_pAddButton->click(); // no price: nothing added, no message
        fill("Gold", "G", "", "4");
        dlg.m_pAddButton->click();
        list.clearSelection();
        list.selectRow(8);
        // The emitted click is what loads the row into the edit boxes, as the next check shows.
        emit list.itemClicked(list.topLevelItem(8), 0);
        EXPECT_EQ(dlg.m_pCodeEdit->text(), "G");
        dlg.m_pDeleteButton->click();
        // Seven default colours plus " WHITE"; Gold was added as row 8 and deleted again.
        EXPECT_EQ(list.rowCount(), 8);
        dlg.m_pOkButton->click();
    });
    prompter.expectMessage("Cannot Delete Default Item.!!!");
    CMatColourDlg second(m);
    second.DoModal();

    ASSERT_EQ(m.m_oColourMap.size(), 8u);
    // The counter matches the eight records left, although Gold was in the list for a while.
    EXPECT_EQ(m.m_nColourCounter, 8);
    const CMaterialColourObject& brown = *m.m_oColourMap.Lookup("2");
    EXPECT_EQ(brown.m_strColour, "Brown");
    EXPECT_EQ(brown.m_strCode, "C1-BR");
    EXPECT_EQ(brown.m_dSellingPrice, 5.0);
    const CMaterialColourObject& white = *m.m_oColourMap.Lookup("1");
    EXPECT_EQ(white.m_strColour, "White");
    EXPECT_EQ(white.m_strCode, "C1");
    EXPECT_EQ(white.m_strDescription, "white");
    EXPECT_EQ(m.m_oColourMap.Lookup("8")->m_strColour, " WHITE");
}

TEST_F(MaterialDatabaseTest, ViewEditsTheFirstSelectedMaterialInPlace) {
    addMaterial("1", "A");
    CMaterialObject& b = addMaterial("2", "B");
    // Brown is stored first on purpose: White then sits under key 2, and the price check below
    // shows that it is found by its name and not by being first.
    addColour(b, "Brown", 1.0);
    addColour(b, "White", 1.0);
    b.m_strPicture = "../B"; // a picture name from a damaged or foreign file
    expectEditor([](CMaterialDBDlg& dlg) {
        EXPECT_EQ(dlg.m_pCodeEdit->text(), "B");
        EXPECT_FALSE(dlg.m_pCodeEdit->isEnabled());
        // The records hold single-byte text, so the accents are typed through Latin-1 and come
        // back as the same bytes in both the list and the record.
        dlg.m_pDescriptionEdit->setText(QString::fromLatin1("Bar \xE9l\xE9gant"));
        dlg.m_pSellingPriceEdit->setText("7.25");
        dlg.m_pOkButton->click();
    });
    runList([](CViewMaterialDlg& dlg) {
        // Only one editor script is queued, so an editor opened by this click would use it up and
        // leave none for the real one.
        dlg.m_pViewButton->click(); // nothing selected: no editor
        dlg.m_pList->selectRow(1);
        dlg.m_pViewButton->click();
        EXPECT_EQ(dlg.m_pList->itemText(1, CViewMaterialDlg::kDescriptionColumn), "Bar \xE9l\xE9gant");
        dlg.m_pCloseButton->click();
    });
    EXPECT_EQ(b.m_strDescription, "Bar \xE9l\xE9gant");
    // White takes the new selling price of 7.25, while Brown keeps its own 1.0.
    EXPECT_EQ(b.m_oColourMap.Lookup("2")->m_dSellingPrice, 7.25);
    EXPECT_EQ(b.m_oColourMap.Lookup("1")->m_dSellingPrice, 1.0);
    EXPECT_EQ(b.m_strPicture, "../B");
    const std::string icon = databases::MaterialIconPath(docs.m_strMaterialPath, "../B");
    // The folder path ends in a slash, so its parent_path is the Material folder itself, which
    // must also be the icon's direct parent. The record keeps its odd picture name; only the file
    // path is adjusted.
    EXPECT_EQ(fs::path(icon).parent_path(), fs::path(docs.m_strMaterialPath).parent_path());
    EXPECT_TRUE(fs::exists(icon));
    EXPECT_FALSE(fs::exists(root + "B.bmp")) << "the icon never leaves the Material folder";
}

TEST_F(MaterialDatabaseTest, DeleteKeepsMaterialsThatSystemsUse) {
    addMaterial("1", "A");
    addMaterial("2", "B");
    addMaterial("3", "C");
    // One system that lists a material with code A is enough to protect A. The link is the code,
    // not the material's key.
    auto sf = std::make_unique<CSystemObject>();
    sf->m_strSystemName = "SF1";
    auto line = std::make_unique<COrderMaterialObject>();
    line->m_strCode = "A";
    sf->m_oInLenList_CilPage.SetAt("1", std::move(line));
    docs.m_pSystemDoc->m_oSystemMap.SetAt("SF1", std::move(sf));

    // Three rounds: the first is declined, the second deletes B and then reports A as in use, the
    // third selects only A and so has nothing to announce as deleted.
    prompter.expectYesNo("Are you sure ?", false);
    prompter.expectYesNo("Are you sure ?", true);
    prompter.expectMessage("Deleted.!!");
    prompter.expectMessage("These materials are used by systems and were not deleted:\nA : SFWin Sys SF1");
    prompter.expectYesNo("Are you sure ?", true);
    prompter.expectMessage("These materials are used by systems and were not deleted:\nA : SFWin Sys SF1");
    runList([](CViewMaterialDlg& dlg) {
        dlg.m_pDeleteButton->click(); // nothing selected: nothing asked
        dlg.m_pList->selectRow(0);
        dlg.m_pList->selectRow(1);
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(dlg.m_pList->rowCount(), 3);
        // No row is selected again here, so the selection has to survive the declined question.
        dlg.m_pDeleteButton->click();
        EXPECT_EQ(column(*dlg.m_pList, 0), (std::vector<std::string>{"1", "3"}));
        dlg.m_pList->selectRow(0);
        dlg.m_pDeleteButton->click(); // nothing deleted: no "Deleted.!!"
        dlg.m_pSystemCheckButton->click();
        // The system columns are filled by the check button: A shows the system that uses it, C
        // shows nothing.
        EXPECT_EQ(dlg.m_pList->itemText(0, CViewMaterialDlg::kFirstSystemColumn), "SF1");
        EXPECT_EQ(dlg.m_pList->itemText(1, CViewMaterialDlg::kFirstSystemColumn), "");
        pressEscape(&dlg);
    });
    EXPECT_NE(doc().m_oMaterialMap.Lookup("1"), nullptr);
    EXPECT_EQ(doc().m_oMaterialMap.Lookup("2"), nullptr);
}

TEST_F(MaterialDatabaseTest, FiltersSortAndHeadingClicks) {
    addMaterial("1", "M", "Profile");
    addMaterial("2", "Z", "Glass", 0.0);
    addMaterial("3", "A", "DEFAULT");
    // The material's own price is 5.00 and only its Brown variant is nearly free, which is what
    // makes it appear in the zero price filter below.
    addColour(addMaterial("4", "K", "Glass"), "Brown", 0.001);
    addMaterial("5", "b", "Profile");
    runList([](CViewMaterialDlg& dlg) {
        ui::CListCtrl& list = *dlg.m_pList;
        dlg.m_pSortButton->click(); // both boxes empty
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
        choose(dlg.m_pCategoryCombo, "Glass");
        dlg.m_pSortButton->click();
        // Sorting by a category moves its materials to the top and keeps the rest below, with both
        // parts in key order. No row disappears.
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"2", "4", "1", "3", "5"}));
        choose(dlg.m_pCategoryCombo, "DEFAULT");
        dlg.m_pSortButton->click();
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"3", "1", "2", "4", "5"}));
        choose(dlg.m_pCodeCombo, "K");
        EXPECT_EQ(dlg.m_pCategoryCombo->currentIndex(), 0) << "one filter at a time";
        dlg.m_pSortButton->click();
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"4", "1", "2", "3", "5"}));

        QHeaderView* header = list.header();
        emit header->sectionClicked(CViewMaterialDlg::kCodeColumn);
        // The comparison is case-sensitive, so "b" ranks after "Z" and leads the descending order.
        EXPECT_EQ(column(list, 1), (std::vector<std::string>{"b", "Z", "M", "K", "A"}))
            << "first click: descending";
        emit header->sectionClicked(CViewMaterialDlg::kCodeColumn);
        EXPECT_EQ(column(list, 1), (std::vector<std::string>{"A", "K", "M", "Z", "b"}));
        // One direction is shared by all headings. The clicks go down, up, down, up, and the
        // quantity heading uses up the third turn without moving a row, so the next code click
        // sorts up again.
        emit header->sectionClicked(CViewMaterialDlg::kQtyColumn); // flips, sorts nothing
        EXPECT_EQ(column(list, 1), (std::vector<std::string>{"A", "K", "M", "Z", "b"}));
        emit header->sectionClicked(CViewMaterialDlg::kCodeColumn);
        EXPECT_EQ(column(list, 1), (std::vector<std::string>{"A", "K", "M", "Z", "b"}));

        dlg.m_pZeroPxCheck->click();
        // Rows stay if the material's price or a variant's price counts as zero: material 2 has
        // 0.0, and material 4 has a colour at 0.001. Unchecking brings all five back.
        EXPECT_EQ(column(list, 0), (std::vector<std::string>{"2", "4"}));
        dlg.m_pZeroPxCheck->click();
        EXPECT_EQ(list.rowCount(), 5);
        pressEscape(&dlg);
    });
}

TEST_F(MaterialDatabaseTest, UpdateCpRepricesTheSelectedRows) {
    addMaterial("1", "A").m_dCostPrice = 20.0;
    addMaterial("2", "B");
    CMaterialObject& c = addMaterial("3", "C");
    c.m_dCostPrice = 5.0;
    // This price does not fit the cost and markup, which would give 10. It shows that the update
    // computes a new selling price from the new cost, 5.5 / (1 - 0.50) = 11, and does not raise
    // the old 8.0 by ten percent.
    c.m_dSellingPrice = 8.0;
    c.m_nMarkup = 50;
    addColour(c, "White", 8.0);

    prompter.expectMessage("Please check your values. !!");
    prompter.expectMessage("2 Material object(s) updated.!!");
    prompter.expectMessage("No Rows Selected.!!!");
    expectUpdateCp([](CUpdateCPDlg& dlg) {
        EXPECT_EQ(dlg.m_pUpdateByCombo->currentText(), "Percent");
        EXPECT_EQ(dlg.m_pUpdateTypeCombo->currentText(), "ADD ALL MATERIALS");
        // With no percentage and no file there is nothing to apply, so the dialog complains and
        // stays open; the same OK goes through once a number is entered.
        dlg.m_pOkButton->click(); // 0 percent and no file
        EXPECT_TRUE(dlg.isVisible());
        dlg.m_pNumberEdit->setText("10");
        dlg.m_pOkButton->click();
    });
    expectUpdateCp([](CUpdateCPDlg& dlg) {
        dlg.m_pUpdateByCombo->setCurrentIndex(2); // Swap needs no number
        dlg.m_pOkButton->click();
    });
    runList([](CViewMaterialDlg& dlg) {
        dlg.m_pList->selectRow(0);
        dlg.m_pList->selectRow(2);
        dlg.m_pUpdateCpButton->click();
        EXPECT_EQ(dlg.m_pList->itemText(0, CViewMaterialDlg::kSellingPriceColumn), "27.50");
        dlg.m_pList->clearSelection();
        // The dialog opens even without a selection; the missing rows are reported only after its
        // OK.
        dlg.m_pUpdateCpButton->click();
        pressEscape(&dlg);
    });
    // 20 plus ten percent is 22, and 22 / (1 - 0.20) gives the 27.50 seen in the list. Material 2
    // was not selected and keeps its cost.
    EXPECT_NEAR(material("1").m_dCostPrice, 22.0, 1e-9);
    EXPECT_NEAR(material("1").m_dSellingPrice, 27.5, 1e-9);
    EXPECT_NEAR(c.m_dCostPrice, 5.5, 1e-9);
    EXPECT_NEAR(c.m_dSellingPrice, 11.0, 1e-9);
    EXPECT_EQ(c.m_oColourMap.Lookup("1")->m_dSellingPrice, 8.0) << "variants keep their prices";
    EXPECT_NEAR(material("2").m_dCostPrice, 4.0, 1e-9);
}

TEST_F(MaterialDatabaseTest, ExportAndImportThroughTheDialog) {
    CMaterialObject& a = addMaterial("1", "A");
    a.m_strDescription = "Kit, B";
    addColour(a, "White", 5.0);
    addMaterial("2", "B");
    const std::string exportPath = root + "MatExport.csv";
    // Taken before the dialog closes: writing the material file afterwards
    // gives B its seven colours.
    const std::string expected = databases::ExportMaterials(doc());

    prompter.expectSaveFile(exportPath);
    prompter.expectMessage("Export Complete.!!!");
    // The folder does not exist, so the file cannot be created and the second export ends in an
    // error message.
    prompter.expectSaveFile(root + "missing/MatExport.csv");
    prompter.expectMessage("File could not be opened.!!!");
    runList([](CViewMaterialDlg& dlg) {
        dlg.m_pExportButton->click();
        dlg.m_pExportButton->click();
        pressEscape(&dlg);
    });
    const auto bytes = platform::files::readFile(exportPath);
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_EQ(text, expected);

    // A changed price comes back from the file; a line with a bad price
    // changes nothing and is named.
    a.m_dCostPrice = 99.0;
    const std::string importPath = root + "prices.csv";
    std::string file = text;
    file += "B,x\r\n";
    ASSERT_TRUE(platform::files::writeFileAtomic(
        importPath, std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size())));
    prompter.expectOpenFile(importPath);
    prompter.expectYesNo("Are you sure you want to Update from File", true);
    prompter.expectMessage(
        "1 line(s) of the file were not imported and changed nothing:\nLine 4 (B): 2 fields, "
        "a material needs 27.");
    // The question comes before the file is read, so a file that does not exist is noticed only
    // after Yes.
    prompter.expectOpenFile(root + "nothing.csv");
    prompter.expectYesNo("Are you sure you want to Update from File", true);
    prompter.expectMessage("Read File failed.!!!");
    // Both rounds use the same clicks; the path comes from the prompter, which hands out the
    // existing file first and the absent one second.
    const auto importScript = [](CUpdateCPDlg& dlg) {
        dlg.m_pFileSelectButton->click();
        dlg.m_pUpdateTypeCombo->setCurrentIndex(1);
        dlg.m_pOkButton->click();
    };
    expectUpdateCp(importScript);
    expectUpdateCp(importScript);
    runList([](CViewMaterialDlg& dlg) {
        dlg.m_pUpdateCpButton->click();
        // The list shows 4.00 from the file in place of the 99.00 set in the record, so the rows
        // are refreshed after an import.
        EXPECT_EQ(dlg.m_pList->itemText(0, CViewMaterialDlg::kCostPriceColumn), "4.00");
        dlg.m_pUpdateCpButton->click();
        pressEscape(&dlg);
    });
    EXPECT_DOUBLE_EQ(a.m_dCostPrice, 4.0);
    EXPECT_EQ(a.m_strDescription, "Kit, B");
    EXPECT_EQ(doc().m_oMaterialMap.size(), 2u);
}

TEST_F(MaterialDatabaseTest, CloseAndEscapeBothWriteTheTwoMaterialFiles) {
    addMaterial("1", "A");
    // The main document holds both materials, but only the one keyed 5000 is expected in the
    // customer document at the end.
    addMaterial("5000", "CUST");
    doc().m_nNextCustMaterialNo = 5001;
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        // Both files go before each round, otherwise the second round would pass on those written
        // by the first. Removing a file that is not there yet is no error.
        fs::remove(docs.m_pMaterialDoc->GetPathName());
        fs::remove(docs.m_pMaterialCustDoc->GetPathName());
        runList([escape](CViewMaterialDlg& dlg) {
            if (escape)
                pressEscape(&dlg);
            else
                dlg.m_pCloseButton->click();
        });
        // The saves are deferred; the modal loop may already have run them.
        for (const int id : {DocumentSet::kMaterialSaveTimer, DocumentSet::kCustMaterialSaveTimer})
            if (docs.timers().isPending(id))
                docs.OnTimer(id);
        EXPECT_TRUE(fs::exists(docs.m_pMaterialDoc->GetPathName()));
        EXPECT_TRUE(fs::exists(docs.m_pMaterialCustDoc->GetPathName()));
        ASSERT_NE(docs.m_pMaterialCustDoc->m_oMaterialMap.Lookup("5000"), nullptr);
        EXPECT_EQ(docs.m_pMaterialCustDoc->m_oMaterialMap.size(), 1u);
    }
}

TEST_F(MaterialDatabaseTest, DialogsFitAnXgaScreen) {
    addMaterial("1", "A");
    ASSERT_TRUE(databases::SaveIconBMP(docs.m_strMaterialPath, "MAT1"));
    // With this variable set to a folder, each dialog is also saved there as a picture; otherwise
    // only the sizes are checked.
    const char* shots = std::getenv("BRELM_SCREENSHOTS");
    const auto check = [shots](QWidget& dlg, const char* name) {
        const QSize size = dlg.frameGeometry().size();
        EXPECT_LE(size.width(), 1024) << name;
        // An XGA screen is 768 rows high, so this leaves 28 of them free.
        EXPECT_LE(size.height(), 740) << name; // room for a task bar
        EXPECT_LE(dlg.minimumSizeHint().width(), 1024) << name;
        if (shots)
            dlg.grab().save(QString::fromStdString(std::string(shots) + "/" + name + ".png"));
    };
    CMaterialObject& m = material("1");
    // The scripts keep a reference to the check function, which works because it lives until
    // runList at the end has gone through all four dialogs.
    expectColours([&check](CMatColourDlg& dlg) {
        check(dlg, "CMatColourDlg");
        dlg.m_pCancelButton->click();
    });
    expectEditor([&check](CMaterialDBDlg& dlg) {
        check(dlg, "CMaterialDBDlg");
        dlg.m_pMatColourButton->click();
        dlg.m_pCancelButton->click();
    });
    expectUpdateCp([&check](CUpdateCPDlg& dlg) {
        check(dlg, "CUpdateCPDlg");
        dlg.m_pCancelButton->click();
    });
    runList([&check](CViewMaterialDlg& dlg) {
        check(dlg, "CViewMaterialDlg");
        dlg.m_pList->selectRow(0);
        // View opens the editor, whose script opens the colour dialog, so three dialogs are
        // stacked at this point.
        dlg.m_pViewButton->click();
        dlg.m_pUpdateCpButton->click();
        pressEscape(&dlg);
    });
    // The colour dialog and the editor were both cancelled, yet the seven colours remain in the
    // record.
    EXPECT_EQ(m.m_oColourMap.size(), 7u);
}

// Goes the whole way from the menu command through a real main frame with its own data folder, so
// it does not use the fixture and sets up prompter and driver itself.
TEST(MaterialDatabaseMenu, DatabaseMaterialDatabaseOpensTheList) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    MainFrameOptions options;
    options.dataFolder = tmp.path().toStdString() + "/data";
    options.lockPath = tmp.path().toStdString() + "/lock";
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    // Creating the frame on a new data folder brings up prompts and dialogs of its own, so the
    // answers must be queued before OnCreate.
    testsupport::expectFirstStart(prompter, driver, options.dataFolder);
    auto frame = std::make_unique<CMainFrame>(options);
    // The command has to be registered before OnCreate for the order tested here; the action is
    // looked up afterwards and must be enabled.
    databases::registerDatabaseCommands(*frame);
    ASSERT_TRUE(frame->OnCreate());

    QAction* command = frame->action(CMainFrame::ID_MATERIALDATABASE);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    driver.expect("CMaterialDBDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CMaterialDBDlg&>(d);
        dlg.m_pCodeEdit->setText("MENU1");
        dlg.m_pBarLengthEdit->setText("6000");
        dlg.m_pOkButton->click();
    });
    driver.expect("CViewMaterialDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CViewMaterialDlg&>(d);
        dlg.m_pAddButton->click();
        dlg.m_pCloseButton->click();
    });
    // Returns only when the list has been closed, so the result can be checked right away.
    command->trigger();
    // The database is new, so its first material gets number 1 and the icon name MAT1.
    const CMaterialObject* added = frame->docs().m_pMaterialDoc->m_oMaterialMap.Lookup("1");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_strCode, "MENU1");
    EXPECT_TRUE(fs::exists(options.dataFolder + "/Material/MAT1.bmp"));

    frame->docs().setNoSave();
    // The frame is destroyed before the last two checks, so prompts used or missed while it shuts
    // down are included.
    frame.reset();
    prompter.verifyAllConsumed();
    EXPECT_TRUE(driver.pendingScripts().empty());
}
