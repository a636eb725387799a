#pragma once

#include <string>
#include <vector>

#include <QImage>

namespace reports {

// The picture cell of an item row: the item's picture reduced by `scale` at
// the left of a white bitmap `widthFactor` times the picture's width, and
// the item's lines to its right in "Verdana" `lineHeight` pixels high. An
// item without a picture still shows its lines.
QImage ItemPictureCell(const QImage& picture, double scale, double widthFactor,
                       const std::vector<std::string>& lines, int lineHeight);

} // namespace reports
