#pragma once

#include <vector>

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/richtext/RtfModel.h"

namespace richtext {

// Lays a parsed rich text into a QTextDocument: paragraphs become blocks,
// tables QTextTables on one column grid per table, pictures image resources
// of the document.
class RtfDocumentBuilder {
public:
    RtfDocumentBuilder(const RtfModel& model, QTextDocument& document);

    // The document must be empty.
    void build();

private:
    void addBlocks(QTextCursor& cursor, const std::vector<RtfBlock>& blocks, bool fresh);
    void addParagraph(QTextCursor& cursor, const RtfParagraph& paragraph, bool pageBreak, bool fresh);
    void addTable(QTextCursor& cursor, const RtfTable& table, bool pageBreak);
    QTextCharFormat charFormat(const RtfCharState& state) const;
    QTextBlockFormat blockFormat(const RtfParaState& state, bool pageBreak) const;
    QColor colour(int index) const;

    const RtfModel& m_model;
    QTextDocument& m_document;
    std::vector<QString> m_pictureNames;
};

} // namespace richtext
