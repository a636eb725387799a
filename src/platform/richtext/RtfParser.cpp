/*
 * Turns the bytes of a rich text into an RtfModel in one forward pass over m_rtf. parse() splits
 * the input into braces, control words, control symbols and plain bytes, and the handlers share
 * m_pos, so those that read bytes of their own must advance it. A stack of groups holds the
 * formats and the destination in force, and the destination decides what a word or character
 * means. Text gathers in m_paragraph until a paragraph, cell or row ends; open tables wait in
 * m_tables and enter the model only when they close.
 */
#include "platform/richtext/RtfParser.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string_view>

#include "platform/text/Ansi.h"

namespace richtext {

namespace {

// Bounds that keep damaged or hostile input cheap; real documents stay far
// below every one of them.
constexpr std::size_t kMaxGroupDepth = 300;
// Also the highest index into m_rowDefs. Deeper nesting is held at this level, so its rows join
// the table at depth 8.
constexpr int kMaxTableDepth = 8;
// Content of further cells is appended to the last cell kept; further cell definitions are
// dropped.
constexpr std::size_t kMaxCellsPerRow = 64;
// Counted over all tables of the document together, nested ones included.
constexpr qint64 kMaxCells = 200000;
// Measured on the decoded bytes, so hex input may be twice as long.
constexpr qsizetype kMaxPictureBytes = 64 * 1024 * 1024;
// A total for all pictures of the document, not a limit for each one.
constexpr qint64 kMaxPicturePixels = 100'000'000;
// Applies to the font table and the colour table separately.
constexpr std::size_t kMaxTableEntries = 10000;
constexpr double kTwipsPerPixel = 15.0; // 1440 twips an inch, 96 pixels an inch
// Lengths beyond about 70 inches are damage; holding them there keeps every
// sum of lengths far from overflow.
constexpr int kMaxTwips = 100000;

// Negative lengths are kept, since indents and row origins may lie left of the margin: -720 stays
// -720, while 250000 becomes 100000.
int length(int twips) {
    return std::clamp(twips, -kMaxTwips, kMaxTwips);
}

// Plain ASCII on purpose: the characters of a control word must not depend on the locale or on the
// sign of char.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for anything but a hex digit, which callers use to tell damaged or filler characters
// from a value of 0.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Compares whole words with case, so "tc" does not match "tcelt" or "TC".
template <std::size_t N> bool isOneOf(std::string_view word, const std::string_view (&words)[N]) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Groups whose content is not part of the text: document information, styles,
// lists, headers and footers (reports print their own), field codes (their
// results are read), alternatives to what is read elsewhere, and so on.
constexpr std::string_view kSkippedDestinations[] = {
    "info",
    "stylesheet",
    "header",
    "footer",
    "headerl",
    "headerr",
    "headerf",
    "footerl",
    "footerr",
    "footerf",
    "footnote",
    "annotation",
    "pn",
    "nonshppict",
    "nonesttables",
    "fldinst",
    "filetbl",
    "revtbl",
    "listtable",
    "listoverridetable",
    "rsidtbl",
    "generator",
    "xmlnstbl",
    "themedata",
    "colorschememapping",
    "latentstyles",
    "datastore",
    "pgdsctbl",
    "upr",
    "bkmkstart",
    "bkmkend",
    "txe",
    "tc",
    "xe",
    "atnid",
    "atnauthor",
    "atrfstart",
    "atrfend",
    "atndate",
    "atnref",
    "atnicn",
    "atnparent",
    "private",
    "userprops",
    "docvar",
    "template",
    "ftnsep",
    "ftnsepc",
    "ftncn",
    "aftnsep",
    "aftnsepc",
    "aftncn",
    "do",
    "objdata",
    "objclass",
    "objname",
    "objalias",
    "objsect",
    "objtime",
    "listpicture",
    "mmathPr",
    "fchars",
    "lchars",
    "pgptbl",
    "protusertbl",
    "xmlopen",
    "xmlclose",
    "wgrffmtfilter",
    "passwordhash",
    "docstore",
    "formfield",
    "ffname",
    "blipuid",
    "picprop",
    "shptxt",
    "dptxbx",
    "author",
    "title",
    "subject",
    "operator",
    "keywords",
    "comment",
    "doccomm",
    "company",
    "manager",
    "category",
    "hlinkbase",
    "creatim",
    "revtim",
    "printim",
    "buptim",
    "defchp",
    "defpap",
    "macpict",
    "pmmetafile",
    "fontemb",
    "fontfile",
    "falt",
    "panose",
    "keycode",
    "bookmark",
    "ud",
    "mmath",
    "oleclsid",
    "ebcstart",
    "ebcend",
    "styrsid",
};

// Groups that only wrap text or pictures that are read as usual.
constexpr std::string_view kContainerDestinations[] = {
    "rtf", "shppict", "field", "fldrslt", "object", "result", "listtext", "pntext",
};

constexpr std::string_view kUnderlineWords[] = {
    "ul",    "uld",      "uldash",    "uldashd",    "uldashdd",  "uldb",       "ulhwave", "ulldash", "ulth",
    "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave",
};

struct SpecialChar {
    std::string_view word;
    char16_t ch;
};
constexpr SpecialChar kSpecialChars[] = {
    {"emdash", 0x2014}, {"endash", 0x2013}, {"emspace", 0x2003}, {"enspace", 0x2002},   {"qmspace", 0x2005},
    {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
    {"zwj", 0x200D},    {"zwnj", 0x200C},   {"zwbo", 0x200B},
};

// A toggle word is on when it stands alone or with a number other than 0: \b and \b1 switch bold
// on, \b0 switches it off.
bool flag(bool hasParam, int param) {
    return !hasParam || param != 0;
}

} // namespace

// Decodes each of the 256 byte values once, so that later a byte becomes a character by a table
// lookup. A byte that decodes to nothing keeps its own value as the code point.
RtfParser::RtfParser(const QByteArray& rtf) : m_rtf(rtf) {
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString decoded = platform::fromAnsi(std::string_view(&byte, 1));
        m_ansi[b] = decoded.isEmpty() ? QChar(b) : decoded[0];
    }
}

RtfModel RtfParser::parse() {
    // The base entry stands below the document's own group, so top() is valid before the first
    // brace and after the last.
    m_groups.assign(1, Group{});
    // One more than the greatest depth, so a table's depth, 1 to 8, is its index without an
    // offset.
    m_rowDefs.assign(kMaxTableDepth + 1, RtfRowDef{});
    const qsizetype size = m_rtf.size();
    while (m_pos < size) {
        const char c = m_rtf[m_pos++];
        if (c == '{') {
            openGroup();
        } else if (c == '}') {
            closeGroup();
            if (m_groups.size() == 1 && m_overflowDepth == 0)
                break; // the document's own group has ended
        } else if (c == '\\') {
            // A lone backslash at the very end has nothing to escape and ends the reading.
            if (m_pos >= size)
                break;
            if (!isLetter(m_rtf[m_pos])) {
                controlSymbol(m_rtf[m_pos++]);
                continue;
            }
            const qsizetype start = m_pos;
            while (m_pos < size && isLetter(m_rtf[m_pos]))
                ++m_pos;
            // Words are at most 32 letters; a longer run is still one word.
            const QByteArray word = m_rtf.mid(start, std::min<qsizetype>(m_pos - start, 32));
            bool negative = false;
            // The hyphen is a sign only when a digit follows; otherwise it stays in the input and
            // is read as text.
            if (m_pos + 1 < size && m_rtf[m_pos] == '-' && isDigit(m_rtf[m_pos + 1])) {
                negative = true;
                ++m_pos;
            }
            bool hasParam = false;
            qint64 value = 0;
            while (m_pos < size && isDigit(m_rtf[m_pos])) {
                hasParam = true;
                // Holds the number at INT_MAX on each digit, so a long run of digits can overflow
                // neither the qint64 here nor the int passed on, negated or not.
                value = std::min<qint64>(value * 10 + (m_rtf[m_pos] - '0'), qint64(INT_MAX));
                ++m_pos;
            }
            // One space after a control word only delimits it. A second space is text.
            if (m_pos < size && m_rtf[m_pos] == ' ')
                ++m_pos;
            controlWord(word, hasParam, int(negative ? -value : value));
        } else if (c != '\r' && c != '\n') {
            textByte(static_cast<unsigned char>(c));
        }
    }
    // A file cut short still gives what it had: the picture being read, the
    // paragraph being written and the tables still open.
    if (m_overflowDepth == 0 && top().destination == Destination::Picture)
        finishPicture();
    if (!m_paragraph.runs.empty())
        endParagraph();
    // Closes the open tables from the inside out, which moves their rows into the model. It must
    // come after the last paragraph, which may still belong to a cell.
    setDepth(0);
    return std::move(m_model);
}

// The new group starts as a copy of the current one, so formats and destination are inherited and
// popping it restores the old ones. Beyond the depth limit groups are only counted, which keeps
// the closing braces matched while their content is passed over.
void RtfParser::openGroup() {
    m_skipFallback = 0;
    m_ignorableNext = false;
    if (m_overflowDepth > 0 || m_groups.size() >= kMaxGroupDepth) {
        ++m_overflowDepth;
        return;
    }
    m_groups.push_back(m_groups.back());
}

void RtfParser::closeGroup() {
    m_skipFallback = 0;
    m_ignorableNext = false;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_groups.size() <= 1)
        return;
    const Destination closing = top().destination;
    const Destination parent = m_groups[m_groups.size() - 2].destination;
    // Groups inside a picture inherit its destination, so only the outermost one, whose parent is
    // something else, completes the picture. This runs before the pop because finishPicture()
    // takes the character format from top().
    if (closing == Destination::Picture && parent != Destination::Picture)
        finishPicture();
    // Covers an entry whose name lacks the closing semicolon. After a committed entry the call
    // changes nothing.
    if (closing == Destination::FontTable)
        commitFont();
    // The last paragraph needs no \par: it takes the formats in force at
    // the document's end.
    if (m_groups.size() == 2 && !m_paragraph.runs.empty())
        endParagraph();
    m_groups.pop_back();
}

// Order matters here: binary data is stepped over first, then skipped groups are left, then
// destinations are tried, and only then the words of the current destination.
void RtfParser::controlWord(const QByteArray& word, bool hasParam, int param) {
    const std::string_view w(word.constData(), std::size_t(word.size()));
    // While fallback characters are being skipped a whole control word counts as one of them. The
    // bytes of \bin must be jumped even so, because they may contain braces and backslashes.
    if (m_overflowDepth > 0 || m_skipFallback > 0) {
        if (m_skipFallback > 0 && m_overflowDepth == 0)
            --m_skipFallback;
        if (w == "bin")
            m_pos += std::clamp<qsizetype>(param, 0, m_rtf.size() - m_pos);
        return;
    }
    // The mark set by \* holds for the very next word only, so it is taken and cleared together.
    const bool ignorable = m_ignorableNext;
    m_ignorableNext = false;
    if (w == "bin") {
        binary(param);
        return;
    }
    Group& g = top();
    // Nested groups inherit Skip, so nothing inside a skipped group changes formats or produces
    // text until that group closes.
    if (g.destination == Destination::Skip)
        return;
    if (w == "uc") {
        // Kept in the group, so the count returns to its former value when the group closes.
        g.unicodeSkip = std::clamp(param, 0, 10);
        return;
    }
    if (w == "u") {
        const int unit = param < 0 ? param + 65536 : param;
        if (unit > 0 && unit <= 0xFFFF)
            text(QChar(char16_t(unit)));
        m_skipFallback = g.unicodeSkip;
        return;
    }
    // Tried before the ignorable mark is looked at, so a known destination such as \*\shppict is
    // still read.
    if (destinationWord(word))
        return;
    // An unknown word after \* announces a destination that readers may pass over, so the rest of
    // its group is skipped.
    if (ignorable) {
        g.destination = Destination::Skip;
        return;
    }
    switch (g.destination) {
    case Destination::FontTable:
        // In the font table \f starts an entry, whereas in text it selects a font. The entry
        // before is committed first, since not each one has a group of its own.
        if (w == "f") {
            commitFont();
            m_fontNumber = param;
            m_font = RtfFont{};
            m_fontOpen = true;
        } else if (w == "fcharset") {
            m_font.charset = param;
        }
        return;
    case Destination::ColourTable:
        if (w == "red")
            m_red = std::clamp(param, 0, 255);
        else if (w == "green")
            m_green = std::clamp(param, 0, 255);
        else if (w == "blue")
            m_blue = std::clamp(param, 0, 255);
        else
            return;
        // Reached only for a colour component; it tells an explicit black from an entry with no
        // components at all.
        m_colourSet = true;
        return;
    case Destination::Picture:
        pictureWord(word, param);
        return;
    // A nested row carries its definition in this group and ends with \nestrow inside it, so the
    // definition is already in place when the row is finished.
    case Destination::NestTableProps:
        if (w == "nestrow")
            endRow(std::max(2, paragraphDepth()));
        else
            tableWord(word, hasParam, param);
        return;
    case Destination::ShapeInstructions:
    case Destination::ShapeName:
    case Destination::ShapeValue:
    case Destination::Skip:
        return;
    case Destination::Text:
        break;
    }
    // Each handler returns false for a word it does not know, which passes it on to the next.
    // Words left over at the end have no effect.
    if (characterWord(word, hasParam, param) || paragraphWord(word, hasParam, param) ||
        tableWord(word, hasParam, param))
        return;
    for (const SpecialChar& special : kSpecialChars) {
        if (w == special.word) {
            text(QChar(special.ch));
            return;
        }
    }
}

// Returns true when the word is dealt with, whether its group is then read or skipped. The
// destination is set on the current group, so it lasts until that group closes.
bool RtfParser::destinationWord(const QByteArray& word) {
    const std::string_view w(word.constData(), std::size_t(word.size()));
    Group& g = top();
    // The inherited destination stays as it is: in text the content is read as text.
    if (isOneOf(w, kContainerDestinations))
        return true;
    if (w == "fonttbl") {
        g.destination = Destination::FontTable;
        m_fontOpen = false;
    } else if (w == "colortbl") {
        g.destination = Destination::ColourTable;
        m_colourSet = false;
        m_red = m_green = m_blue = 0;
    } else if (w == "shp") {
        if (g.destination != Destination::Text)
            g.destination = Destination::Skip;
        // Starts afresh for each shape, so a picture in one shape does not suppress the result of
        // the next.
        m_shapePicture = false;
    } else if (w == "shpinst") {
        // A shape's levels must follow one another: instructions inside text, properties inside
        // instructions, names and values inside properties. A level met elsewhere is skipped.
        g.destination =
            g.destination == Destination::Text ? Destination::ShapeInstructions : Destination::Skip;
    } else if (w == "sp") {
        if (g.destination != Destination::ShapeInstructions)
            g.destination = Destination::Skip;
    } else if (w == "sn" || w == "sv") {
        if (g.destination != Destination::ShapeInstructions) {
            g.destination = Destination::Skip;
            return true;
        }
        // The name and the value are sibling groups, so the name is kept in a member: it must
        // outlive its own group for \pict in the value to test it.
        g.destination = w == "sn" ? Destination::ShapeName : Destination::ShapeValue;
        if (w == "sn")
            m_shapeName.clear();
    } else if (w == "shprslt") {
        // A shape's picture already read makes its result (a drawing of the
        // same picture for older readers) a duplicate.
        if (g.destination != Destination::Text || m_shapePicture)
            g.destination = Destination::Skip;
    } else if (w == "pict") {
        // Pictures are read in the text and, for a floating picture, in the
        // value of its shape's "pib" property.
        const bool shapePicture = g.destination == Destination::ShapeValue && m_shapeName == "pib";
        if (g.destination != Destination::Text && !shapePicture) {
            g.destination = Destination::Skip;
            return true;
        }
        m_shapePicture = m_shapePicture || shapePicture;
        g.destination = Destination::Picture;
        // Clears what an earlier picture left, including half a byte from an odd number of hex
        // digits.
        m_picture = RtfPictureData{};
        m_hexNibble = -1;
        m_pictureTooLarge = false;
    } else if (w == "nesttableprops") {
        g.destination = Destination::NestTableProps;
    } else if (isOneOf(w, kSkippedDestinations)) {
        g.destination = Destination::Skip;
    } else {
        return false;
    }
    return true;
}

bool RtfParser::characterWord(const QByteArray& word, bool hasParam, int param) {
    const std::string_view w(word.constData(), std::size_t(word.size()));
    RtfCharState& ch = top().character;
    if (w == "plain") {
        // Resets to the defaults, 24 half points being 12 point, but keeps the document's default
        // font instead of no font.
        ch = RtfCharState{};
        ch.font = m_defaultFont;
    } else if (w == "b") {
        ch.bold = flag(hasParam, param);
    } else if (w == "i") {
        ch.italic = flag(hasParam, param);
    } else if (isOneOf(w, kUnderlineWords)) {
        ch.underline = flag(hasParam, param);
    } else if (w == "ulnone") {
        ch.underline = false;
    } else if (w == "strike" || w == "striked") {
        ch.strike = flag(hasParam, param);
    } else if (w == "v") {
        ch.hidden = flag(hasParam, param);
    } else if (w == "fs") {
        // A missing, zero or negative size leaves the current one alone.
        if (hasParam && param > 0)
            ch.halfPoints = std::clamp(param, 2, 3276);
    } else if (w == "f") {
        if (hasParam)
            ch.font = param;
    } else if (w == "cf") {
        // A negative index becomes 0, the automatic colour. The upper end is not checked here, as
        // the index is stored without a lookup.
        ch.colour = std::max(0, param);
    } else if (w == "cb" || w == "highlight" || w == "chcbpat") {
        ch.background = std::max(0, param);
    } else if (w == "super") {
        ch.vertical = 1;
    } else if (w == "sub") {
        ch.vertical = -1;
    } else if (w == "nosupersub") {
        ch.vertical = 0;
    } else if (w == "up") {
        ch.vertical = param > 0 ? 1 : 0;
    } else if (w == "dn") {
        ch.vertical = param > 0 ? -1 : 0;
    } else if (w == "deff") {
        // Also applies to the current group, so text before any \f already uses the default font.
        m_defaultFont = param;
        ch.font = param;
    } else {
        return false;
    }
    return true;
}

// Format words only change the group's state, while words such as \par, \cell and \row end content
// and read that state. A paragraph therefore takes the format in force at its end. Because \pard
// also clears the table flags, the next \par after it closes the open tables.
bool RtfParser::paragraphWord(const QByteArray& word, bool hasParam, int param) {
    const std::string_view w(word.constData(), std::size_t(word.size()));
    RtfParaState& para = top().paragraph;
    if (w == "pard")
        para = RtfParaState{};
    else if (w == "ql")
        para.align = RtfAlign::Left;
    else if (w == "qc")
        para.align = RtfAlign::Center;
    else if (w == "qr")
        para.align = RtfAlign::Right;
    else if (w == "qj" || w == "qd")
        para.align = RtfAlign::Justify;
    else if (w == "li" || w == "lin")
        para.leftIndent = length(param);
    else if (w == "ri" || w == "rin")
        para.rightIndent = length(param);
    else if (w == "fi")
        para.firstIndent = length(param);
    else if (w == "sb")
        para.spaceBefore = std::clamp(param, 0, kMaxTwips);
    else if (w == "sa")
        para.spaceAfter = std::clamp(param, 0, kMaxTwips);
    else if (w == "intbl")
        para.inTable = true;
    else if (w == "itap")
        para.nesting = std::clamp(param, 0, kMaxTableDepth);
    else if (w == "pagebb")
        para.pageBreakBefore = flag(hasParam, param);
    else if (w == "par")
        endParagraph();
    else if (w == "sect") {
        // A section ends its paragraph, but editors end a section right
        // after a \par as well: that is no empty paragraph of its own.
        if (!m_paragraph.runs.empty())
            endParagraph();
    } else if (w == "page")
        pageBreak();
    else if (w == "line")
        text(QChar(char16_t(0x2028)));
    else if (w == "tab")
        text(QChar('\t'));
    else if (w == "cell")
        endCell(1);
    else if (w == "nestcell")
        endCell(std::max(2, paragraphDepth()));
    else if (w == "row")
        endRow(1);
    else if (w == "nestrow")
        endRow(std::max(2, paragraphDepth()));
    else
        return false;
    return true;
}

bool RtfParser::tableWord(const QByteArray& word, bool, int param) {
    const std::string_view w(word.constData(), std::size_t(word.size()));
    if (w == "trowd") {
        // Starts the row definition over. Without \trowd the previous definition stays and serves
        // the next row as well.
        editedRowDef() = RtfRowDef{};
        m_cellDef = RtfCellDef{};
    } else if (w == "cellx") {
        // \cellx comes last in a cell's definition: the properties gathered in m_cellDef belong to
        // it and are then cleared for the next cell. Positions are right edges, so
        // \cellx2000\cellx5000 makes the second cell 3000 twips wide.
        RtfRowDef& def = editedRowDef();
        m_cellDef.right = length(param);
        if (def.cells.size() < kMaxCellsPerRow)
            def.cells.push_back(m_cellDef);
        m_cellDef = RtfCellDef{};
    } else if (w == "trgaph") {
        editedRowDef().gap = std::clamp(param, 0, kMaxTwips);
    } else if (w == "trleft") {
        editedRowDef().left = length(param);
    } else if (w == "trqc") {
        editedRowDef().align = RtfAlign::Center;
    } else if (w == "trqr") {
        editedRowDef().align = RtfAlign::Right;
    } else if (w == "trql") {
        editedRowDef().align = RtfAlign::Left;
    } else if (w == "clcbpat") {
        m_cellDef.background = std::max(0, param);
    } else if (w == "clvertalt") {
        m_cellDef.verticalAlign = 0;
    } else if (w == "clvertalc") {
        m_cellDef.verticalAlign = 1;
    } else if (w == "clvertalb") {
        m_cellDef.verticalAlign = 2;
    } else if (w == "clmgf") {
        m_cellDef.mergeFirst = true;
    } else if (w == "clmrg") {
        m_cellDef.merged = true;
    } else if (w == "clvmgf") {
        m_cellDef.verticalMergeFirst = true;
    } else if (w == "clvmrg") {
        m_cellDef.verticalMerged = true;
    } else if (w == "clpadt") {
        // Word writes the left and top margins under each other's names, and
        // other editors follow it.
        m_cellDef.padding[0] = std::clamp(param, 0, kMaxTwips);
    } else if (w == "clpadl") {
        m_cellDef.padding[1] = std::clamp(param, 0, kMaxTwips);
    } else if (w == "clpadr") {
        m_cellDef.padding[2] = std::clamp(param, 0, kMaxTwips);
    } else if (w == "clpadb") {
        m_cellDef.padding[3] = std::clamp(param, 0, kMaxTwips);
    } else if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") {
        // Only names the side; the \brdr words that follow say whether there is a line. One flag
        // serves all four sides.
        m_borderForCell = true;
    } else if (w.substr(0, 4) == "brdr") {
        // The words excluded here give width, colour or spacing, or state that there is no line.
        // Any other, such as \brdrs, is a line style and turns the border on.
        if (w != "brdrw" && w != "brdrcf" && w != "brdrsp" && w != "brdrnone" && w != "brdrnil" &&
            w != "brdrtbl" && m_borderForCell)
            m_cellDef.border = true;
    } else if (w.substr(0, 4) == "trbr") {
        // Row borders use the same \brdr words, so this keeps them from being taken for the border
        // of a cell.
        m_borderForCell = false;
    } else {
        return false;
    }
    return true;
}

// Only gathers properties. Decoding waits for finishPicture(), so they may come in any order.
bool RtfParser::pictureWord(const QByteArray& word, int param) {
    const std::string_view w(word.constData(), std::size_t(word.size()));
    using Kind = RtfPictureData::Kind;
    RtfPictureData& p = m_picture;
    if (w == "pngblip")
        p.kind = Kind::Png;
    else if (w == "jpegblip")
        p.kind = Kind::Jpeg;
    else if (w == "dibitmap")
        p.kind = Kind::Dib;
    else if (w == "wbitmap")
        p.kind = Kind::WindowsBitmap;
    else if (w == "wmetafile")
        p.kind = Kind::WindowsMetafile;
    else if (w == "emfblip")
        p.kind = Kind::EnhancedMetafile;
    else if (w == "picw")
        p.width = param;
    else if (w == "pich")
        p.height = param;
    else if (w == "picwgoal")
        p.goalWidth = param;
    else if (w == "pichgoal")
        p.goalHeight = param;
    else if (w == "picscalex")
        p.scaleX = param;
    else if (w == "picscaley")
        p.scaleY = param;
    else if (w == "wbmbitspixel")
        p.bitsPerPixel = std::clamp(param, 0, 64);
    else if (w == "wbmplanes")
        p.planes = std::clamp(param, 1, 8);
    else if (w == "wbmwidthbytes")
        p.widthBytes = std::max(0, param);
    else
        return false;
    return true;
}

void RtfParser::controlSymbol(char symbol) {
    if (m_overflowDepth > 0)
        return;
    // Handled before the fallback count, so \* does not use up one of the skipped characters.
    if (symbol == '*') {
        m_ignorableNext = true;
        return;
    }
    if (symbol == '\'') {
        int value = -1;
        // The two digits are consumed even when the character is then skipped as fallback, or they
        // would appear as text. \'e9 gives 14 * 16 + 9 = 233. If they are not hex, nothing is
        // consumed and they are read as ordinary characters.
        if (m_pos + 1 < m_rtf.size()) {
            const int high = hexValue(m_rtf[m_pos]);
            const int low = hexValue(m_rtf[m_pos + 1]);
            if (high >= 0 && low >= 0) {
                value = high * 16 + low;
                m_pos += 2;
            }
        }
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        if (value >= 0)
            text(m_ansi[value]);
        return;
    }
    if (m_skipFallback > 0) {
        --m_skipFallback;
        return;
    }
    switch (symbol) {
    case '{':
    case '}':
    case '\\':
        text(QChar(symbol));
        break;
    case '~':
        text(QChar(char16_t(0x00A0)));
        break;
    case '-':
        text(QChar(char16_t(0x00AD)));
        break;
    case '_':
        text(QChar(char16_t(0x2011)));
        break;
    case '\t':
        text(QChar('\t'));
        break;
    case '\r':
    case '\n':
        // A backslash before a line break means the same as \par, but inside tables of fonts or
        // picture data it must not end a paragraph.
        if (top().destination == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void RtfParser::textByte(unsigned char byte) {
    if (m_overflowDepth > 0)
        return;
    if (m_skipFallback > 0) {
        --m_skipFallback;
        return;
    }
    // Picture data comes as pairs of hex digits: 4 is held in m_hexNibble until D follows, giving
    // 4 * 16 + 13 = 77. The held digit survives between calls, so line breaks may split a pair.
    if (top().destination == Destination::Picture) {
        const int value = hexValue(char(byte));
        if (value < 0)
            return;
        if (m_hexNibble < 0) {
            m_hexNibble = value;
            return;
        }
        // Past the limit the flag makes finishPicture() drop the whole picture instead of decoding
        // a truncated one.
        if (m_picture.bytes.size() < kMaxPictureBytes)
            m_picture.bytes.append(char(m_hexNibble * 16 + value));
        else
            m_pictureTooLarge = true;
        m_hexNibble = -1;
        return;
    }
    if (byte < 0x20 && byte != '\t')
        return;
    text(byte < 0x80 ? QChar(byte) : m_ansi[byte]);
}

void RtfParser::text(QChar c) {
    Group& g = top();
    switch (g.destination) {
    case Destination::Text: {
        if (g.character.hidden)
            return;
        auto& runs = m_paragraph.runs;
        // A run has one format and holds either text or a picture, so a new one starts when either
        // changes. Equal formats continue the run even across group boundaries.
        if (runs.empty() || runs.back().picture >= 0 || !(runs.back().format == g.character))
            runs.push_back(RtfRun{QString(), g.character, -1});
        runs.back().text.append(c);
        return;
    }
    case Destination::FontTable:
        if (c == ';')
            commitFont();
        else if (m_fontOpen && m_font.name.size() < 256)
            m_font.name.append(c);
        return;
    case Destination::ColourTable:
        // Each semicolon ends an entry, even an empty one, because \cf counts them. In
        // \colortbl;\red255\green0\blue0; entry 0 is invalid, the automatic colour, and entry 1 is
        // red.
        if (c == ';') {
            if (m_model.colours.size() < kMaxTableEntries)
                m_model.colours.push_back(m_colourSet ? QColor(m_red, m_green, m_blue) : QColor());
            m_colourSet = false;
            m_red = m_green = m_blue = 0;
        }
        return;
    case Destination::ShapeName:
        if (m_shapeName.size() < 64)
            m_shapeName.append(c);
        return;
    case Destination::Picture:
    case Destination::NestTableProps:
    case Destination::ShapeInstructions:
    case Destination::ShapeValue:
    case Destination::Skip:
        return;
    }
}

// The length is held to what is left of the input, so a false one cannot move m_pos past the end.
// The bytes are stepped over in any destination, but kept only for a picture.
void RtfParser::binary(int length) {
    const qsizetype n = std::clamp<qsizetype>(length, 0, m_rtf.size() - m_pos);
    if (top().destination == Destination::Picture) {
        if (m_picture.bytes.size() + n <= kMaxPictureBytes)
            m_picture.bytes.append(m_rtf.constData() + m_pos, n);
        else
            m_pictureTooLarge = true;
    }
    m_pos += n;
}

// A level given by \itap wins; \intbl alone means level 1. The result is 0 outside tables.
int RtfParser::paragraphDepth() const {
    const RtfParaState& p = m_groups.back().paragraph;
    const int depth = p.nesting > 0 ? p.nesting : (p.inTable ? 1 : 0);
    return std::min(depth, kMaxTableDepth);
}

// The innermost open cell, or the document itself when no table is open. The reference must be
// fetched after setDepth(), which changes m_tables.
std::vector<RtfBlock>& RtfParser::container() {
    return m_tables.empty() ? m_model.blocks : m_tables.back().cell.blocks;
}

// Row words in a nested table's property group edit the definition at that table's depth, at least
// 2. Anywhere else they describe the outermost table, even if the current paragraph lies deeper.
RtfRowDef& RtfParser::editedRowDef() {
    const int depth = top().destination == Destination::NestTableProps ? std::max(2, paragraphDepth()) : 1;
    return m_rowDefs[std::size_t(depth)];
}

void RtfParser::endParagraph() {
    const int depth = paragraphDepth();
    // Opens or closes tables first, so that the block lands in the container for its own depth.
    setDepth(depth);
    RtfBlock block;
    block.paragraph = std::move(m_paragraph);
    block.paragraph.format = top().paragraph;
    block.paragraph.endFormat = top().character;
    // A page can only break between blocks of the document itself. A break requested inside a
    // table stays pending until a paragraph or a table begins outside it.
    if (depth == 0 && (m_pendingPageBreak || block.paragraph.format.pageBreakBefore)) {
        block.pageBreakBefore = true;
        m_pendingPageBreak = false;
    }
    container().push_back(std::move(block));
    m_paragraph = RtfParagraph{};
}

// Always adds the paragraph, even an empty one, so an empty cell still counts and later cells keep
// their columns.
void RtfParser::endCell(int depth) {
    depth = std::clamp(depth, 1, kMaxTableDepth);
    // A deeper table closes into this cell here, ahead of the cell's last paragraph. It also
    // guarantees an open table for m_tables.back().
    setDepth(depth);
    RtfBlock block;
    block.paragraph = std::move(m_paragraph);
    block.paragraph.format = top().paragraph;
    block.paragraph.endFormat = top().character;
    m_paragraph = RtfParagraph{};
    TableBuild& build = m_tables.back();
    build.cell.blocks.push_back(std::move(block));
    if (build.row.cells.size() < kMaxCellsPerRow) {
        build.row.cells.push_back(std::move(build.cell));
    } else {
        auto& last = build.row.cells.back().blocks;
        std::move(build.cell.blocks.begin(), build.cell.blocks.end(), std::back_inserter(last));
    }
    build.cell = RtfCell{};
}

void RtfParser::endRow(int depth) {
    depth = std::clamp(depth, 1, kMaxTableDepth);
    // Text not ended by a cell word becomes the row's last cell instead of running into the next
    // row.
    if (!m_paragraph.runs.empty())
        endCell(depth);
    setDepth(depth);
    finishRow(m_tables.back(), depth);
}

void RtfParser::finishRow(TableBuild& build, int depth) {
    // Paragraphs or nested tables may have been put in the cell without a cell word after them;
    // they form one more cell.
    if (!build.cell.blocks.empty()) {
        if (build.row.cells.size() < kMaxCellsPerRow)
            build.row.cells.push_back(std::move(build.cell));
        build.cell = RtfCell{};
    }
    if (build.row.cells.empty())
        return;
    // Copied rather than moved, since following rows may rely on the same definition.
    build.row.def = m_rowDefs[std::size_t(std::clamp(depth, 1, kMaxTableDepth))];
    // The larger count is charged: 3 cells under a definition of 5 cost 5. A row that would exceed
    // the budget is dropped whole, though a smaller one later may still fit.
    const qint64 cells = qint64(std::max(build.row.cells.size(), build.row.def.cells.size()));
    if (m_cellBudget + cells <= kMaxCells) {
        m_cellBudget += cells;
        build.table.rows.push_back(std::move(build.row));
    }
    build.row = RtfRow{};
}

// The size of m_tables is the current depth. Going from 2 to 0 closes the inner table into its
// cell before the outer one closes; going from 0 to 2 opens both.
void RtfParser::setDepth(int depth) {
    depth = std::clamp(depth, 0, kMaxTableDepth);
    while (int(m_tables.size()) > depth)
        closeTable();
    while (int(m_tables.size()) < depth) {
        TableBuild build;
        // Only an outermost table takes the pending page break, as an inner one cannot start a
        // page.
        if (m_tables.empty() && m_pendingPageBreak) {
            build.pageBreakBefore = true;
            m_pendingPageBreak = false;
        }
        m_tables.push_back(std::move(build));
    }
}

void RtfParser::closeTable() {
    const int depth = int(m_tables.size());
    // Must run while the table is still on the stack, with the depth read before the pop, so that
    // the last row gets the definition of its own level.
    finishRow(m_tables.back(), depth);
    RtfTable table = std::move(m_tables.back().table);
    const bool pageBreakBefore = m_tables.back().pageBreakBefore;
    // Popped before container() is called, so that the table goes to the enclosing cell or the
    // document and not into itself.
    m_tables.pop_back();
    if (table.rows.empty())
        return;
    RtfBlock block;
    block.table = std::make_unique<RtfTable>(std::move(table));
    block.pageBreakBefore = pageBreakBefore;
    container().push_back(std::move(block));
}

void RtfParser::pageBreak() {
    // Text before the break is ended as a paragraph of its own, so the break falls between blocks.
    // Several breaks in a row count as one.
    if (!m_paragraph.runs.empty())
        endParagraph();
    m_pendingPageBreak = true;
}

void RtfParser::commitFont() {
    // The open flag makes repeated calls harmless: a semicolon, the next \f and the end of the
    // group may all try to commit the same entry. If a number occurs twice, the later name
    // replaces the earlier.
    if (m_fontOpen && m_fontNumber >= 0 && m_model.fonts.size() < kMaxTableEntries) {
        const QString name = m_font.name.trimmed();
        if (!name.isEmpty())
            m_model.fonts[m_fontNumber] = RtfFont{name, m_font.charset};
    }
    m_fontOpen = false;
    m_font = RtfFont{};
}

void RtfParser::finishPicture() {
    RtfPictureData data = std::move(m_picture);
    m_picture = RtfPictureData{};
    if (m_pictureTooLarge || data.kind == RtfPictureData::Kind::Unknown)
        return;
    const QImage image = decodePicture(data);
    if (image.isNull())
        return;
    // Widened before multiplying, as the product of two int sizes may not fit an int. The budget
    // is charged only for pictures that are kept, so one of 10000 by 10000 pixels uses it up
    // alone.
    const qint64 pixels = qint64(image.width()) * image.height();
    if (m_picturePixels + pixels > kMaxPicturePixels)
        return;
    m_picturePixels += pixels;
    // The goal size is what the picture is shown at; without one the
    // picture's own pixels are taken as screen pixels.
    double width = data.goalWidth > 0 ? data.goalWidth / kTwipsPerPixel : image.width();
    // A goal of 1440 twips is 96 pixels, and a scale of 50 makes it 48. A scale of 0 or less is
    // ignored, leaving the size at 100 percent.
    double height = data.goalHeight > 0 ? data.goalHeight / kTwipsPerPixel : image.height();
    if (data.scaleX > 0)
        width = width * data.scaleX / 100.0;
    if (data.scaleY > 0)
        height = height * data.scaleY / 100.0;
    // Keeps the shown size at one pixel at least, and bounded when the goal or the scale is
    // extreme. The image itself is not resized.
    RtfPicture picture{image, std::clamp(width, 1.0, 20000.0), std::clamp(height, 1.0, 20000.0)};
    m_model.pictures.push_back(std::move(picture));
    // The picture gets a run of its own in the current paragraph, at the place where it stood in
    // the text. Its index is that of the entry just added, so the two pushes must stay in this
    // order.
    m_paragraph.runs.push_back(RtfRun{QString(), top().character, int(m_model.pictures.size()) - 1});
}

} // namespace richtext
