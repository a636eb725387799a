#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/archive/CArchive.h"
#include "platform/archive/RecordMap.h"
#include "records/CMaterialColourObject.h"

// One material of the material database (also of the customer-material
// file). Its later fields follow the loaded material version.
class CMaterialObject : public platform::CObject {
    BRELM_RECORD(CMaterialObject)
public:
    // What the folder-aware copy does with the icon file: the customer
    // material copy keeps it in both folders, the merge back at start moves it.
    enum class IconTransfer { Copy, Move };

    CMaterialObject() = default;
    // Deep: the colour variants are copied too. No picture file is touched.
    CMaterialObject(const CMaterialObject& source);
    // As the plain copy, and the icon <sourceFolder><picture>.bmp goes to
    // <targetFolder><picture>.bmp, replacing an older one there. A missing icon
    // or a failed copy or move leaves the files as they were; the record copy
    // is good without its icon. Folders end with the separator.
    CMaterialObject(const CMaterialObject& source, const std::string& sourceFolder,
                    const std::string& targetFolder, IconTransfer transfer = IconTransfer::Copy);
    CMaterialObject& operator=(const CMaterialObject&) = delete;

    // Flags (0 or 1).
    std::int16_t m_nOverrideCutting = 0;
    std::int16_t m_nOverrideQuarterCuts = 0;
    std::int16_t m_nInPieces = 0; // 0 in length, 1 in pieces
    std::int16_t m_nPaintSurcharge = 0;
    std::int16_t m_nAccessory = 0;
    std::int16_t m_nSageMatch = 0;

    std::int32_t m_nSpare = 0; // set by no dialog, kept as read
    std::int32_t m_nQuantity = 0;
    std::int32_t m_nMarkup = 0; // percent

    double m_dThickness = 0.0; // mm
    double m_dBarLength = 0.0; // mm
    double m_dWeightPerMetre = 0.0;
    double m_dExtPerimeter = 0.0;
    double m_dPackingPerMetre = 0.0;
    double m_dThermalPerMetre = 0.0;
    double m_dSetupCharge = 0.0;
    double m_dRollingCharge = 0.0;
    double m_dMillCostPrice = 0.0;
    double m_dCostPrice = 0.0;
    double m_dSellingPrice = 0.0;

    std::string m_strPicture; // icon file name without ".bmp"
    std::string m_strCode;
    std::string m_strDescription;
    std::string m_strSortCategory;
    std::string m_strSupplierCode;
    std::string m_strSupplierName;
    std::string m_strInternalCategory;
    std::string m_strUnit;
    std::string m_strDisplayCategory;
    double m_dGlassUValue = 0.0;

    // The last colour key used; new variants take it plus one.
    std::int32_t m_nColourCounter = 0;
    platform::RecordMap<CMaterialColourObject> m_oColourMap;

private:
    void addColourVariant(std::string_view colour);
    void addApplicationColours();
};
