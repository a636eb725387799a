#pragma once

#include <cstdint>

#include <QImage>
#include <QSize>

namespace designer {

// The pictures of the sixteen door styles and of a door system without a
// picture of its own, drawn here: the frame, each leaf with its swing from
// the hinge side (below the threshold for doors that open out), the hinges,
// the mid rail where the style has one and the style's name, so that no two
// styles look alike.
class DoorPictures {
public:
    static constexpr QSize kButtonSize{96, 128};
    static constexpr QSize kSystemSize{160, 200};

    static QImage Style(std::int32_t style, QSize size = kButtonSize);
    static QImage DefaultSystem(QSize size = kSystemSize);
};

} // namespace designer
