#pragma once

#include <string>

#include <QImage>

class CLibraryObject;
class QToolButton;

namespace designer {

// A library design's picture from `folder`, or a null image.
QImage libraryPicture(const std::string& folder, const CLibraryObject& design);
// What a design without a readable picture shows.
QImage defaultLibraryPicture();
// Shows the picture at a quarter of its size with the caption under it, and
// shows and enables the button.
void showPictureButton(QToolButton* button, const QImage& picture, const std::string& caption);
void hidePictureButton(QToolButton* button);

} // namespace designer
