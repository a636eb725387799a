#pragma once

#include <string>

#include "designer/canvas/DesignDrawList.h"

namespace designer {

// The two pictures of a design that the work order prints, drawn straight
// into images of the whole drawing area and written into the order folder
// (which ends with the separator): `<picture name>.bmp` without the pane
// sizes, `<outline picture name>.bmp` with no texts but the marks. A picture
// that cannot be written is reported and the other one is still written.
// False when either failed.
bool writeWorkOrderPictures(const CT9Object& design, const DrawContext& context,
                            const std::string& orderFolder);

} // namespace designer
