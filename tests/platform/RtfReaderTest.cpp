/*
 * Feeds rich text to readRtf and inspects the QTextDocument it fills. Helpers look up a word in
 * the document and return the format found there, or collect its tables and pictures, so the tests
 * are tied to visible content and not to fixed positions. Pictures, a DIB and a metafile are built
 * in memory, and one template is read from disk. The tests run from escapes and formats through
 * tables and pictures to damaged input, where the reader must keep what it can and stay within
 * bounds.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/richtext/RtfReader.h"

using richtext::readRtf;

namespace {

// The text as stored, with paragraph ends as line feeds.
QString readText(const QByteArray& rtf) {
    QTextDocument doc;
    // EXPECT and not ASSERT here and in the helpers below: ASSERT returns without a value, which
    // does not compile in a function that returns one.
    EXPECT_TRUE(readRtf(rtf, doc).ok);
    // toPlainText would turn non-breaking spaces into ordinary ones and line separators into line
    // feeds, and the cases tell these apart.
    return doc.toRawText().replace(QChar::ParagraphSeparator, '\n');
}

// The character format at the first character of the first occurrence of text.
QTextCharFormat formatOf(QTextDocument& doc, const QString& text) {
    const QTextCursor found = doc.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor at(&doc);
    // A cursor reports the format of the character before it, so it has to stand one past the
    // start of the match.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

QTextBlockFormat blockOf(QTextDocument& doc, const QString& text) {
    const QTextCursor found = doc.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    return found.blockFormat();
}

// The document drawn on white, far enough to hold the rectangle.
QImage drawnUpTo(QTextDocument& doc, const QRectF& rect) {
    QImage drawn(int(rect.right()) + 10, int(rect.bottom()) + 10, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    doc.drawContents(&painter);
    return drawn;
}

// Lists tables in the order their text starts, so an outer table comes ahead of a nested one when
// it has text before it. currentTable gives the innermost table, so after a nested table the outer
// one turns up again; the search through the list keeps it from being added twice.
std::vector<QTextTable*> tablesOf(QTextDocument& doc) {
    std::vector<QTextTable*> tables;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextTable* table = QTextCursor(b).currentTable();
        if (table && (tables.empty() || tables.back() != table) &&
            std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    }
    return tables;
}

QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
    return c.selectedText();
}

std::vector<QTextImageFormat> imagesOf(QTextDocument& doc) {
    std::vector<QTextImageFormat> images;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images.push_back(it.fragment().charFormat().toImageFormat());
    return images;
}

QByteArray hex(const QByteArray& bytes) {
    return bytes.toHex();
}

QByteArray pngBytes(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A 2 x 2 picture at 24 bits as a packed DIB: info header, then two rows of
// 6 bytes padded to 8, bottom row first.
QByteArray dibBytes() {
    // The 40 zero bytes are the info header; fields not set below stay 0, which among others means
    // no compression. With two rows of 8 bytes the result is 56 bytes long.
    QByteArray dib(40, '\0');
    auto put32 = [&](int at, int v) {
        for (int i = 0; i < 4; ++i)
            dib[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    // Stored from the low byte up: header size at 0, width at 4, height at 8. A positive height is
    // what makes the rows run from the bottom.
    put32(0, 40);
    put32(4, 2);
    put32(8, 2);
    dib[12] = 1;
    dib[14] = 24;
    // bottom row: blue, blue; top row: red, red (bytes are blue, green, red)
    dib += QByteArray::fromHex("ff0000ff00000000");
    dib += QByteArray::fromHex("0000ff0000ff0000");
    return dib;
}

// A metafile as WordPad writes around a pasted bitmap: its header, one
// StretchDIBits record holding the DIB, and the end record.
QByteArray metafileBytes() {
    QByteArray wmf;
    auto put16 = [&](int v) {
        wmf += char(v & 0xFF);
        wmf += char((v >> 8) & 0xFF);
    };
    auto put32 = [&](int v) {
        put16(v & 0xFFFF);
        put16((v >> 16) & 0xFFFF);
    };
    // The header fields make 18 bytes, the 9 words that the second field claims. The total size
    // and the largest record stay 0, so the reader has to manage without them.
    put16(1);
    put16(9);
    put16(0x300);
    put32(0);
    put16(0);
    put32(0);
    put16(0);
    const QByteArray dib = dibBytes();
    // Record sizes count 16-bit words. The 6 bytes are this size and the function number, the 22
    // are the raster operation (4) and nine parameters of 2 bytes; with the 56 bytes of the DIB
    // that is 84 bytes, or 42 words.
    put32((6 + 22 + int(dib.size())) / 2);
    put16(0x0F43);
    put32(0x00CC0020);
    // Of the nine parameters, 1 and 2 are the source height and width and 5 and 6 the same for the
    // destination, all 2 here; the origins stay 0.
    for (int i = 0; i < 9; ++i)
        put16(i == 1 || i == 2 || i == 5 || i == 6 ? 2 : 0);
    wmf += dib;
    put32(3);
    put16(0);
    return wmf;
}

} // namespace

// Plain text through the escapes, code pages and fallbacks that editors write.
TEST(RtfReader, TextOfSnippets) {
    // In the binary case the three bytes after the blank are {, } and a backslash. Taken as markup
    // they would turn the b into a bold switch, so the count must be obeyed before parsing
    // resumes. The cases that end too soon check that text read so far is kept.
    struct Case {
        const char* name;
        QByteArray rtf;
        QString text;
    };
    const std::vector<Case> cases = {
        {"escapes", R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {"special characters",
         R"({\rtf1 a\~b\-c\_d\tab e\emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})",
         QString("a\u00A0b\u00ADc\u2011d\te\u2014\u2013\u2018\u2019\u201C\u201D\u2022")},
        {"windows-1252 bytes", R"({\rtf1\ansi\ansicpg1252 \'80 \'e9t\'e9 \'9c\'fc})",
         QString("\u20AC \u00E9t\u00E9 \u0153\u00FC")},
        {"raw high bytes", "{\\rtf1 caf\xe9}", QString("caf\u00E9")},
        {"unicode with one fallback", R"({\rtf1 \u8364?x \u233\'e9y})", QString("\u20ACx \u00E9y")},
        {"unicode with two fallbacks", R"({\rtf1\uc2 \u8364??x})", QString("\u20ACx")},
        {"negative unicode", R"({\rtf1 \u-4064?})", QString(QChar(char16_t(0xF020)))},
        {"unicode without fallback", R"({\rtf1\uc0 \u8364 x})", QString("\u20ACx")},
        {"fallback count is scoped", R"({\rtf1 {\uc2 \u8364??}\u8364?z})", QString("\u20AC\u20ACz")},
        {"fallback ends with the group", R"({\rtf1\uc3 {\u8364?}ab})", QString("\u20ACab")},
        {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"sections end paragraphs", R"({\rtf1 one\sect two\par\sect\sectd three})", "one\ntwo\nthree"},
        {"paragraphs and line breaks", R"({\rtf1 one\par two\line three\par\par four})",
         QString("one\ntwo\u2028three\n\nfour")},
        {"line ends are not text", "{\\rtf1 a\r\nb\\\r\nc}", "ab\nc"},
        {"unknown starred destination", R"({\rtf1 a{\*\unknownthing hidden {nested} text}b})", "ab"},
        {"known skipped groups",
         R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}}{\info{\title T}}{\header head}{\footer foot}{\*\generator X;}body})",
         "body"},
        {"unknown plain words are ignored", R"({\rtf1 a\foo b\bar12 c})", "abc"},
        {"field result shown, instruction not",
         R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        {"hidden text dropped", R"({\rtf1 a{\v secret}b})", "ab"},
        {"binary data skipped", "{\\rtf1 a\\bin3 {}\\b}", "ab"},
        {"text after the document ignored", R"({\rtf1 in}out)", "in"},
        {"no final brace", R"({\rtf1 {\b bold} more)", "bold more"},
        {"truncated inside a destination", R"({\rtf1 keep\par{\*\gen)", "keep"},
        {"truncated escape", "{\\rtf1 keep\\'", "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readText(c.rtf), c.text);
    }
}

TEST(RtfReader, RefusesWhatIsNotRichText) {
    QTextDocument doc;
    // Old text shows that a refused read also empties the document.
    doc.setPlainText("old");
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("plain text"), QByteArray("{\\rt"), QByteArray("rtf1}")}) {
        const auto result = readRtf(bytes, doc);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(doc.isEmpty());
    }
    // A byte order mark and blank space ahead of the opening brace are tolerated. This read also
    // leaves x in the document, so the check after the missing file sees a real clearing.
    EXPECT_TRUE(readRtf("\xEF\xBB\xBF \n{\\rtf1 x}", doc).ok);
    EXPECT_EQ(doc.toPlainText(), "x");
    const auto missing = richtext::readRtfFile(
        (std::filesystem::temp_directory_path() / "brelm-no-such-template.rtf").string(), doc);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(doc.isEmpty());
}

TEST(RtfReader, CharacterFormatsFollowGroupsAndPlain) {
    QTextDocument doc;
    ASSERT_TRUE(
        readRtf(
            R"({\rtf1\ansi\deff1{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss\fcharset0 Arial;}}
{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}
\fs20 base {\b bold {\i both}} {\ul under\ulnone over} {\f0\fs36 big} {\cf1 red}{\cf2\b\plain plain} \b on\b0 off
{\super up} {\strike gone} {\ul0 nou}})",
            doc)
            .ok);
    // \fs counts half points, so 20 is 10 points and 36 is 18. No \f is in force for this word, so
    // \deff1 picks font 1, Arial.
    EXPECT_EQ(formatOf(doc, "base").fontPointSize(), 10.0);
    EXPECT_EQ(formatOf(doc, "base").fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(formatOf(doc, "base").fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(doc, "bold").fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatOf(doc, "bold").fontItalic());
    EXPECT_EQ(formatOf(doc, "both").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(doc, "both").fontItalic());
    EXPECT_TRUE(formatOf(doc, "under").fontUnderline());
    EXPECT_FALSE(formatOf(doc, "over").fontUnderline());
    EXPECT_EQ(formatOf(doc, "big").fontPointSize(), 18.0);
    EXPECT_EQ(formatOf(doc, "big").fontFamilies().toStringList(), QStringList{"Times New Roman"});
    // Entry 0 of the colour table is the empty one before the first semicolon, so \cf1 is red.
    EXPECT_EQ(formatOf(doc, "red").foreground().color(), QColor(255, 0, 0));
    // \plain returns to the defaults: no colour, not bold, 12 points, the default font
    EXPECT_EQ(formatOf(doc, "plain").foreground().style(), Qt::NoBrush);
    EXPECT_EQ(formatOf(doc, "plain").fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(doc, "plain").fontPointSize(), 12.0);
    EXPECT_EQ(formatOf(doc, "plain").fontFamilies().toStringList(), QStringList{"Arial"});
    // The search takes the first match, even inside a longer word: "on" works because it stands
    // before "gone" in the text.
    EXPECT_EQ(formatOf(doc, "on").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, "off").fontWeight(), QFont::Normal);
    EXPECT_EQ(formatOf(doc, "up").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_TRUE(formatOf(doc, "gone").fontStrikeOut());
    EXPECT_FALSE(formatOf(doc, "nou").fontUnderline());
}

TEST(RtfReader, ParagraphAlignmentIndentsAndPageBreaks) {
    QTextDocument doc;
    ASSERT_TRUE(
        readRtf(R"({\rtf1\pard\qc centre\par\pard\qr right\par\pard\qj\li1440\ri720\fi-360\sb240 just\par
\pard left\par\page\pard after break\par\pard\pagebb own break})",
                doc)
            .ok);
    EXPECT_EQ(blockOf(doc, "centre").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockOf(doc, "right").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // 15 twips make one pixel here (1440 / 96), so 720 gives 48, the first-line indent of -360
    // gives -24 and the space before of 240 gives 16.
    const QTextBlockFormat just = blockOf(doc, "just");
    EXPECT_EQ(just.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_DOUBLE_EQ(just.leftMargin(), 96.0); // 1440 twips: one inch
    EXPECT_DOUBLE_EQ(just.rightMargin(), 48.0);
    EXPECT_DOUBLE_EQ(just.textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(just.topMargin(), 16.0);
    EXPECT_EQ(blockOf(doc, "left").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(blockOf(doc, "left").leftMargin(), 0.0);
    EXPECT_EQ(blockOf(doc, "left").pageBreakPolicy(), QTextFormat::PageBreak_Auto);
    EXPECT_EQ(blockOf(doc, "after break").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(blockOf(doc, "own break").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    // \page marks the paragraph that follows and adds none of its own, or there would be seven.
    EXPECT_EQ(doc.blockCount(), 6);
}

// Rows as Word and Writer write them: the row's cell edges, then each cell's
// paragraphs ended by \cell, then \row; text after the table is outside it.
TEST(RtfReader, TableOfSixCells) {
    QTextDocument doc;
    QByteArray rtf = R"({\rtf1 before\par
\trowd\trgaph108\trleft-108\clbrdrt\brdrs\brdrw10\cellx1000\cellx2000\cellx3000\cellx4000\cellx5000\cellx6000
\pard\intbl {\b Code}\cell Name\cell Qty\cell Price\cell Total\cell\cell\row
\trowd\trgaph108\trleft-108\cellx1000\cellx2000\cellx3000\cellx4000\cellx5010\cellx6000
\pard\intbl MaterialEnd\cell\cell\cell\cell\cell last\par line\cell\row
\pard after\par})";
    ASSERT_TRUE(readRtf(rtf, doc).ok);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* table = tables[0];
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 6); // 5000 and 5010 are one edge
    EXPECT_EQ(cellText(table, 0, 0), "Code");
    EXPECT_EQ(cellText(table, 0, 4), "Total");
    EXPECT_EQ(cellText(table, 0, 5), "");
    EXPECT_EQ(cellText(table, 1, 0), "MaterialEnd");
    EXPECT_EQ(cellText(table, 1, 5), QString("last\u2029line"));
    EXPECT_EQ(formatOf(doc, "Code").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(doc, "Name").fontWeight(), QFont::Normal);
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 6);
    // \trleft-108 starts the first cell left of the margin, so it is 1108 twips wide against 1000
    // for the next; the difference of 108 is 7.2 pixels.
    EXPECT_NEAR(widths[0].rawValue() - widths[1].rawValue(), 108 / 15.0, 0.01);
    // The lines are the table's background in the gaps between its cells.
    EXPECT_EQ(table->format().cellSpacing(), 1.0);
    EXPECT_NE(table->format().background().style(), Qt::NoBrush);
    // Drawn, each line between two cells is a single line, as the word
    // processor draws it: just above the text, a scan across the table meets
    // the seven vertical lines, one pixel each.
    const QRectF frame = doc.documentLayout()->frameBoundingRect(table);
    const QImage drawn = drawnUpTo(doc, frame);
    auto dark = [&](int x, int y) { return qGray(drawn.pixel(x, y)) < 160; };
    // Looks down at a third of the width for two dark pixels side by side. A vertical line is one
    // pixel wide and cannot match, so the first hit is a horizontal line.
    int top = 0; // the table's top line
    while (top < drawn.height() && !(dark(drawn.width() / 3, top) && dark(drawn.width() / 3 + 1, top)))
        ++top;
    ASSERT_LT(top, drawn.height());
    // Holds one entry per unbroken run of dark pixels, with its length. Six columns have seven
    // edges, so seven entries of 1 are expected; a doubled line would give a 2 or an eighth entry.
    std::vector<int> lineWidths;
    const int y = top + 3;
    for (int x = 0; x < drawn.width(); ++x)
        if (dark(x, y)) {
            if (x == 0 || !dark(x - 1, y))
                lineWidths.push_back(0);
            ++lineWidths.back();
        }
    EXPECT_EQ(lineWidths, std::vector<int>(7, 1));
    EXPECT_FALSE(QTextCursor(doc.find("before")).currentTable());
    EXPECT_FALSE(QTextCursor(doc.find("after")).currentTable());
    EXPECT_LT(doc.find("before").position(), table->firstPosition());
    EXPECT_GT(doc.find("after").position(), table->lastPosition());
}

// A row that stops short of the table's last column leaves a cell of no
// definition: it stands on white like the others, not in the lines' grey; a
// cell's own shading still wins.
TEST(RtfReader, EveryCellOfALinedTableIsWhite) {
    QTextDocument doc;
    ASSERT_TRUE(readRtf(R"({\rtf1{\colortbl;\red255\green0\blue0;}
\trowd\clbrdrt\brdrs\brdrw10\cellx1000\cellx2000\pard\intbl a\cell b\cell\row
\trowd\cellx1000\cellx2000\clcbpat1\cellx3000\pard\intbl c\cell d\cell e\cell\row
})",
                        doc)
                    .ok);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* table = tables[0];
    ASSERT_EQ(table->columns(), 3);
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c)
            EXPECT_EQ(table->cellAt(r, c).format().background().color(),
                      r == 1 && c == 2 ? QColor(Qt::red) : QColor(Qt::white))
                << r << "," << c;
    const QRectF frame = doc.documentLayout()->frameBoundingRect(table);
    const QImage drawn = drawnUpTo(doc, frame);
    // The middle of the short row's missing cell.
    const QPoint inside(int(frame.left() + frame.width() * 5 / 6), int(frame.top() + 4));
    // At 5/6 of the width the point is halfway along the last of three equal columns, and 4 pixels
    // down it is past the top line.
    EXPECT_EQ(drawn.pixel(inside), QColor(Qt::white).rgb());
}

TEST(RtfReader, MergedAndNestedCells) {
    QTextDocument doc;
    ASSERT_TRUE(readRtf(R"({\rtf1
\trowd\cellx3000\pard\intbl Heading\cell\row
\trowd\cellx1000\clvmgf\cellx2000\cellx3000\pard\intbl a\cell tall\cell c\cell\row
\trowd\cellx1000\clvmrg\cellx2000\cellx3000\pard\intbl d\cell\cell f\cell\row
\trowd\cellx1500\cellx3000\pard\intbl outer\cell
\pard\intbl\itap2 n1\nestcell n2\nestcell{\*\nesttableprops\trowd\cellx700\cellx1400\nestrow}{\nonesttables\par}
\pard\intbl\itap1 \cell\row
\pard end})",
                        doc)
                    .ok);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 2u);
    QTextTable* table = tables[0];
    // edges at 1000, 1500, 2000 and 3000 make four columns
    EXPECT_EQ(table->columns(), 4);
    EXPECT_EQ(table->rows(), 4);
    // Spans follow from the shared edges: the heading reaches 3000 and covers all four columns,
    // "tall" runs from 1000 to 2000 and covers two, and "outer" ends at 1500 and covers the first
    // two. "f" therefore sits in column 3 although it is the third cell of its row.
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 4);
    EXPECT_EQ(cellText(table, 0, 0), "Heading");
    EXPECT_EQ(table->cellAt(1, 1).rowSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 1).columnSpan(), 2);
    EXPECT_EQ(cellText(table, 1, 1), "tall");
    EXPECT_EQ(cellText(table, 2, 3), "f");
    EXPECT_EQ(table->cellAt(3, 0).columnSpan(), 2);
    EXPECT_EQ(cellText(table, 3, 0), "outer");
    // For a nested row the cells come first and \nesttableprops with the edges after them, so the
    // layout is known only at \nestrow. The \nonesttables group is for readers without nested
    // tables and must add nothing.
    QTextTable* nested = tables[1];
    EXPECT_EQ(nested->rows(), 1);
    EXPECT_EQ(nested->columns(), 2);
    EXPECT_EQ(cellText(nested, 0, 1), "n2");
    EXPECT_EQ(QTextCursor(doc.find("n1")).currentTable(), nested);
    EXPECT_EQ(nested->parentFrame(), table);
    EXPECT_FALSE(QTextCursor(doc.find("end")).currentTable());
}

TEST(RtfReader, PicturesOfEachKindWithTheirSize) {
    // Letters go between the pictures so that the text at the end shows whether the reader picked
    // up again at the right byte.
    const QByteArray png = pngBytes(4, 2, Qt::green);
    QByteArray rtf = "{\\rtf1 a{\\pict\\pngblip\\picw4\\pich2\\picwgoal1440\\pichgoal720 " + hex(png) + "}";
    // the same picture as raw binary, scaled to half its own size
    rtf +=
        "b{\\pict\\pngblip\\picscalex50\\picscaley50\\bin" + QByteArray::number(png.size()) + " " + png + "}";
    rtf += "c{\\pict\\dibitmap0\\picw2\\pich2 " + hex(dibBytes()) + "}";
    // 2 x 2 at one bit: rows padded to two bytes, top row first (1 is white)
    rtf += "d{\\pict\\wbitmap0\\picw2\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2 40008000}";
    rtf += "e{\\*\\shppict{\\pict{\\*\\picprop x}\\jpegblip ";
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        rtf += hex(jpeg);
    }
    rtf += "}}{\\nonshppict{\\pict\\wmetafile8 0100}}f{\\pict\\pngblip 0badc0de}g";
    rtf += "{\\pict\\wmetafile8\\picw53\\pich53\\picwgoal30\\pichgoal30 " + hex(metafileBytes()) + "}";
    // a floating picture: its shape's picture property, and a result that repeats it
    rtf += "{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " +
           hex(png) + "}}}}{\\shprslt{\\pict\\pngblip " + hex(png) + "}}}h}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, doc).ok);
    // In order: sized PNG, binary PNG, DIB, one-bit bitmap, JPEG, metafile, and the shape's
    // picture once although its result repeats it.
    const auto images = imagesOf(doc);
    ASSERT_EQ(images.size(), 7u); // the damaged picture and the metafile fallback are left out
    // The goal size in twips wins over the 4 x 2 pixels: 1440 gives 96 and 720 gives 48. The next
    // picture has no goal, so its own 4 x 2 is scaled by 50 percent.
    EXPECT_DOUBLE_EQ(images[0].width(), 96.0);
    EXPECT_DOUBLE_EQ(images[0].height(), 48.0);
    EXPECT_DOUBLE_EQ(images[1].width(), 2.0);
    EXPECT_DOUBLE_EQ(images[1].height(), 1.0);
    const QImage first = doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
    EXPECT_EQ(first.size(), QSize(4, 2));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::green));
    const QImage dib = doc.resource(QTextDocument::ImageResource, QUrl(images[2].name())).value<QImage>();
    ASSERT_EQ(dib.size(), QSize(2, 2));
    // Red on top and blue below proves that the bottom-up rows were turned over and the blue-first
    // bytes put in order.
    EXPECT_EQ(dib.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(dib.pixelColor(1, 1), QColor(0, 0, 255));
    const QImage mono = doc.resource(QTextDocument::ImageResource, QUrl(images[3].name())).value<QImage>();
    ASSERT_EQ(mono.size(), QSize(2, 2));
    // Only the top two bits of each row's first byte are pixels: 0x40 starts with 01, black then
    // white, and 0x80 with 10, white then black.
    EXPECT_EQ(mono.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(mono.pixelColor(1, 0), QColor(Qt::white));
    EXPECT_EQ(mono.pixelColor(0, 1), QColor(Qt::white));
    const QImage jpeg = doc.resource(QTextDocument::ImageResource, QUrl(images[4].name())).value<QImage>();
    EXPECT_EQ(jpeg.size(), QSize(8, 8));
    const QImage fromMetafile =
        doc.resource(QTextDocument::ImageResource, QUrl(images[5].name())).value<QImage>();
    ASSERT_EQ(fromMetafile.size(), QSize(2, 2));
    EXPECT_EQ(fromMetafile.pixelColor(0, 0), QColor(255, 0, 0));
    // From the goal size, 30 twips at 15 to the pixel, not from \picw53.
    EXPECT_DOUBLE_EQ(images[5].width(), 2.0);
    QString text = doc.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(text, "abcdefgh");
}

// A damaged file gives what came before the damage, and never hangs or runs
// away with memory.
TEST(RtfReader, DamagedInputReadsWhatItCan) {
    const QByteArray good =
        R"({\rtf1{\fonttbl{\f0 Arial;}}\trowd\cellx1000\cellx2000\pard\intbl one\cell two\cell\row
\pard\intbl three\cell four)";
    QTextDocument doc;
    // The result is not checked, since the shortest prefixes are refused; the point is to get
    // through each cut.
    for (qsizetype cut = 0; cut <= good.size(); ++cut)
        readRtf(good.left(cut), doc); // every prefix reads without fault
    ASSERT_TRUE(readRtf(good, doc).ok);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1u);
    // The second row has no \row and its last cell no \cell; both are closed at the end of the
    // input.
    EXPECT_EQ(tables[0]->rows(), 2);
    EXPECT_EQ(cellText(tables[0], 1, 1), "four");

    // a picture cut off in its data still shows when what arrived is whole
    const QByteArray png = pngBytes(3, 3, Qt::red);
    ASSERT_TRUE(readRtf("{\\rtf1 x{\\pict\\pngblip " + hex(png), doc).ok);
    EXPECT_EQ(imagesOf(doc).size(), 1u);

    // deep nesting, endless cells and rows, huge claims
    QByteArray deep = "{\\rtf1 a";
    // The b at 200000 levels is dropped but c is kept, so levels past the limit still have to be
    // counted for their closing braces to match.
    deep += QByteArray(200000, '{') + "b" + QByteArray(200000, '}') + "c}";
    EXPECT_EQ(readText(deep), "ac");
    QByteArray cells = "{\\rtf1\\trowd";
    for (int i = 0; i < 500; ++i)
        cells += "\\cellx" + QByteArray::number(i * 10);
    // \cell is five characters, so 2500 x's turn into 500 cell ends, one for each edge. The table
    // is held to 64 columns at most.
    cells += "\\pard\\intbl" + QByteArray(500 * 5, 'x').replace("xxxxx", "\\cell") + "\\row}";
    ASSERT_TRUE(readRtf(cells, doc).ok);
    ASSERT_EQ(tablesOf(doc).size(), 1u);
    EXPECT_LE(tablesOf(doc)[0]->columns(), 64);
    // a long column of cells merged down is one cell, found without a walk back up each time
    QByteArray merged = "{\\rtf1\\trowd\\clvmgf\\cellx1000\\cellx2000\\pard\\intbl top\\cell x\\cell\\row";
    for (int i = 0; i < 3000; ++i)
        merged += "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl\\cell y\\cell\\row";
    ASSERT_TRUE(readRtf(merged + "}", doc).ok);
    ASSERT_EQ(tablesOf(doc).size(), 1u);
    EXPECT_EQ(tablesOf(doc)[0]->rows(), 3001);
    EXPECT_EQ(tablesOf(doc)[0]->cellAt(0, 0).rowSpan(), 3001);
    EXPECT_EQ(cellText(tablesOf(doc)[0], 3000, 1), "y");
    // Numbers here exceed what follows or what an int holds: \bin claims more bytes than there
    // are, and the reader has to stop at the end of the input.
    ASSERT_TRUE(
        readRtf("{\\rtf1 \\bin999999999 x\\fs99999999999999999999 y\\u99999999 z\\itap999999\\cell}", doc)
            .ok);
    // Taken at its word this picture needs 100000 x 100000 x 4 bytes, 40 GB, while one byte of
    // data follows; it must be left out without failing the read.
    ASSERT_TRUE(readRtf("{\\rtf1{\\pict\\wbitmap0\\picw100000\\pich100000\\wbmbitspixel32 00}}", doc).ok);
    EXPECT_TRUE(imagesOf(doc).empty());
}

// Saved by LibreOffice Writer from tests/data/rtf/source/writer-quotation.html
// (soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf).
TEST(RtfReader, TemplateSavedByWriter) {
    QTextDocument doc;
    const auto result =
        richtext::readRtfFile(std::string(BRELM_TEST_DATA) + "/rtf/writer-quotation.rtf", doc);
    ASSERT_TRUE(result.ok) << result.error;
    for (const char* marker : {"CNAME", "CADDRESS", "CREF", "CNOTE", "GTOTAL", "RPTNOTE", "MaterialEnd"})
        EXPECT_FALSE(
            doc.find(marker, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively).isNull())
            << marker;
    EXPECT_FALSE(doc.find(QString("Caf\u00E9, na\u00EFve, 10 \u20AC, \u201Cquoted\u201D")).isNull());
    EXPECT_TRUE(doc.find("{").isNull());
    EXPECT_TRUE(doc.find("Normal").isNull()); // the style sheet is not text
    EXPECT_EQ(formatOf(doc, "Customer").fontWeight(), QFont::Bold);
    EXPECT_FALSE(formatOf(doc, "CNAME").fontWeight() == QFont::Bold);
    EXPECT_TRUE(formatOf(doc, "Reference").fontItalic());
    EXPECT_EQ(blockOf(doc, "Quotation").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockOf(doc, "RPTNOTE").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);

    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->rows(), 2);
    EXPECT_EQ(tables[0]->columns(), 6);
    EXPECT_EQ(cellText(tables[0], 0, 5), "Total");
    EXPECT_EQ(cellText(tables[0], 1, 0), "MaterialEnd");
    EXPECT_EQ(QTextCursor(doc.find("GTOTAL")).currentTable(), nullptr);

    const auto images = imagesOf(doc);
    ASSERT_EQ(images.size(), 1u);
    // The shown size comes from the file and is four times the 16 x 8 pixels of the stored picture
    // in each direction.
    EXPECT_DOUBLE_EQ(images[0].width(), 64.0);
    EXPECT_DOUBLE_EQ(images[0].height(), 32.0);
    const QImage logo = doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
    EXPECT_EQ(logo.size(), QSize(16, 8));
    EXPECT_EQ(logo.pixelColor(3, 3), QColor(200, 30, 30));
}
