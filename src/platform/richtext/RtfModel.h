#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QImage>
#include <QString>

// What the parser makes of a rich-text file before it becomes a
// QTextDocument: tables are only known once their rows have ended, so the
// whole text is gathered first and laid into the document in one pass.
namespace richtext {

enum class RtfAlign { Left, Center, Right, Justify };

struct RtfCharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0; // 1 superscript, -1 subscript
    int halfPoints = 24;
    int font = -1;
    int colour = 0;     // index into the colour table, 0 the automatic colour
    int background = 0; // likewise
    bool operator==(const RtfCharState&) const = default;
};

// Lengths in twips, as the file gives them.
struct RtfParaState {
    RtfAlign align = RtfAlign::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool inTable = false;
    int nesting = 0;
    bool pageBreakBefore = false;
};

struct RtfPicture {
    QImage image;
    double width = 0; // in document pixels
    double height = 0;
};

// Text in one character format, or one picture.
struct RtfRun {
    QString text;
    RtfCharState format;
    int picture = -1; // index into RtfModel::pictures
};

struct RtfParagraph {
    std::vector<RtfRun> runs;
    RtfParaState format;
    RtfCharState endFormat;
};

struct RtfTable;

struct RtfBlock {
    RtfParagraph paragraph;
    std::unique_ptr<RtfTable> table; // set for a table, else the paragraph
    bool pageBreakBefore = false;
};

struct RtfCellDef {
    int right = 0; // twips from the row's origin
    int background = 0;
    int verticalAlign = 0; // 0 top, 1 centre, 2 bottom
    bool border = false;
    bool mergeFirst = false;
    bool merged = false; // joins the cell to its left
    bool verticalMergeFirst = false;
    bool verticalMerged = false;       // joins the cell above
    int padding[4] = {-1, -1, -1, -1}; // left, top, right, bottom; -1 when not given
};

struct RtfRowDef {
    std::vector<RtfCellDef> cells;
    int gap = 0;  // half the space between cells
    int left = 0; // where the row starts
    RtfAlign align = RtfAlign::Left;
};

struct RtfCell {
    std::vector<RtfBlock> blocks;
};

struct RtfRow {
    std::vector<RtfCell> cells;
    RtfRowDef def;
};

struct RtfTable {
    std::vector<RtfRow> rows;
};

struct RtfFont {
    QString name;
    int charset = 0;
};

struct RtfModel {
    std::vector<RtfBlock> blocks;
    std::vector<RtfPicture> pictures;
    std::map<int, RtfFont> fonts; // by number
    std::vector<QColor> colours;  // entry 0 invalid: the automatic colour
};

} // namespace richtext
