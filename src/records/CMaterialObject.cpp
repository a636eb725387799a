/*
 * Copies and streams one material together with its colour variants. The folder-aware copy builds
 * the record through the plain copy and then transfers the icon file. Serialize follows the
 * material version in the archive, which the document sets before its materials are read. Both
 * saving and loading can add colour variants, which start from the material's own code,
 * description and price.
 */
#include "records/CMaterialObject.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/files/PathNames.h"
#include "platform/text/Format.h"
#include "records/AppConstants.h"

namespace {

namespace fs = std::filesystem;

// Files copied from Windows may differ from the stored name in letter case;
// the target always takes the stored (cleaned) name, so that later look-ups
// by exact name find it.
void transferIcon(const std::string& picture, const std::string& sourceFolder,
                  const std::string& targetFolder, CMaterialObject::IconTransfer transfer) {
    // A material without a picture would otherwise look for a file named just ".bmp".
    if (picture.empty())
        return;
    const std::string fileName = platform::files::cleanFileName(picture + ".bmp");
    // The source may be found under another letter case; only the target below is forced to
    // fileName.
    const std::optional<std::string> source = platform::files::findFileNoCase(sourceFolder, fileName);
    if (!source)
        return;
    const fs::path target(platform::files::withTrailingSeparator(targetFolder) + fileName);
    // The error_code overloads keep a failed compare, rename, copy or remove from throwing out of
    // the copy constructor. If the target does not exist yet, equivalent returns false and the
    // transfer goes on.
    std::error_code ec;
    // Same folder: there is nothing to copy, and a move must not lose the file.
    if (fs::equivalent(*source, target, ec))
        return;
    if (transfer == CMaterialObject::IconTransfer::Move) {
        ec.clear();
        // This also replaces an icon that already has the target name.
        fs::rename(*source, target, ec);
        if (!ec)
            return;
        // Another file system: copy, and remove the source only once the copy is there.
    }
    ec.clear();
    const bool copied = fs::copy_file(*source, target, fs::copy_options::overwrite_existing, ec);
    if (copied && !ec && transfer == CMaterialObject::IconTransfer::Move)
        fs::remove(*source, ec);
}

} // namespace

// The members are listed by hand, so a new field has to be added here as well as in Serialize, or
// copies silently take its default.
CMaterialObject::CMaterialObject(const CMaterialObject& source)
    : CObject(source), m_nOverrideCutting(source.m_nOverrideCutting),
      m_nOverrideQuarterCuts(source.m_nOverrideQuarterCuts), m_nInPieces(source.m_nInPieces),
      m_nPaintSurcharge(source.m_nPaintSurcharge), m_nAccessory(source.m_nAccessory),
      m_nSageMatch(source.m_nSageMatch), m_nSpare(source.m_nSpare), m_nQuantity(source.m_nQuantity),
      m_nMarkup(source.m_nMarkup), m_dThickness(source.m_dThickness), m_dBarLength(source.m_dBarLength),
      m_dWeightPerMetre(source.m_dWeightPerMetre), m_dExtPerimeter(source.m_dExtPerimeter),
      m_dPackingPerMetre(source.m_dPackingPerMetre), m_dThermalPerMetre(source.m_dThermalPerMetre),
      m_dSetupCharge(source.m_dSetupCharge), m_dRollingCharge(source.m_dRollingCharge),
      m_dMillCostPrice(source.m_dMillCostPrice), m_dCostPrice(source.m_dCostPrice),
      m_dSellingPrice(source.m_dSellingPrice), m_strPicture(source.m_strPicture), m_strCode(source.m_strCode),
      m_strDescription(source.m_strDescription), m_strSortCategory(source.m_strSortCategory),
      m_strSupplierCode(source.m_strSupplierCode), m_strSupplierName(source.m_strSupplierName),
      m_strInternalCategory(source.m_strInternalCategory), m_strUnit(source.m_strUnit),
      m_strDisplayCategory(source.m_strDisplayCategory), m_dGlassUValue(source.m_dGlassUValue),
      m_nColourCounter(source.m_nColourCounter) {
    m_oColourMap.copyFrom(source.m_oColourMap);
}

CMaterialObject::CMaterialObject(const CMaterialObject& source, const std::string& sourceFolder,
                                 const std::string& targetFolder, IconTransfer transfer)
    : CMaterialObject(source) {
    // The delegated copy is complete at this point, so the picture name is already set, and the
    // outcome of the transfer does not alter the record.
    transferIcon(m_strPicture, sourceFolder, targetFolder, transfer);
}

// The counter is raised first and its text becomes the key: at 5, the new variant is stored under
// "6". The key depends on the count alone, not on the colour name.
void CMaterialObject::addColourVariant(std::string_view colour) {
    ++m_nColourCounter;
    auto variant = std::make_unique<CMaterialColourObject>();
    variant->m_strColour = std::string(colour);
    variant->m_strCode = m_strCode;
    variant->m_strDescription = m_strDescription;
    variant->m_dSellingPrice = m_dSellingPrice;
    m_oColourMap.SetAt(platform::Format("%d", m_nColourCounter), std::move(variant));
}

// Appends the whole set without looking for colours already there, so callers check the counter or
// the version first. From a counter of 0 the keys start at "1".
void CMaterialObject::addApplicationColours() {
    for (std::string_view colour : records::kColourNames)
        addColourVariant(colour);
}

void CMaterialObject::Serialize(platform::CArchive& ar) {
    // Later fields were placed among the older ones, so each condition must stay at its position.
    // A version 3 file, for example, has the paint surcharge but not the accessory flag, and goes
    // on with m_nSpare.
    const std::int32_t ver = ar.versions().material;
    ar.Io(m_nOverrideCutting);
    ar.Io(m_nOverrideQuarterCuts);
    ar.Io(m_nInPieces);
    if (ar.Above(ver, 2))
        ar.Io(m_nPaintSurcharge);
    if (ar.Above(ver, 3))
        ar.Io(m_nAccessory);
    if (ar.Above(ver, 10))
        ar.Io(m_nSageMatch);
    ar.Io(m_nSpare);
    ar.Io(m_nQuantity);
    ar.Io(m_nMarkup);
    ar.Io(m_dThickness);
    ar.Io(m_dBarLength);
    ar.Io(m_dWeightPerMetre);
    ar.Io(m_dExtPerimeter);
    ar.Io(m_dPackingPerMetre);
    ar.Io(m_dThermalPerMetre);
    ar.Io(m_dSetupCharge);
    if (ar.Above(ver, 8))
        ar.Io(m_dRollingCharge);
    ar.Io(m_dMillCostPrice);
    ar.Io(m_dCostPrice);
    ar.Io(m_dSellingPrice);
    ar.Io(m_strPicture);
    ar.Io(m_strCode);
    ar.Io(m_strDescription);
    ar.Io(m_strSortCategory);
    ar.Io(m_strSupplierCode);
    ar.Io(m_strSupplierName);
    ar.Io(m_strInternalCategory);
    if (ar.Above(ver, 1))
        ar.Io(m_strUnit);
    if (ar.Above(ver, 7))
        ar.Io(m_strDisplayCategory);
    if (ar.Above(ver, 5))
        ar.Io(m_dGlassUValue);

    // This has to run before the counter and map are written below, or the added colours would
    // miss the file. It changes the record in memory too.
    if (ar.IsStoring()) {
        // Every material leaves with the seven application colours: none at
        // all gets the whole set, and the sets of five and six made before
        // "Mill" and "7016" existed are topped up.
        if (m_nColourCounter < 1)
            addApplicationColours();
        // The two checks run in sequence: a counter of 5 becomes 6 here, so the next one also
        // applies and brings it to 7. In reverse order such a material would stop at 6. The
        // indexes count from 0, so [5] is the sixth name.
        if (m_nColourCounter == 5)
            addColourVariant(records::kColourNames[5]);
        if (m_nColourCounter == 6)
            addColourVariant(records::kColourNames[6]);
    }
    // Where this is skipped, neither the counter nor the variants are in the file.
    if (ar.Above(ver, 4)) {
        ar.Io(m_nColourCounter);
        m_oColourMap.Serialize(ar);
    }

    // This comes last because the unit depends on m_nInPieces, and the added variants take the
    // code, description and price read above.
    if (ar.IsLoading()) {
        // The unit is empty when the file predates the field (version 1) or stored no text; a unit
        // that was read is kept.
        if (m_strUnit.empty())
            m_strUnit = m_nInPieces ? "Piece" : "Bar";
        // Files before colour variants: every material comes in all colours.
        if (ver <= 4)
            addApplicationColours();
    }
}
