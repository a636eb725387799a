#pragma once

#include <string_view>

#include <QPixmap>

namespace designer {

// Our picture of a cut style: a frame with one mullion and one transom,
// showing how the outer corners are cut (mitred, sides full height or top and
// bottom full width) and which member runs through. The pressed picture
// stands out on a shaded ground.
QPixmap cutStylePicture(std::string_view code, bool pressed, int size = 64);

} // namespace designer
