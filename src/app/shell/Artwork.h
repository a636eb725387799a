#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's own artwork, drawn at run time so nothing depends on
// pictures from elsewhere.
namespace artwork {

// A toolbar icon: a coloured tile with a short label.
QIcon commandIcon(const QString& label, QRgb colour);
// The About box picture, 403 x 345.
QImage aboutPicture();

} // namespace artwork
