#pragma once

#include <QByteArray>

#include "platform/richtext/RtfModel.h"
#include "platform/richtext/RtfPictureData.h"

namespace richtext {

// Reads rich-text bytes into an RtfModel. Every input ends: unknown control
// words and groups are passed over, a missing closing brace ends the text
// where the bytes end, and nesting, tables and pictures are held to bounds
// that no real document reaches.
class RtfParser {
public:
    explicit RtfParser(const QByteArray& rtf);

    RtfModel parse();

private:
    enum class Destination {
        Text,
        Skip,
        FontTable,
        ColourTable,
        Picture,
        NestTableProps,
        ShapeInstructions, // a drawing shape's properties: only its picture is read
        ShapeName,
        ShapeValue,
    };

    struct Group {
        Destination destination = Destination::Text;
        RtfCharState character;
        RtfParaState paragraph;
        int unicodeSkip = 1;
    };

    struct TableBuild {
        RtfTable table;
        RtfRow row;
        RtfCell cell;
        bool pageBreakBefore = false;
    };

    void openGroup();
    void closeGroup();
    void controlWord(const QByteArray& word, bool hasParam, int param);
    void controlSymbol(char symbol);
    bool destinationWord(const QByteArray& word);
    bool characterWord(const QByteArray& word, bool hasParam, int param);
    bool paragraphWord(const QByteArray& word, bool hasParam, int param);
    bool tableWord(const QByteArray& word, bool hasParam, int param);
    bool pictureWord(const QByteArray& word, int param);
    void text(QChar c);
    void textByte(unsigned char byte);
    void binary(int length);

    void endParagraph();
    void endCell(int depth);
    void endRow(int depth);
    void pageBreak();
    int paragraphDepth() const;
    void setDepth(int depth);
    void closeTable();
    void finishRow(TableBuild& build, int depth);
    std::vector<RtfBlock>& container();
    RtfRowDef& editedRowDef();
    void finishPicture();
    void commitFont();

    Group& top() { return m_groups.back(); }

    const QByteArray m_rtf;
    qsizetype m_pos = 0;
    RtfModel m_model;
    std::vector<Group> m_groups;
    int m_overflowDepth = 0;
    bool m_ignorableNext = false;
    int m_skipFallback = 0;
    int m_defaultFont = -1;
    QChar m_ansi[256];

    RtfParagraph m_paragraph;
    std::vector<TableBuild> m_tables;
    std::vector<RtfRowDef> m_rowDefs;
    RtfCellDef m_cellDef;
    bool m_borderForCell = false;
    bool m_pendingPageBreak = false;
    qint64 m_cellBudget = 0;

    int m_fontNumber = -1;
    RtfFont m_font;
    bool m_fontOpen = false;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;

    QString m_shapeName;
    bool m_shapePicture = false;

    RtfPictureData m_picture;
    int m_hexNibble = -1;
    bool m_pictureTooLarge = false;
    qint64 m_picturePixels = 0;
};

} // namespace richtext
