/*
 * Checks that the bytes start as rich text, parses them into a model and builds the document from
 * it. The document is cleared first, so a refused input leaves it empty.
 */
#include "platform/richtext/RtfReader.h"

#include "platform/files/Files.h"
#include "platform/richtext/RtfDocumentBuilder.h"
#include "platform/richtext/RtfParser.h"

namespace richtext {

RtfReadResult readRtf(const QByteArray& rtf, QTextDocument& into) {
    into.clear();
    qsizetype start = 0;
    if (rtf.startsWith("\xEF\xBB\xBF"))
        start = 3;
    // Leading white space is tolerated, after a UTF-8 byte order mark if there is one.
    while (start < rtf.size() && QChar::isSpace(uchar(rtf[start])))
        ++start;
    if (rtf.mid(start, 5) != "{\\rtf")
        return RtfReadResult{false, "not a rich text file"};
    // Undo is off while building, so the load does not become an undoable edit; the caller's
    // setting is put back afterwards.
    const bool undo = into.isUndoRedoEnabled();
    into.setUndoRedoEnabled(false);
    const RtfModel model = RtfParser(rtf.mid(start)).parse();
    RtfDocumentBuilder(model, into).build();
    into.setUndoRedoEnabled(undo);
    into.setModified(false);
    return RtfReadResult{true, {}};
}

RtfReadResult readRtfFile(const std::string& path, QTextDocument& into) {
    into.clear();
    std::string error;
    const auto bytes = platform::files::readFile(path, &error);
    if (!bytes)
        return RtfReadResult{false, error.empty() ? "cannot read " + path : error};
    return readRtf(QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())), into);
}

} // namespace richtext
