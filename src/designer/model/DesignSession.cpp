/*
 * Works one window design out against its system and keeps the results in the design itself.
 * loadSystem() comes first, because the system pointer, its values and the effective size it sets
 * feed most later steps; gridCoordinates() then lays the working grid from which the sections and
 * frozen panes are built. open() and recalculate() run these steps in a fixed order: sections and
 * length records, bound panes, frozen panes, pane-type flags, side links and sizes, glass records.
 * The smaller methods mostly pass the session's state to free functions and then renew what
 * depends on the change.
 */
#include "designer/model/DesignSession.h"

#include <algorithm>

#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/model/MemberLengths.h"
#include "designer/model/PaneSizes.h"
#include "designer/operations/MemberMoves.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "platform/ui/Prompter.h"
#include "records/CSystemObject.h"

namespace designer {

// Both references are kept, not copied, so the design and the document set must outlive the
// session.
DesignSession::DesignSession(CT9Object& design, DocumentSet& docs)
    : m_design(design), m_docs(docs), m_lookups(std::make_unique<DocumentLookups>(docs)) {}

// Defined here because the header only forward-declares DocumentLookups, and the unique_ptr needs
// the complete type to delete it.
DesignSession::~DesignSession() = default;

bool DesignSession::isDoorSystem() const {
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function. A session without a system answers false.
    return m_system && designer::isDoorSystem(*m_system);
}

bool DesignSession::isVerticalSliderSystem() const {
    return m_system && designer::isVerticalSliderSystem(*m_system);
}

// Compares whole texts, so a problem met again on a later recalculation is not listed twice.
// Entries stay for the life of the session, in the order first met.
void DesignSession::problem(const std::string& text) {
    if (std::find(m_problems.begin(), m_problems.end(), text) == m_problems.end())
        m_problems.push_back(text);
}

bool DesignSession::hasAnySystem() const {
    return m_docs.m_pSystemDoc && !m_docs.m_pSystemDoc->m_oSystemMap.empty();
}

// Takes the first system whose name equals the design's exactly. The pointer is borrowed from the
// document's map, so it holds only while that entry exists.
DesignSession::SystemStatus DesignSession::loadSystem() {
    m_system = nullptr;
    if (m_docs.m_pSystemDoc)
        for (const auto& entry : m_docs.m_pSystemDoc->m_oSystemMap)
            if (entry.value->m_strSystemName == m_design.m_strSystem) {
                m_system = entry.value.get();
                break;
            }
    // Set before the system is tested, so size() follows the design even when no system is found.
    m_size = effectiveSize(m_design);
    if (!m_system) {
        // Clears the values of a system loaded earlier, which would otherwise remain beside a null
        // system pointer.
        m_values = {};
        return hasAnySystem() ? SystemStatus::Missing : SystemStatus::NoSystems;
    }
    m_values = loadSystemValues(*m_system);
    return SystemStatus::Found;
}

bool DesignSession::gridCoordinates() {
    if (!applyDrawingScale(m_design, true))
        return false;
    // A grid too large for the tables is reported but does not fail the step: the result is still
    // true and the sequence goes on.
    if (!gridFits(m_design.m_nMullionLines, m_design.m_nTransomLines))
        problem("The grid of " + std::to_string(m_design.m_nMullionLines) + " x " +
                std::to_string(m_design.m_nTransomLines) +
                " lines does not fit the design's tables: it is left out.");
    workingGrid(m_design, m_design.m_rcFrame, m_design.m_nDrawWidth, m_design.m_nDrawHeightNoCill,
                m_workMullions, m_workTransoms);
    return true;
}

void DesignSession::buildSections() {
    // m_size.height includes the cill, while sections are measured without it, hence the
    // subtraction.
    designer::buildSections(m_design, m_workMullions, m_workTransoms, m_size.width,
                            m_size.height - m_design.m_nCillThk);
}

void DesignSession::calc() {
    buildSections();
    makeLengthRecords();
}

bool DesignSession::anyBoundVent() const {
    return designer::anyBoundVent(m_design);
}

void DesignSession::findBoundPanes() {
    designer::findBoundPanes(m_design);
}

// Places the frozen panes from the working grid, completes them, then links their sides. The
// working grid must therefore be up to date before this is called.
void DesignSession::copyBoundToFrozen() {
    placeFrozenPanes(m_design, m_workMullions, m_workTransoms, m_size.width,
                     m_size.height - m_design.m_nCillThk);
    finishFrozenPanes(m_design, isVerticalSliderSystem());
    linkSides();
}

// The dummy casement step runs before the fixed rebate changer here and after it in
// applyChangePaneFlags(). With both flags set the order can matter, so the two methods should not
// be merged.
void DesignSession::applyFreezePaneFlags() {
    if (m_design.m_nCasementType == kPivot)
        ventsTakeRebateChanger(m_design);
    if (m_design.m_nVentRebateChanger != 0)
        plainVentsTakeRebateChanger(m_design);
    if (m_design.m_nDummyVent != 0)
        fixedPanesBecomeDummyCasements(m_design);
    if (m_design.m_nFixedRebateChanger != 0)
        fixedPanesTakeRebateChanger(m_design);
}

void DesignSession::applyChangePaneFlags() {
    if (m_design.m_nCasementType == kPivot)
        ventsTakeRebateChanger(m_design);
    if (m_design.m_nFixedRebateChanger != 0)
        fixedPanesTakeRebateChanger(m_design);
    if (m_design.m_nVentRebateChanger != 0)
        plainVentsTakeRebateChanger(m_design);
    // Top swing triggers this step even when the dummy vent flag is 0; applyFreezePaneFlags()
    // looks at the flag alone.
    if (m_design.m_nDummyVent != 0 || m_design.m_nCasementType == kTopSwing)
        fixedPanesBecomeDummyCasements(m_design);
}

void DesignSession::makeLengthRecords() {
    if (m_system)
        designer::makeLengthRecords(m_design, *m_system, m_values, m_size);
}

bool DesignSession::updateTMLengthObject() {
    const auto error = refreshMemberRecords(m_design);
    if (!error)
        return true;
    ui::prompter().message(*error);
    return false;
}

void DesignSession::checkThickness() {
    for (const std::string& text : designer::checkThickness(m_design, m_values))
        problem(text);
}

std::vector<std::string> DesignSession::linkSides() {
    return linkSidesAndSizes(m_design, m_values);
}

void DesignSession::initGlass() {
    initGlassRecords(m_design, *m_lookups);
}

void DesignSession::updateGlass() {
    updateGlassRecords(m_design, *m_lookups);
}

bool DesignSession::mullionsAreFullHeight() const {
    return designer::mullionsAreFullHeight(m_design);
}

bool DesignSession::makeSpecialTransom(std::int32_t sequence) {
    // The null test must stay first, since the call dereferences m_system. On false nothing below
    // is renewed.
    if (!m_system || !designer::makeSpecialTransom(m_design, *m_system, sequence, SpecialTransom::HundredMm))
        return false;
    checkThickness();
    linkSides();
    return true;
}

bool DesignSession::makeZTransom(std::int32_t sequence) {
    if (!m_system || !designer::makeSpecialTransom(m_design, *m_system, sequence, SpecialTransom::Z))
        return false;
    checkThickness();
    linkSides();
    return true;
}

void DesignSession::convertToZTransoms() {
    if (!m_system)
        return;
    // After the panes are converted the order counts: member records are refreshed before the
    // sides are linked, and the glass comes last because it follows the sizes linkSides() works
    // out.
    convertPanesToZ(m_design, *m_system);
    checkThickness();
    updateTMLengthObject();
    linkSides();
    updateGlass();
}

bool DesignSession::moveMullion(std::int32_t number, std::int32_t position) {
    // A refused move returns here, before member records or side links are touched.
    if (!moveMullionSection(m_design, number, position, m_size))
        return false;
    updateTMLengthObject();
    linkSides();
    return true;
}

bool DesignSession::moveTransom(std::int32_t number, std::int32_t position) {
    if (!moveTransomSection(m_design, number, position, m_size))
        return false;
    updateTMLengthObject();
    linkSides();
    return true;
}

// A mullion drawn exactly at x gives its stored position, which avoids the rounding of pixels back
// to millimetres. Otherwise the pixel distance is scaled and truncated: with the frame at 10, x =
// 111 and 2.5 mm per pixel, 101 * 2.5 = 252.5 gives 252. Without a usable scale the result is 0.
std::int32_t DesignSession::distanceFromLeft(std::int32_t x) const {
    const std::size_t n = mullionSectionCount(m_design);
    for (std::size_t i = 0; i < n; ++i)
        if (m_design.m_oMullionSections[i].x1() == x)
            return m_design.m_oMullionSections[i].position();
    const auto scale = drawingScale(m_size, m_design.m_nCillThk);
    return scale ? static_cast<std::int32_t>((x - m_design.m_rcFrame.left()) * scale->mmPerPixel) : 0;
}

// Works as distanceFromLeft() does, with transoms and the frame's top. A y above the frame gives a
// negative distance.
std::int32_t DesignSession::distanceFromTop(std::int32_t y) const {
    const std::size_t n = transomSectionCount(m_design);
    for (std::size_t i = 0; i < n; ++i)
        if (m_design.m_oTransomSections[i].y1() == y)
            return m_design.m_oTransomSections[i].position();
    const auto scale = drawingScale(m_size, m_design.m_nCillThk);
    return scale ? static_cast<std::int32_t>((y - m_design.m_rcFrame.top()) * scale->mmPerPixel) : 0;
}

bool DesignSession::onePlainPane() const {
    // The count is tested first, so entry 0 is read only when it is the one pane in use.
    return paneCount(m_design) == 1 && m_design.m_oFrozenPanes[0].paneType() == records::kPanePlain;
}

void DesignSession::resetTrickleVentAnswer() {
    // Every entry with exactly this question text is reset, not just the first.
    for (auto& entry : m_design.m_oInPieceQuestList)
        if (entry.value->m_strQuestion == "Trickle Vent") {
            entry.value->m_nQuantity = 0;
            entry.value->m_strAnswers = "Not Required";
        }
}

DesignSession::OpenResult DesignSession::open() {
    OpenResult result;
    result.system = loadSystem();
    if (result.system != SystemStatus::Found)
        return result;
    if (m_design.m_nFrozen == 0) {
        // Nothing is touched when the sizes leave nothing to draw.
        if (!gridCoordinates()) {
            result.sizeRefused = true;
            return result;
        }
        // Set only once the grid has been laid, so a design refused for its size stays unfrozen
        // and is tried again at the next opening.
        m_design.m_nFrozen = 1;
        calc();
        // A design that already has a bound vent keeps its bound panes; they are worked out only
        // when there is none.
        if (!anyBoundVent())
            findBoundPanes();
        copyBoundToFrozen();
        applyFreezePaneFlags();
        if (m_design.m_nZTransom != 0 && mullionsAreFullHeight())
            convertToZTransoms();
        // Needed although copyBoundToFrozen() has linked the sides already: the flag steps since
        // then may have changed pane types, and the glass records are made next.
        linkSides();
        initGlass();
    } else {
        // A frozen design keeps its stored pixels; the working grid is only
        // laid out again over the stored frame.
        workingGrid(m_design, m_design.m_rcFrame, m_design.m_nDrawWidth, m_design.m_nDrawHeightNoCill,
                    m_workMullions, m_workTransoms);
    }
    // Judged on the worked-out panes, so that a design frozen just now counts
    // with the panes it has been given.
    if (isDoorSystem())
        result.changeEnabled = onePlainPane();
    // Tested after the door rule so that it overrides it: a vertical slider never enables the
    // change.
    if (isVerticalSliderSystem())
        result.changeEnabled = false;
    if (m_design.m_nZTransom != 0 && !mullionsAreFullHeight()) {
        ui::prompter().message(kZTransomMessage);
        result.openBasicParams = true;
    }
    return result;
}

// Unlike open(), this ignores the frozen flag and rebuilds sections and panes from the grid each
// time.
DesignSession::ChangeResult DesignSession::recalculate() {
    ChangeResult result;
    result.system = loadSystem();
    if (result.system != SystemStatus::Found)
        return result;
    if (!gridCoordinates()) {
        result.sizeRefused = true;
        return result;
    }
    calc();
    if (!anyBoundVent())
        findBoundPanes();
    copyBoundToFrozen();
    applyChangePaneFlags();
    linkSides();
    initGlass();
    resetTrickleVentAnswer();
    // The glass records exist by now, so convertToZTransoms() ends by updating them. With short
    // mullions the method returns early and door insertion is not requested.
    if (m_design.m_nZTransom != 0) {
        if (!mullionsAreFullHeight()) {
            ui::prompter().message(kZTransomMessage);
            result.openBasicParams = true;
            return result;
        }
        convertToZTransoms();
    }
    result.startDoorInsertion = isDoorSystem() && onePlainPane();
    return result;
}

WindowCheckResult DesignSession::windowCheck() const {
    return designer::windowCheck(m_design, m_values, m_size);
}

std::string DesignSession::MakeCutArray() const {
    return pieceText(m_design, m_values, m_size);
}

void DesignSession::checkWindow() const {
    const WindowCheckResult check = windowCheck();
    if (!check.correct) {
        ui::prompter().message("Window Incorrect. !!");
        return;
    }
    ui::prompter().message("Window Correct. !!");
    ui::prompter().message(check.text);
}

std::vector<VentRuleFailure> DesignSession::ventRuleFailures() const {
    const std::string& glass = m_design.m_strDefVentGlass;
    // The code is the part before the first " - ": "A - B" gives "A". Without that separator
    // find() returns npos and the whole text is taken.
    const std::string code = glass.substr(0, glass.find(" - "));
    const double weight = m_lookups->GetMaterialWeight(code);
    // Stands in when there is no system document; being static, it outlives the reference bound to
    // it.
    static const platform::RecordMap<CRuleCategoryObject> none;
    const auto& categories = m_docs.m_pSystemDoc ? m_docs.m_pSystemDoc->m_oRuleCatMap : none;
    return designer::ventRuleFailures(m_design, m_values, categories, weight);
}

bool DesignSession::ventRuleCheck(const std::function<void(const VentRuleFailure&)>& onFailure) {
    // The list is complete before the first message, so changes the callback makes to the design
    // do not alter which failures are shown.
    for (const VentRuleFailure& failure : ventRuleFailures()) {
        ui::prompter().message(failure.message);
        if (onFailure)
            onFailure(failure);
    }
    return true;
}

std::string basicSizesProblem(std::int32_t width, std::int32_t height, std::int32_t cillThk,
                              std::int32_t addOnThk, bool leftAddOn, bool rightAddOn, bool topAddOn) {
    if (width < 0 || height < 0 || cillThk < 0 || addOnThk < 0)
        return "Width, Height, Cill and Add On cannot be negative.!!!";
    // Computed in 64 bits so that extreme inputs cannot overflow. With 20 mm add-ons on both sides
    // a width of 40 leaves 0 and is refused, while 41 leaves 1 and passes.
    const std::int64_t effectiveWidth =
        std::int64_t{width} - (leftAddOn ? addOnThk : 0) - (rightAddOn ? addOnThk : 0);
    if (effectiveWidth < 1)
        return "Width less the Add On must be at least 1 mm.!!!";
    const std::int64_t effectiveHeight = std::int64_t{height} - (topAddOn ? addOnThk : 0) - cillThk;
    if (effectiveHeight < 1)
        return "Height less the Add On and the Cill must be at least 1 mm.!!!";
    return {};
}

} // namespace designer
