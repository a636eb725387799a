#pragma once

#include <cstddef>

class DocumentLookups;
class DocumentSet;
class QWidget;

namespace designer {

class DesignSession;

// The door operations of the designer, for its operation chooser and its
// "Low Threshold" button. Each leaves the design's member records, side
// links and glass in step; the caller rebuilds its property list and
// repaints.
class DesignerDoors {
public:
    DesignerDoors(DocumentSet& docs, DocumentLookups& lookups, DesignSession& session, QWidget* parent);

    // "Door" on a fixed pane that is not a door: the style, the sheet, the
    // members around the door, its bars and, with a low threshold, the
    // conversion. False when no door was put in.
    bool insertDoor(std::size_t pane);
    // "Edit Door": the sheet on the pane's door; its bars follow, and a new
    // low threshold converts the door. False when the pane holds no door or
    // the sheet was cancelled.
    bool editDoor(std::size_t pane, bool lowThresholdConverted = false);
    // "Remove Door": the door record goes and the pane is fixed again.
    void removeDoor(std::size_t pane);
    // The "Low Threshold" button on the one door of the design.
    bool lowThresholdDoor(std::size_t pane);

private:
    void afterDoorChange(std::size_t pane);

    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    DesignSession& m_session;
    QWidget* m_parent;
};

} // namespace designer
