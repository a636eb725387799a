#include "records/CSystemObject.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/files/PathNames.h"
#include "platform/text/Format.h"
#include "records/AppConstants.h"

namespace {

// Copies `fromName` to `toName` in `folder`, replacing an older file. A
// missing source or a failed copy leaves things as they are: the copy of the
// record is still good without its picture.
void copyPictureFile(const std::string& folder, const std::string& fromName, const std::string& toName) {
    if (fromName.empty())
        return;
    const std::string from = platform::files::cleanFileName(fromName);
    const std::string to = platform::files::cleanFileName(toName);
    const std::optional<std::string> source = platform::files::findFileNoCase(folder, from);
    if (!source)
        return;
    const std::filesystem::path target = std::filesystem::path(folder + to);
    std::error_code ec;
    if (std::filesystem::equivalent(*source, target, ec))
        return;
    std::filesystem::copy_file(*source, target, std::filesystem::copy_options::overwrite_existing, ec);
}

} // namespace

// ---- block helpers -------------------------------------------------------

void CSystemObject::ioCounters(platform::CArchive& ar, std::initializer_list<ListSlot> slots) {
    for (const ListSlot& s : slots)
        if (s.present)
            ar.Io(s.counter);
}

void CSystemObject::ioLists(platform::CArchive& ar, std::initializer_list<ListSlot> slots) {
    for (const ListSlot& s : slots)
        if (s.present)
            s.list.Serialize(ar);
}

void CSystemObject::ioCountersAndLists(platform::CArchive& ar, std::initializer_list<ListSlot> slots) {
    ioCounters(ar, slots);
    ioLists(ar, slots);
}

void CSystemObject::ioBead(platform::CArchive& ar, double& labour, std::int32_t& insertHeight,
                           std::int32_t& insertWidth, std::int32_t& widthThk, std::int32_t& heightThk,
                           ListSlot width, ListSlot pieces, ListSlot height) {
    ar.Io(labour);
    ar.Io(insertHeight);
    ar.Io(insertWidth);
    ar.Io(widthThk);
    ar.Io(heightThk);
    ioCountersAndLists(ar, {width, pieces, height});
}

void CSystemObject::ioSingleDirection(platform::CArchive& ar, double& labour, double& thickness,
                                      double& mitreInsert, double& dummyInsert, ListSlot length,
                                      ListSlot pieces) {
    const std::int32_t sys = ar.versions().system;
    ar.Io(labour);
    ar.IoIntOrDouble(thickness, sys, 33);
    if (ar.Above(sys, 5))
        ar.IoIntOrDouble(mitreInsert, sys, 32);
    if (ar.Above(sys, 14))
        ar.IoIntOrDouble(dummyInsert, sys, 32);
    ioCountersAndLists(ar, {length, pieces});
}

void CSystemObject::ioFiveFloatMember(platform::CArchive& ar, double& labour, double& thickness,
                                      double& mitreInsert, double& dummyInsert, double& adjustment,
                                      ListSlot length, ListSlot pieces) {
    ar.Io(labour);
    ar.Io(thickness);
    ar.Io(mitreInsert);
    ar.Io(dummyInsert);
    ar.Io(adjustment);
    ioCountersAndLists(ar, {length, pieces});
}

// ---- Serialize -------------------------------------------------------------

void CSystemObject::Serialize(platform::CArchive& ar) {
    const std::int32_t sys = ar.versions().system;

    // Identity.
    if (ar.Above(sys, 48))
        ar.Io(m_nDefault);
    ar.Io(m_nFixType);
    ar.Io(m_nCasementType);
    ar.Io(m_nSystemType);
    ar.Io(m_strSystemName);
    if (ar.Above(sys, 89))
        ar.Io(m_strDisplayName);
    // "-" is what a system without a display name holds, whether the file
    // stored it or predates the field; users should see the name instead.
    if (ar.IsLoading() && m_strDisplayName == "-")
        m_strDisplayName = m_strSystemName;
    ar.Io(m_strNotes);
    ar.Io(m_strColour);
    if (ar.Above(sys, 5)) {
        ar.Io(m_strCategory);
        ar.Io(m_strCategory2);
    }
    if (ar.Above(sys, 28))
        ar.Io(m_strPicture);
    if (ar.Above(sys, 37)) {
        ar.Io(m_strOuterCategory);
        ar.Io(m_strOuterIcon);
        ar.Io(m_strVentCategory);
        ar.Io(m_strVentIcon);
        ar.Io(m_strTransomeCategory);
        ar.Io(m_strTransomeIcon);
        ar.Io(m_strMullionCategory);
        ar.Io(m_strMullionIcon);
    }

    // Outer.
    ar.Io(m_dOuterLabour);
    ar.Io(m_strDefFixedGlass);
    ar.Io(m_nOuterWidthThk);
    ar.Io(m_nOuterHeightThk);
    ioCountersAndLists(ar, {{m_nInLenWCtr_OutPage, m_oInLenWList_OutPage},
                            {m_nInPieceWCtr_OutPage, m_oInPieceWList_OutPage},
                            {m_nInLenHCtr_OutPage, m_oInLenHList_OutPage}});

    // Vent.
    ar.Io(m_dVentLabour);
    ar.Io(m_dDummyVentLabour);
    ar.Io(m_strDefVentGlass);
    ar.IoIntOrDouble(m_dVentOverlap, sys, 31);
    ar.Io(m_nVentWidthThk);
    ar.Io(m_nVentHeightThk);
    ioCountersAndLists(ar, {{m_nInLenWCtr_VntPage, m_oInLenWList_VntPage},
                            {m_nInPieceWCtr_VntPage, m_oInPieceWList_VntPage},
                            {m_nInLenHCtr_VntPage, m_oInLenHList_VntPage}});
    if (ar.Above(sys, 64))
        ioCountersAndLists(ar, {{m_nDummyInPieceWCtr_VntPage, m_oDummyInPieceWList_VntPage}});

    // Rebate changer on fixed glass.
    ar.Io(m_dRCLabour);
    ar.IoIntOrDouble(m_dRCOverlap, sys, 31);
    ar.Io(m_nRCWidthThk);
    ar.Io(m_nRCHeightThk);
    if (ar.Above(sys, 20))
        ar.Io(m_nDefaultSelection);
    ioCountersAndLists(ar, {{m_nInLenWCtr_RCPage, m_oInLenWList_RCPage},
                            {m_nInPieceWCtr_RCPage, m_oInPieceWList_RCPage},
                            {m_nInLenHCtr_RCPage, m_oInLenHList_RCPage}});

    // Rebate changer on vent.
    if (ar.Above(sys, 25)) {
        ar.Io(m_dVntRCLabour);
        ar.IoIntOrDouble(m_dVntRCOverlap, sys, 32);
        ar.Io(m_nVntRCWidthThk);
        ar.Io(m_nVntRCHeightThk);
        if (ar.Above(sys, 20))
            ar.Io(m_nVntRCSpare);
        ioCountersAndLists(ar, {{m_nInLenWCtr_VntRCPage, m_oInLenWList_VntRCPage},
                                {m_nInPieceWCtr_VntRCPage, m_oInPieceWList_VntRCPage},
                                {m_nInLenHCtr_VntRCPage, m_oInLenHList_VntRCPage}});
    }

    // Rebate changer on a Z transom; the bottom width came a version later.
    if (ar.Above(sys, 79)) {
        const bool bottom = ar.Above(sys, 80);
        ar.Io(m_dZTRCLabour);
        ar.Io(m_dZTRCOverlap);
        if (ar.Above(sys, 81))
            ar.Io(m_dZTRCInsert);
        ar.Io(m_nZTRCTopWidthThk);
        if (bottom)
            ar.Io(m_nZTRCBtmWidthThk);
        ar.Io(m_nZTRCHeightThk);
        ar.Io(m_nZTRCSpare);
        ioCountersAndLists(ar, {{m_nInLenWTopCtr_ZTRCPage, m_oInLenWTopList_ZTRCPage},
                                {m_nInLenWBtmCtr_ZTRCPage, m_oInLenWBtmList_ZTRCPage, bottom},
                                {m_nInPieceWCtr_ZTRCPage, m_oInPieceWList_ZTRCPage},
                                {m_nInLenHCtr_ZTRCPage, m_oInLenHList_ZTRCPage}});
    }

    // Pivot transfer.
    ar.Io(m_dPTLabour);
    ar.Io(m_nPTOverlap);
    if (ar.Above(sys, 15))
        ar.Io(m_nPTHingeThk);
    ar.Io(m_nPTWidthThk);
    ar.Io(m_nPTHeightThk);
    ioCountersAndLists(ar, {{m_nInLenWCtr_PTPage, m_oInLenWList_PTPage},
                            {m_nInPieceWCtr_PTPage, m_oInPieceWList_PTPage},
                            {m_nInLenHCtr_PTPage, m_oInLenHList_PTPage}});

    // Beads.
    ioBead(ar, m_dBdLabour, m_nBdInsertHeight, m_nBdInsertWidth, m_nBdWidthThk, m_nBdHeightThk,
           {m_nInLenWCtr_BdPage, m_oInLenWList_BdPage}, {m_nInPieceWCtr_BdPage, m_oInPieceWList_BdPage},
           {m_nInLenHCtr_BdPage, m_oInLenHList_BdPage});
    ioBead(ar, m_dFGBdLabour, m_nFGBdInsertHeight, m_nFGBdInsertWidth, m_nFGBdWidthThk, m_nFGBdHeightThk,
           {m_nInLenWCtr_FGBdPage, m_oInLenWList_FGBdPage},
           {m_nInPieceWCtr_FGBdPage, m_oInPieceWList_FGBdPage},
           {m_nInLenHCtr_FGBdPage, m_oInLenHList_FGBdPage});

    // Z-transom bead: the normal-transom width group sits between the other
    // lists' counters and the lists themselves.
    if (ar.Above(sys, 79)) {
        const std::initializer_list<ListSlot> lists = {
            {m_nInLenWCtr_ZTFGBdPage, m_oInLenWList_ZTFGBdPage},
            {m_nInPieceWCtr_ZTFGBdPage, m_oInPieceWList_ZTFGBdPage},
            {m_nInLenHCtr_ZTFGBdPage, m_oInLenHList_ZTFGBdPage}};
        ar.Io(m_dZTFGBdLabour);
        ar.Io(m_nZTFGBdInsertHeight);
        ar.Io(m_nZTFGBdInsertWidth);
        ar.Io(m_nZTFGBdWidthThk);
        ar.Io(m_nZTFGBdHeightThk);
        ioCounters(ar, lists);
        if (ar.Above(sys, 82)) {
            ar.Io(m_nZTFGBdNTWidthThk);
            ioCountersAndLists(ar, {{m_nInLenWNTCtr_ZTFGBdPage, m_oInLenWNTList_ZTFGBdPage}});
        }
        ioLists(ar, lists);
    }

    // Mullion, transome, special transome, Z transome, cill.
    ioSingleDirection(ar, m_dMulLabour, m_dMulThk, m_dMulMitreInsert, m_dMulDummyInsert,
                      {m_nInLenCtr_MulPage, m_oInLenList_MulPage},
                      {m_nInPieceCtr_MulPage, m_oInPieceList_MulPage});
    ioSingleDirection(ar, m_dTrnLabour, m_dTrnThk, m_dTrnMitreInsert, m_dTrnDummyInsert,
                      {m_nInLenCtr_TrnPage, m_oInLenList_TrnPage},
                      {m_nInPieceCtr_TrnPage, m_oInPieceList_TrnPage});
    if (ar.Above(sys, 36))
        ioFiveFloatMember(ar, m_dSpTrnLabour, m_dSpTrnThk, m_dSpTrnMitreInsert, m_dSpTrnDummyInsert,
                          m_dSpTrnVentOverlapAdj, {m_nInLenCtr_SpTrnPage, m_oInLenList_SpTrnPage},
                          {m_nInPieceCtr_SpTrnPage, m_oInPieceList_SpTrnPage});
    if (ar.Above(sys, 79))
        ioFiveFloatMember(ar, m_dZTTrnLabour, m_dZTTrnThk, m_dZTTrnMitreInsert, m_dZTTrnDummyInsert,
                          m_dZTTrnFGInsertAdj, {m_nInLenCtr_ZTTrnPage, m_oInLenList_ZTTrnPage},
                          {m_nInPieceCtr_ZTTrnPage, m_oInPieceList_ZTTrnPage});
    ar.Io(m_dCillLabour);
    ioCountersAndLists(
        ar, {{m_nInLenCtr_CilPage, m_oInLenList_CilPage}, {m_nInPieceCtr_CilPage, m_oInPieceList_CilPage}});

    // Door.
    ar.Io(m_dDoorLabour);
    if (ar.Above(sys, 6))
        ar.Io(m_nDoorGlassAdjAboveTrn);
    ar.Io(m_nDoorOuterThk);
    ar.Io(m_nDoorTrnThk);
    ar.Io(m_nDoorBtmThk);
    ioCountersAndLists(ar, {{m_nInLenOCtr_DRPage, m_oInLenOList_DRPage},
                            {m_nInLenTCtr_DRPage, m_oInLenTList_DRPage},
                            {m_nInLenBCtr_DRPage, m_oInLenBList_DRPage},
                            {m_nInLenLRCtr_DRPage, m_oInLenLRList_DRPage, ar.Above(sys, 75)}});

    // Glass deductions.
    ar.Io(m_dFixedGlassHeightDed);
    ar.Io(m_dFixedGlassWidthDed);
    if (ar.Above(sys, 11)) {
        ar.Io(m_dVentGlassHeightDed);
        ar.Io(m_dVentGlassWidthDed);
        ar.Io(m_dRCGlassHeightDed);
        ar.Io(m_dRCGlassWidthDed);
    }
    if (ar.Above(sys, 79)) {
        ar.Io(m_dZTGlassHeightDed);
        ar.Io(m_dZTGlassWidthDed);
    }

    // Order options.
    if (ar.Above(sys, 65))
        ar.Io(m_nAllowDummy);
    if (ar.Above(sys, 79))
        ar.Io(m_nAllowZTransome);
    if (ar.Above(sys, 67)) {
        ar.Io(m_dLipWidth);
        ar.Io(m_dLipHeight);
    }

    // U-value rows and key.
    ar.Io(m_nUValueCtr);
    m_oUValueList.Serialize(ar);
    if (ar.Above(sys, 24))
        ar.Io(m_strKey);
    if (ar.IsLoading())
        resetIncompleteUValueRows();

    // Questions, rules, report rows.
    ar.Io(m_strVORuleAnswers);
    m_oVentQuestions.Serialize(ar);
    m_oOuterQuestions.Serialize(ar);
    m_oGenQuestions.Serialize(ar);
    ar.Io(m_nInPieceQuestCtr);
    ar.Io(m_nInLenQuestCtr);
    m_oInPieceQuestList_MatQuestPage.Serialize(ar);
    m_oInLenQuestList_MatQuestPage.Serialize(ar);
    ar.Io(m_nMatRuleCtr);
    m_oMatRuleList_MatRPage.Serialize(ar);
    if (ar.Above(sys, 2)) {
        ar.Io(m_nReportCtr);
        m_oReportList.Serialize(ar);
    }
}

void CSystemObject::resetIncompleteUValueRows() {
    if (m_oUValueList.size() >= records::kJunctionCodes.size())
        return;
    m_oUValueList.RemoveAll();
    std::int32_t key = 0;
    for (std::string_view code : records::kJunctionCodes) {
        auto row = std::make_unique<CUValueObject>();
        row->m_strCondition = std::string(code);
        row->m_strGlassCode = "Default";
        m_oUValueList.SetAt(platform::Format("%d", ++key), std::move(row));
    }
    m_nUValueCtr = key;
}

// ---- copy --------------------------------------------------------------

CSystemObject::CSystemObject(const CSystemObject& source, const std::string& newKey,
                             const std::string& pictureFolder)
    : platform::CObject(source) {
    copyValuesFrom(source);
    m_strPicture = platform::Format("SysPic%s.bmp", newKey.c_str());
    copyPictureFile(pictureFolder, source.m_strPicture, m_strPicture);
}

void CSystemObject::copyValuesFrom(const CSystemObject& s) {
    m_nDefault = s.m_nDefault;
    m_nFixType = s.m_nFixType;
    m_nCasementType = s.m_nCasementType;
    m_nSystemType = s.m_nSystemType;
    m_strSystemName = s.m_strSystemName;
    m_strDisplayName = s.m_strDisplayName;
    m_strNotes = s.m_strNotes;
    m_strColour = s.m_strColour;
    m_strCategory = s.m_strCategory;
    m_strCategory2 = s.m_strCategory2;
    m_strPicture = s.m_strPicture;
    m_strOuterCategory = s.m_strOuterCategory;
    m_strOuterIcon = s.m_strOuterIcon;
    m_strVentCategory = s.m_strVentCategory;
    m_strVentIcon = s.m_strVentIcon;
    m_strTransomeCategory = s.m_strTransomeCategory;
    m_strTransomeIcon = s.m_strTransomeIcon;
    m_strMullionCategory = s.m_strMullionCategory;
    m_strMullionIcon = s.m_strMullionIcon;

    m_dOuterLabour = s.m_dOuterLabour;
    m_strDefFixedGlass = s.m_strDefFixedGlass;
    m_nOuterWidthThk = s.m_nOuterWidthThk;
    m_nOuterHeightThk = s.m_nOuterHeightThk;
    m_nInLenWCtr_OutPage = s.m_nInLenWCtr_OutPage;
    m_nInPieceWCtr_OutPage = s.m_nInPieceWCtr_OutPage;
    m_nInLenHCtr_OutPage = s.m_nInLenHCtr_OutPage;
    m_oInLenWList_OutPage.copyFrom(s.m_oInLenWList_OutPage);
    m_oInPieceWList_OutPage.copyFrom(s.m_oInPieceWList_OutPage);
    m_oInLenHList_OutPage.copyFrom(s.m_oInLenHList_OutPage);

    m_dVentLabour = s.m_dVentLabour;
    m_dDummyVentLabour = s.m_dDummyVentLabour;
    m_strDefVentGlass = s.m_strDefVentGlass;
    m_dVentOverlap = s.m_dVentOverlap;
    m_nVentWidthThk = s.m_nVentWidthThk;
    m_nVentHeightThk = s.m_nVentHeightThk;
    m_nInLenWCtr_VntPage = s.m_nInLenWCtr_VntPage;
    m_nInPieceWCtr_VntPage = s.m_nInPieceWCtr_VntPage;
    m_nInLenHCtr_VntPage = s.m_nInLenHCtr_VntPage;
    m_oInLenWList_VntPage.copyFrom(s.m_oInLenWList_VntPage);
    m_oInPieceWList_VntPage.copyFrom(s.m_oInPieceWList_VntPage);
    m_oInLenHList_VntPage.copyFrom(s.m_oInLenHList_VntPage);
    m_nDummyInPieceWCtr_VntPage = s.m_nDummyInPieceWCtr_VntPage;
    m_oDummyInPieceWList_VntPage.copyFrom(s.m_oDummyInPieceWList_VntPage);

    m_dRCLabour = s.m_dRCLabour;
    m_dRCOverlap = s.m_dRCOverlap;
    m_nRCWidthThk = s.m_nRCWidthThk;
    m_nRCHeightThk = s.m_nRCHeightThk;
    m_nDefaultSelection = s.m_nDefaultSelection;
    m_nInLenWCtr_RCPage = s.m_nInLenWCtr_RCPage;
    m_nInPieceWCtr_RCPage = s.m_nInPieceWCtr_RCPage;
    m_nInLenHCtr_RCPage = s.m_nInLenHCtr_RCPage;
    m_oInLenWList_RCPage.copyFrom(s.m_oInLenWList_RCPage);
    m_oInPieceWList_RCPage.copyFrom(s.m_oInPieceWList_RCPage);
    m_oInLenHList_RCPage.copyFrom(s.m_oInLenHList_RCPage);

    m_dVntRCLabour = s.m_dVntRCLabour;
    m_dVntRCOverlap = s.m_dVntRCOverlap;
    m_nVntRCWidthThk = s.m_nVntRCWidthThk;
    m_nVntRCHeightThk = s.m_nVntRCHeightThk;
    m_nVntRCSpare = s.m_nVntRCSpare;
    m_nInLenWCtr_VntRCPage = s.m_nInLenWCtr_VntRCPage;
    m_nInPieceWCtr_VntRCPage = s.m_nInPieceWCtr_VntRCPage;
    m_nInLenHCtr_VntRCPage = s.m_nInLenHCtr_VntRCPage;
    m_oInLenWList_VntRCPage.copyFrom(s.m_oInLenWList_VntRCPage);
    m_oInPieceWList_VntRCPage.copyFrom(s.m_oInPieceWList_VntRCPage);
    m_oInLenHList_VntRCPage.copyFrom(s.m_oInLenHList_VntRCPage);

    m_dZTRCLabour = s.m_dZTRCLabour;
    m_dZTRCOverlap = s.m_dZTRCOverlap;
    m_dZTRCInsert = s.m_dZTRCInsert;
    m_nZTRCTopWidthThk = s.m_nZTRCTopWidthThk;
    m_nZTRCBtmWidthThk = s.m_nZTRCBtmWidthThk;
    m_nZTRCHeightThk = s.m_nZTRCHeightThk;
    m_nZTRCSpare = s.m_nZTRCSpare;
    m_nInLenWTopCtr_ZTRCPage = s.m_nInLenWTopCtr_ZTRCPage;
    m_nInLenWBtmCtr_ZTRCPage = s.m_nInLenWBtmCtr_ZTRCPage;
    m_nInPieceWCtr_ZTRCPage = s.m_nInPieceWCtr_ZTRCPage;
    m_nInLenHCtr_ZTRCPage = s.m_nInLenHCtr_ZTRCPage;
    m_oInLenWTopList_ZTRCPage.copyFrom(s.m_oInLenWTopList_ZTRCPage);
    m_oInLenWBtmList_ZTRCPage.copyFrom(s.m_oInLenWBtmList_ZTRCPage);
    m_oInPieceWList_ZTRCPage.copyFrom(s.m_oInPieceWList_ZTRCPage);
    m_oInLenHList_ZTRCPage.copyFrom(s.m_oInLenHList_ZTRCPage);

    m_dPTLabour = s.m_dPTLabour;
    m_nPTOverlap = s.m_nPTOverlap;
    m_nPTHingeThk = s.m_nPTHingeThk;
    m_nPTWidthThk = s.m_nPTWidthThk;
    m_nPTHeightThk = s.m_nPTHeightThk;
    m_nInLenWCtr_PTPage = s.m_nInLenWCtr_PTPage;
    m_nInPieceWCtr_PTPage = s.m_nInPieceWCtr_PTPage;
    m_nInLenHCtr_PTPage = s.m_nInLenHCtr_PTPage;
    m_oInLenWList_PTPage.copyFrom(s.m_oInLenWList_PTPage);
    m_oInPieceWList_PTPage.copyFrom(s.m_oInPieceWList_PTPage);
    m_oInLenHList_PTPage.copyFrom(s.m_oInLenHList_PTPage);

    m_dBdLabour = s.m_dBdLabour;
    m_nBdInsertHeight = s.m_nBdInsertHeight;
    m_nBdInsertWidth = s.m_nBdInsertWidth;
    m_nBdWidthThk = s.m_nBdWidthThk;
    m_nBdHeightThk = s.m_nBdHeightThk;
    m_nInLenWCtr_BdPage = s.m_nInLenWCtr_BdPage;
    m_nInPieceWCtr_BdPage = s.m_nInPieceWCtr_BdPage;
    m_nInLenHCtr_BdPage = s.m_nInLenHCtr_BdPage;
    m_oInLenWList_BdPage.copyFrom(s.m_oInLenWList_BdPage);
    m_oInPieceWList_BdPage.copyFrom(s.m_oInPieceWList_BdPage);
    m_oInLenHList_BdPage.copyFrom(s.m_oInLenHList_BdPage);

    m_dFGBdLabour = s.m_dFGBdLabour;
    m_nFGBdInsertHeight = s.m_nFGBdInsertHeight;
    m_nFGBdInsertWidth = s.m_nFGBdInsertWidth;
    m_nFGBdWidthThk = s.m_nFGBdWidthThk;
    m_nFGBdHeightThk = s.m_nFGBdHeightThk;
    m_nInLenWCtr_FGBdPage = s.m_nInLenWCtr_FGBdPage;
    m_nInPieceWCtr_FGBdPage = s.m_nInPieceWCtr_FGBdPage;
    m_nInLenHCtr_FGBdPage = s.m_nInLenHCtr_FGBdPage;
    m_oInLenWList_FGBdPage.copyFrom(s.m_oInLenWList_FGBdPage);
    m_oInPieceWList_FGBdPage.copyFrom(s.m_oInPieceWList_FGBdPage);
    m_oInLenHList_FGBdPage.copyFrom(s.m_oInLenHList_FGBdPage);

    m_dZTFGBdLabour = s.m_dZTFGBdLabour;
    m_nZTFGBdInsertHeight = s.m_nZTFGBdInsertHeight;
    m_nZTFGBdInsertWidth = s.m_nZTFGBdInsertWidth;
    m_nZTFGBdWidthThk = s.m_nZTFGBdWidthThk;
    m_nZTFGBdHeightThk = s.m_nZTFGBdHeightThk;
    m_nInLenWCtr_ZTFGBdPage = s.m_nInLenWCtr_ZTFGBdPage;
    m_nInPieceWCtr_ZTFGBdPage = s.m_nInPieceWCtr_ZTFGBdPage;
    m_nInLenHCtr_ZTFGBdPage = s.m_nInLenHCtr_ZTFGBdPage;
    m_nZTFGBdNTWidthThk = s.m_nZTFGBdNTWidthThk;
    m_nInLenWNTCtr_ZTFGBdPage = s.m_nInLenWNTCtr_ZTFGBdPage;
    m_oInLenWNTList_ZTFGBdPage.copyFrom(s.m_oInLenWNTList_ZTFGBdPage);
    m_oInLenWList_ZTFGBdPage.copyFrom(s.m_oInLenWList_ZTFGBdPage);
    m_oInPieceWList_ZTFGBdPage.copyFrom(s.m_oInPieceWList_ZTFGBdPage);
    m_oInLenHList_ZTFGBdPage.copyFrom(s.m_oInLenHList_ZTFGBdPage);

    m_dMulLabour = s.m_dMulLabour;
    m_dMulThk = s.m_dMulThk;
    m_dMulMitreInsert = s.m_dMulMitreInsert;
    m_dMulDummyInsert = s.m_dMulDummyInsert;
    m_nInLenCtr_MulPage = s.m_nInLenCtr_MulPage;
    m_nInPieceCtr_MulPage = s.m_nInPieceCtr_MulPage;
    m_oInLenList_MulPage.copyFrom(s.m_oInLenList_MulPage);
    m_oInPieceList_MulPage.copyFrom(s.m_oInPieceList_MulPage);

    m_dTrnLabour = s.m_dTrnLabour;
    m_dTrnThk = s.m_dTrnThk;
    m_dTrnMitreInsert = s.m_dTrnMitreInsert;
    m_dTrnDummyInsert = s.m_dTrnDummyInsert;
    m_nInLenCtr_TrnPage = s.m_nInLenCtr_TrnPage;
    m_nInPieceCtr_TrnPage = s.m_nInPieceCtr_TrnPage;
    m_oInLenList_TrnPage.copyFrom(s.m_oInLenList_TrnPage);
    m_oInPieceList_TrnPage.copyFrom(s.m_oInPieceList_TrnPage);

    m_dSpTrnLabour = s.m_dSpTrnLabour;
    m_dSpTrnThk = s.m_dSpTrnThk;
    m_dSpTrnMitreInsert = s.m_dSpTrnMitreInsert;
    m_dSpTrnDummyInsert = s.m_dSpTrnDummyInsert;
    m_dSpTrnVentOverlapAdj = s.m_dSpTrnVentOverlapAdj;
    m_nInLenCtr_SpTrnPage = s.m_nInLenCtr_SpTrnPage;
    m_nInPieceCtr_SpTrnPage = s.m_nInPieceCtr_SpTrnPage;
    m_oInLenList_SpTrnPage.copyFrom(s.m_oInLenList_SpTrnPage);
    m_oInPieceList_SpTrnPage.copyFrom(s.m_oInPieceList_SpTrnPage);

    m_dZTTrnLabour = s.m_dZTTrnLabour;
    m_dZTTrnThk = s.m_dZTTrnThk;
    m_dZTTrnMitreInsert = s.m_dZTTrnMitreInsert;
    m_dZTTrnDummyInsert = s.m_dZTTrnDummyInsert;
    m_dZTTrnFGInsertAdj = s.m_dZTTrnFGInsertAdj;
    m_nInLenCtr_ZTTrnPage = s.m_nInLenCtr_ZTTrnPage;
    m_nInPieceCtr_ZTTrnPage = s.m_nInPieceCtr_ZTTrnPage;
    m_oInLenList_ZTTrnPage.copyFrom(s.m_oInLenList_ZTTrnPage);
    m_oInPieceList_ZTTrnPage.copyFrom(s.m_oInPieceList_ZTTrnPage);

    m_dCillLabour = s.m_dCillLabour;
    m_nInLenCtr_CilPage = s.m_nInLenCtr_CilPage;
    m_nInPieceCtr_CilPage = s.m_nInPieceCtr_CilPage;
    m_oInLenList_CilPage.copyFrom(s.m_oInLenList_CilPage);
    m_oInPieceList_CilPage.copyFrom(s.m_oInPieceList_CilPage);

    m_dDoorLabour = s.m_dDoorLabour;
    m_nDoorGlassAdjAboveTrn = s.m_nDoorGlassAdjAboveTrn;
    m_nDoorOuterThk = s.m_nDoorOuterThk;
    m_nDoorTrnThk = s.m_nDoorTrnThk;
    m_nDoorBtmThk = s.m_nDoorBtmThk;
    m_nInLenOCtr_DRPage = s.m_nInLenOCtr_DRPage;
    m_nInLenTCtr_DRPage = s.m_nInLenTCtr_DRPage;
    m_nInLenBCtr_DRPage = s.m_nInLenBCtr_DRPage;
    m_nInLenLRCtr_DRPage = s.m_nInLenLRCtr_DRPage;
    m_oInLenOList_DRPage.copyFrom(s.m_oInLenOList_DRPage);
    m_oInLenTList_DRPage.copyFrom(s.m_oInLenTList_DRPage);
    m_oInLenBList_DRPage.copyFrom(s.m_oInLenBList_DRPage);
    m_oInLenLRList_DRPage.copyFrom(s.m_oInLenLRList_DRPage);

    m_dFixedGlassHeightDed = s.m_dFixedGlassHeightDed;
    m_dFixedGlassWidthDed = s.m_dFixedGlassWidthDed;
    m_dVentGlassHeightDed = s.m_dVentGlassHeightDed;
    m_dVentGlassWidthDed = s.m_dVentGlassWidthDed;
    m_dRCGlassHeightDed = s.m_dRCGlassHeightDed;
    m_dRCGlassWidthDed = s.m_dRCGlassWidthDed;
    m_dZTGlassHeightDed = s.m_dZTGlassHeightDed;
    m_dZTGlassWidthDed = s.m_dZTGlassWidthDed;

    m_nAllowDummy = s.m_nAllowDummy;
    m_nAllowZTransome = s.m_nAllowZTransome;
    m_dLipWidth = s.m_dLipWidth;
    m_dLipHeight = s.m_dLipHeight;

    m_nUValueCtr = s.m_nUValueCtr;
    m_oUValueList.copyFrom(s.m_oUValueList);
    m_strKey = s.m_strKey;
    m_strVORuleAnswers = s.m_strVORuleAnswers;
    m_oVentQuestions = s.m_oVentQuestions;
    m_oOuterQuestions = s.m_oOuterQuestions;
    m_oGenQuestions = s.m_oGenQuestions;
    m_nInPieceQuestCtr = s.m_nInPieceQuestCtr;
    m_nInLenQuestCtr = s.m_nInLenQuestCtr;
    m_oInPieceQuestList_MatQuestPage.copyFrom(s.m_oInPieceQuestList_MatQuestPage);
    m_oInLenQuestList_MatQuestPage.copyFrom(s.m_oInLenQuestList_MatQuestPage);
    m_nMatRuleCtr = s.m_nMatRuleCtr;
    m_oMatRuleList_MatRPage.copyFrom(s.m_oMatRuleList_MatRPage);
    m_nReportCtr = s.m_nReportCtr;
    m_oReportList.copyFrom(s.m_oReportList);
}
