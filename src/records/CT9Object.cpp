#include "records/CT9Object.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "platform/files/PathNames.h"

namespace {

// How many of the 52 slots of a pane entry a design of `version` stores.
// The oldest designs already wrote all 52; entries then shrank to 47 and grew
// again.
std::size_t storedPaneSlots(std::int32_t version) {
    if (version <= 2)
        return 52;
    if (version <= 9)
        return 47;
    if (version <= 15)
        return 49;
    if (version <= 19)
        return 51;
    return 52;
}

// A count that indexes one of the 900-entry tables; anything outside them can
// only come from a damaged file.
void checkTableCount(std::int32_t count, const char* what) {
    if (count < 0 || count > 900)
        throw platform::ArchiveError(std::string("design ") + what + " of " + std::to_string(count) +
                                     " does not fit its table");
}

// The picture name under the new number: in item mode the order part is
// kept and the item number replaced, in order mode the reverse. A name
// without the "-" between the two numbers has nothing to renumber and stays.
std::string renumberedPicture(const std::string& oldName, const char* prefix, std::int32_t newNumber,
                              bool itemMode) {
    const std::size_t dash = oldName.find('-');
    if (dash == std::string::npos)
        return oldName;
    const std::string number = std::to_string(newNumber);
    if (itemMode)
        return oldName.substr(0, dash + 1) + number;
    return prefix + number + oldName.substr(dash);
}

// Copies <sourceFolder><from>.bmp to <targetFolder><to>.bmp, replacing an
// older file. A missing picture or a failed copy leaves the copy of the design
// without its picture, which the designer draws again when it is next closed.
void copyPicture(const std::string& from, const std::string& to, const std::string& sourceFolder,
                 const std::string& targetFolder) {
    if (from == to && sourceFolder == targetFolder)
        return;
    const std::string fromFile = platform::files::cleanFileName(from) + ".bmp";
    const std::string toFile = platform::files::cleanFileName(to) + ".bmp";
    const std::optional<std::string> source = platform::files::findFileNoCase(sourceFolder, fromFile);
    if (!source)
        return;
    const std::filesystem::path target(targetFolder + toFile);
    std::error_code ec;
    if (std::filesystem::equivalent(*source, target, ec))
        return;
    std::filesystem::copy_file(*source, target, std::filesystem::copy_options::overwrite_existing, ec);
}

} // namespace

CT9Object::CT9Object(const CT9Object& source, std::int32_t newNumber, const std::string& sourceFolder,
                     bool itemMode, const std::string& targetFolder)
    : platform::CObject(source), m_nVersion(source.m_nVersion), m_nWidth(source.m_nWidth),
      m_nHeight(source.m_nHeight), m_nMullionLines(source.m_nMullionLines),
      m_nTransomLines(source.m_nTransomLines), m_nPaneCount(source.m_nPaneCount), m_nFrozen(source.m_nFrozen),
      m_nDrawWidth(source.m_nDrawWidth), m_nDrawHeight(source.m_nDrawHeight),
      m_nDrawHeightNoCill(source.m_nDrawHeightNoCill), m_oMullionSegments(source.m_oMullionSegments),
      m_oTransomSegments(source.m_oTransomSegments), m_oBoundPanes(source.m_oBoundPanes),
      m_rcLibFrame(source.m_rcLibFrame), m_rcLibCill(source.m_rcLibCill), m_rcFrame(source.m_rcFrame),
      m_rcCill(source.m_rcCill), m_oMullionSections(source.m_oMullionSections),
      m_oTransomSections(source.m_oTransomSections), m_oFrozenPanes(source.m_oFrozenPanes),
      m_nAddOnThk(source.m_nAddOnThk), m_nCillThk(source.m_nCillThk), m_nCasementType(source.m_nCasementType),
      m_nQuantity(source.m_nQuantity), m_nAddInLenCounter(source.m_nAddInLenCounter),
      m_nAddInPieceCounter(source.m_nAddInPieceCounter),
      m_nMullionSectionCount(source.m_nMullionSectionCount),
      m_nTransomSectionCount(source.m_nTransomSectionCount), m_nDoorCounter(source.m_nDoorCounter),
      m_nDummyVent(source.m_nDummyVent), m_nVentRebateChanger(source.m_nVentRebateChanger),
      m_nZTransom(source.m_nZTransom), m_nFixedRebateChanger(source.m_nFixedRebateChanger),
      m_nRightAddOn(source.m_nRightAddOn), m_nTopAddOn(source.m_nTopAddOn), m_nLeftAddOn(source.m_nLeftAddOn),
      m_nAddLip(source.m_nAddLip), m_dSpare1(source.m_dSpare1), m_dSpare2(source.m_dSpare2),
      m_dCillWidthAdd(source.m_dCillWidthAdd), m_dMinGlassArea(source.m_dMinGlassArea),
      m_strSystem(source.m_strSystem), m_strAddOnMaterial(source.m_strAddOnMaterial),
      m_strCillMaterial(source.m_strCillMaterial),
      m_strPicture(renumberedPicture(source.m_strPicture, "BMP", newNumber, itemMode)),
      m_strOutlinePicture(renumberedPicture(source.m_strOutlinePicture, "BMPRA", newNumber, itemMode)),
      m_strSpareText(source.m_strSpareText), m_strOrderNotes(source.m_strOrderNotes),
      m_strColour(source.m_strColour), m_strHandleColour(source.m_strHandleColour),
      m_strHingeColour(source.m_strHingeColour), m_strSpareText2(source.m_strSpareText2),
      m_strDefFixedGlass(source.m_strDefFixedGlass), m_strDefVentGlass(source.m_strDefVentGlass),
      m_strReference(source.m_strReference), m_strCutStyle(source.m_strCutStyle),
      m_nBreakHeightFlag(source.m_nBreakHeightFlag), m_nBreakHeights(source.m_nBreakHeights),
      m_nExtensionGap(source.m_nExtensionGap), m_nGeorgianOn(source.m_nGeorgianOn),
      m_nGeorgianVBars(source.m_nGeorgianVBars), m_nGeorgianHBars(source.m_nGeorgianHBars),
      m_nGeorgianBarThk(source.m_nGeorgianBarThk), m_nGeorgianFrameOnly(source.m_nGeorgianFrameOnly),
      m_strGeorgianRefPane(source.m_strGeorgianRefPane), m_oGeorgianVBars(source.m_oGeorgianVBars),
      m_oGeorgianHBars(source.m_oGeorgianHBars), m_dGeorgianRows(source.m_dGeorgianRows),
      m_oPaneGeorgianV(source.m_oPaneGeorgianV), m_oPaneGeorgianH(source.m_oPaneGeorgianH),
      m_dAddLabour(source.m_dAddLabour), m_nUValueCounter(source.m_nUValueCounter),
      m_oGenAnsList(source.m_oGenAnsList), m_oVentAnsList(source.m_oVentAnsList),
      m_oOuterAnsList(source.m_oOuterAnsList) {
    m_oInPieceQuestList.copyFrom(source.m_oInPieceQuestList);
    m_oInLenQuestList.copyFrom(source.m_oInLenQuestList);
    m_oAddInLenList.copyFrom(source.m_oAddInLenList);
    m_oAddInPieceList.copyFrom(source.m_oAddInPieceList);
    m_oLengthList.copyFrom(source.m_oLengthList);
    m_oDoorList.copyFrom(source.m_oDoorList);
    m_oGlassList.copyFrom(source.m_oGlassList);
    m_oUValueList.copyFrom(source.m_oUValueList);

    // A copy into another folder takes its pictures along even under the same
    // number (an archived order keeps its number and leaves the order folder).
    const std::string& target = targetFolder.empty() ? sourceFolder : targetFolder;
    const bool otherFolder = target != sourceFolder;
    if (otherFolder || m_strPicture != source.m_strPicture)
        copyPicture(source.m_strPicture, m_strPicture, sourceFolder, target);
    if (otherFolder || m_strOutlinePicture != source.m_strOutlinePicture)
        copyPicture(source.m_strOutlinePicture, m_strOutlinePicture, sourceFolder, target);
}

void CT9Object::ioPaneTable(platform::CArchive& ar, records::T9PaneTable& table) {
    const std::size_t stored = ar.IsStoring() ? records::T9PaneTable::kWidth : storedPaneSlots(m_nVersion);
    if (stored == records::T9PaneTable::kWidth) {
        ar.IoBlock(table.values());
        return;
    }
    // Short entries fill the front of each entry; the later slots start empty.
    for (std::size_t i = 0; i < records::T9PaneTable::kEntries; ++i) {
        const std::span<std::int32_t> entry = table.entrySlots(i);
        std::ranges::fill(entry.subspan(stored), 0);
        ar.IoBlock(entry.first(stored));
    }
}

void CT9Object::ioGeorgianBars(platform::CArchive& ar) {
    // Designs of versions 6 and 7 kept half as many bars.
    const bool halved = ar.IsLoading() && (m_nVersion == 6 || m_nVersion == 7);
    auto io = [&](std::span<double> values) {
        const std::size_t n = halved ? values.size() / 2 : values.size();
        if (ar.IsLoading())
            std::ranges::fill(values, 0.0);
        ar.IoBlock(values.first(n));
    };
    io(m_oGeorgianVBars.values());
    io(m_oGeorgianHBars.values());
    for (auto& row : m_dGeorgianRows)
        io(row);
}

void CT9Object::ioPaneGeorgian(platform::CArchive& ar) {
    // Version 7 kept the first 5 panes, later versions the first 20; the
    // offsets of the panes beyond are not in the file and start empty.
    const std::size_t n = ar.IsLoading() && m_nVersion == 7 ? 5 * records::T9PaneBarTable::kBars
                                                            : m_oPaneGeorgianV.stored().size();
    for (records::T9PaneBarTable* table : {&m_oPaneGeorgianV, &m_oPaneGeorgianH}) {
        if (ar.IsLoading())
            std::ranges::fill(table->values(), 0.0);
        ar.IoBlock(table->stored().first(n));
    }
}

void CT9Object::Serialize(platform::CArchive& ar) {
    if (ar.IsStoring())
        m_nVersion = kVersion;
    ar.Io(m_nVersion);
    const std::int32_t v = m_nVersion;

    ar.Io(m_nWidth);
    ar.Io(m_nHeight);
    ar.Io(m_nMullionLines);
    ar.Io(m_nTransomLines);
    ar.Io(m_nPaneCount);
    if (ar.IsLoading())
        checkTableCount(m_nPaneCount, "pane count");
    ar.Io(m_nFrozen);
    ar.Io(m_nDrawWidth);
    ar.Io(m_nDrawHeight);
    ar.Io(m_nDrawHeightNoCill);

    if (ar.Above(v, 2)) {
        ar.IoBlock(m_oMullionSegments.values());
        ar.IoBlock(m_oTransomSegments.values());
    } else {
        // The oldest designs wrote the two grids entry by entry, the mullion
        // segment and then the transom segment of the same index.
        for (std::size_t i = 0; i < records::T9SegmentTable::kEntries; ++i) {
            ar.IoBlock(m_oMullionSegments.entrySlots(i));
            ar.IoBlock(m_oTransomSegments.entrySlots(i));
        }
    }
    // Versions up to 2 wrote the tables below value by value; the bytes are
    // those of the blocks.
    ioPaneTable(ar, m_oBoundPanes);
    ar.IoBlock(m_rcLibFrame.values());
    ar.IoBlock(m_rcLibCill.values());
    ar.IoBlock(m_rcFrame.values());
    ar.IoBlock(m_rcCill.values());
    ar.IoBlock(m_oMullionSections.values());
    ar.IoBlock(m_oTransomSections.values());
    ioPaneTable(ar, m_oFrozenPanes);

    ar.Io(m_nAddOnThk);
    ar.Io(m_nCillThk);
    ar.Io(m_nCasementType);
    ar.Io(m_nQuantity);
    ar.Io(m_nAddInLenCounter);
    ar.Io(m_nAddInPieceCounter);
    ar.Io(m_nMullionSectionCount);
    ar.Io(m_nTransomSectionCount);
    if (ar.IsLoading()) {
        checkTableCount(m_nMullionSectionCount, "mullion section count");
        checkTableCount(m_nTransomSectionCount, "transom section count");
    }
    ar.Io(m_nDoorCounter);
    if (ar.Above(v, 4))
        ar.Io(m_nDummyVent);
    if (ar.Above(v, 10))
        ar.Io(m_nVentRebateChanger);
    if (ar.Above(v, 16))
        ar.Io(m_nZTransom);
    if (ar.Above(v, 17))
        ar.Io(m_nFixedRebateChanger);
    ar.Io(m_nRightAddOn);
    ar.Io(m_nTopAddOn);
    ar.Io(m_nLeftAddOn);
    if (ar.Above(v, 13))
        ar.Io(m_nAddLip);
    ar.Io(m_dSpare1);
    ar.Io(m_dSpare2);
    ar.Io(m_dCillWidthAdd);
    ar.Io(m_dMinGlassArea);

    ar.Io(m_strSystem);
    ar.Io(m_strAddOnMaterial);
    ar.Io(m_strCillMaterial);
    ar.Io(m_strPicture);
    ar.Io(m_strOutlinePicture);
    ar.Io(m_strSpareText);
    ar.Io(m_strOrderNotes);
    ar.Io(m_strColour);
    if (ar.Above(v, 18)) {
        ar.Io(m_strHandleColour);
        ar.Io(m_strHingeColour);
    }
    ar.Io(m_strSpareText2);
    ar.Io(m_strDefFixedGlass);
    ar.Io(m_strDefVentGlass);
    ar.Io(m_strReference);
    ar.Io(m_strCutStyle);

    ar.Io(m_nBreakHeightFlag);
    ar.IoBlock(m_nBreakHeights);
    if (ar.Above(v, 1))
        ar.Io(m_nExtensionGap);
    if (ar.Above(v, 5)) {
        ar.Io(m_nGeorgianOn);
        ar.Io(m_nGeorgianVBars);
        ar.Io(m_nGeorgianHBars);
        ar.Io(m_nGeorgianBarThk);
    }
    if (ar.Above(v, 12)) {
        ar.Io(m_nGeorgianFrameOnly);
        ar.Io(m_strGeorgianRefPane);
    }
    if (ar.Above(v, 5))
        ioGeorgianBars(ar);
    if (ar.Above(v, 6))
        ioPaneGeorgian(ar);
    if (ar.Above(v, 11))
        ar.Io(m_dAddLabour);
    if (ar.Above(v, 14))
        ar.Io(m_nUValueCounter);

    m_oGenAnsList.Serialize(ar);
    m_oVentAnsList.Serialize(ar);
    m_oOuterAnsList.Serialize(ar);
    m_oInPieceQuestList.Serialize(ar);
    // Old designs read these against a system version raised to at least 50;
    // the questions' only later field comes above 50, so the reading is the
    // same either way.
    m_oInLenQuestList.Serialize(ar);
    m_oAddInLenList.Serialize(ar);
    m_oAddInPieceList.Serialize(ar);
    m_oLengthList.Serialize(ar);
    m_oDoorList.Serialize(ar);
    if (ar.Above(v, 3))
        m_oGlassList.Serialize(ar);
    if (ar.Above(v, 14))
        m_oUValueList.Serialize(ar);

    if (ar.IsLoading() && v <= 3)
        buildOldGlass();
}

// Designs from before glass overrides get one for every pane, from the
// design's default glass and, for doors, the door's glass.
void CT9Object::buildOldGlass() {
    for (std::int32_t i = 0; i < m_nPaneCount; ++i) {
        std::string key = std::to_string(i);
        if (m_oGlassList.contains(key))
            continue;
        const auto pane = std::as_const(m_oFrozenPanes)[static_cast<std::size_t>(i)];
        auto glass = std::make_unique<CGlassUpdateObject>();
        if (pane.ventFlag() == 1) {
            glass->m_nKind = CGlassUpdateObject::kVent;
            glass->m_strGlass = m_strDefVentGlass;
        } else if (pane.paneType() == records::kPaneDummyCasement) {
            glass->m_nKind = CGlassUpdateObject::kDummyCasement;
            glass->m_strGlass = m_strDefVentGlass;
        } else if (pane.paneType() == records::kPaneDoor) {
            glass->m_nKind = CGlassUpdateObject::kDoor;
            const std::string doorNo = std::to_string(pane.paneNumber());
            const auto door = std::ranges::find_if(
                m_oDoorList, [&](const auto& entry) { return entry.value->m_strDoorNo == doorNo; });
            for (std::size_t leaf = 0; leaf < glass->m_strDoorGlass.size(); ++leaf) {
                if (door != m_oDoorList.end())
                    glass->m_strDoorGlass[leaf] = door->value->m_strGlass;
                glass->m_strDoorLabel[leaf] = "Glass";
            }
        } else {
            glass->m_nKind = CGlassUpdateObject::kFixed;
            glass->m_strGlass = m_strDefFixedGlass;
        }
        glass->m_strLabel = "Glass";
        m_oGlassList.SetAt(std::move(key), std::move(glass));
    }
}
