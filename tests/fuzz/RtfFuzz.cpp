#include "fuzz/RtfFuzz.h"

#include <cstdlib>

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "platform/richtext/RtfReader.h"

void fuzzRtf(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    const richtext::RtfReadResult result = richtext::readRtf(bytes, doc);
    if (!result.ok && !doc.isEmpty())
        std::abort(); // a refused input must leave nothing behind
    // The reports lay the text out on pages: what was read must lay out too.
    doc.setPageSize(QSizeF(794, 1123));
    (void)doc.pageCount();
    (void)doc.toPlainText();
}
