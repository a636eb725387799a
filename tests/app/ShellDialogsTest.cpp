/*
 * Runs the shell's menu commands and their dialogs on a real main frame in a temporary data
 * folder. A test queues a dialog script or an expected prompt, triggers the command's action, and
 * then looks at the company document, the files in the reports folder and the texts captured by
 * the draw spy. Scripts must be queued first, because trigger() returns after the modal dialog has
 * closed. The CompanyHeader tests and the CReferenceDlg test need no frame and call the classes
 * directly. Multi-line texts have CR LF in the document and plain LF in the dialogs, so many
 * expected values differ in just that.
 */
#include <filesystem>

#include <QAction>
#include <QFontMetrics>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/dialogs/CCompanyInfoDlg.h"
#include "app/dialogs/CNotesDlg.h"
#include "app/dialogs/CReferenceDlg.h"
#include "app/dialogs/CompanyHeader.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/RegisterShellCommands.h"
#include "app/shell/ShellCommands.h"
#include "platform/bitmap/Dib.h"
#include "platform/files/Files.h"
#include "platform/profile/Profile.h"
#include "support/FirstStart.h"
#include "support/Hex.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace fs = std::filesystem;
using Text = CompanyHeader::Text;

namespace {

// A file that cannot be read gives an empty optional, so two results also compare equal when the
// file is absent both times.
std::optional<std::vector<std::uint8_t>> fileBytes(const std::string& path) {
    return platform::files::readFile(path);
}

// Reads four bytes, lowest first: 36 04 00 00 gives 54 + 4 * 256 = 1078. The caller makes sure
// that at + 3 lies inside the vector. The top byte is widened to unsigned before the shift, so a
// value of 128 or more does not shift into an int's sign bit.
std::int32_t i32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                     static_cast<unsigned>(b[at + 3]) << 24);
}

// The real main frame on a temporary data folder with the shell commands
// registered as the program registers them.
class ShellDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        // The actions that trigger() uses get their commands here, before the frame starts up.
        registerShellCommands(*frame);
        ASSERT_TRUE(frame->OnCreate());
        // The spy is static and holds this fixture's address, so TearDown() must remove it before
        // the fixture is destroyed. Each header drawn adds one list to drawn, so an empty drawn
        // means that no header was drawn.
        CompanyHeader::setDrawSpy([this](const std::vector<Text>& texts) { drawn.push_back(texts); });

        CCompanyDoc& company = *frame->docs().m_pCompanyDoc;
        company.m_strCompanyName = "Old Glass Ltd";
        company.m_strAddress = "1 Old Road\r\nOldtown";
        company.m_strTelephone = "0100";
        company.m_strFax = "0101";
        company.m_strEmail = "old@example.com";
        company.m_strGeneralNotes = "Line one\r\nLine two";
        // Taken after the fields above were changed in memory, so the comparison in TearDown()
        // also notices if those changes reach the disk.
        companyFileBefore = fileBytes(companyFile());
    }
    void TearDown() override {
        CompanyHeader::setDrawSpy(nullptr);
        // The company document is written at its next save, never by these
        // commands.
        EXPECT_EQ(fileBytes(companyFile()), companyFileBefore);
        // Set after the comparison and before the frame is destroyed, so that the test's company
        // data is not saved on the way out.
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    std::string reports() const { return frame->docs().m_strReportsPath; }
    std::string headerFile() const { return reports() + "company.bmp"; }
    std::string companyFile() const { return frame->docs().m_strCompanyPath + "BrelmComp.dat"; }
    // Runs the command as choosing it in the menu would. Dialogs it opens are answered by the
    // queued scripts, so the results can be checked on the next line.
    void trigger(int id) { frame->action(id)->trigger(); }

    // Queues a Company Information script that types these fields and presses OK.
    void expectCompanyOk(const std::string& name, const QString& address) {
        // Name and address are captured by value, because the script runs after this function has
        // returned.
        driver.expect("CCompanyInfoDlg", [name, address](ui::CDialog& d) {
            // The driver hands over the base class. The cast relies on the class name given to
            // expect() matching the dialog that opens.
            auto& dlg = static_cast<CCompanyInfoDlg&>(d);
            dlg.m_pCompanyNameEdit->setText(QString::fromStdString(name));
            dlg.m_pAddressEdit->setPlainText(address);
            dlg.m_pOkButton->click();
        });
    }

    QTemporaryDir tmp;
    MainFrameOptions options;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
    std::vector<std::vector<Text>> drawn;
    std::optional<std::vector<std::uint8_t>> companyFileBefore;
};

} // namespace

TEST_F(ShellDialogsTest, CompanyInformationStoresTheFieldsAndDrawsTheHeader) {
    driver.expect("CCompanyInfoDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CCompanyInfoDlg&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Company Information");
        EXPECT_EQ(dlg.m_pCompanyNameEdit->text(), "Old Glass Ltd");
        // The document holds CR LF between the two lines, while the edit control gives back a
        // single LF. The stored address further down shows the way back.
        EXPECT_EQ(dlg.m_pAddressEdit->toPlainText(), "1 Old Road\nOldtown");
        EXPECT_EQ(dlg.m_pFaxEdit->text(), "0101");
        QStringList labels;
        // The label texts are compared whole, including the blank after each colon.
        for (const QLabel* label : dlg.findChildren<QLabel*>())
            labels << label->text();
        for (const char* text : {"Company Name : ", "Address : ", "Tel No. : ", "Fax No. : ", "Email - : "})
            EXPECT_TRUE(labels.contains(text)) << text;
        dlg.m_pCompanyNameEdit->setText("Clear View Glazing");
        dlg.m_pAddressEdit->setPlainText("Unit 4\nMill Lane\nHightown\nHT1 2AB");
        dlg.m_pTelephoneEdit->setText("01234 567890");
        dlg.m_pFaxEdit->setText("01234 567891");
        dlg.m_pEmailEdit->setText("sales@clearview.example");
        dlg.m_pOkButton->click();
    });
    trigger(CMainFrame::ID_COMPANYINFORMATION);

    const CCompanyDoc& company = *frame->docs().m_pCompanyDoc;
    EXPECT_EQ(company.m_strCompanyName, "Clear View Glazing");
    EXPECT_EQ(company.m_strAddress, "Unit 4\r\nMill Lane\r\nHightown\r\nHT1 2AB");
    EXPECT_EQ(company.m_strTelephone, "01234 567890");
    EXPECT_EQ(company.m_strFax, "01234 567891");
    EXPECT_EQ(company.m_strEmail, "sales@clearview.example");

    // Four address lines draw three; the fax is not drawn.
    ASSERT_EQ(drawn.size(), 1u);
    // The rows are 36 pixels apart from y = 68 to y = 212, and the telephone and e-mail rows keep
    // their places whatever the address holds. The fourth address line, "HT1 2AB", has no row. The
    // company name comes last, at its own position and with the flag set.
    const std::vector<Text> expected = {
        {1074, 68, "Address : Unit 4", false},
        {1074, 104, "            : Mill Lane", false},
        {1074, 140, "            : Hightown", false},
        {1074, 176, "       Tel : 01234 567890", false},
        {1074, 212, "   Email : sales@clearview.example", false},
        {165, 110, "Clear View Glazing", true},
    };
    EXPECT_EQ(drawn[0], expected);

    const auto bytes = fileBytes(headerFile());
    ASSERT_TRUE(bytes);
    const int rowBytes = 1656; // 1,653 rounded up to whole 32-bit words
    // The header fields read below all lie within the first 54 bytes, so a shorter file has to
    // stop the test here.
    ASSERT_GE(bytes->size(), 54u);
    // In a BMP file the size is stored at byte 2, the start of the pixels at 10, the width at 18,
    // the height at 22 and the bits per pixel at 28. The pixels start at 14 + 40 + 256 * 4 = 1078,
    // after the two headers and a palette of 256 colours. The whole file is 1078 + 1656 * 316 =
    // 524,374 bytes.
    EXPECT_EQ(i32At(*bytes, 2), 1078 + rowBytes * 316);
    EXPECT_EQ(i32At(*bytes, 10), 1078);
    EXPECT_EQ(i32At(*bytes, 18), 1653);
    EXPECT_EQ(i32At(*bytes, 22), 316);
    EXPECT_EQ((*bytes)[28], 8);
    EXPECT_EQ(bytes->size(), static_cast<std::size_t>(1078 + rowBytes * 316));
    // White paper with some black text on it.
    const auto dib = platform::bitmap::Dib::fromFileBytes(*bytes);
    ASSERT_TRUE(dib);
    const QImage picture = dib->toImage();
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    bool anyDark = false;
    // Searches the area right of and below the name's corner at (165, 110) and stops at the first
    // dark pixel. No particular glyph shape is expected, because the font may differ between
    // machines.
    for (int y = 110; y < 230 && !anyDark; ++y)
        for (int x = 165; x < 1000 && !anyDark; ++x)
            anyDark = qGray(picture.pixel(x, y)) < 64;
    EXPECT_TRUE(anyDark) << "the company name is drawn";
    // Placed by its top-left corner: nothing of the name above y = 110.
    bool darkAbove = false;
    // Stops two rows short of y = 110, which leaves room for soft glyph edges. The limit x < 1000
    // keeps the address block out, as its first row starts at (1074, 68). The threshold of 200 is
    // stricter than the one above, so even grey counts as ink here.
    for (int y = 0; y < 108 && !darkAbove; ++y)
        for (int x = 0; x < 1000 && !darkAbove; ++x)
            darkAbove = qGray(picture.pixel(x, y)) < 200;
    EXPECT_FALSE(darkAbove);
}

TEST_F(ShellDialogsTest, AnEmptyCompanyNameRemovesTheHeaderInAnyLetterCase) {
    // On a case-sensitive file system these are separate files. The two spellings of company.bmp
    // must both go, while Header.bmp shows that the removal matches that one name and not every
    // bitmap.
    ASSERT_TRUE(platform::files::writeFileAtomic(headerFile(), testsupport::hex("42 4D")));
    ASSERT_TRUE(platform::files::writeFileAtomic(reports() + "Company.bmp", testsupport::hex("42 4D")));
    ASSERT_TRUE(platform::files::writeFileAtomic(reports() + "Header.bmp", testsupport::hex("42 4D")));
    expectCompanyOk("", "Unit 4");
    trigger(CMainFrame::ID_COMPANYINFORMATION);
    EXPECT_EQ(frame->docs().m_pCompanyDoc->m_strCompanyName, "");
    EXPECT_EQ(frame->docs().m_pCompanyDoc->m_strAddress, "Unit 4");
    EXPECT_FALSE(fs::exists(headerFile()));
    EXPECT_FALSE(fs::exists(reports() + "Company.bmp"));
    EXPECT_TRUE(fs::exists(reports() + "Header.bmp"));
    // With an empty name the command deletes the header and draws no new one, although the address
    // is still stored.
    EXPECT_TRUE(drawn.empty());

    // Drawn again, an old copy spelt otherwise goes, so reports find the new one.
    ASSERT_TRUE(platform::files::writeFileAtomic(reports() + "COMPANY.BMP", testsupport::hex("42 4D")));
    expectCompanyOk("Back Again", "");
    trigger(CMainFrame::ID_COMPANYINFORMATION);
    // The new header is written under the lower-case name and the upper-case copy is gone, so one
    // spelling is left.
    EXPECT_TRUE(fs::exists(headerFile()));
    EXPECT_FALSE(fs::exists(reports() + "COMPANY.BMP"));
}

TEST_F(ShellDialogsTest, CancelChangesNothing) {
    // Three bytes that no drawn header would have, so that both a redraw and a removal would show
    // in the comparison below.
    ASSERT_TRUE(platform::files::writeFileAtomic(headerFile(), testsupport::hex("42 4D 01")));
    driver.expect("CCompanyInfoDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CCompanyInfoDlg&>(d);
        // An empty name would remove the header on OK, so this also shows that Cancel skips the
        // file work.
        dlg.m_pCompanyNameEdit->setText("");
        dlg.m_pEmailEdit->setText("new@example.com");
        dlg.m_pCancelButton->click();
    });
    trigger(CMainFrame::ID_COMPANYINFORMATION);
    const CCompanyDoc& company = *frame->docs().m_pCompanyDoc;
    EXPECT_EQ(company.m_strCompanyName, "Old Glass Ltd");
    EXPECT_EQ(company.m_strEmail, "old@example.com");
    EXPECT_EQ(fileBytes(headerFile()), testsupport::hex("42 4D 01"));
    EXPECT_TRUE(drawn.empty());
}

TEST_F(ShellDialogsTest, AFailedHeaderWriteIsReportedAndTheFieldsAreKept) {
    // The Reports folder is gone (a file stands in its place).
    fs::remove_all(reports());
    // With a plain file under the folder's name, no header can be written below it. The doubled
    // slash in the path makes no difference to the file system.
    ASSERT_TRUE(platform::files::writeFileAtomic(frame->docs().m_strDataFolder + "/Reports", {}));
    expectCompanyOk("Clear View Glazing", "Unit 4");
    // The failure is a warning. The command carries on, and the typed fields stay in the document.
    prompter.expectMessage("Error writing file.. Company header file will be incorrect!!");
    trigger(CMainFrame::ID_COMPANYINFORMATION);
    EXPECT_EQ(frame->docs().m_pCompanyDoc->m_strCompanyName, "Clear View Glazing");
}

// Rows are filled from the lines that still have text after trimming, so a blank line does not use
// one up. Rows without a line keep their label and get an empty value.
TEST(CompanyHeaderTexts, AddressRowsSkipEmptyLinesAndUseAtMost255Characters) {
    struct Case {
        const char* what;
        std::string address;
        std::string row1, row2, row3;
    };
    // The 250 letters and the CR LF take 252 of the 255 characters, so three characters of the
    // next line are left: "BCD".
    const std::string long250(250, 'a');
    const Case cases[] = {
        {"four lines", "A\r\nB\r\nC\r\nD", "A", "B", "C"},
        {"empty second line", "A\r\n\r\nC", "A", "C", ""},
        {"blanks trimmed", "  A  \r\n \r\n\tB", "A", "B", ""},
        {"one line", "A", "A", "", ""},
        {"cut at 255", long250 + "\r\nBCDEFGH", long250, "BCD", ""},
    };
    platform::LoadedVersions versions;
    for (const Case& c : cases) {
        CCompanyDoc company(versions);
        company.m_strAddress = c.address;
        const std::vector<Text> texts = CompanyHeader::Texts(company);
        // The count is fixed: three address rows, telephone, e-mail and name, even when the
        // address has a single line. The indexes below depend on it.
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[0].text, "Address : " + c.row1) << c.what;
        EXPECT_EQ(texts[1].text, "            : " + c.row2) << c.what;
        EXPECT_EQ(texts[2].text, "            : " + c.row3) << c.what;
    }
}

// Whatever face stands in for Verdana, the colons of the address block form
// one column and the values start together after it.
TEST(CompanyHeaderTexts, TheAddressBlockLinesUpInTheFontActuallyUsed) {
    platform::LoadedVersions versions;
    CCompanyDoc company(versions);
    company.m_strCompanyName = "Clear View Glazing";
    company.m_strAddress = "Unit 4\r\nMill Lane\r\nLeeds";
    company.m_strTelephone = "0113 496 0000";
    company.m_strEmail = "sales@example.com";
    // Layout() splits each row of the address block into a label run that ends in a colon and a
    // value run, each with its own x. The name stays one run.
    const std::vector<CompanyHeader::Run> runs = CompanyHeader::Layout(CompanyHeader::Texts(company));
    const QFontMetrics metrics(CompanyHeader::LineFont());
    std::vector<int> colonEnds, valueStarts;
    std::vector<QString> labels;
    for (const CompanyHeader::Run& run : runs) {
        if (run.name) {
            EXPECT_EQ(run.text, "Clear View Glazing");
            EXPECT_EQ(run.x, 165);
        } else if (run.text.endsWith(u':')) {
            labels.push_back(run.text);
            // The right edge of the label: where it starts plus its width in the font in use.
            colonEnds.push_back(run.x + metrics.horizontalAdvance(run.text));
        } else {
            valueStarts.push_back(run.x);
        }
    }
    // The padding blanks of the row texts are gone from the labels. Alignment comes from the x
    // positions, so it does not depend on how wide a blank is.
    EXPECT_EQ(labels, (std::vector<QString>{"Address :", ":", ":", "Tel :", "Email :"}));
    ASSERT_EQ(colonEnds.size(), 5u);
    ASSERT_EQ(valueStarts.size(), 5u);
    for (int end : colonEnds)
        EXPECT_EQ(end, colonEnds.front());
    for (int start : valueStarts)
        EXPECT_EQ(start, colonEnds.front());
    // "Address :" itself keeps its place.
    EXPECT_EQ(colonEnds.front(), 1074 + metrics.horizontalAdvance("Address :"));
}

TEST_F(ShellDialogsTest, GeneralNotesOkStoresAndCancelKeeps) {
    driver.expect("CNotesDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CNotesDlg&>(d);
        EXPECT_EQ(dlg.windowTitle(), "Notes Dialog");
        EXPECT_EQ(dlg.m_pNotesEdit->toPlainText(), "Line one\nLine two");
        // Typed before Cancel, so that the unchanged notes prove the text was dropped.
        dlg.m_pNotesEdit->setPlainText("Thrown away");
        dlg.m_pCancelButton->click();
    });
    trigger(CMainFrame::ID_HELP_GENERALNOTES);
    EXPECT_EQ(frame->docs().m_pCompanyDoc->m_strGeneralNotes, "Line one\r\nLine two");

    driver.expect("CNotesDlg", [](ui::CDialog& d) {
        auto& dlg = static_cast<CNotesDlg&>(d);
        // The trailing blank must survive: the notes get their line ends converted but are not
        // trimmed.
        dlg.m_pNotesEdit->setPlainText("Kept\nas typed ");
        dlg.m_pOkButton->click();
    });
    trigger(CMainFrame::ID_HELP_GENERALNOTES);
    EXPECT_EQ(frame->docs().m_pCompanyDoc->m_strGeneralNotes, "Kept\r\nas typed ");
}

TEST_F(ShellDialogsTest, ToolsStartTheConfiguredPrograms) {
    // The test profile is empty: the defaults run.
    prompter.expectStart("gnome-calculator");
    trigger(CMainFrame::ID_TOOLS_CALCULATOR);
    prompter.expectStart("gedit");
    trigger(CMainFrame::ID_TOOLS_NOTEPAD);

    // A separate profile, passed directly to the handlers. Commands started through trigger() do
    // not see it, which is why the last call in this test still starts gedit.
    platform::Profile profile(tmp.path().toStdString() + "/tools.ini");
    profile.setValue(shell::kCalculatorKey, "kcalc");
    profile.setValue(shell::kNotepadKey, "mousepad");
    prompter.expectStart("kcalc");
    shell::OnToolsCalculator(profile);
    prompter.expectStart("mousepad");
    shell::OnToolsNotepad(profile);
    // Checks the kind first, so that the empty argument list is known to belong to a program start
    // and not to a message.
    ASSERT_EQ(prompter.shown().back().kind, testsupport::ScriptedPrompter::Kind::Start);
    EXPECT_TRUE(prompter.shown().back().args.empty());

    // A program that is not there is named, with the setting that picks it.
    prompter.expectStart("kcalc", false);
    prompter.expectMessage("Cannot start the calculator program \"kcalc\": it is not installed or cannot be "
                           "run.\nThe profile setting \"Tools/Calculator\" chooses the program to start.");
    shell::OnToolsCalculator(profile);
    prompter.expectStart("gedit", false);
    prompter.expectMessage("Cannot start the text editor program \"gedit\": it is not installed or cannot be "
                           "run.\nThe profile setting \"Tools/NotePad\" chooses the program to start.");
    trigger(CMainFrame::ID_TOOLS_NOTEPAD);
}

TEST_F(ShellDialogsTest, ExcelReportOpensTheDefaultDataFoldersExcelFolder) {
    const std::string excel =
        platform::files::withTrailingSeparator(DocumentSet::defaultDataFolder()) + "Excel/";
    // The test would prove nothing if both folders were the same, because the command must use the
    // default data folder and not the one that is open.
    ASSERT_NE(excel, frame->docs().m_strExcelPath) << "the open data folder is another one";
    prompter.expectOpenFolder(excel);
    trigger(CMainFrame::ID_TOOLS_EXCELREPORT);
}

TEST(CReferenceDlgTest, ShowsThePromptAsGivenAndReturnsTheTextAsTyped) {
    // Made before any dialog runs, because DoModal() depends on it to answer the dialog.
    testsupport::ScopedDialogDriver driver;
    CReferenceDlg dlg;
    // Markup characters in the prompt must appear as typed, which is why the label's text format
    // is checked as well as its text.
    dlg.m_strPrompt = "Number of <b>Vents</b> & more";
    driver.expect("CReferenceDlg", [](ui::CDialog& d) {
        auto& ref = static_cast<CReferenceDlg&>(d);
        EXPECT_EQ(ref.windowTitle(), "Input Dialog");
        EXPECT_EQ(ref.m_pPromptLabel->text(), "Number of <b>Vents</b> & more");
        EXPECT_EQ(ref.m_pPromptLabel->textFormat(), Qt::PlainText);
        EXPECT_EQ(ref.findChildren<QPushButton*>().size(), 1) << "OK only";
        // Leading and trailing blanks and the path characters come back unchanged, so a caller
        // that builds a file name from the reference has to check it itself.
        ref.m_pReferenceEdit->setText("  ../x ");
        ref.m_pOkButton->click();
    });
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_strReference, "  ../x ");

    CReferenceDlg escaped;
    // Cancelling must leave the value the caller had set, so DoModal()'s result tells whether the
    // text was entered.
    escaped.m_strReference = "before";
    driver.expect("CReferenceDlg", [](ui::CDialog& d) {
        static_cast<CReferenceDlg&>(d).m_pReferenceEdit->setText("typed");
        d.reject(); // what Escape does
    });
    EXPECT_EQ(escaped.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(escaped.m_strReference, "before");
    EXPECT_TRUE(driver.pendingScripts().empty());
}
