// Writes the starter default library that ships in resources/deflib: a few
// common designs in each section of the library tree, drawn on the library
// editor's grid, with their pictures as the editor draws them.
//
//   build/tools/make_default_library resources/deflib

#include <cstdio>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "designer/canvas/LibraryGridPainter.h"
#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/LibraryGrid.h"
#include "platform/archive/LoadedVersions.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/Format.h"
#include "records/AppConstants.h"
#include "records/CLibraryDoc.h"

namespace {

// One row of the table below. mullions and transoms say how many lines the grid has; the On lists
// hold 1-based numbers of those lines and must stay within the counts. A line left out of its list
// exists in the grid but divides nothing, so a fixed light can have one of each and still be a
// single pane. Vents are zero-based.
struct Design {
    const char* section;
    char type;
    const char* description;
    int width, height;
    int mullions, transoms;
    // Which grid lines are members over their whole length.
    std::vector<int> mullionsOn, transomsOn;
    // Panes (in the order the grid finds them) that open.
    std::vector<int> vents;
};

// Section, pane count and type letter together have to be unique, because they form the library
// key and the picture's file name. Two designs of one section with equal pane counts, such as the
// first two of "02", therefore need different letters.
const std::vector<Design> kDesigns = {
    {"00", 'A', "Fixed light", 1000, 1200, 1, 1, {}, {}, {}},
    {"00", 'B', "Single vent", 600, 1200, 1, 1, {}, {}, {0}},
    {"01", 'A', "Fixed light", 1200, 1200, 1, 1, {}, {}, {}},
    {"01", 'B', "Side-hung vent", 600, 1200, 1, 1, {}, {}, {0}},
    {"01", 'C', "Top vent over fixed light", 1200, 1500, 1, 1, {}, {1}, {0}},
    {"02", 'A', "Two panes, left vent", 1800, 1200, 1, 1, {1}, {}, {0}},
    {"02", 'B', "Two panes, both vents", 1800, 1200, 1, 1, {1}, {}, {0, 1}},
    {"02", 'C', "Two panes with top lights", 1800, 1500, 1, 1, {1}, {1}, {0}},
    {"03", 'A', "Three panes, side vents", 2400, 1200, 2, 1, {1, 2}, {}, {0, 2}},
    {"03", 'B', "Three panes with top vents", 2400, 1500, 2, 1, {1, 2}, {1}, {0, 2}},
    {"04", 'A', "Four panes, outer vents", 3000, 1200, 3, 1, {1, 2, 3}, {}, {0, 3}},
    {"05", 'A', "Shopfront, five bays with top lights", 5000, 2800, 4, 1, {1, 2, 3, 4}, {1}, {}},
    {"06", 'A', "Shopfront, six bays", 6000, 2800, 5, 1, {1, 2, 3, 4, 5}, {}, {}},
    {"07", 'A', "Shopfront, seven bays with top vents", 7000, 3000, 6, 1, {1, 2, 3, 4, 5, 6}, {1}, {0, 6}},
    {"08", 'A', "Shopfront, eight bays", 8000, 3000, 7, 1, {1, 2, 3, 4, 5, 6, 7}, {}, {}},
};

// The editor's client size, so that the stored pixels are the editor's own.
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 640;

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first; with it the tool can draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, because Qt removes the options it recognises
    // from argc and argv. Exit code 2 means wrong usage, 1 a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_default_library FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    platform::LoadedVersions versions;
    versions.order = records::kOrderVersion;
    versions.system = records::kSystemVersion;
    versions.material = records::kMaterialVersion;
    CLibraryDoc library(versions);
    library.SetPathName(folder + "BrelmLib.dat");

    for (const Design& d : kDesigns) {
        // A new grid for each design, so that no segments or panes carry over from the one before.
        designer::LibraryGrid grid;
        grid.setClientSize(kClientWidth, kClientHeight);
        grid.m_nWidth = d.width;
        grid.m_nHeight = d.height;
        grid.m_nMullions = d.mullions;
        grid.m_nTransoms = d.transoms;
        // Size and line counts have to be in place before this call; the segments are switched on
        // only afterwards.
        grid.Initialise();
        CT9Object& g = grid.design();
        // Each mullion line consists of transoms + 1 segments, one per row, so with one transom
        // rows 0 and 1 both have to be set for a full-length member. The index is dereferenced
        // unchecked, which relies on the table's line numbers being in range.
        for (int line : d.mullionsOn)
            for (int row = 0; row <= d.transoms; ++row)
                g.m_oMullionSegments[*designer::mullionSegmentIndex(d.mullions, d.transoms, line, row)].on() =
                    1;
        for (int line : d.transomsOn)
            for (int column = 0; column <= d.mullions; ++column)
                g.m_oTransomSegments[*designer::transomSegmentIndex(d.mullions, d.transoms, line, column)]
                    .on() = 1;
        // Panes follow from the segments, so this comes after they are switched on and before the
        // vents, which index the panes found here.
        grid.EnsurePanes();
        for (int pane : d.vents)
            g.m_oBoundPanes[static_cast<std::size_t>(pane)].ventFlag() = 1;

        // The pane count is padded to three digits: section "02", two panes and type 'A' give
        // "02002A", and the picture becomes LIB02002A.bmp.
        const std::string code =
            platform::Format("%s%.3d%c", d.section, static_cast<int>(designer::paneCount(g)), d.type);
        auto design = std::make_unique<CLibraryObject>();
        grid.FillDesign(design->m_oDesign);
        design->m_strPicture = "LIB" + code;
        design->m_strDescription = d.description;

        const records::T9Rect& area = grid.m_rcArea;
        QImage picture(area.right() - area.left(), area.bottom() - area.top(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the background is filled before anything is
        // drawn.
        picture.fill(QColor(240, 240, 240));
        {
            // The inner block ends the painter before the image is read for writing. The
            // translation moves the grid area's top left corner to pixel 0,0, since the image
            // covers only that area and not the whole client size.
            QPainter p(&picture);
            p.translate(-area.left(), -area.top());
            designer::paintLibraryGrid(p, grid);
        }
        const std::string file = folder + design->m_strPicture + ".bmp";
        // A failed picture ends the run before the library is saved; pictures already written stay
        // in the folder.
        if (!platform::bitmap::WriteDIB(
                file, platform::bitmap::DDBToDIB(picture, platform::bitmap::BI_RGB, nullptr))) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        // The design is handed over to the map here, so its picture name has to be read before
        // this line.
        library.m_oDesignMap.SetAt(code, std::move(design));
        ++library.m_nLastDesignNo;
        std::printf("%s  %s\n", code.c_str(), d.description);
    }
    // The library file is written once, after every picture has succeeded, to the path set before
    // the loop.
    if (!library.OnSaveDocument()) {
        std::fprintf(stderr, "cannot write %s: %s\n", library.GetPathName().c_str(),
                     library.lastError().c_str());
        return 1;
    }
    return 0;
}
