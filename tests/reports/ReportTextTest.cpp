/*
 * Fills small documents through ReportText and checks what ends up in the QTextDocument, then does
 * the same for page breaks. The fixture supplies a template made from HTML; a test replaces
 * placeholders and adds rows, then reads the result as plain text or, with firstTable and
 * tableTexts, as rows of cell strings. ReportText writes into a document it doesn't own, so the
 * tests look at that document directly as well. Much of the checking is about row order and about
 * user text that happens to spell a marker. The closing tests read RTF files from disk between
 * beginBuild and endBuild.
 */
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/files/Files.h"
#include "platform/richtext/RtfReader.h"
#include "platform/text/Text.h"
#include "reports/common/PageTable.h"
#include "reports/common/ReportTemplates.h"
#include "reports/common/ReportText.h"

using reports::PageTable;
using reports::ReportText;

namespace {

// A template as a word processor would give it: header placeholders in a
// paragraph, a six-cell table with its row marker, totals after it.
constexpr const char* kTemplate =
    "<p>Customer: CNAME Ref: CREF Again: CNAME Longer: CNAMEX Lower: cname</p>"
    "<table><tr><td>Code</td><td>Desc</td><td>Qty</td><td>Unit</td><td>Price</td><td>Amount</td></tr>"
    "<tr><td>MaterialEnd</td><td></td><td></td><td></td><td></td><td></td></tr></table>"
    "<p>Total: GTOTAL</p>";

// Flattens a table to strings so that a whole table can be compared in one expectation.
std::vector<std::vector<std::string>> tableTexts(const QTextTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < table.rows(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            // The last cursor position is still inside the cell, so the selection takes in its
            // whole content without running into the next cell.
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            // Paragraph breaks as line feeds, a picture as '#'.
            QString t = cursor.selectedText();
            t.replace(QChar::ParagraphSeparator, '\n').replace(QChar::ObjectReplacementCharacter, '#');
            row.push_back(t.toStdString());
        }
        rows.push_back(row);
    }
    return rows;
}

// Walks the blocks in document order and returns the table of the first block that lies in one, or
// null. The document owns the table, so the pointer is of no use once the template is set again.
QTextTable* firstTable(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (QTextTable* t = QTextCursor(b).currentTable())
            return t;
    return nullptr;
}

// The source template stays separate from the document being filled. Member order matters: text
// refers to doc, so doc has to be constructed before it and destroyed after it.
class ReportTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.setHtml(kTemplate);
        text.setTemplate(source);
    }
    std::string plain() const { return platform::toAnsi(text.document().toPlainText()); }

    QTextDocument source;
    QTextDocument doc;
    ReportText text{doc};
};

} // namespace

TEST_F(ReportTextTest, PlaceholdersAreReplacedOnceByWholeWordAndCaseAndUserTextIsNeverAMarker) {
    // CNAMEX fails the whole-word test and cname the case test, which leaves two.
    EXPECT_EQ(text.markerCount("CNAME"), 2);
    // The customer's name holds a marker word; the reference still goes to
    // the template's own CREF.
    text.ReplaceString("CNAME", "CREF Ltd");
    text.ReplaceString("CREF", "R-17");
    text.ReplaceString("GTOTAL", "12.50 +VAT");
    // The template's one GTOTAL is used up by now, so this call finds nothing, just as DISCP finds
    // nothing because it was never there.
    text.ReplaceString("GTOTAL", "again");
    text.ReplaceString("DISCP", "absent");
    // One call replaces one occurrence: the second CNAME is still there after the first became the
    // customer's name.
    EXPECT_EQ(plain().substr(0, plain().find('\n')),
              "Customer: CREF Ltd Ref: R-17 Again: CNAME Longer: CNAMEX Lower: cname");
    EXPECT_NE(plain().find("Total: 12.50 +VAT"), std::string::npos);
    EXPECT_EQ(plain().find("again"), std::string::npos);
    EXPECT_EQ(text.markerCount("CNAME"), 1);
    // The text "CREF Ltd" is still in the document, but inserted text isn't counted as a marker.
    EXPECT_EQ(text.markerCount("CREF"), 0);
}

TEST_F(ReportTextTest, RowsGoAboveTheMarkerInTheOrderAddedAndUserTextNamingTheMarkerStaysText) {
    // Puts the marker word into the paragraph ahead of the table, where a plain search from the
    // start would meet it before the real marker.
    text.ReplaceString("CNAME", "MaterialEnd Windows");
    text.AddLineAndReplace("MaterialEnd", "A1", "First", "2.00", "m", "1.50", "3.00");
    // The line break becomes a second paragraph within the same cell, not another row.
    text.AddLineAndReplace("MaterialEnd", "B2", "Second\r\nline", "", "", "", "9.99");
    // Removing the marker clears its word but keeps its row, hence the blank last row expected
    // below. The "late" row then has no marker to go to and is dropped.
    text.removeMarker("MaterialEnd");
    text.AddLineAndReplace("MaterialEnd", "late", "", "", "", "", "");

    QTextTable* table = firstTable(text.document());
    ASSERT_NE(table, nullptr);
    const std::vector<std::vector<std::string>> expected = {
        {"Code", "Desc", "Qty", "Unit", "Price", "Amount"},
        {"A1", "First", "2.00", "m", "1.50", "3.00"},
        {"B2", "Second\nline", "", "", "", "9.99"},
        {"", "", "", "", "", ""},
    };
    EXPECT_EQ(tableTexts(*table), expected);
    // The 30 characters are 10 for "Customer: ", 12 for "MaterialEnd " and 8 for "Windows ".
    EXPECT_EQ(plain().substr(0, 30), "Customer: MaterialEnd Windows ");
}

TEST(ReportTextRowsTest, RowsOfTwoTablesTakenInTurnKeepTheirOrderAndNoneIsLost) {
    QTextDocument source;
    source.setHtml("<table><tr><td>MaterialEnd</td><td></td></tr></table><p>between</p>"
                   "<table><tr><td>LabourEnd</td><td></td></tr></table>");
    QTextDocument doc;
    {
        ReportText text(doc);
        text.setTemplate(source);
        text.AddLineAndReplace("MaterialEnd", {"M1", "a"});
        text.AddLineAndReplace("LabourEnd", {"L1", "b"});
        text.AddLineAndReplace("MaterialEnd", {"M2", "c"});
        // Asks for positions halfway through, while both tables are still getting rows; the answer
        // has to follow document order and must not disturb the rows added after it.
        EXPECT_LT(text.markerPosition("MaterialEnd"), text.markerPosition("LabourEnd"));
        text.AddLineAndReplace("LabourEnd", {"L2", "d"});
        text.AddLineAndReplace("MaterialEnd", {"M3", "e"});
        // Gone before anything else is asked of it: its rows are still written.
    }
    std::vector<std::vector<std::vector<std::string>>> tables;
    // A table spans many blocks, so it is collected just at the block that starts at its first
    // position; otherwise it would be listed once per block.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (QTextTable* t = QTextCursor(b).currentTable();
            t && QTextCursor(b).position() == t->firstPosition())
            tables.push_back(tableTexts(*t));
    using Rows = std::vector<std::vector<std::string>>;
    ASSERT_EQ(tables.size(), 2u);
    // The markers were not removed here, so their rows remain below the added ones.
    EXPECT_EQ(tables[0], (Rows{{"M1", "a"}, {"M2", "c"}, {"M3", "e"}, {"MaterialEnd", ""}}));
    EXPECT_EQ(tables[1], (Rows{{"L1", "b"}, {"L2", "d"}, {"LabourEnd", ""}}));
}

TEST_F(ReportTextTest, MaterialRowsCarryTheHeldPictureAndRowsFitTheTableTheyMeet) {
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Holding a picture isn't enough to show it: the row added next stays plain text until
    // setPictureRows turns pictures on.
    text.holdPicture(picture);
    text.AddLineAndReplace("MaterialEnd", "no picture", "", "", "", "", "");
    text.setPictureRows(true);
    text.AddLineAndReplace("MaterialEnd", "ALU1", "Frame", "", "", "", "");

    QTextTable* table = firstTable(text.document());
    ASSERT_NE(table, nullptr);
    auto firstCharIsImage = [&](int row) {
        QTextCursor c = table->cellAt(row, 0).firstCursorPosition();
        // charFormat describes the character before the cursor, so the cursor has to step over the
        // first character to ask about it.
        c.movePosition(QTextCursor::NextCharacter);
        return c.charFormat().isImageFormat();
    };
    // Row 0 holds the headings, so rows 1 and 2 are the ones added without and with the picture.
    EXPECT_FALSE(firstCharIsImage(1));
    EXPECT_TRUE(firstCharIsImage(2));
    EXPECT_EQ(tableTexts(*table)[2][0], "# ALU1");
    QTextCursor c = table->cellAt(2, 0).firstCursorPosition();
    c.movePosition(QTextCursor::NextCharacter);
    // The text holds just a name for the image; the document's resources must have the picture
    // itself under that name, at its full 64 by 64 size.
    const QVariant image =
        doc.resource(QTextDocument::ImageResource, QUrl(c.charFormat().toImageFormat().name()));
    EXPECT_EQ(image.value<QImage>().size(), QSize(64, 64));

    // A two-column table keeps the surplus texts in its last cell; a marker
    // in a paragraph gets a line of its own.
    QTextDocument narrowSource;
    narrowSource.setHtml("<table><tr><td>LabourEnd</td><td></td></tr></table><p>GlassEnd</p>");
    // Setting a template again replaces the earlier content, so firstTable now finds the LabourEnd
    // table.
    text.setTemplate(narrowSource);
    text.AddLineAndReplace("LabourEnd", "Fit", "-", "2", "hr", "", "40.00");
    text.AddLineAndReplace("GlassEnd", "G1", "Float", "", "", "", "");
    QTextTable* narrow = firstTable(text.document());
    ASSERT_NE(narrow, nullptr);
    // Six texts meet two cells: "Fit" takes the first, and "-", "2", "hr" and "40.00" share the
    // last, joined by spaces with the empty fifth text left out.
    EXPECT_EQ(tableTexts(*narrow)[0], (std::vector<std::string>{"Fit", "- 2 hr 40.00"}));
    // Without a table the six texts are joined by five tabs and the empty ones keep their place,
    // on a line above the marker.
    EXPECT_NE(plain().find("G1\tFloat\t\t\t\t\nGlassEnd"), std::string::npos) << plain();
}

TEST_F(ReportTextTest, FontStepAndReportNoteAndAMissingTemplate) {
    text.ReplaceString("CNAME", "Smith");
    text.setReportFont("Verdana", 14);
    text.appendReportNote("Deliver by Friday\r\nSide gate");
    bool sawNote = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const bool note =
                it.fragment().text().startsWith("Deliver") || it.fragment().text() == "Side gate";
            // Without this flag the loop would also pass if the note had never been added.
            sawNote = sawNote || note;
            // Works both ways: the note has to be bold and the rest must not be.
            EXPECT_EQ(f.fontWeight() == QFont::Bold, note) << platform::toAnsi(it.fragment().text());
            if (!note) {
                EXPECT_EQ(f.property(QTextFormat::FontPixelSize).toInt(), 14);
                EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Verdana"});
            }
        }
    EXPECT_TRUE(sawNote);
    // An empty paragraph separates the note from the template's last line, and the carriage return
    // and line feed count as one break.
    EXPECT_NE(plain().find("Total: GTOTAL\n\nDeliver by Friday\nSide gate"), std::string::npos);

    // A failed load leaves the document empty instead of keeping the previous report, and filling
    // calls made after it add nothing.
    EXPECT_FALSE(text.loadTemplate("/nonexistent/QuotView.rtf"));
    EXPECT_TRUE(doc.isEmpty());
    text.ReplaceString("CNAME", "nobody");
    text.AddLineAndReplace("MaterialEnd", "x", "", "", "", "", "");
    EXPECT_TRUE(doc.isEmpty());
}

// The view gives the template the font before it is filled and the whole
// text after: what came in between with a font of its own is set then, a
// point size left beside the right pixel size included.
TEST_F(ReportTextTest, ReportFontSetAgainReachesTextAddedSince) {
    text.setReportFont("Verdana", 14);
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    QTextCharFormat big;
    big.setFontPointSize(20);
    big.setFontWeight(QFont::Bold);
    end.insertText(" late", big);
    QTextCharFormat both = end.charFormat();
    both.setFontWeight(QFont::Normal);
    both.setProperty(QTextFormat::FontPixelSize, 14);
    both.setFontFamilies(QStringList{"Verdana"});
    both.setFontStyleHint(QFont::SansSerif);
    // Family, weight and pixel size are already right in this format, so a check on those alone
    // would skip the fragment and leave the point size in it.
    both.setFontPointSize(20);
    end.insertText(" both", both);
    // An empty block has no fragments, so its own character format is the one place that shows
    // whether the font reached it.
    end.insertBlock();
    text.setReportFont("Verdana", 14);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        EXPECT_EQ(b.charFormat().property(QTextFormat::FontPixelSize).toInt(), 14);
        EXPECT_FALSE(b.charFormat().hasProperty(QTextFormat::FontPointSize));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const std::string fragment = platform::toAnsi(it.fragment().text());
            EXPECT_EQ(f.property(QTextFormat::FontPixelSize).toInt(), 14) << fragment;
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize)) << fragment;
            // The inserted " late" was bold, so setting the report font has to reset the weight
            // too.
            EXPECT_EQ(f.fontWeight(), QFont::Normal) << fragment;
            EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Verdana"}) << fragment;
        }
    }
    EXPECT_NE(plain().find("GTOTAL late both"), std::string::npos);
}

TEST(PageTableTest, AShortTextIsOnePageAndALongOneBreaksWithinThePageHeight) {
    QTextDocument doc;
    doc.setTextWidth(700);
    doc.setPlainText("one\ntwo\nthree");
    const PageTable one = reports::pagesByHeight(doc, 9.4);
    // The entries are the page starts followed by the end of the last page, so one page gives two
    // entries. The text has 13 characters and characterCount adds the closing separator, which
    // makes them 0 and 13.
    EXPECT_EQ(one.entries(), (std::vector<int>{0, doc.characterCount() - 1}));
    EXPECT_EQ(one.pageCount(), 1);

    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QString("Line %1").arg(i);
    doc.setPlainText(lines.join('\n'));
    const double dpi = reports::documentDpi(doc);
    const PageTable pages = reports::pagesByHeight(doc, 2.0);
    ASSERT_GT(pages.pageCount(), 3);
    EXPECT_EQ(pages.entries().front(), 0);
    EXPECT_EQ(pages.entries().back(), doc.characterCount() - 1);
    const std::vector<reports::TextLine> all = reports::textLines(doc);
    for (int page = 1; page <= pages.pageCount(); ++page) {
        ASSERT_LT(pages.pageStart(page), pages.pageEnd(page)) << page;
        // Every line of the page lies within two inches of its first line.
        double top = -1, bottom = 0;
        // A page runs from its start up to, but not including, its end; a line that begins at the
        // end belongs to the next page.
        for (const auto& line : all)
            if (line.position >= pages.pageStart(page) && line.position < pages.pageEnd(page)) {
                // top stays at -1 until the page's first line is met, while bottom moves on to its
                // last. Their distance divided by the dpi gives inches.
                if (top < 0)
                    top = line.y;
                bottom = line.y;
            }
        EXPECT_LT((bottom - top) / dpi, 2.0) << page;
        // The same position ends one page and starts the next; it has to be looked up as the later
        // one.
        EXPECT_EQ(pages.pageOf(pages.pageStart(page)), page);
    }

    // Growable: far beyond the 254 pages that are printed.
    const PageTable many = reports::pagesByHeight(doc, 0.05);
    EXPECT_GT(many.pageCount(), PageTable::kMaxPrintedPages);
    EXPECT_EQ(many.printedPages(), PageTable::kMaxPrintedPages);
}

// Our own quotation template, and one saved by LibreOffice Writer, built
// as one edit with the template read within it.
TEST(ShippedTemplateTest, RowsGoIntoTheMarkersOwnTableOfAWordProcessorsTemplate) {
    QTemporaryDir tmp;
    const std::string ours = tmp.path().toStdString() + "/QuotView.rtf";
    const std::string shipped = reports::shippedReportFile("QuotView.rtf");
    ASSERT_TRUE(platform::files::writeFileAtomic(
        ours, {reinterpret_cast<const std::uint8_t*>(shipped.data()), shipped.size()}));
    for (const std::string& path : {ours, std::string(BRELM_TEST_DATA) + "/rtf/writer-quotation.rtf"}) {
        SCOPED_TRACE(path);
        QTextDocument doc;
        ReportText text(doc);
        text.beginBuild();
        ASSERT_TRUE(text.loadTemplate(path));
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        text.setPictureRows(true);
        text.holdPicture(picture);
        text.ReplaceString("CNAME", "MaterialEnd Glazing");
        text.AddLineAndReplace("MaterialEnd", "A1", "First", "2.00", "Bar", "1.50", "3.00");
        text.AddLineAndReplace("MaterialEnd", "B2", "Second", "1.00", "Bar", "2.50", "2.50");
        // The checks below read doc directly, so the build has to be ended first.
        text.endBuild();
        QTextCursor at(&doc);
        // Searching for an added text leads to the table that took the rows, even if the template
        // has another table before it.
        at = doc.find("A1", at);
        ASSERT_FALSE(at.isNull());
        QTextTable* table = at.currentTable();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->columns(), 6);
        const auto rows = tableTexts(*table);
        // The number of rows above the added ones depends on the template, so the index comes from
        // the hit. Two added rows and the marker's row have to end the table, hence first + 3.
        const int first = table->cellAt(at.selectionStart()).row();
        ASSERT_EQ(rows.size(), std::size_t(first + 3));
        EXPECT_EQ(rows[first], (std::vector<std::string>{"# A1", "First", "2.00", "Bar", "1.50", "3.00"}));
        EXPECT_EQ(rows[first + 1],
                  (std::vector<std::string>{"# B2", "Second", "1.00", "Bar", "2.50", "2.50"}));
        EXPECT_EQ(rows[first + 2][0], "MaterialEnd");
        // The customer's name holds the marker word in front of or behind the table, and neither
        // row call may have used it.
        EXPECT_NE(doc.toPlainText().indexOf("MaterialEnd Glazing"), -1);
    }
}

TEST(AppendedTemplateTest, EachAppendedBlockHasItsOwnMarkersAndTheLastOneTakesTheRows) {
    QTemporaryDir tmp;
    const std::string block = tmp.path().toStdString() + "/Block.rtf";
    // A paragraph with the picture marker, then a table of one row and two cells with the row
    // marker in the first.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Verdana;}}\\pard WOPIC\\par"
        "\\trowd\\cellx2000\\cellx6000\\pard\\intbl WindowEnd\\cell\\cell\\row\\pard\\par}";
    ASSERT_TRUE(platform::files::writeFileAtomic(
        block, {reinterpret_cast<const std::uint8_t*>(rtf.data()), rtf.size()}));
    QTextDocument doc;
    ReportText text(doc);
    text.beginBuild();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // After the second append both markers exist twice. Occurrence::Last picks those of the block
    // just added, so "Vent" goes to the second table and not to that of "Outer".
    for (const char* label : {"Outer", "Vent"}) {
        ASSERT_TRUE(text.appendTemplate(block));
        EXPECT_TRUE(text.insertPicture("WOPIC", picture, ReportText::Occurrence::Last));
        text.AddLineAndReplace("WindowEnd", {label, "OT1 : 1200"}, nullptr, ReportText::Occurrence::Last);
    }
    // A failed append leaves the two blocks already there as they are.
    EXPECT_FALSE(text.appendTemplate(tmp.path().toStdString() + "/Missing.rtf"));
    EXPECT_EQ(text.markerCount("WindowEnd"), 2);
    // Inserting a picture or a row doesn't use up its marker, so both blocks still hold theirs;
    // one removeMarker call per word then clears it in both.
    EXPECT_EQ(text.markerCount("WOPIC"), 2);
    text.removeMarker("WindowEnd");
    text.removeMarker("WOPIC");
    text.endBuild();

    std::vector<std::vector<std::string>> tables;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (QTextTable* t = QTextCursor(b).currentTable();
            t && QTextCursor(b).position() == t->firstPosition())
            for (const auto& row : tableTexts(*t))
                tables.push_back(row);
    // Both tables end with the row their marker stood in, now blank.
    EXPECT_EQ(tables, (std::vector<std::vector<std::string>>{
                          {"Outer", "OT1 : 1200"}, {"", ""}, {"Vent", "OT1 : 1200"}, {"", ""}}));
    QString plain = doc.toPlainText();
    // A picture counts as one object replacement character in the plain text, so two blocks give
    // two.
    EXPECT_EQ(plain.count(QChar::ObjectReplacementCharacter), 2);
    EXPECT_FALSE(plain.contains("WOPIC"));
}
