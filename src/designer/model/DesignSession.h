#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/model/DesignChecks.h"
#include "designer/model/DrawingScale.h"
#include "designer/model/SystemValues.h"
#include "records/CT9Object.h"
#include "records/T9SegmentEntry.h"

class CSystemObject;
class DocumentLookups;
class DocumentSet;

namespace designer {

// The widget-free core of the window designer: one design worked out against
// its system. The designer dialog holds one session for the life of the
// dialog and calls it from its handlers; tests and benchmarks use it alone.
//
// How the dialog is meant to call it:
//
//   OnInitDialog / Initialise / OnFreezebtn:
//       auto r = session.open();
//       if (r.system == SystemStatus::Missing)    { show kSystemNotFound; run "Change" (below); }
//       if (r.system == SystemStatus::NoSystems)  { leave the dialog; the design is unchanged; }
//       enable "Change" as r.changeEnabled; rebuild the property list; repaint;
//       if (r.openBasicParams) run "Change" (the Z-transom message was already shown).
//
//   "Change" (OnChangeBasicParam):
//       remove the georgian bars first (an editing operation);
//       run CBasicParamDlg on the design (door mode when session.isDoorSystem());
//       the dialog's OK accepts sizes only when basicSizesProblem() is empty;
//       auto r = session.recalculate();           // whatever the dialog's result
//       put the order notes back; disable "Low Threshold"; rebuild the property list; repaint;
//       if (r.system == Missing) show kSystemNotFound and open the basic parameters again;
//       if (r.system == NoSystems) leave without changing the design;
//       if (r.openBasicParams) start again at the top (the message was shown);
//       if (r.startDoorInsertion) set the add-door flag and start timer 90.
//
//   OK sequence (OK, Esc and the close box alike):
//       draw and write the two work-order pictures; then
//       session.ventRuleCheck([&](question, pane) { select the question's row and open
//                                                    its answer dialog for that vent; });
//       end with IDOK.
//
//   "CheckWindow": session.checkWindow() shows its own message boxes.
//   Property list, T/M dialog, equal spacing: moveMullion / moveTransom.
//   Right-click "100mm Transome": makeSpecialTransom(sequence).
//
// Every message the algorithms give goes through ui::prompter(). Problems
// that the design's own data cause (a member record that cannot be found, a
// count past its table) are gathered in problems(), each once, and never
// crash the session.
class DesignSession {
public:
    enum class SystemStatus {
        Found,
        Missing,   // no system of the design's name: choose one in the basic parameters
        NoSystems, // the system document holds no shopfront system at all
    };
    static constexpr const char* kSystemNotFound = "System Not Found..!!!";
    static constexpr const char* kZTransomMessage =
        "Z Transom does not allow short Mullions.!! \nPlease change the system or remove Z Transom.!! ";

    struct OpenResult {
        SystemStatus system = SystemStatus::Found;
        bool changeEnabled = true;
        // The design's sizes leave nothing to draw (effective width, or height
        // less cill, below 1 mm): the design was left as it was.
        bool sizeRefused = false;
        // The Z-transom message was shown: the basic parameters must open.
        bool openBasicParams = false;
    };
    struct ChangeResult {
        SystemStatus system = SystemStatus::Found;
        bool sizeRefused = false;
        bool openBasicParams = false;
        bool startDoorInsertion = false;
    };

    // `docs` gives the system document (systems and vent rules) and the
    // material document (glass categories, U-values and weights).
    DesignSession(CT9Object& design, DocumentSet& docs);
    ~DesignSession();
    DesignSession(const DesignSession&) = delete;
    DesignSession& operator=(const DesignSession&) = delete;

    CT9Object& design() { return m_design; }
    const CT9Object& design() const { return m_design; }
    // The design's system; null when it has none.
    const CSystemObject* system() const { return m_system; }
    const SystemValues& values() const { return m_values; }
    // W' and H' (H' with the cill).
    EffectiveSize size() const { return m_size; }
    bool isDoorSystem() const;
    bool isVerticalSliderSystem() const;

    // The working grid segments: on flags from the design, end points in
    // designer pixels (a segment of line k: x1 = x2 for a mullion).
    const records::T9SegmentTable& workingMullions() const { return m_workMullions; }
    const records::T9SegmentTable& workingTransoms() const { return m_workTransoms; }

    // ---- the two sequences ------------------------------------------------
    // The opening sequence: finds the system, loads its values and, the
    // first time, freezes the design from its grid.
    OpenResult open();
    // The recalculation after the basic parameters, from the system search
    // on (the dialog runs the basic parameters first).
    ChangeResult recalculate();

    // ---- the steps, for the editing operations and tests ------------------
    SystemStatus loadSystem();
    // Scale, frame and cill rectangles, working grid coordinates. False when
    // the sizes leave nothing to draw.
    bool gridCoordinates();
    // Member sections for the cut style, then the member length records.
    void calc();
    void buildSections();
    bool anyBoundVent() const;
    void findBoundPanes();
    void copyBoundToFrozen();
    // Pane-type steps of the freeze and of "Change", in their own orders.
    void applyFreezePaneFlags();
    void applyChangePaneFlags();

    void makeLengthRecords();    // MakeCutArrayMaterial
    bool updateTMLengthObject(); // false after "Mullion/Transom Error in Length Object.!!!"
    void checkThickness();       // CheckForLengthThicknessChanges
    // Side links, clear, glass and door sizes. Returns the keys of the doors
    // whose size changed: their bars must be recomputed.
    std::vector<std::string> linkSides();
    void initGlass();   // InitGlassUpdateObject
    void updateGlass(); // UpdateGlassUpdateObject

    bool mullionsAreFullHeight() const; // CheckIfMullionsAreFTF
    // The transom record of that sequence number becomes a 100 mm (Z)
    // transom; false when there is none.
    bool makeSpecialTransom(std::int32_t sequence);
    bool makeZTransom(std::int32_t sequence);
    void convertToZTransoms(); // ConvertToZTransom

    // Moves mullion (transom) number `number` to `position` mm from the left
    // (top) edge; false when there is no such member or nothing to move on.
    bool moveMullion(std::int32_t number, std::int32_t position);
    bool moveTransom(std::int32_t number, std::int32_t position);

    // Distance in mm of the pixel line x (y) from the window's left (top)
    // edge: the position of the mullion (transom) drawn there, else the
    // pixels from the frame at the drawing scale.
    std::int32_t distanceFromLeft(std::int32_t x) const;
    std::int32_t distanceFromTop(std::int32_t y) const;

    // ---- checks -----------------------------------------------------------
    // Builds the result without showing it.
    WindowCheckResult windowCheck() const;
    // "CheckWindow": shows "Window Incorrect. !!", or "Window Correct. !!"
    // and the piece text.
    void checkWindow() const;

    // The failures in the order the check finds them, messages unshown.
    std::vector<VentRuleFailure> ventRuleFailures() const;
    // CalculateVentQuestion: shows each failure's message and then calls
    // `onFailure` (the dialog opens the question's answer dialog); always
    // true.
    bool ventRuleCheck(const std::function<void(const VentRuleFailure&)>& onFailure = {});

    const std::vector<std::string>& problems() const { return m_problems; }

    // The same steps under the names the rest of the program knows them by.
    bool InitFrozenTSecMSecArray() { return gridCoordinates(); }
    void OnCalc() { calc(); }
    void CalculateBoundWindows() { findBoundPanes(); }
    void CopyBoundToFrozenWindowArray() { copyBoundToFrozen(); }
    void MakeCutArrayMaterial() { makeLengthRecords(); }
    bool UpdateTMLengthObject() { return updateTMLengthObject(); }
    void CheckForLengthThicknessChanges() { checkThickness(); }
    std::vector<std::string> AssociateSideOnFrozenBoundWindowArray() { return linkSides(); }
    void InitGlassUpdateObject() { initGlass(); }
    void UpdateGlassUpdateObject() { updateGlass(); }
    bool UpdateFor100mmTransome(std::int32_t sequence) { return makeSpecialTransom(sequence); }
    bool UpdateForZTransome(std::int32_t sequence) { return makeZTransom(sequence); }
    void ConvertToZTransom() { convertToZTransoms(); }
    bool CheckIfMullionsAreFTF() const { return mullionsAreFullHeight(); }
    std::string MakeCutArray() const;
    bool CalculateVentQuestion(const std::function<void(const VentRuleFailure&)>& onFailure = {}) {
        return ventRuleCheck(onFailure);
    }

private:
    void problem(const std::string& text);
    void resetTrickleVentAnswer();
    bool onePlainPane() const;
    bool hasAnySystem() const;

    CT9Object& m_design;
    DocumentSet& m_docs;
    std::unique_ptr<DocumentLookups> m_lookups;
    const CSystemObject* m_system = nullptr;
    SystemValues m_values;
    EffectiveSize m_size;
    records::T9SegmentTable m_workMullions;
    records::T9SegmentTable m_workTransoms;
    std::vector<std::string> m_problems;
};

// Whether the basic parameters' sizes can be worked with: a message when a
// size is negative, or the width less its add-ons, or the height less the
// top add-on and the cill, is below 1 mm; empty when they are acceptable.
std::string basicSizesProblem(std::int32_t width, std::int32_t height, std::int32_t cillThk,
                              std::int32_t addOnThk, bool leftAddOn, bool rightAddOn, bool topAddOn);

} // namespace designer
