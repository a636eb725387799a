#pragma once

#include <cstdint>
#include <string>

// The coloured material's values that a cut-list or piece accumulator keeps
// from the colour look-up when it is created, so that the report prices and
// prints the rows without looking the material up again. Not a record: the
// two accumulators carry it as their base.
struct TakeOffMaterial {
    std::string m_strColour;
    std::string m_strDescription; // of the colour variant
    std::string m_strPicturePath; // material folder + picture + ".bmp"
    double m_dSellingPrice = 0.0;
    double m_dWeightPerMetre = 0.0;
    std::int32_t m_nBarLength = 0; // whole mm
    std::int32_t m_nQuantity = 0;  // units per bar or pack
    // The look-up's no-bar flag: override cutting, or a bar shorter than 1 mm.
    std::int16_t m_nOverrideCutting = 0;
    std::int16_t m_nOverrideQuarterCuts = 0;
    std::string m_strUnit;
    std::string m_strSupplierCode;
    double m_dCostPrice = 0.0;
    double m_dSetupCharge = 0.0;
    double m_dRollingCharge = 0.0;
    std::int16_t m_nInPieces = 0;
    std::int16_t m_nAccessory = 0;
    std::int16_t m_nPaintSurcharge = 0;
    std::int16_t m_nSageMatch = 0;
    std::string m_strColouredCode;
    // Filled only for the accumulators of one item; empty in the order's.
    std::string m_strDisplayCategory;
    std::string m_strMaterialCode; // the material's own, uncoloured code
};
