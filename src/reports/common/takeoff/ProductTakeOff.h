#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "reports/common/takeoff/TakeOffContext.h"

class CFoldingDoorOrderObject;
class CMatRuleObject;
class COrderMaterialObject;
class CPatioOrderObject;
class CSecGlzOrderObject;
class CVerSldrOrderObject;
class CVerSldrSystemObject;

namespace reports {

class TakeOffSink;

// The take-off of the product items: folding doors, horizontal sliders,
// patio doors and vertical sliders, each against its product system, with
// the kernel's geometry and panel adders.
class ProductTakeOff {
public:
    ProductTakeOff(const TakeOffContext& context, TakeOffSink& sink) : m_ctx(context), m_sink(sink) {}

    // False, with nothing taken off, when the item's system is gone.
    bool CalculateFoldingDoor(const CFoldingDoorOrderObject& item);
    bool CalculateSecGlz(const CSecGlzOrderObject& item);
    bool CalculatePatio(const CPatioOrderObject& item);
    bool CalculateVerSldr(const CVerSldrOrderObject& item, std::int32_t itemNo);

    // A sash weight up to the next half kilogram.
    static double RoundUpHalfKg(double weight);

private:
    using MaterialList = platform::RecordMap<COrderMaterialObject>;
    using RuleList = platform::RecordMap<CMatRuleObject>;

    // The work order's rows of a slider's or folding door's frame and of
    // one pane's glass.
    void outerRows(double width, double sideLength);
    void paneGlassRow(double width, double height, const std::string& glass);
    void addList(const MaterialList& list, double length, std::int32_t count);
    // The label of a product's pane: the style, after the kind's prefix in
    // the glass report.
    std::string glassLabel(const char* prefix, const std::string& style) const;
    void addPieceList(const MaterialList& list, double times);
    void addCill(std::int32_t cill, const std::string& material, double length, const std::string& prefix,
                 double labour, std::int32_t q);
    // Style rules named `name`: lengths at `length` plus their adjustment,
    // pieces x `q`.
    void addStyleRule(const RuleList& rules, const std::string& name, double length, std::int32_t q,
                      bool pieces = true, bool lengths = true);
    // The work order's rows of a product's answered questions; a filter
    // drops the questions its report rows hold back, and a handle colour
    // other than "Default" leads the handle answers.
    using AnswerFilter = std::function<bool(const std::string&)>;
    void answerRows(const platform::StringMap& answers, const AnswerFilter& prints = {},
                    const std::string& handleColour = {});
    std::string descriptionOf(const std::string& code) const;
    template <class Item> void addQuestions(const Item& item, double width, double height, std::int32_t q);
    // A horizontal slider's or patio's frame (its lengths and pieces, the
    // work order's frame rows, its labour) and its cill, each unless held
    // back. `kind` ("SG", "P")
    // names the labour.
    template <class Item, class System>
    void addSlidingFrame(const Item& item, const System& s, const std::string& kind, double width,
                         double sideLength, std::int32_t q, bool frame = true, bool cill = true);
    // A horizontal slider's or patio's beads: across each pane (or the equal
    // glass width) and up the glass, on `n` panels.
    template <class Bead, class Item>
    void addPaneBeads(const Bead& bead, const Item& item, std::int32_t n, double gw, double gh,
                      std::int32_t q);
    void panelVentQuestions(const platform::StringMap& answers, double width, double height,
                            double glassWeight, std::int32_t q, std::int32_t panel, std::int32_t itemNo,
                            const std::string& reference);
    void outerQuestions(const platform::StringMap& answers, double width, double height, std::int32_t q);
    void CalculateVSBalance(const CVerSldrOrderObject& item, const CVerSldrSystemObject& system,
                            double topWidth, double topHeight, double bottomWidth, double bottomHeight,
                            double topGlassWidth, double topGlassHeight, double bottomGlassWidth,
                            double bottomGlassHeight, std::int32_t itemNo);

    const TakeOffContext& m_ctx;
    TakeOffSink& m_sink;
};

} // namespace reports
