#include "platform/richtext/RtfReader.h"

#include <cctype>

#include <QTextCursor>

#include "platform/files/Files.h"

namespace richtext {

RtfReadResult readRtf(const QByteArray& rtf, QTextDocument& into) {
    into.clear();
    RtfReadResult result;
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        result.error = "not a rich text file";
        return result;
    }
    // Plain text only for now: control words and groups are dropped.
    QString text;
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\') {
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            if (word == "par")
                text += '\n';
            while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-'))
                ++j;
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            i = j - 1;
        } else if (c != '\r' && c != '\n' && depth == 1) {
            text += QChar::fromLatin1(c);
        }
    }
    QTextCursor(&into).insertText(text);
    result.ok = true;
    return result;
}

RtfReadResult readRtfFile(const std::string& path, QTextDocument& into) {
    into.clear();
    std::string error;
    const auto bytes = platform::files::readFile(path, &error);
    if (!bytes)
        return RtfReadResult{false, error.empty() ? "cannot read " + path : error};
    return readRtf(
        QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size())),
        into);
}

} // namespace richtext
