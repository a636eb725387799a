/*
 * Gives callers one object for folding, sliding and patio door calculations and forwards the work
 * to static functions or short-lived helper objects. Kernel adds its lookups, its message display
 * and the adders that adders() supplies; systems, order items and lists come in as arguments, and
 * results go back as return values or through reference and pointer arguments. Geometry methods
 * give sizes, take-off methods turn sizes into entries in cut and piece maps, and the packing
 * methods work on cutting objects and cut maps. Nothing here enforces that order, so the caller
 * has to keep it.
 */
#include "kernel/Kernel.h"

#include "kernel/BarPacking.h"
#include "kernel/DoorStyles.h"
#include "kernel/FoldingDoorGeometry.h"
#include "kernel/FoldingDoorStyles.h"
#include "kernel/FoldingDoorTakeOff.h"
#include "kernel/GlassRules.h"
#include "kernel/OrderQueries.h"
#include "kernel/PatioGeometry.h"
#include "kernel/PatioStyles.h"
#include "kernel/PatioTakeOff.h"
#include "kernel/ProductPictures.h"
#include "kernel/Round.h"
#include "kernel/SecGlzGeometry.h"
#include "kernel/SecGlzStyles.h"
#include "kernel/SecGlzTakeOff.h"
#include "kernel/VerSldrGeometry.h"
#include "kernel/VerSldrStyles.h"
#include "kernel/VerSldrTakeOff.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CVerSldrOrderObject.h"

namespace kernel {

// ---- style tables and junction types ------------------------------------

StyleTable Kernel::GetFDStylesArray() const {
    // Kernel caches no table: each call asks the style class again, so a caller that loops over
    // the styles does well to hold on to the result.
    return FoldingDoorStyles::GetFDStylesArray();
}
StyleTable Kernel::GetSGStylesArray() const {
    return SecGlzStyles::GetSGStylesArray();
}
StyleTable Kernel::GetPStylesArray() const {
    return PatioStyles::GetPStylesArray();
}
StyleTable Kernel::GetVSStylesArray() const {
    return VerSldrStyles::GetVSStylesArray();
}

// The row is the only way back for a result. No return value tells the caller whether the style
// was found, and no message display is passed along that could report it.
void Kernel::GetFDCutArray(const std::string& style, StyleRow& row) const {
    FoldingDoorStyles::GetFDCutArray(style, row);
}
void Kernel::GetSGCutArray(const std::string& style, StyleRow& row) const {
    SecGlzStyles::GetSGCutArray(style, row);
}
void Kernel::GetPCutArray(const std::string& style, StyleRow& row) const {
    PatioStyles::GetPCutArray(style, row);
}

// Turns a junction code into the type number that the thickness methods and AddFDMatOfLenType
// take. The number belongs to one product family, so a code has to go through the lookup of the
// same family as the system object it is later used with; the compiler sees only an integer and
// cannot catch a mix-up.
std::int32_t Kernel::GetFDLenType(const std::string& code) const {
    return FoldingDoorStyles::GetFDLenType(code);
}
std::int32_t Kernel::GetSGLenType(const std::string& code) const {
    return SecGlzStyles::GetSGLenType(code);
}
std::int32_t Kernel::GetPLenType(const std::string& code) const {
    return PatioStyles::GetPLenType(code);
}

// Unlike GetFDLenType, this passes m_messages along, so the call can put a message in front of the
// user as well as return a number. Keep that in mind before calling it in a loop or from code that
// should stay silent.
double Kernel::GetFDThicknessOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system) {
    return FoldingDoorStyles::GetFDThicknessOfLenType(type, system, m_messages);
}
double Kernel::GetFDMRailThicknessOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system) {
    return FoldingDoorStyles::GetFDMRailThicknessOfLenType(type, system, m_messages);
}
// Takes the same arguments as GetFDThicknessOfLenType but goes to a separate calculation. Calling
// the wrong one of the two compiles and shows up only as a wrong size; the horizontal slider and
// patio pairs below have the same trap.
double Kernel::GetFDThicknessOfLenTypeAdj(std::int32_t type, const CFoldingDoorSystemObject& system) {
    return FoldingDoorStyles::GetFDThicknessOfLenTypeAdj(type, system, m_messages);
}
double Kernel::GetSGThicknessOfLenType(std::int32_t type, const CSecGlzSystemObject& system) {
    return SecGlzStyles::GetSGThicknessOfLenType(type, system, m_messages);
}
double Kernel::GetSGThicknessOfLenTypeAdj(std::int32_t type, const CSecGlzSystemObject& system) {
    return SecGlzStyles::GetSGThicknessOfLenTypeAdj(type, system, m_messages);
}
double Kernel::GetPThicknessOfLenType(std::int32_t type, const CPatioSystemObject& system) {
    return PatioStyles::GetPThicknessOfLenType(type, system, m_messages);
}
double Kernel::GetPThicknessOfLenTypeAdj(std::int32_t type, const CPatioSystemObject& system) {
    return PatioStyles::GetPThicknessOfLenTypeAdj(type, system, m_messages);
}

std::string Kernel::GetDoorStyle(std::int16_t style) const {
    return DoorStyles::GetDoorStyle(style);
}

// ---- folding door -----------------------------------------------------------

double Kernel::GetFDGlassHeight(double height, const CFoldingDoorSystemObject& system) const {
    // The heights need neither a style nor a junction: the overall height and the system are all
    // that is passed on, and no message display goes with them.
    return FoldingDoorGeometry::GetFDGlassHeight(height, system);
}
double Kernel::GetFDGlassTopHeight(double height, const CFoldingDoorSystemObject& system) const {
    return FoldingDoorGeometry::GetFDGlassTopHeight(height, system);
}
double Kernel::GetFDGlassBottomHeight(double height, const CFoldingDoorSystemObject& system) const {
    return FoldingDoorGeometry::GetFDGlassBottomHeight(height, system);
}
// Starts from the glass height, not from the overall height as the three methods before it do.
// Both are plain doubles, so an overall height passed here is accepted and carries on into the
// panel's junction lengths.
double Kernel::GetFDPanelHeight(double glassHeight, const CFoldingDoorSystemObject& system) const {
    return FoldingDoorGeometry::GetFDPanelHeight(glassHeight, system);
}
double Kernel::GetFDGlassWidth(const std::string& style, double width,
                               const CFoldingDoorSystemObject& system) {
    return FoldingDoorGeometry::GetFDGlassWidth(style, width, system, m_messages);
}
// left and right are passed on as writable strings, so the geometry function can set them, and
// their contents should be read only after the call. Give each side its own variable: with one
// string for both, the two references would name the same object and one side would be lost.
double Kernel::GetFDPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                               const CFoldingDoorSystemObject& system, std::string& left,
                               std::string& right) {
    return FoldingDoorGeometry::GetFDPanelWidth(style, panel, glassWidth, system, left, right, m_messages);
}
// Has the same arguments as GetFDPanelWidth but its own calculation. AddFDMidRailMaterial works
// with whatever width it is given, so it is the caller who chooses between this width and the
// panel's.
double Kernel::GetFDMidRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                 const CFoldingDoorSystemObject& system, std::string& left,
                                 std::string& right) {
    return FoldingDoorGeometry::GetFDMidRailWidth(style, panel, glassWidth, system, left, right, m_messages);
}

// ---- horizontal slider ------------------------------------------------------

double Kernel::GetSGGlassHeight(double height, const CSecGlzSystemObject& system) const {
    return SecGlzGeometry::GetSGGlassHeight(height, system);
}
double Kernel::GetSGPanelHeight(double glassHeight, const CSecGlzSystemObject& system) const {
    return SecGlzGeometry::GetSGPanelHeight(glassHeight, system);
}
double Kernel::GetSGDefEqualGlassWidth(const std::string& style, double width,
                                       const CSecGlzSystemObject& system) {
    return SecGlzGeometry::GetSGDefEqualGlassWidth(style, width, system, m_messages);
}
// As for the folding door, the panel is picked by number within the style, and both junction
// strings are open to change by the call. The glass width must already be known, for instance from
// GetSGDefEqualGlassWidth when the panes are equal.
double Kernel::GetSGPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                               const CSecGlzSystemObject& system, std::string& left, std::string& right) {
    return SecGlzGeometry::GetSGPanelWidth(style, panel, glassWidth, system, left, right, m_messages);
}
// Both spans have a fixed extent of nine, so the caller must supply nine doubles for each even
// when the style has fewer panes. A std::array<double, 9> converts by itself, while a shorter
// array does not compile.
void Kernel::GetSGDefMullionWFL(const std::string& style, double width, const CSecGlzSystemObject& system,
                                std::span<double, 9> positions, std::span<double, 9> paneWidths) {
    SecGlzGeometry::GetSGDefMullionWFL(style, width, system, positions, paneWidths, m_messages);
}

// ---- patio door -------------------------------------------------------------

double Kernel::GetPGlassHeight(double height, const CPatioSystemObject& system) const {
    return PatioGeometry::GetPGlassHeight(height, system);
}
// Kept apart from GetPGlassHeight with the same signature. Nothing here decides which of the two
// suits a pane, so the caller must know before asking.
double Kernel::GetPGlassHeightFixed(double height, const CPatioSystemObject& system) const {
    return PatioGeometry::GetPGlassHeightFixed(height, system);
}
// The kind is given again to AddPPanelMaterial. Both calls for one panel need the same text, or
// the height and the materials would describe different panels.
double Kernel::GetPPanelHeight(const std::string& kind, double glassHeight,
                               const CPatioSystemObject& system) const {
    return PatioGeometry::GetPPanelHeight(kind, glassHeight, system);
}
double Kernel::GetPDefEqualGlassWidth(const std::string& style, double width,
                                      const CPatioSystemObject& system) {
    return PatioGeometry::GetPDefEqualGlassWidth(style, width, system, m_messages);
}
// The patio door has a rail width beside the panel width that follows, with identical arguments.
// AddPPanelMaterial takes only one width, so the caller has to hand it the right one.
double Kernel::GetPPanelRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                                  const CPatioSystemObject& system, std::string& left, std::string& right) {
    return PatioGeometry::GetPPanelRailWidth(style, panel, glassWidth, system, left, right, m_messages);
}
double Kernel::GetPPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                              const CPatioSystemObject& system, std::string& left, std::string& right) {
    return PatioGeometry::GetPPanelWidth(style, panel, glassWidth, system, left, right, m_messages);
}
// positions and paneWidths need storage of their own. If both spans covered the same array,
// writing one set of results would overwrite the other.
void Kernel::GetPDefMullionWFL(const std::string& style, double width, const CPatioSystemObject& system,
                               std::span<double, 9> positions, std::span<double, 9> paneWidths) {
    PatioGeometry::GetPDefMullionWFL(style, width, system, positions, paneWidths, m_messages);
}

// ---- vertical slider --------------------------------------------------------

double Kernel::GetVSEqualVisibleGlassHeight(double height, const CVerSldrSystemObject& system) const {
    // None of the vertical slider's geometry calls takes m_messages, so a system or sash that does
    // not fit cannot be reported through Kernel's message display from here; the caller has only
    // the returned number to go by.
    return VerSldrGeometry::GetVSEqualVisibleGlassHeight(height, system);
}
double Kernel::GetVSEqualGlassDropHeight(double height, const CVerSldrSystemObject& system) const {
    return VerSldrGeometry::GetVSEqualGlassDropHeight(height, system);
}
double Kernel::GetVSGlassWidth(const std::string& sash, double width,
                               const CVerSldrSystemObject& system) const {
    return VerSldrGeometry::GetVSGlassWidth(sash, width, system);
}
// The drop is a separate input beside the height. It is not filled in from
// GetVSEqualGlassDropHeight, so a caller who wants equal sashes has to fetch that value first and
// pass it in.
double Kernel::GetVSGlassHeight(const std::string& sash, double height, double drop,
                                const CVerSldrSystemObject& system) const {
    return VerSldrGeometry::GetVSGlassHeight(sash, height, drop, system);
}
double Kernel::GetVSPanelWidth(const std::string& sash, double glassWidth,
                               const CVerSldrSystemObject& system) const {
    return VerSldrGeometry::GetVSPanelWidth(sash, glassWidth, system);
}
double Kernel::GetVSPanelHeight(const std::string& sash, double glassHeight,
                                const CVerSldrSystemObject& system) const {
    return VerSldrGeometry::GetVSPanelHeight(sash, glassHeight, system);
}
// The only geometry call that needs m_lookups, as sizes and the system record alone do not
// suffice. The four doubles run sash width, sash height, glass width, glass height; a swapped pair
// compiles and only makes the weight wrong, which can then select another balance in
// GetVSBalanceMat.
double Kernel::GetVSPanelWeight(const std::string& sash, const std::string& glass, double sashWidth,
                                double sashHeight, double glassWidth, double glassHeight,
                                const CVerSldrSystemObject& system, const CVerSldrOrderObject& item) const {
    return VerSldrGeometry::GetVSPanelWeight(sash, glass, sashWidth, sashHeight, glassWidth, glassHeight,
                                             system, item, m_lookups);
}

// ---- general ----------------------------------------------------------------

double Kernel::Round(double value, std::int32_t decimals) const {
    // The kernel:: prefix is needed. Inside this method a bare Round would find the member itself
    // first, and the call would recurse without end instead of reaching the free function.
    return kernel::Round(value, decimals);
}

// ---- pictures and small report questions --------------------------------

int Kernel::GetFDoorBMP(const std::string& style, std::int32_t set) const {
    return ProductPictures::GetFDoorBMP(style, set);
}
int Kernel::GetSecGlzBMP(const std::string& style, std::int32_t set) const {
    return ProductPictures::GetSecGlzBMP(style, set);
}
int Kernel::GetPatioBMP(const std::string& style, std::int32_t set) const {
    return ProductPictures::GetPatioBMP(style, set);
}
// The vertical slider's picture depends on the style alone, so there is no set number to pass as
// there is for the other three products.
int Kernel::GetVerSldrBMP(const std::string& style) const {
    return ProductPictures::GetVerSldrBMP(style);
}
// Works from the id alone and knows nothing of product, style or set, so those choices have to be
// made before the call.
QImage Kernel::GetPicture(int id) const {
    return ProductPictures::Picture(id);
}

std::int32_t Kernel::GetOrderNumOfItems(const COrderObject& order) const {
    return OrderQueries::GetOrderNumOfItems(order);
}
// Both order queries read only what they are given; the design is const, so the check cannot alter
// it.
bool Kernel::CheckTransomeNeighboursForFG(std::int32_t transom, const CT9Object& design) const {
    return OrderQueries::CheckTransomeNeighboursForFG(transom, design);
}

// ---- take-off accumulation --------------------------------------------------

void Kernel::AddMaterialLength(const std::string& code, double length, std::int32_t quantity,
                               const std::string& colour, CutMap& itemCuts, std::int32_t orderQuantity,
                               CutMap* orderCuts, std::string& errorText, const std::string& itemText1,
                               const std::string& itemText2) {
    // The item's list and the order's list have counts of their own, quantity and orderQuantity.
    // Both are passed on untouched and nothing is multiplied here, so the caller must settle each
    // count before the call.
    adders().AddMaterialLength(code, length, quantity, colour, itemCuts, orderQuantity, orderCuts, errorText,
                               itemText1, itemText2);
}
// Works on a single list, given as a pointer, and so takes no order quantity. The patio method
// after it makes the same adder call, so a change to AddIndvMaterialLength reaches both products.
void Kernel::AddSGIndvMaterialLength(const std::string& code, double length, std::int32_t quantity,
                                     const std::string& colour, CutMap* cuts, std::string& errorText,
                                     const std::string& itemText1, const std::string& itemText2) {
    adders().AddIndvMaterialLength(code, length, quantity, colour, cuts, errorText, itemText1, itemText2);
}
void Kernel::AddPIndvMaterialLength(const std::string& code, double length, std::int32_t quantity,
                                    const std::string& colour, CutMap* cuts, std::string& errorText,
                                    const std::string& itemText1, const std::string& itemText2) {
    adders().AddIndvMaterialLength(code, length, quantity, colour, cuts, errorText, itemText1, itemText2);
}
// Drawing the fittings from the order item is the only product-specific step. The four product
// versions then run the same AddMaterialPieces, so a change there touches all of them. The piece
// count is a double while the order count is a whole number, and neither is derived from the other
// here.
void Kernel::AddFDMaterialPieces(const std::string& code, double count, const std::string& subKey,
                                 const std::string& colour, PieceMap& itemPieces,
                                 const CFoldingDoorOrderObject* item, std::int32_t orderCount,
                                 PieceMap* orderPieces, std::string& errorText) {
    adders().AddMaterialPieces(code, count, subKey, colour, itemPieces, TakeOffAdders::FittingsOf(item),
                               orderCount, orderPieces, errorText);
}
void Kernel::AddSGMaterialPieces(const std::string& code, double count, const std::string& subKey,
                                 const std::string& colour, PieceMap& itemPieces,
                                 const CSecGlzOrderObject* item, std::int32_t orderCount,
                                 PieceMap* orderPieces, std::string& errorText) {
    adders().AddMaterialPieces(code, count, subKey, colour, itemPieces, TakeOffAdders::FittingsOf(item),
                               orderCount, orderPieces, errorText);
}
void Kernel::AddVSMaterialPieces(const std::string& code, double count, const std::string& subKey,
                                 const std::string& colour, PieceMap& itemPieces,
                                 const CVerSldrOrderObject* item, std::int32_t orderCount,
                                 PieceMap* orderPieces, std::string& errorText) {
    adders().AddMaterialPieces(code, count, subKey, colour, itemPieces, TakeOffAdders::FittingsOf(item),
                               orderCount, orderPieces, errorText);
}
void Kernel::AddPMaterialPieces(const std::string& code, double count, const std::string& subKey,
                                const std::string& colour, PieceMap& itemPieces,
                                const CPatioOrderObject* item, std::int32_t orderCount, PieceMap* orderPieces,
                                std::string& errorText) {
    adders().AddMaterialPieces(code, count, subKey, colour, itemPieces, TakeOffAdders::FittingsOf(item),
                               orderCount, orderPieces, errorText);
}
// The 16-bit type widens to 32 bits in the call, which cannot change its value. A type of 12 has
// no junction section, so it brings up the junction error and leaves all four lists alone.
void Kernel::AddFDMatOfLenType(std::int16_t type, std::int32_t quantity, double length,
                               const CFoldingDoorSystemObject& system, const CFoldingDoorOrderObject* item,
                               CutMap& itemCuts, PieceMap* itemPieces, CutMap* orderCuts,
                               PieceMap* orderPieces, std::string& errorText, const std::string& colour) {
    // The take-off function wants a TakeOffAdders&, and a non-const reference cannot bind to a
    // temporary, so the adders need a name here. The same holds for the take-off methods below.
    auto a = adders();
    FoldingDoorTakeOff::AddFDMatOfLenType(a, type, quantity, length, system, item, itemCuts, itemPieces,
                                          orderCuts, orderPieces, errorText, colour);
}
void Kernel::AddSGMatOfLenType(std::int16_t type, std::int32_t quantity, double length,
                               const CSecGlzSystemObject& system, const CSecGlzOrderObject* item,
                               CutMap& itemCuts, PieceMap* itemPieces, CutMap* orderCuts,
                               PieceMap* orderPieces, std::string& errorText, const std::string& colour) {
    auto a = adders();
    SecGlzTakeOff::AddSGMatOfLenType(a, type, quantity, length, system, item, itemCuts, itemPieces, orderCuts,
                                     orderPieces, errorText, colour);
}
void Kernel::AddPMatOfLenType(std::int16_t type, std::int32_t quantity, double length,
                              const CPatioSystemObject& system, const CPatioOrderObject* item,
                              CutMap& itemCuts, PieceMap* itemPieces, CutMap* orderCuts,
                              PieceMap* orderPieces, std::string& errorText, const std::string& colour) {
    auto a = adders();
    PatioTakeOff::AddPMatOfLenType(a, type, quantity, length, system, item, itemCuts, itemPieces, orderCuts,
                                   orderPieces, errorText, colour);
}
// The two unnamed piece maps are accepted and ignored. Mid rails are taken off by length only, so
// piece lists passed here stay as they were.
void Kernel::AddFDMidRailMaterial(double panelWidth, std::int32_t quantity,
                                  const CFoldingDoorSystemObject& system, CutMap& itemCuts, PieceMap*,
                                  const std::string& colour, CutMap* orderCuts, PieceMap*,
                                  std::string& errorText) {
    auto a = adders();
    FoldingDoorTakeOff::AddFDMidRailMaterial(a, panelWidth, quantity, system, itemCuts, colour, orderCuts,
                                             errorText);
}
// For a panel 900 wide and 2000 high, quantity 2, with "F" on the left and "R" on the right, the
// top and bottom rail lists are added at 900 with quantity 2, the left junction is skipped, and
// the "R" section is added at 2000 with quantity 2.
void Kernel::AddFDPanelMaterial(double panelWidth, double panelHeight, std::int32_t quantity,
                                const std::string& leftJunction, const std::string& rightJunction,
                                const CFoldingDoorSystemObject& system, const CFoldingDoorOrderObject* item,
                                CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                                CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText) {
    auto a = adders();
    FoldingDoorTakeOff::AddFDPanelMaterial(a, panelWidth, panelHeight, quantity, leftJunction, rightJunction,
                                           system, item, itemCuts, itemPieces, colour, orderCuts, orderPieces,
                                           errorText);
}
void Kernel::AddSGPanelMaterial(double panelWidth, double panelHeight, std::int32_t quantity,
                                const std::string& leftJunction, const std::string& rightJunction,
                                const CSecGlzSystemObject& system, const CSecGlzOrderObject* item,
                                CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                                CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText) {
    auto a = adders();
    SecGlzTakeOff::AddSGPanelMaterial(a, panelWidth, panelHeight, quantity, leftJunction, rightJunction,
                                      system, item, itemCuts, itemPieces, colour, orderCuts, orderPieces,
                                      errorText);
}
// The kind sits between the panel height and the quantity, unlike in the other panel methods, so a
// call copied from another product has to be rearranged.
void Kernel::AddPPanelMaterial(double panelWidth, double panelHeight, const std::string& kind,
                               std::int32_t quantity, const std::string& leftJunction,
                               const std::string& rightJunction, const CPatioSystemObject& system,
                               const CPatioOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                               const std::string& colour, CutMap* orderCuts, PieceMap* orderPieces,
                               std::string& errorText) {
    auto a = adders();
    PatioTakeOff::AddPPanelMaterial(a, panelWidth, panelHeight, kind, quantity, leftJunction, rightJunction,
                                    system, item, itemCuts, itemPieces, colour, orderCuts, orderPieces,
                                    errorText);
}
// A sash name takes the place of the two junction codes. The sizes are those of the sash and not
// of the glass, as the glass has its own path through CalculateVSGlassRule.
void Kernel::AddVSPanelMaterial(const std::string& sash, double sashWidth, double sashHeight,
                                std::int32_t quantity, const CVerSldrSystemObject& system,
                                const CVerSldrOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                                const std::string& colour, CutMap* orderCuts, PieceMap* orderPieces,
                                std::string& errorText) {
    auto a = adders();
    VerSldrTakeOff::AddVSPanelMaterial(a, sash, sashWidth, sashHeight, quantity, system, item, itemCuts,
                                       itemPieces, colour, orderCuts, orderPieces, errorText);
}

// ---- glass, replacement and balance rules --------------------------------

void Kernel::CalculateSGGlassRule(const CSecGlzOrderObject& item, const std::string& glass,
                                  const std::string& category, const std::string& colour, double glassWidth,
                                  double glassHeight, std::int32_t quantity, CutMap* itemCuts,
                                  PieceMap* itemPieces, std::string& errorText, CutMap* orderCuts,
                                  PieceMap* orderPieces) {
    // The item is a reference, so the pointer given to FittingsOf is not null. The GlassRules
    // object holds just a reference to m_lookups and is gone after the statement, so nothing
    // carries over from one pane to the next.
    TakeOffAdders a = adders();
    GlassRules(m_lookups).CalculateGlassRule(a, TakeOffAdders::FittingsOf(&item), glass, category, colour,
                                             glassWidth, glassHeight, quantity, itemCuts, itemPieces,
                                             errorText, orderCuts, orderPieces);
}
// Differs from the horizontal slider's version only in the type of the item. For 2 panes of 500 x
// 900 the rule's width lists are added with 500 and its height lists with 900, each with quantity
// 2. A null itemCuts or itemPieces leaves out that half of the rule, for the order's list as well.
void Kernel::CalculateVSGlassRule(const CVerSldrOrderObject& item, const std::string& glass,
                                  const std::string& category, const std::string& colour, double glassWidth,
                                  double glassHeight, std::int32_t quantity, CutMap* itemCuts,
                                  PieceMap* itemPieces, std::string& errorText, CutMap* orderCuts,
                                  PieceMap* orderPieces) {
    TakeOffAdders a = adders();
    GlassRules(m_lookups).CalculateGlassRule(a, TakeOffAdders::FittingsOf(&item), glass, category, colour,
                                             glassWidth, glassHeight, quantity, itemCuts, itemPieces,
                                             errorText, orderCuts, orderPieces);
}
// There is no order item among the arguments, so the rule's pieces are added with std::nullopt for
// the fittings. This differs from AddPMaterialPieces, which does pass the item's fittings.
void Kernel::CalculatePGlassRule(const std::string& glass, const std::string& category,
                                 const std::string& colour, double glassWidth, double glassHeight,
                                 std::int32_t quantity, CutMap* itemCuts, PieceMap* itemPieces,
                                 std::string& errorText, CutMap* orderCuts, PieceMap* orderPieces) {
    TakeOffAdders a = adders();
    GlassRules(m_lookups).CalculateGlassRule(a, std::nullopt, glass, category, colour, glassWidth,
                                             glassHeight, quantity, itemCuts, itemPieces, errorText,
                                             orderCuts, orderPieces);
}
// The result can be null, while GetGlassRuleObject takes its category by reference, so test the
// pointer before dereferencing it for that call.
CGlassRuleCategoryObject* Kernel::GetGlassRuleCategoryObject(const std::string& name) const {
    return m_lookups.GetGlassRuleCategoryObject(name);
}
CGlassRuleObject* Kernel::GetGlassRuleObject(const std::string& glass,
                                             const CGlassRuleCategoryObject& category) const {
    return GlassRules::GetGlassRuleObject(glass, category);
}
// A null result does not tell the reasons apart: replacement may be switched off, there may be no
// rule map or no suitable rule, or the chosen code may have no material.
CMaterialObject* Kernel::GetReplacementMaterialObject(const std::string& code,
                                                      const std::string& setting) const {
    return GlassRules(m_lookups).GetReplacementMaterialObject(code, setting);
}
// Length and weight are compared with the rule's bounds as they stand, with no conversion or
// rounding, so both must be in the units of the rule records. The sash name is passed on but has
// no influence on the choice.
std::string Kernel::GetVSBalanceMat(const std::string& sash, const std::string& rule, double sashLength,
                                    double sashWeight) const {
    return GlassRules(m_lookups).GetVSBalanceMat(sash, rule, sashLength, sashWeight);
}

// ---- stock-bar packing ----------------------------------------------------

void Kernel::FixVeryLongMaterialAndSort(std::int32_t bar, CCuttingObject& cuts,
                                        std::int32_t replacementBar) const {
    // Being const protects Kernel only: cuts is the caller's object and can be changed by the
    // call. Bars are whole numbers here, while the take-off works in doubles, so a bar of 2450.7
    // passed straight in would be cut down to 2450.
    BarPacking::FixVeryLongMaterialAndSort(bar, cuts, replacementBar);
}
void Kernel::SortSingleBarsize(std::int32_t bar, CCuttingObject& cuts) const {
    BarPacking::SortSingleBarsize(bar, cuts);
}
// The count travels beside a span that has its own size, and nothing here checks one against the
// other; start and count must stay within the lengths supplied. The span is writable, so keep a
// copy if the original values are needed later.
std::int32_t Kernel::GetOffcutforSingleBarsize(std::int32_t bar, std::int32_t start, std::int32_t count,
                                               std::span<std::int32_t> lengths) const {
    return BarPacking::GetOffcutforSingleBarsize(bar, start, count, lengths);
}
// start comes before bar here, the reverse of GetOffcutforSingleBarsize. Both are 32-bit integers,
// so the compiler accepts them in the wrong order.
std::int32_t Kernel::SetOffcutforSingleBarsize(std::int32_t start, std::int32_t bar,
                                               CCuttingObject& cuts) const {
    return BarPacking::SetOffcutforSingleBarsize(start, bar, cuts);
}
// From here on the packing needs m_lookups, so each call builds a BarPacking of its own where the
// four methods before it are static. Such an object lasts for one statement, and what must survive
// between calls has to be in cuts or map.
std::int32_t Kernel::RemoveReplMatforSingleBarsize(std::int32_t start, std::int32_t replacementBar,
                                                   CCuttingObject& cuts, const std::string& replacementCode,
                                                   const std::string& colour, CutMap& map) const {
    return BarPacking(m_lookups).RemoveReplMatforSingleBarsize(start, replacementBar, cuts, replacementCode,
                                                               colour, map);
}
// Goes through the packing code and not through adders(), so it has no order list and no
// errorText. The caller gets a string back instead and should not drop it unread. The colour is
// accompanied by a separate flag, so both have to be set to match.
std::string Kernel::AddMaterial(const std::string& code, double length, std::int32_t quantity, CutMap& map,
                                bool useColour, const std::string& colour) const {
    return BarPacking(m_lookups).AddMaterial(code, length, quantity, map, useColour, colour);
}
// Both cuts and map are writable and belong to the caller. They have to be filled before this
// call, since no order or item is passed from which they could be built.
void Kernel::PackMaterialCuts(const std::string& materialCode, CCuttingObject& cuts, CutMap& map,
                              const std::string& replacementSetting) const {
    BarPacking(m_lookups).PackMaterialCuts(materialCode, cuts, map, replacementSetting);
}

} // namespace kernel
