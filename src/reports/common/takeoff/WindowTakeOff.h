#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/RecordMap.h"
#include "reports/common/takeoff/TakeOffContext.h"

class CLengthObject;
class COrderMaterialObject;
class CSystemObject;
class CT9Object;

namespace reports {

class TakeOffSink;

// The take-off of one window design: its frame, members, vents, dummy
// members, rebate changers, cill, add-ons, glass, beads, questions, own
// materials, attachment and length rules, and the doors set into it, each
// component through the report's print filter, into the report's sink.
class WindowTakeOff {
public:
    WindowTakeOff(const TakeOffContext& context, TakeOffSink& sink) : m_ctx(context), m_sink(sink) {}

    // False, with nothing taken off, when the design's system is gone.
    bool CalculateSFWindow(const CT9Object& design, std::int32_t itemNo);

    // The glass cells of a pane with dummy members: widths of the columns and
    // heights of the rows.
    struct Cells {
        std::vector<double> widths;
        std::vector<double> heights;
    };
    static Cells Calculate_dmtArray(const CT9Object& design, const CSystemObject& system, std::size_t pane);

    // Pieces of a member split at the break heights with extension gap `gap`.
    static std::vector<double> SplitByBreakHeights(double length, const std::int32_t* heights,
                                                   std::size_t count, double gap);

    // The hung text the vent rules of an opening type are written for.
    static const char* HungText(std::int32_t openingType);

private:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;

    bool prints(const std::string& row) const;
    bool questionPrints(const std::string& question) const;
    void addList(const MaterialList& list, double length, std::int32_t count);
    void addPieceList(const MaterialList& list, std::int32_t times);
    void addMemberLines(const CLengthObject& member, double length, bool split);
    const CLengthObject* member(std::int32_t sequence) const;
    const CLengthObject* named(const std::string& name) const;
    double thicknessOf(const std::string& name) const;
    // The pane's whole glass entry.
    std::string paneGlass(std::size_t pane, bool vent) const;
    void addPane(std::size_t pane, bool vent, double width, double height, std::string label);
    // "FG%d"-like labels; `sliding` in vertical-slider systems where the
    // report asks for it.
    std::string paneLabel(const char* own, const char* sliding, std::int32_t pane) const;
    bool isDummyMemberPane(std::size_t pane) const;
    std::vector<double> dummyTransomSegments(std::size_t pane) const;

    void CalculateOuter();
    void CalculateMullion();
    void CalculateTransome();
    void CalculateVent();
    void CalculateDm();
    void CalculateDt();
    void CalculateDC();
    void CalculateRC();
    void CalculateCill();
    void CalculateAddOn();
    void CalculateVentQuestion();
    void CalculateOuterQuestion();
    // A material question's answer as the work order names it.
    std::string descriptionOf(const std::string& code) const;
    void CalculateMatInLenQuestion();
    void CalculateMatInPieceQuestion();
    void CalculateFGlass();
    void CalculateVGlass();
    void CalculateDCGlass();
    void CalculateDmtGlass();
    void CalculateBead();
    void CalculateWindowAdditional();
    void CalculateMatRules();
    void CalculateLengthRules();

    const TakeOffContext& m_ctx;
    TakeOffSink& m_sink;
    const CT9Object* m_design = nullptr;
    const CSystemObject* m_system = nullptr;
    std::int32_t m_itemNo = 0;
    std::int32_t m_q = 1;
    std::vector<const CLengthObject*> m_bySequence;
};

} // namespace reports
