/*
 * Builds workbooks in memory or from fixture templates, edits and saves them, and checks the
 * outcome through the Workbook's own accessors and through a second reader, openpyxl, where that
 * is installed. Templates are written to a temporary directory and opened from disk; saved results
 * go to the same place and are read back as JSON or as raw zip entries. Some raw checks come
 * before the skip for a missing openpyxl, so they run without it too. Sheet indexes count from 0,
 * while CellRef rows and columns count from 1. The last test puts packages together by hand to see
 * how broken input is refused.
 */
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/spreadsheet/CellRef.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ZipPackage.h"
#include "support/WorkbookFixtures.h"

using spreadsheet::CellRef;
using spreadsheet::Workbook;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// A zip of the given parts, written by the package code's own writer.
std::vector<std::uint8_t> zipOf(const std::vector<std::pair<std::string, std::string>>& parts) {
    // The package holds just the parts the caller passes, so a test can leave out or damage one
    // part while the zip around it stays readable. A refusal then comes from the content, not from
    // the archive.
    spreadsheet::ZipPackage package;
    for (const auto& [name, text] : parts)
        package.put(name, bytesOf(text));
    return *package.write(nullptr);
}

std::string str(const QJsonValue& v) {
    return v.toString().toStdString();
}

// GoogleTest builds a new fixture object for each test, so a file saved by one test is not seen by
// another that uses the same name.
class SpreadsheetTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // directory.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    std::string path(const std::string& name) const { return tmp.path().toStdString() + "/" + name; }
    // Goes through a real file, so open() is exercised as well. ASSERT cannot be used in a
    // function that returns a value; failures are recorded with EXPECT and a blank workbook is
    // returned to let the test run on. Later failures may then just follow from the first.
    Workbook templateNamed(const std::string& file, const std::vector<std::string>& sheets,
                           const std::string& font = "Arial") {
        EXPECT_TRUE(testsupport::writeBytes(path(file), testsupport::templateWorkbook(sheets, font)));
        std::string error;
        auto book = Workbook::open(path(file), &error);
        EXPECT_TRUE(book) << error;
        return book ? std::move(*book) : Workbook::createBlank();
    }
    // Saves before looking for the reader, so the file is there for the raw zip checks either way.
    // An empty object tells the caller to skip its cell checks. With openpyxl present an empty
    // result is recorded as a failure here, so a file it cannot read does not pass for a mere
    // skip.
    QJsonObject readBack(const Workbook& book, const std::string& file) {
        std::string error;
        EXPECT_TRUE(book.saveAs(path(file), &error)) << error;
        if (!testsupport::haveOpenpyxl())
            return {};
        const auto read = testsupport::readWithOpenpyxl(path(file), &error);
        EXPECT_FALSE(read->isEmpty()) << error;
        return *read;
    }

    // Deletes the directory and the files in it when the fixture is destroyed.
    QTemporaryDir tmp;
};

} // namespace

TEST(CellRef, ReadsAndWritesTheA1Notation) {
    struct Case {
        const char* text;
        int row, column;
    };
    // Column letters count in base 26 with A as 1 and no zero digit: AA is 26 + 1 = 27 and XFD is
    // 24*676 + 6*26 + 4 = 16384. Lower case and dollar signs make no difference to row and column.
    // XFD1048576 is the last cell of the grid.
    for (const Case& c : {Case{"A1", 1, 1}, Case{"b20", 20, 2}, Case{"$J$2", 2, 10}, Case{"Z9", 9, 26},
                          Case{"AA10", 10, 27}, Case{"XFD1048576", 1048576, 16384}}) {
        const auto ref = CellRef::parse(c.text);
        ASSERT_TRUE(ref) << c.text;
        EXPECT_EQ(ref->row, c.row) << c.text;
        EXPECT_EQ(ref->column, c.column) << c.text;
    }
    // XFE1 and A1048577 lie one step past the last column and the last row. A0 and A01 show that a
    // row number starts with a digit from 1 to 9. Text left over after a cell, as in A1:B2,
    // refuses the whole reference.
    for (const char* bad : {"", "A", "1", "A0", "A01", "XFE1", "A1048577", "1A", "A1:B2", "A-1", "ÄB1"})
        EXPECT_FALSE(CellRef::parse(bad)) << bad;
    EXPECT_EQ((CellRef{33, 4}).text(), "D33");
    // 703 is 676 + 26 + 1, the first column with three letters; 702 is still ZZ. Plain division by
    // 26, without a shift for the missing zero digit, goes wrong at such borders.
    EXPECT_EQ((CellRef{1, 703}).text(), "AAA1");
}

TEST_F(SpreadsheetTest, ABlankWorkbookTakesCellsAndIsAPlainWorkbookToAnotherReader) {
    Workbook book = Workbook::createBlank();
    EXPECT_EQ(book.sheetNames(), std::vector<std::string>{"Sheet1"});
    // The text goes in as Windows-1252, where byte E9 is é, and has to come out of the file as
    // Unicode. The ampersand and the angle bracket need escaping, or the XML would no longer
    // parse.
    EXPECT_TRUE(book.setCell(0, "B1", "Caf\xE9 & <Sons>"));
    EXPECT_TRUE(book.setCell(0, "H2", 2400.0));
    // CellRef takes the row first: {2, 1} is A2, and {2, 8} below is H2.
    EXPECT_TRUE(book.setCell(0, CellRef{2, 1}, "System:"));
    EXPECT_TRUE(book.setCell(0, "C32", 612.5));
    EXPECT_TRUE(book.setCell(0, "A31", ""));
    // A cell written twice keeps the last value only.
    EXPECT_TRUE(book.setCell(0, "C32", "now text"));
    EXPECT_FALSE(book.setCell(1, "A1", 1.0)) << "no second sheet";
    EXPECT_FALSE(book.setCell(0, "A0", 1.0));
    // A whole number turns into text without a decimal part.
    EXPECT_EQ(book.cellText(0, CellRef{2, 8}), "2400");

    const QJsonObject read = readBack(book, "blank.xlsx");
    const auto types = testsupport::zipEntryText(path("blank.xlsx"), "[Content_Types].xml");
    // The content type of a macro workbook has macroEnabled between "sheet." and "main", so this
    // text does not match it.
    EXPECT_NE(types.find("spreadsheetml.sheet.main+xml"), std::string::npos);
    if (read.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(read["sheets"].toArray(), QJsonArray{"Sheet1"});
    const QJsonObject cells = read["cells"]["Sheet1"].toObject();
    EXPECT_EQ(str(cells["B1"]), "Café & <Sons>");
    EXPECT_EQ(cells["H2"].toDouble(), 2400.0);
    EXPECT_TRUE(cells["H2"].isDouble());
    EXPECT_EQ(str(cells["A2"]), "System:");
    EXPECT_EQ(str(cells["C32"]), "now text");
}

TEST_F(SpreadsheetTest, CopiedSheetsKeepWhatTheyHoldAndLeaveTheMacrosBehind) {
    const Workbook templ = templateNamed("Sys.xlsm", {"312", "413"});
    EXPECT_EQ(templ.sheetNames(), (std::vector<std::string>{"312", "413"}));
    // Names are compared whole: 41 is the start of 413 but finds nothing, which gives -1.
    EXPECT_EQ(templ.findSheet("413"), 1);
    EXPECT_EQ(templ.findSheet("41"), -1);

    Workbook book = Workbook::createBlank();
    std::string error;
    // The third argument is the position of the new sheet, and each copy at 0 pushes the earlier
    // ones back: first 413, then 312 before it, then the second 312 before both. Hence the indexes
    // used below: 1 is 312 and 2 is 413.
    ASSERT_TRUE(book.copySheet(templ, 1, 0, &error)) << error;
    ASSERT_TRUE(book.copySheet(templ, 0, 0, &error)) << error;
    // The same sheet again gets a name of its own.
    ASSERT_TRUE(book.copySheet(templ, 0, 0, &error)) << error;
    EXPECT_EQ(book.sheetNames(), (std::vector<std::string>{"312 (2)", "312", "413", "Sheet1"}));
    // Both writes go to 312. 413 has a formula in the same cell E20, so reading back must show 7
    // in one sheet and =B20*2 in the other.
    EXPECT_TRUE(book.setCell(1, "B20", 2400.0));
    EXPECT_TRUE(book.setCell(1, "E20", 7.0)) << "a formula cell takes a value";
    EXPECT_EQ(book.cellText(2, CellRef{5, 1}), "Sheet 413") << "shared strings travel with the sheet";
    EXPECT_FALSE(book.cellText(2, CellRef{20, 5}))
        << "a formula's stale result is dropped, to be worked out anew";

    const QJsonObject read = readBack(book, "copy.xlsx");
    const std::vector<std::string> entries = testsupport::zipEntries(path("copy.xlsx"));
    for (const std::string& e : entries)
        EXPECT_EQ(e.find("vba"), std::string::npos) << e;
    const auto types = testsupport::zipEntryText(path("copy.xlsx"), "[Content_Types].xml");
    EXPECT_EQ(types.find("macroEnabled"), std::string::npos);
    const std::string workbook = testsupport::zipEntryText(path("copy.xlsx"), "xl/workbook.xml");
    if (read.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_FALSE(read["vba"].toBool());
    EXPECT_EQ(read["sheets"].toArray(), (QJsonArray{"312 (2)", "312", "413", "Sheet1"}));
    struct Expect {
        const char* sheet;
        const char* title;
        const char* printArea;
    };
    // localSheetId is the position of the sheet in the workbook, so print areas need new numbers
    // after copying: 413 was at 1 in the template and ends at 2. Each printArea text starts with
    // that number and the closing quote of the attribute, so one match ties the number to the
    // right sheet name.
    for (const Expect& e : {Expect{"312 (2)", "Sheet 312", "0\">'312 (2)'!$A$1:$F$40"},
                            Expect{"312", "Sheet 312", "1\">'312'!$A$1:$F$40"},
                            Expect{"413", "Sheet 413", "2\">'413'!$A$1:$F$40"}}) {
        const QJsonObject cells = read["cells"][e.sheet].toObject();
        EXPECT_EQ(str(cells["A5"]), e.title) << e.sheet;
        EXPECT_EQ(str(cells["A20"]), "Outer") << e.sheet;
        EXPECT_EQ(str(read["fonts"][e.sheet]["A5"]), "Arial|1|0") << e.sheet;
        EXPECT_EQ(str(read["formats"][e.sheet]["F20"]), "0.000") << e.sheet;
        EXPECT_EQ(read["merged"][e.sheet].toArray(), QJsonArray{"A5:D5"}) << e.sheet;
        EXPECT_EQ(read["widthA"][e.sheet].toDouble(), 25.0) << e.sheet;
        EXPECT_EQ(str(read["printArea"][e.sheet]), "$A$1:$F$40") << e.sheet;
        EXPECT_NE(workbook.find(std::string("localSheetId=\"") + e.printArea), std::string::npos) << workbook;
    }
    // A table comes along with its sheet, under a name of its own.
    EXPECT_EQ(read["tables"]["312"].toArray(), QJsonArray{"Parts F40:G42"});
    // Table names have to be unique across the workbook, not just within a sheet. The first copy
    // keeps Parts, the second becomes Parts_2, and the range stays as it was.
    EXPECT_EQ(read["tables"]["312 (2)"].toArray(), QJsonArray{"Parts_2 F40:G42"});
    EXPECT_EQ(read["tables"]["413"].toArray(), QJsonArray{});
    EXPECT_EQ(str(read["cells"]["413"]["E20"]), "=B20*2");
    EXPECT_EQ(read["cells"]["312"]["E20"].toDouble(), 7.0);
    EXPECT_EQ(read["cells"]["312"]["B20"].toDouble(), 2400.0);
}

TEST_F(SpreadsheetTest, SheetsOfTemplatesWithDifferentStylesKeepTheirOwnLook) {
    const Workbook arial = templateNamed("A.xlsm", {"312"}, "Arial");
    const Workbook verdana = templateNamed("V.xlsm", {"413"}, "Verdana");
    Workbook book = Workbook::createBlank();
    // Each template numbers its styles in its own table, so the same index can mean different
    // fonts. Copying them in turn, with the first one again at the end, shows whether the indexes
    // are mapped for the right source.
    ASSERT_TRUE(book.copySheet(arial, 0, 0));
    ASSERT_TRUE(book.copySheet(verdana, 0, 0));
    ASSERT_TRUE(book.copySheet(arial, 0, 0));
    const QJsonObject read = readBack(book, "styles.xlsx");
    if (read.isEmpty())
        GTEST_SKIP() << "python3-openpyxl is not installed";
    EXPECT_EQ(str(read["fonts"]["413"]["A5"]), "Verdana|1|0");
    // The font passed to the fixture reaches A5 but not A20, so cells of one sheet must keep
    // different styles as well.
    EXPECT_EQ(str(read["fonts"]["413"]["A20"]), "Calibri|0|0");
    EXPECT_EQ(str(read["formats"]["413"]["F20"]), "0.000");
    EXPECT_EQ(str(read["fonts"]["312"]["A5"]), "Arial|1|0");
    EXPECT_EQ(str(read["fonts"]["312 (2)"]["A5"]), "Arial|1|0");
    // The second template's formats were added once, not for every copy.
    const std::string styles = testsupport::zipEntryText(path("styles.xlsx"), "xl/styles.xml");
    // The count is exact, so it also changes when the blank workbook or the template fixture gets
    // other formats.
    EXPECT_NE(styles.find("<cellXfs count=\"4\">"), std::string::npos) << styles;
}

TEST_F(SpreadsheetTest, DamagedWorkbooksAreRefusedAndLeaveTheTargetAsItWas) {
    // Lists no content types at all, yet this is enough for a package to open, as the last two
    // workbooks of this test show. The refusals that use it therefore have other causes.
    const std::string types =
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    const std::string rootRels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>";
    const std::vector<std::uint8_t> good = testsupport::templateWorkbook({"312"});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The text case starts with the four bytes of a zip entry header, so a look at the signature
    // alone would let it through. A zip has its directory at the end, which the first half of a
    // good file has lost. The remaining cases are readable zips in which a part is absent, left
    // unclosed or looked for above the package root.
    const std::vector<Case> refused = {
        {"empty", {}},
        {"text", bytesOf("PK\x03\x04 this is no zip")},
        {"cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"no content types", zipOf({{"xl/workbook.xml", "<workbook/>"}})},
        {"no workbook", zipOf({{"[Content_Types].xml", types}, {"_rels/.rels", rootRels}})},
        {"broken workbook", zipOf({{"[Content_Types].xml", types},
                                   {"_rels/.rels", rootRels},
                                   {"xl/workbook.xml", "<workbook><sheets>"}})},
        {"climbing target",
         zipOf({{"[Content_Types].xml", types},
                {"_rels/.rels", "<Relationships><Relationship Id=\"a\" Type=\"x/officeDocument\" "
                                "Target=\"../../etc/workbook.xml\"/></Relationships>"}})},
    };
    // A refusal means no workbook and a text that says why. error is new in each round, so a
    // message from an earlier case cannot satisfy the check.
    for (const Case& c : refused) {
        std::string error;
        EXPECT_FALSE(Workbook::fromBytes(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_FALSE(Workbook::open(path("missing.xlsm"), &error));
    EXPECT_NE(error.find("missing.xlsm"), std::string::npos) << error;

    // A workbook whose sheet part is damaged opens, but its sheet does not copy.
    const std::string workbook =
        "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"312\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"413\" sheetId=\"2\" r:id=\"rId9\"/>"
        "</sheets></workbook>";
    // rId9, which the sheet 413 refers to, is not defined here, so that sheet has a name but leads
    // to no part.
    const std::string rels =
        "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "</Relationships>";
    auto damaged = Workbook::fromBytes(zipOf({{"[Content_Types].xml", types},
                                              {"_rels/.rels", rootRels},
                                              {"xl/workbook.xml", workbook},
                                              {"xl/_rels/workbook.xml.rels", rels},
                                              {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"}}));
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->sheetNames(), (std::vector<std::string>{"312", "413"}));
    Workbook book = Workbook::createBlank();
    // 0 is the sheet with the unclosed row, 1 the one without a relationship, and 2 and -1 lie
    // outside the list. error is shared by the rounds and has to be emptied, or an old message
    // would pass for a new one.
    for (int sheet : {0, 1, 2, -1}) {
        error.clear();
        EXPECT_FALSE(book.copySheet(*damaged, sheet, 0, &error)) << sheet;
        EXPECT_FALSE(error.empty()) << sheet;
    }
    // A refused copy may not leave a half-added sheet: the list is unchanged and the workbook can
    // still be saved.
    EXPECT_EQ(book.sheetNames(), std::vector<std::string>{"Sheet1"});
    EXPECT_TRUE(book.saveAs(path("after.xlsx"), &error)) << error;

    // Elements nested without end must not exhaust the stack.
    std::string deep = "<worksheet><sheetData>";
    // A function that calls itself once per level would need 200000 frames here. The tags balance,
    // so the part is well-formed and the copy has to succeed, not merely fail in good order.
    for (int i = 0; i < 200000; ++i)
        deep += "<x>";
    for (int i = 0; i < 200000; ++i)
        deep += "</x>";
    deep += "</sheetData></worksheet>";
    auto nested = Workbook::fromBytes(zipOf({{"[Content_Types].xml", types},
                                             {"_rels/.rels", rootRels},
                                             {"xl/workbook.xml", workbook},
                                             {"xl/_rels/workbook.xml.rels", rels},
                                             {"xl/worksheets/sheet1.xml", deep}}));
    ASSERT_TRUE(nested);
    EXPECT_TRUE(book.copySheet(*nested, 0, 0, &error)) << error;
    EXPECT_TRUE(book.toBytes(&error)) << error;
}
