/*
 * Renders a design twice, with different display modes, and writes each image as a bitmap named by
 * the design. Each attempt reports its own failure to the user, and the caller gets one combined
 * result.
 */
#include "designer/canvas/WorkOrderPictures.h"

#include "designer/canvas/DesignRenderer.h"
#include "designer/model/DrawingScale.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/PathNames.h"
#include "platform/ui/Prompter.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

bool writePicture(const CT9Object& design, const DrawContext& context, DisplayMode mode,
                  const std::string& folder, const std::string& name) {
    bool written = false;
    // A design that never got its names (not yet in an order), or no order
    // folder, leaves the picture nowhere to go.
    if (!name.empty() && !folder.empty()) {
        // Only the name is cleaned; the folder is put in front of it unchanged.
        const std::string file = platform::files::cleanFileName(name);
        const QImage image = renderDesignImage(design, context, mode);
        written = platform::bitmap::WriteDIB(
            folder + file + ".bmp", platform::bitmap::DDBToDIB(image, platform::bitmap::BI_RGB, nullptr,
                                                               kDrawAreaWidth, kDrawAreaHeight));
    }
    // A missing name, a missing folder and a failed write all end here, so each of them shows the
    // message.
    if (!written)
        ui::prompter().message("Error writing file.. Work Order report will be incorrect.!! \n"
                               "Please close the program and restart again.");
    return written;
}

} // namespace

bool writeWorkOrderPictures(const CT9Object& design, const DrawContext& context,
                            const std::string& orderFolder) {
    // Both results are stored before they are combined. Calling the writer inside the && would
    // skip the second picture whenever the first one failed.
    const bool first =
        writePicture(design, context, DisplayMode::RemoveVisible, orderFolder, design.m_strPicture);
    const bool second =
        writePicture(design, context, DisplayMode::RemoveAll, orderFolder, design.m_strOutlinePicture);
    return first && second;
}

} // namespace designer
