#pragma once

class QPainter;

namespace designer {

class LibraryGrid;

// The library editor's drawing, in the editor's pixels: the area's outline,
// the frame and cill, the segments (on as members, off as the dotted grid),
// the vents and the doors. The same drawing goes to the screen and, when a
// design is saved, into its library picture.
void paintLibraryGrid(QPainter& painter, const LibraryGrid& grid);

} // namespace designer
