#pragma once

#include <string>

#include <QString>

#include "platform/text/Text.h"

namespace platform {

// Stored texts break lines with CR LF, as the Windows edit boxes wrote them;
// Qt's text boxes want plain line feeds.
inline QString toEditText(const std::string& stored) {
    QString text = fromAnsi(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A pasted CR LF would otherwise become CR CR LF.
inline std::string fromEditText(const QString& shown) {
    QString text = shown;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return toAnsi(text);
}

} // namespace platform
