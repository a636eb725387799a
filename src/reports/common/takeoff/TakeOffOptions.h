#pragma once

#include <string>

#include "reports/common/PrintFilters.h"

namespace reports {

// How one report's take-off differs from the quotation's. The quotation,
// sales and detail reports take it as it stands; the merged quotation and the
// individual detail report switch the steps they do differently.
struct TakeOffOptions {
    PrintReport report = PrintReport::Quotation;
    bool quotationFiltering = false;

    // Windows.
    bool outerAdditionalLabour = true;
    // "FHLM" outer top and bottom over a pane take twice the transom mitre insert.
    bool fhlmOuterMitreInsert = true;
    // Members' own material lines are cut at L plus their adjustment.
    bool memberLineAdjustment = true;
    // Twice the transom mitre insert for cut styles ending in "LM"; when false,
    // for "MLM" and "MLT".
    bool transomInsertForLmStyles = true;
    bool zTransomNtList = true;
    // Pane type 8 keeps its dummy members, cells and beads; false glazes it as
    // a plain fixed pane.
    bool dummyCasementWithMembers = true;
    bool zTransomFixedGlass = true;
    // The report row of the window's own materials; with
    // rulesByAdditionalRow it gates the attachment and length rules as well.
    std::string additionalRow = "Additional Material";
    bool rulesByAdditionalRow = false;
    // The design's additional materials, attachment rules and length rules.
    bool windowAdditionalAndRules = true;
    // Only the frame, mullion, transom and vent lengths belong to the item's
    // own list; the rest are taken off for the order alone.
    bool listFrameMembersOnly = false;
    // A door pane without its door: empty skips it; otherwise this is shown
    // and the design's further doors are not taken off.
    std::string missingDoorMessage;
    // Questions through their report rows.
    bool questionFilters = true;
    // Material-in-length questions add their adjustment.
    bool matInLenAdjustment = true;
    // "Trickle Vent" answers go to the extra materials.
    bool trickleVentAsExtra = true;
    // Vertical sliders through their report rows.
    bool productFilters = true;
    // The vertical slider's glass through its "Glass" row.
    bool vsGlassFilter = true;
    // Patio doors' frame, cill, panels, beads and door panels through their
    // report rows.
    bool patioFilters = false;
    // Style attachments, folding-door style length rules and the sliders'
    // and patio doors' material attachment rules.
    bool productAttachments = true;

    // The glass report's pane labels: "DVG" for dummy vents, "SL-2" and
    // "SL-1" in vertical-slider window systems (unless slidingSashLabels is
    // off), and the products' labels after their kind.
    bool glassReportLabels = false;
    bool slidingSashLabels = true;
    bool productKindLabels = true;
    // Door fields as "Door-%d" rather than "Door - %d".
    bool joinedDoorLabels = false;

    // Products.
    bool vsBalance = true;
    bool fdStyleLenCategory = true;
    bool fdMidRail = true;
    // Horizontal-slider and patio beads along each pane's own width; false
    // cuts them once at the equal glass width for all panels.
    bool paneBeadWidths = true;
    bool patioFixedGlassHeight = true;
};

} // namespace reports
