#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's own artwork, drawn at run time so nothing depends on
// pictures from elsewhere.
namespace artwork {

// The pictogram of a menu or toolbar command (a calculator, a folder, a
// sheet of glass, ...) at 16, 24, 32 and 48 pixels; a null icon for a command
// that has none.
QIcon commandIcon(int commandId);
// The About box picture, 403 x 345.
QImage aboutPicture();

} // namespace artwork
