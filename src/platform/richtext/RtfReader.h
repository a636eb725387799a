#pragma once

#include <string>

#include <QByteArray>
#include <QTextDocument>

// Reading rich text saved by a word processor into a QTextDocument: report
// templates come from users' own editors, so the reader takes what LibreOffice
// Writer, WordPad and Word write and reads damaged files as far as they go.
namespace richtext {

struct RtfReadResult {
    // False only when the bytes are not rich text at all or the file cannot
    // be read; a damaged file still gives ok with what could be read.
    bool ok = false;
    std::string error;
};

// Replaces the document's content by the rich text.
RtfReadResult readRtf(const QByteArray& rtf, QTextDocument& into);

// As readRtf, from a file; a missing or unreadable file leaves the document empty.
RtfReadResult readRtfFile(const std::string& path, QTextDocument& into);

} // namespace richtext
