#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"
#include "records/CDoorOrderObject.h"
#include "records/CGlassUpdateObject.h"
#include "records/CLengthObject.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/COrderMaterialObject.h"
#include "records/CUValueObject.h"
#include "records/T9BarTable.h"
#include "records/T9PaneBarTable.h"
#include "records/T9PaneEntry.h"
#include "records/T9Rect.h"
#include "records/T9SectionEntry.h"
#include "records/T9SegmentEntry.h"

// One shopfront or casement window item of an order: its grid, panes and
// members in fixed tables, its parameters, answers, member lengths, doors,
// glass and U-value rows, and the names of its two work-order pictures.
//
// The design carries its own format version and reads its fields against it;
// the records nested in it follow the loaded order version (lengths, doors,
// glass) or the loaded system version (material lines, questions, U-value
// rows). A design of any older version is converted to the current layout as
// it is read.
class CT9Object : public platform::CObject {
    BRELM_RECORD(CT9Object)
public:
    static constexpr std::int32_t kVersion = 20;

    CT9Object() = default;
    // A copy under a new item number (item mode, within an order) or a new
    // order number (order mode). Both work-order pictures are renamed to the
    // new number and their files copied from `sourceFolder` into
    // `targetFolder` (the source folder when empty); folders end with '/'.
    CT9Object(const CT9Object& source, std::int32_t newNumber, const std::string& sourceFolder, bool itemMode,
              const std::string& targetFolder = {});
    CT9Object(const CT9Object&) = delete;
    CT9Object& operator=(const CT9Object&) = delete;

    // The version the design was read with; kVersion once written.
    std::int32_t m_nVersion = 0;
    std::int32_t m_nWidth = 0;  // mm
    std::int32_t m_nHeight = 0; // mm, cill included
    std::int32_t m_nMullionLines = 0;
    std::int32_t m_nTransomLines = 0;
    // Used entries of both pane tables.
    std::int32_t m_nPaneCount = 0;
    // 1 once the designer has worked the design out.
    std::int32_t m_nFrozen = 0;
    // Pixels.
    std::int32_t m_nDrawWidth = 0;
    std::int32_t m_nDrawHeight = 0;
    std::int32_t m_nDrawHeightNoCill = 0;
    records::T9SegmentTable m_oMullionSegments;
    records::T9SegmentTable m_oTransomSegments;
    // The panes found from the grid, before freezing.
    records::T9PaneTable m_oBoundPanes;
    // The library editor's frame and cill, then the designer's.
    records::T9Rect m_rcLibFrame;
    records::T9Rect m_rcLibCill;
    records::T9Rect m_rcFrame;
    records::T9Rect m_rcCill;
    records::T9SectionTable m_oMullionSections;
    records::T9SectionTable m_oTransomSections;
    // The worked-out panes every calculation reads.
    records::T9PaneTable m_oFrozenPanes;
    std::int32_t m_nAddOnThk = 0; // mm
    std::int32_t m_nCillThk = 0;  // mm
    // The system's casement type: 0 casement, 1 tilt and turn, 2 pivot, 3 top swing.
    std::int32_t m_nCasementType = 0;
    std::int32_t m_nQuantity = 1;
    std::int32_t m_nAddInLenCounter = 0;
    std::int32_t m_nAddInPieceCounter = 0;
    std::int32_t m_nMullionSectionCount = 0;
    std::int32_t m_nTransomSectionCount = 0;
    // Last door number given in the door map.
    std::int32_t m_nDoorCounter = 0;
    std::int32_t m_nDummyVent = 0;
    std::int32_t m_nVentRebateChanger = 0;
    std::int32_t m_nZTransom = 0;
    std::int32_t m_nFixedRebateChanger = 0;
    // Sides the add-on material is added to.
    std::int32_t m_nRightAddOn = 0;
    std::int32_t m_nTopAddOn = 0;
    std::int32_t m_nLeftAddOn = 0;
    std::int32_t m_nAddLip = 0;
    double m_dSpare1 = 0.0;
    double m_dSpare2 = 0.0;
    double m_dCillWidthAdd = 0.0; // mm added to the outer width
    double m_dMinGlassArea = 0.3; // m²
    std::string m_strSystem;
    // Material code and description joined by " - ".
    std::string m_strAddOnMaterial;
    std::string m_strCillMaterial;
    // "BMP<order>-<item>" and "BMPRA<order>-<item>", without ".bmp".
    std::string m_strPicture;
    std::string m_strOutlinePicture;
    std::string m_strSpareText;
    std::string m_strOrderNotes;
    std::string m_strColour = "White";
    // "Default" means the frame colour.
    std::string m_strHandleColour = "Default";
    std::string m_strHingeColour = "Default";
    std::string m_strSpareText2;
    // Glass of fixed and of opening panes without their own.
    std::string m_strDefFixedGlass;
    std::string m_strDefVentGlass;
    std::string m_strReference;
    // "MLM", "MLT", "FHLM", "FHLT", "FWLM" or "FWLT".
    std::string m_strCutStyle = "MLM";
    std::int32_t m_nBreakHeightFlag = 0;
    std::array<std::int32_t, 10> m_nBreakHeights{}; // mm
    std::int32_t m_nExtensionGap = 0;               // mm
    std::int32_t m_nGeorgianOn = 0;
    std::int32_t m_nGeorgianVBars = 0;
    std::int32_t m_nGeorgianHBars = 0;
    std::int32_t m_nGeorgianBarThk = 0; // mm
    std::int32_t m_nGeorgianFrameOnly = 0;
    // "FG%d" or "VG%d": the pane the bars are laid out on.
    std::string m_strGeorgianRefPane;
    records::T9BarTable m_oGeorgianVBars;
    records::T9BarTable m_oGeorgianHBars;
    // Six further rows of 20 values carried with the design.
    std::array<std::array<double, 20>, 6> m_dGeorgianRows{};
    records::T9PaneBarTable m_oPaneGeorgianV;
    records::T9PaneBarTable m_oPaneGeorgianH;
    double m_dAddLabour = 0.0;
    std::int32_t m_nUValueCounter = 0;
    // Question text to answer.
    platform::StringMap m_oGenAnsList;
    platform::StringMap m_oVentAnsList;
    platform::StringMap m_oOuterAnsList;
    platform::RecordMap<CMatInPieceQObject> m_oInPieceQuestList;
    platform::RecordMap<CMatInLenQObject> m_oInLenQuestList;
    platform::RecordMap<COrderMaterialObject> m_oAddInLenList;
    platform::RecordMap<COrderMaterialObject> m_oAddInPieceList;
    // Keyed by member name.
    platform::RecordMap<CLengthObject> m_oLengthList;
    // Keyed by door number.
    platform::RecordMap<CDoorOrderObject> m_oDoorList;
    // Keyed by pane index from "0".
    platform::RecordMap<CGlassUpdateObject> m_oGlassList;
    platform::RecordMap<CUValueObject> m_oUValueList;

private:
    void ioPaneTable(platform::CArchive& ar, records::T9PaneTable& table);
    void ioGeorgianBars(platform::CArchive& ar);
    void ioPaneGeorgian(platform::CArchive& ar);
    void buildOldGlass();
};
