#pragma once

#include <string>

#include "platform/archive/CArchive.h"
#include "records/AppConstants.h"

namespace records {

// The frame colour of a product item. Items from older files may carry an
// empty colour; the take-off looks materials up by colour, so an empty one
// is taken as white both when it arrives and before it leaves.
inline void ioItemColour(platform::CArchive& ar, std::string& colour) {
    if (colour.empty())
        colour = kDefaultColour;
    ar.Io(colour);
    if (colour.empty())
        colour = kDefaultColour;
}

} // namespace records
