#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/RecordMap.h"
#include "reports/common/takeoff/TakeOffContext.h"

class CDoorOrderObject;
class CDoorSystemObject;
class COrderMaterialObject;
class CT9Object;

namespace reports {

class TakeOffSink;

// The take-off of the doors set into a window design: rails, stiles, drips,
// anti-finger-jam pieces, bars, glass, beads, the door's questions and its
// attachment rules.
class DoorTakeOff {
public:
    DoorTakeOff(const TakeOffContext& context, TakeOffSink& sink) : m_ctx(context), m_sink(sink) {}

    void CalculateDoor(const CT9Object& design, std::int32_t itemNo);

    // One leaf's glass cells: column widths, row heights, and the row at
    // which the rows below the mid rail begin (the row count without one).
    struct Leaf {
        std::vector<double> widths;
        std::vector<double> heights;
        std::size_t firstRowBelowMidRail = 0;
        std::vector<bool> boundaryIsMidRail; // per boundary between rows
        std::int32_t vBars = 0;
    };
    static Leaf Calculate_dmtDoorArrayLeft(const CDoorOrderObject& door, const CDoorSystemObject& system);
    static Leaf Calculate_dmtDoorArrayRight(const CDoorOrderObject& door, const CDoorSystemObject& system);

private:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    bool prints(const std::string& row) const;
    void AddDoorMaterials(const MaterialList& list, double length, std::int32_t count);
    void calculateMembers();
    // The V bars' lengths: through the clear height, or above and below the
    // mid rail; and the H-bar pieces of a leaf, a piece per column at each
    // bar but the mid rail.
    std::vector<double> vBarLengths() const;
    std::vector<double> hBarPieces(const Leaf& leaf) const;
    void CalculateDoorDMT(const Leaf& leaf);
    void barText(const Leaf& left, const Leaf* right);
    // A piece's description, a handle's or hinge's in the door's colour for
    // it.
    std::string fittingDescription(const std::string& code) const;
    void CalculateDoorGlass(const Leaf& leaf, bool right, std::size_t pane);
    void CalculateDoorBead(const Leaf& leaf);
    void doorHeading();
    void glassText(const Leaf& left, const Leaf* right);
    void beadText(const Leaf& left, const Leaf* right);
    void CalculateDoorMatInPieceQuestion();
    void CalculateDoorMatInLenQuestion();
    void CalculateDoorVentQuestion();

    const TakeOffContext& m_ctx;
    TakeOffSink& m_sink;
    const CT9Object* m_design = nullptr;
    const CDoorOrderObject* m_door = nullptr;
    const CDoorSystemObject* m_system = nullptr;
    std::int32_t m_doorNo = 0;
    std::int32_t m_q = 1;
    // The design's "Door" work-order row: every door's text in turn.
    std::string m_text;
};

} // namespace reports
