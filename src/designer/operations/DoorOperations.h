#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDoorOrderObject;
class CDoorSystemObject;
class CMatLowThresholdQObject;
class CSystemObject;
class CT9Object;

namespace designer {

class DesignSession;

// Door styles 1 to 16 come in four groups of four (single, single with mid
// rail, double, double with mid rail); within a group "Open In Right Hung",
// "Open In Left Hung", "Open Out Right Hung", "Open Out Left Hung".
bool isDoubleDoorStyle(std::int32_t style);
bool doorStyleHasMidRail(std::int32_t style);
bool doorStyleOpensOut(std::int32_t style);
// "Open In Right Hung" and the others; empty outside 1 to 16.
std::string doorStyleText(std::int32_t style);
// "Open In" or "Open Out".
std::string doorOpeningText(std::int32_t style);

// Where the door record keeps the values the sheet copies from the door
// system and the designer works out. The record's spare slots carry them.
struct DoorFields {
    static std::int32_t& hingeStile(CDoorOrderObject& d);  // first stile
    static std::int32_t& lockStile(CDoorOrderObject& d);   // second stile
    static std::int32_t& strikeStile(CDoorOrderObject& d); // third stile
    static std::int32_t& hBarWidth(CDoorOrderObject& d);
    static std::int32_t& vBarWidth(CDoorOrderObject& d);
    // The mid rail measured from the window's top edge.
    static std::int32_t& midRailFromFrame(CDoorOrderObject& d);
    // The mid rail's centre measured down from the door's top.
    static std::int32_t& midRailPosition(CDoorOrderObject& d);
    // "Door Reference" of the sheet's list.
    static std::string& reference(CDoorOrderObject& d);
};

// One leaf's bar block: the 22 integers of the record, in their order.
class DoorBarBlock {
public:
    static constexpr std::size_t kMaxVertical = 4;
    static constexpr std::size_t kMaxHorizontal = 5;

    explicit DoorBarBlock(std::array<std::int32_t, 22>& values) : m_s(&values) {}
    std::int32_t& verticalCount() { return (*m_s)[0]; }
    std::int32_t& horizontalCount() { return (*m_s)[1]; }
    // 1-based number of the horizontal bar that is the mid rail; 0 for none.
    std::int32_t& midRailIndex() { return (*m_s)[2]; }
    std::int32_t& verticalFromLeft(std::size_t k) { return (*m_s)[3 + k]; } // from the window's left edge
    std::int32_t& verticalInDoor(std::size_t k) { return (*m_s)[7 + k]; }
    std::int32_t& horizontalFromTop(std::size_t k) { return (*m_s)[11 + k]; } // from the window's top edge
    std::int32_t& horizontalInDoor(std::size_t k) { return (*m_s)[16 + k]; }
    void clear() { m_s->fill(0); }

private:
    std::array<std::int32_t, 22>* m_s;
};
DoorBarBlock leftLeafBars(CDoorOrderObject& door);
DoorBarBlock rightLeafBars(CDoorOrderObject& door);

// What the door sheet knows of the pane it fills.
struct DoorPaneValues {
    std::int32_t glassWidth = 0;
    std::int32_t glassHeight = 0;
    std::int32_t leftMemberThk = 0;
    std::int32_t bottomMemberThk = 0;
    std::int32_t nominalHeight = 0;
};
DoorPaneValues doorPaneValues(const CT9Object& design, std::size_t pane);

// A new door for a style: the pane's glass size and the design's quantity.
void startDoor(CDoorOrderObject& door, std::int32_t style, const DoorPaneValues& pane, std::int32_t quantity);

// Whether a door system can serve a style in a window system's category:
// active, the category in its list, its kind suits single or double and its
// opening is the style's.
bool doorSystemSuits(const CDoorSystemObject& system, const std::string& windowCategory, std::int32_t style);
// Whether the door system's category list names the window system's category.
bool doorSystemListsCategory(const CDoorSystemObject& system, const std::string& windowCategory);

// Choosing a door system: name, glass, answers with their first options,
// no low threshold, labour, rails, stiles, bars and overlaps from the system,
// the size from the pane and the overlaps, the mid rail and both bar blocks
// cleared.
void applyDoorSystem(CDoorOrderObject& door, const CDoorSystemObject& system, const DoorPaneValues& pane);

// The labour of the system for the style's group.
std::int32_t doorSystemLabour(const CDoorSystemObject& system, std::int32_t style);

// The sheet's OK: the mid rail position of mid-rail styles and the bar
// counts of both leaves from the section counts.
void finishDoorSheet(CDoorOrderObject& door, std::int32_t bottomMemberThk);

// Places the door's bars in both leaves (UpdateHVBarForDoor).
void placeDoorBars(DesignSession& session, std::size_t pane, CDoorOrderObject& door);

// The door of that pane number: the first whose door number is it.
CDoorOrderObject* findDoor(CT9Object& design, std::int32_t paneNumber);
// Takes the door out of the pane: its record goes, the pane is fixed again.
void removeDoor(CT9Object& design, std::size_t pane);

// Edits of the designer's door rows. Each returns empty when done, else the
// message, and then changes nothing.
inline constexpr const char* kVBarError = "VBar from Left Error..!!!";
inline constexpr const char* kHBarError = "HBar drop Error..!!!";
void moveDoorMidRail(CDoorOrderObject& door, std::int32_t fromFrame);
// `bar` is 0-based; `fromLeft` is measured from the window's left edge.
std::string moveDoorVerticalBar(CDoorOrderObject& door, bool rightLeaf, std::size_t bar,
                                std::int32_t fromLeft);
std::string moveDoorHorizontalBar(CDoorOrderObject& door, bool rightLeaf, std::size_t bar,
                                  std::int32_t fromTop);

// The door rows of the designer's property list, per door pane in pane
// order: "Dr%d - MidRailfromFrame" for a door with a mid rail, then the bars
// "Dr%d - LeftVB%d", "Dr%d - LeftHB%d", "Dr%d - RightVB%d", "Dr%d - RightHB%d"
// numbered by their place in the leaf (the mid rail is not listed among the
// horizontal bars), each with its distance from the window's left or top.
struct DoorRow {
    std::string value;
    std::string label;
};
std::vector<DoorRow> doorPropertyRows(CT9Object& design);
// An edit of such a row: none when the label is not a door row, else the
// message of a failed check (empty when the edit was made).
std::optional<std::string> editDoorRow(CT9Object& design, const std::string& label, std::int32_t value);

// The members around a door pane (UpdateMaterialAroundDoor): the pane becomes
// a door of the style and, for the cut style "FHLM", each of the three
// questions answered Yes gives the members above, below and beside the door
// the window system's door materials. Returns whether a member changed.
bool updateMaterialAroundDoor(CT9Object& design, std::size_t pane, std::int32_t style,
                              const CSystemObject& system, const std::function<bool(const char*)>& askYesNo);

// The low-threshold door: only for one pane and the cut style "MLM".
bool lowThresholdAllowed(const CT9Object& design);
// The bottom outer gets the threshold's materials and thickness, the sides
// the door's frame adjustment. False when it does not apply.
bool convertToLowThreshold(CT9Object& design, const CDoorOrderObject& door,
                           const CMatLowThresholdQObject& threshold);

} // namespace designer
