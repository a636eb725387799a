/*
 * Compares the shipped report templates with the specs that describe them, and checks how they are
 * installed into a folder. The first test parses the shipped RTF bytes into a QTextDocument,
 * counts the vocabulary words in it and holds the counts against the spec in both directions. The
 * other tests work in a temporary folder: one plants files, installs and reads the folder back,
 * the other loads the header picture before and after a company picture is there. The folder
 * strings end in a slash because file names are appended to them directly.
 */
#include <map>
#include <string>

#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/richtext/RtfReader.h"
#include "reports/common/ReportPrinting.h"
#include "reports/common/ReportTemplates.h"
#include "reports/common/ReportText.h"

using reports::TemplateSpec;

namespace {

// Serves both sides of the comparison: markersIn adds one tableColumns entry per hit, while
// expectedMarkers just counts and leaves the list empty.
struct Found {
    int count = 0;
    std::vector<int> tableColumns; // 0 for an occurrence outside a table
};

// Every marker word of the vocabulary in the document, whole word and case.
std::map<std::string, Found> markersIn(const QTextDocument& doc) {
    std::map<std::string, Found> found;
    for (std::string_view word : reports::ReportText::vocabulary()) {
        // QTextCursor takes a non-const document; here it serves as a search position and edits
        // nothing.
        QTextCursor at(const_cast<QTextDocument*>(&doc));
        for (;;) {
            // The returned cursor selects the hit, and a search from a cursor with a selection
            // goes on behind it, so passing it back in steps from hit to hit.
            at = doc.find(QString::fromLatin1(word.data(), qsizetype(word.size())), at,
                          QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively);
            if (at.isNull())
                break;
            Found& f = found[std::string(word)];
            ++f.count;
            f.tableColumns.push_back(at.currentTable() ? at.currentTable()->columns() : 0);
        }
    }
    return found;
}

// Counts add up: a word listed twice, or in two of the three lists, has to stand in the template
// twice.
std::map<std::string, Found> expectedMarkers(const TemplateSpec& spec) {
    std::map<std::string, Found> expected;
    for (std::string_view w : spec.placeholders)
        ++expected[std::string(w)].count;
    for (const auto& row : spec.rowMarkers)
        ++expected[std::string(row.word)].count;
    for (std::string_view w : spec.pictureMarkers)
        ++expected[std::string(w)].count;
    return expected;
}

} // namespace

TEST(ReportTemplatesTest, EveryShippedTemplateCarriesExactlyItsReportsWordsWithRowsOfTheRightWidth) {
    ASSERT_EQ(reports::reportTemplates().size(), 13u);
    for (const TemplateSpec& spec : reports::reportTemplates()) {
        SCOPED_TRACE(std::string(spec.fileName));
        const std::string bytes = reports::shippedReportFile(spec.fileName);
        ASSERT_FALSE(bytes.empty());
        QTextDocument doc;
        ASSERT_TRUE(richtext::readRtf(QByteArray(bytes.data(), qsizetype(bytes.size())), doc).ok);
        const std::map<std::string, Found> found = markersIn(doc);
        const std::map<std::string, Found> expected = expectedMarkers(spec);
        // This pass catches words the template holds beyond the spec, the next one words the spec
        // asks for and the template lacks.
        for (const auto& [word, f] : found)
            EXPECT_EQ(f.count, expected.count(word) ? expected.at(word).count : 0) << word;
        for (const auto& [word, e] : expected)
            EXPECT_EQ(found.count(word) ? found.at(word).count : 0, e.count) << word;
        for (const auto& row : spec.rowMarkers) {
            const auto it = found.find(std::string(row.word));
            ASSERT_NE(it, found.end()) << row.word;
            // A marker outside a table was recorded as 0 columns, so it can't match a row that has
            // cells.
            for (int columns : it->second.tableColumns)
                EXPECT_EQ(columns, row.cells) << row.word;
        }
        for (std::string_view w : spec.placeholders) {
            // The count check above has already reported a missing word; going on to at() would
            // throw.
            if (!found.count(std::string(w)))
                continue;
            for (int columns : found.at(std::string(w)).tableColumns)
                EXPECT_NE(columns, 1) << w; // a placeholder is never a table of its own
        }
    }
    EXPECT_EQ(reports::shippedReportFile(reports::kHeaderPictureName).substr(0, 2), "BM");
}

TEST(ReportTemplatesTest, InstallingFillsOnlyWhatIsMissingAndNeverTouchesAUsersFile) {
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString() + "/";
    const std::string mine = "{\\rtf1 my own quotation CNAME}";
    ASSERT_TRUE(platform::files::writeFileAtomic(
        folder + "QuotView.rtf", {reinterpret_cast<const std::uint8_t*>(mine.data()), mine.size()}));
    // Copied from Windows in other letter case: it counts as there.
    ASSERT_TRUE(platform::files::writeFileAtomic(
        folder + "salesview.RTF", {reinterpret_cast<const std::uint8_t*>(mine.data()), mine.size()}));

    EXPECT_TRUE(reports::installReportTemplates(folder));
    auto read = [&](const std::string& name) {
        const auto bytes = platform::files::readFile(folder + name);
        // A file that can't be read gives an empty string, so it shows up as a mismatch below.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    };
    EXPECT_EQ(read("QuotView.rtf"), mine);
    EXPECT_EQ(read("salesview.RTF"), mine);
    // Where file names differ by case, an installer comparing exact names would have put a second
    // file here beside the user's.
    EXPECT_FALSE(platform::files::fileExists(folder + "SalesView.rtf"));
    for (const TemplateSpec& spec : reports::reportTemplates()) {
        // Both hold the user's text, the second under its other spelling, so they can't equal the
        // shipped bytes.
        if (spec.fileName == "QuotView.rtf" || spec.fileName == "SalesView.rtf")
            continue;
        EXPECT_EQ(read(std::string(spec.fileName)), reports::shippedReportFile(spec.fileName))
            << spec.fileName;
    }
    EXPECT_EQ(read("Header.bmp"), reports::shippedReportFile("Header.bmp"));

    // A second run changes nothing, and a missing folder is refused.
    EXPECT_TRUE(reports::installReportTemplates(folder));
    EXPECT_EQ(read("QuotView.rtf"), mine);
    EXPECT_FALSE(reports::installReportTemplates(folder + "missing/"));
}

TEST(ReportTemplatesTest, TheCompanysPictureHeadsTheReportsElseTheShippedOne) {
    QTemporaryDir tmp;
    const std::string folder = tmp.path().toStdString() + "/";
    EXPECT_TRUE(reports::loadHeaderPicture(folder).isNull());
    ASSERT_TRUE(reports::installReportTemplates(folder));
    EXPECT_EQ(reports::loadHeaderPicture(folder).size(), QSize(600, 96));
    // Company Information writes its picture in lower case.
    QImage company(40, 10, QImage::Format_RGB32);
    company.fill(Qt::darkBlue);
    ASSERT_TRUE(
        platform::bitmap::WriteDIB(folder + "company.bmp", platform::bitmap::Dib::fromImage(company, 24)));
    // The shipped 600 by 96 picture is still in the folder, so getting 40 by 10 shows that the
    // company's picture takes precedence.
    EXPECT_EQ(reports::loadHeaderPicture(folder).size(), QSize(40, 10));
}
