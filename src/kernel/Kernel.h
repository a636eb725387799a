/*
 * Puts the sizing, take-off, glass rule and bar packing calculations for folding doors, horizontal
 * sliders, patio doors and vertical sliders behind one class. Outer sizes give glass sizes, glass
 * sizes give panel sizes, and panel sizes go into the material methods, so callers walk them in
 * that order. The material methods fill CutMap and PieceMap accumulators that belong to the
 * caller, and the packing methods work on cuts accumulated that way. Problems come out by two
 * routes: the shared message hook, and the `errorText` string that take-off calls append to.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include <QImage>

#include "kernel/KernelMessages.h"
#include "kernel/Lookups.h"
#include "kernel/StyleRow.h"
#include "kernel/TakeOffAdders.h"
#include "kernel/TakeOffMaps.h"

// Forward declarations are enough here because the records appear only as references and pointers.
// Code that reads a record's members has to include that record's own header.
class CCuttingObject;
class CFoldingDoorOrderObject;
class CGlassRuleCategoryObject;
class CGlassRuleObject;
class CMaterialObject;
class CFoldingDoorSystemObject;
class CPatioOrderObject;
class CSecGlzOrderObject;
class CSecGlzSystemObject;
class CPatioSystemObject;
class CVerSldrSystemObject;
class CVerSldrOrderObject;
class COrderObject;
class CT9Object;

namespace kernel {

// The product calculation operations in one place, for the main frame to
// own and hand on. They keep no state beyond the message hook and the
// look-ups given at construction; sizes are mm, weights kg.
class Kernel {
public:
    // Only a reference is kept, so the look-ups must stay alive for as long as the kernel is used.
    explicit Kernel(const Lookups& lookups) : m_lookups(lookups) {}
    // Deleting the copy operations also leaves the class without move operations, so it is handed
    // on by reference or pointer. Everyone then shares one hook and one collected text; a copy
    // would gather its messages apart from the rest.
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    // Problem messages go to the hook; without one they are collected.
    void setMessageHook(KernelMessages::Hook hook) { m_messages.setHook(std::move(hook)); }
    // The reference is to the live string: a later problem lengthens it and clearCollectedMessages
    // empties it. Copy the text if it has to outlast either.
    const std::string& collectedMessages() const { return m_messages.collected(); }
    // Setting a hook does not empty the collected text, so messages from before the hook stay
    // readable until this is called.
    void clearCollectedMessages() { m_messages.clearCollected(); }

    // ---- style tables and junction types ---------------------------------
    StyleTable GetFDStylesArray() const;
    StyleTable GetSGStylesArray() const;
    StyleTable GetPStylesArray() const;
    // The vertical slider has a style table but no cut row or junction type methods below; its
    // sizes are asked for by sash instead.
    StyleTable GetVSStylesArray() const;
    void GetFDCutArray(const std::string& style, StyleRow& row) const;
    void GetSGCutArray(const std::string& style, StyleRow& row) const;
    // PatioGeometry fetches the style's row this way for each width calculation, into a newly made
    // StyleRow, so nothing from an earlier style can remain in it.
    void GetPCutArray(const std::string& style, StyleRow& row) const;
    std::int32_t GetFDLenType(const std::string& code) const;
    std::int32_t GetSGLenType(const std::string& code) const;
    // Turns a junction's text code into the number that the patio thickness methods take. The
    // width calculations use the two steps as a pair, code to type and then type to thickness, so
    // a new type needs an answer in both.
    std::int32_t GetPLenType(const std::string& code) const;
    // The thickness methods are not const, unlike the code look-ups above, because a const method
    // could not show a message through m_messages.
    double GetFDThicknessOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system);
    double GetFDMRailThicknessOfLenType(std::int32_t type, const CFoldingDoorSystemObject& system);
    double GetFDThicknessOfLenTypeAdj(std::int32_t type, const CFoldingDoorSystemObject& system);
    double GetSGThicknessOfLenType(std::int32_t type, const CSecGlzSystemObject& system);
    double GetSGThicknessOfLenTypeAdj(std::int32_t type, const CSecGlzSystemObject& system);
    double GetPThicknessOfLenType(std::int32_t type, const CPatioSystemObject& system);
    // Not interchangeable with the plain thickness above: PatioGeometry uses this one for the
    // equal glass width and the default mullions, the plain one for the rail width, and a mix of
    // the two for the panel width.
    double GetPThicknessOfLenTypeAdj(std::int32_t type, const CPatioSystemObject& system);
    std::string GetDoorStyle(std::int16_t style) const;

    // ---- folding door ----------------------------------------------------
    double GetFDGlassHeight(double height, const CFoldingDoorSystemObject& system) const;
    double GetFDGlassTopHeight(double height, const CFoldingDoorSystemObject& system) const;
    double GetFDGlassBottomHeight(double height, const CFoldingDoorSystemObject& system) const;
    // Takes a glass height, not the `height` that the three methods above take. Both are plain
    // doubles, so a mix-up compiles and gives a wrong panel size.
    double GetFDPanelHeight(double glassHeight, const CFoldingDoorSystemObject& system) const;
    double GetFDGlassWidth(const std::string& style, double width, const CFoldingDoorSystemObject& system);
    // `left` and `right` are non-const references, so the caller needs two string variables for
    // the junction texts at the panel's sides. AddFDPanelMaterial takes its junction texts in the
    // same left, right order.
    double GetFDPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                           const CFoldingDoorSystemObject& system, std::string& left, std::string& right);
    double GetFDMidRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                             const CFoldingDoorSystemObject& system, std::string& left, std::string& right);

    // ---- horizontal slider -----------------------------------------------
    double GetSGGlassHeight(double height, const CSecGlzSystemObject& system) const;
    double GetSGPanelHeight(double glassHeight, const CSecGlzSystemObject& system) const;
    double GetSGDefEqualGlassWidth(const std::string& style, double width, const CSecGlzSystemObject& system);
    double GetSGPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                           const CSecGlzSystemObject& system, std::string& left, std::string& right);
    // Both spans have a fixed extent of nine, so a std::array<double, 9> converts directly while
    // an array of another size does not compile. The storage is the caller's and must outlive the
    // call.
    void GetSGDefMullionWFL(const std::string& style, double width, const CSecGlzSystemObject& system,
                            std::span<double, 9> positions, std::span<double, 9> paneWidths);

    // ---- patio door ------------------------------------------------------
    double GetPGlassHeight(double height, const CPatioSystemObject& system) const;
    // Leaves out the rails and overlaps that GetPGlassHeight allows for, so the two give different
    // heights for the same door. Choose by the kind of panel before going on to GetPPanelHeight.
    double GetPGlassHeightFixed(double height, const CPatioSystemObject& system) const;
    // `kind` must match the way `glassHeight` was found: "F" goes with GetPGlassHeightFixed, any
    // other text with GetPGlassHeight. Crossing them adds rails to a panel without any, or leaves
    // them off one that has them.
    double GetPPanelHeight(const std::string& kind, double glassHeight,
                           const CPatioSystemObject& system) const;
    double GetPDefEqualGlassWidth(const std::string& style, double width, const CPatioSystemObject& system);
    double GetPPanelRailWidth(const std::string& style, std::int32_t panel, double glassWidth,
                              const CPatioSystemObject& system, std::string& left, std::string& right);
    // Gives the same as GetPPanelRailWidth unless the panel has a junction of type kTypeI or
    // kTypeI2, where the section's overlap is counted in.
    double GetPPanelWidth(const std::string& style, std::int32_t panel, double glassWidth,
                          const CPatioSystemObject& system, std::string& left, std::string& right);
    // Works from the same frame thickness, glass insert and adjusted junction thicknesses as
    // GetPDefEqualGlassWidth, so a change to one of the two calculations belongs in the other as
    // well.
    void GetPDefMullionWFL(const std::string& style, double width, const CPatioSystemObject& system,
                           std::span<double, 9> positions, std::span<double, 9> paneWidths);

    // ---- vertical slider ("Top" sash, or any other text for the bottom) --
    double GetVSEqualVisibleGlassHeight(double height, const CVerSldrSystemObject& system) const;
    double GetVSEqualGlassDropHeight(double height, const CVerSldrSystemObject& system) const;
    // Since any text but "Top" stands for the bottom sash, a spelling such as "top" is not
    // reported but gives the bottom sash's figures.
    double GetVSGlassWidth(const std::string& sash, double width, const CVerSldrSystemObject& system) const;
    double GetVSGlassHeight(const std::string& sash, double height, double drop,
                            const CVerSldrSystemObject& system) const;
    double GetVSPanelWidth(const std::string& sash, double glassWidth,
                           const CVerSldrSystemObject& system) const;
    double GetVSPanelHeight(const std::string& sash, double glassHeight,
                            const CVerSldrSystemObject& system) const;
    // Sizes come in mm while the look-ups give weights per metre, or per square metre for glass,
    // so the units have to be brought together. A pane of 1200 by 500 mm is 0.6 square metres and,
    // at 10 kg per square metre, weighs 6 kg.
    double GetVSPanelWeight(const std::string& sash, const std::string& glass, double sashWidth,
                            double sashHeight, double glassWidth, double glassHeight,
                            const CVerSldrSystemObject& system, const CVerSldrOrderObject& item) const;

    // ---- general ---------------------------------------------------------
    double Round(double value, std::int32_t decimals) const;

    // ---- pictures and small report questions ----------------------------
    int GetFDoorBMP(const std::string& style, std::int32_t set) const;
    int GetSecGlzBMP(const std::string& style, std::int32_t set) const;
    int GetPatioBMP(const std::string& style, std::int32_t set) const;
    int GetVerSldrBMP(const std::string& style) const;
    // The picture of an id the four above give.
    QImage GetPicture(int id) const;
    // Adds up quantities rather than counting entries: a window entry of 3 and a patio door entry
    // of 2 make 5 items, not 2.
    std::int32_t GetOrderNumOfItems(const COrderObject& order) const;
    bool CheckTransomeNeighboursForFG(std::int32_t transom, const CT9Object& design) const;

    // ---- take-off accumulation ------------------------------------------
    // Each adds one material to the item's accumulator list and, when given,
    // the order's; problems are appended to `errorText`, each line once. The
    // two item texts name the order and item adding the cuts.
    void AddMaterialLength(const std::string& code, double length, std::int32_t quantity,
                           const std::string& colour, CutMap& itemCuts, std::int32_t orderQuantity,
                           CutMap* orderCuts, std::string& errorText, const std::string& itemText1,
                           const std::string& itemText2);
    // The products' names for it: every product adds its lengths the same way.
    template <class... A> void AddWMaterialLength(A&&... a) { AddMaterialLength(std::forward<A>(a)...); }
    // The arguments are forwarded with their deduced types, so some calls that AddMaterialLength
    // itself accepts fail here: a literal 0 for `orderCuts` arrives as an int and does not convert
    // to a pointer, and a braced list cannot be deduced. Use nullptr when there is no order list.
    template <class... A> void AddFDMaterialLength(A&&... a) { AddMaterialLength(std::forward<A>(a)...); }
    template <class... A> void AddSGMaterialLength(A&&... a) { AddMaterialLength(std::forward<A>(a)...); }
    template <class... A> void AddVSMaterialLength(A&&... a) { AddMaterialLength(std::forward<A>(a)...); }
    template <class... A> void AddPMaterialLength(A&&... a) { AddMaterialLength(std::forward<A>(a)...); }
    // Into one list only (the individual reports); nothing without a list.
    void AddSGIndvMaterialLength(const std::string& code, double length, std::int32_t quantity,
                                 const std::string& colour, CutMap* cuts, std::string& errorText,
                                 const std::string& itemText1, const std::string& itemText2);
    // `cuts` is a pointer because having no list is allowed here. AddMaterialLength takes its item
    // list by reference and so must be given one.
    void AddPIndvMaterialLength(const std::string& code, double length, std::int32_t quantity,
                                const std::string& colour, CutMap* cuts, std::string& errorText,
                                const std::string& itemText1, const std::string& itemText2);
    // With an item, handles and hinges are counted in its handle or hinge
    // colour unless that is "Default".
    void AddFDMaterialPieces(const std::string& code, double count, const std::string& subKey,
                             const std::string& colour, PieceMap& itemPieces,
                             const CFoldingDoorOrderObject* item, std::int32_t orderCount,
                             PieceMap* orderPieces, std::string& errorText);
    // `count` is a double, unlike the whole-number quantity of the length methods, so a part of a
    // piece can be passed. The item list is a reference and required; `item` and `orderPieces` are
    // pointers that may be null.
    void AddSGMaterialPieces(const std::string& code, double count, const std::string& subKey,
                             const std::string& colour, PieceMap& itemPieces, const CSecGlzOrderObject* item,
                             std::int32_t orderCount, PieceMap* orderPieces, std::string& errorText);
    void AddVSMaterialPieces(const std::string& code, double count, const std::string& subKey,
                             const std::string& colour, PieceMap& itemPieces, const CVerSldrOrderObject* item,
                             std::int32_t orderCount, PieceMap* orderPieces, std::string& errorText);
    void AddPMaterialPieces(const std::string& code, double count, const std::string& subKey,
                            const std::string& colour, PieceMap& itemPieces, const CPatioOrderObject* item,
                            std::int32_t orderCount, PieceMap* orderPieces, std::string& errorText);
    // The materials of a junction's section; pieces only with an item piece
    // list. A type the product does not have shows a message.
    void AddFDMatOfLenType(std::int16_t type, std::int32_t quantity, double length,
                           const CFoldingDoorSystemObject& system, const CFoldingDoorOrderObject* item,
                           CutMap& itemCuts, PieceMap* itemPieces, CutMap* orderCuts, PieceMap* orderPieces,
                           std::string& errorText, const std::string& colour);
    // `errorText` comes before `colour` here but after it in the panel methods. Both are strings,
    // so swapped arguments can still compile, and problem texts would then be appended to the
    // caller's colour.
    void AddSGMatOfLenType(std::int16_t type, std::int32_t quantity, double length,
                           const CSecGlzSystemObject& system, const CSecGlzOrderObject* item,
                           CutMap& itemCuts, PieceMap* itemPieces, CutMap* orderCuts, PieceMap* orderPieces,
                           std::string& errorText, const std::string& colour);
    // `type` has 16 bits while GetPLenType returns 32, so the value is narrowed on the way in and
    // must fit the smaller range.
    void AddPMatOfLenType(std::int16_t type, std::int32_t quantity, double length,
                          const CPatioSystemObject& system, const CPatioOrderObject* item, CutMap& itemCuts,
                          PieceMap* itemPieces, CutMap* orderCuts, PieceMap* orderPieces,
                          std::string& errorText, const std::string& colour);
    // The mid rail takes materials in length only; `itemPieces` and
    // `orderPieces` are there for the callers' common argument list.
    void AddFDMidRailMaterial(double panelWidth, std::int32_t quantity,
                              const CFoldingDoorSystemObject& system, CutMap& itemCuts, PieceMap* itemPieces,
                              const std::string& colour, CutMap* orderCuts, PieceMap* orderPieces,
                              std::string& errorText);
    // The width and height are those of the panel, not of the glass, so the panel size methods
    // come first. The two junction texts are the ones for this same panel, left before right.
    void AddFDPanelMaterial(double panelWidth, double panelHeight, std::int32_t quantity,
                            const std::string& leftJunction, const std::string& rightJunction,
                            const CFoldingDoorSystemObject& system, const CFoldingDoorOrderObject* item,
                            CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                            CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText);
    void AddSGPanelMaterial(double panelWidth, double panelHeight, std::int32_t quantity,
                            const std::string& leftJunction, const std::string& rightJunction,
                            const CSecGlzSystemObject& system, const CSecGlzOrderObject* item,
                            CutMap& itemCuts, PieceMap* itemPieces, const std::string& colour,
                            CutMap* orderCuts, PieceMap* orderPieces, std::string& errorText);
    // `kind` "F" is a fixed panel, anything else a sliding one.
    void AddPPanelMaterial(double panelWidth, double panelHeight, const std::string& kind,
                           std::int32_t quantity, const std::string& leftJunction,
                           const std::string& rightJunction, const CPatioSystemObject& system,
                           const CPatioOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                           const std::string& colour, CutMap* orderCuts, PieceMap* orderPieces,
                           std::string& errorText);
    // There are no junction texts as in the other panel methods; `sash` says which of the two
    // sashes the materials are for.
    void AddVSPanelMaterial(const std::string& sash, double sashWidth, double sashHeight,
                            std::int32_t quantity, const CVerSldrSystemObject& system,
                            const CVerSldrOrderObject* item, CutMap& itemCuts, PieceMap* itemPieces,
                            const std::string& colour, CutMap* orderCuts, PieceMap* orderPieces,
                            std::string& errorText);

    // ---- glass, replacement and balance rules ----------------------------
    // The materials of the glass's rule in the named category for `quantity`
    // panes; lengths only with an item cut list, pieces only with an item
    // piece list. The patio door's have no item and keep the colour given.
    void CalculateSGGlassRule(const CSecGlzOrderObject& item, const std::string& glass,
                              const std::string& category, const std::string& colour, double glassWidth,
                              double glassHeight, std::int32_t quantity, CutMap* itemCuts,
                              PieceMap* itemPieces, std::string& errorText, CutMap* orderCuts,
                              PieceMap* orderPieces);
    void CalculateVSGlassRule(const CVerSldrOrderObject& item, const std::string& glass,
                              const std::string& category, const std::string& colour, double glassWidth,
                              double glassHeight, std::int32_t quantity, CutMap* itemCuts,
                              PieceMap* itemPieces, std::string& errorText, CutMap* orderCuts,
                              PieceMap* orderPieces);
    void CalculatePGlassRule(const std::string& glass, const std::string& category, const std::string& colour,
                             double glassWidth, double glassHeight, std::int32_t quantity, CutMap* itemCuts,
                             PieceMap* itemPieces, std::string& errorText, CutMap* orderCuts,
                             PieceMap* orderPieces);
    // The category belongs to the documents, so the caller must not delete it. It is null when no
    // category has the name, and GetGlassRuleObject takes a reference, so test the pointer before
    // going on to the rule.
    CGlassRuleCategoryObject* GetGlassRuleCategoryObject(const std::string& name) const;
    CGlassRuleObject* GetGlassRuleObject(const std::string& glass,
                                         const CGlassRuleCategoryObject& category) const;
    // Null with the setting "NO" or no replacement for the code.
    CMaterialObject* GetReplacementMaterialObject(const std::string& code, const std::string& setting) const;
    // `sashWeight` is in kg, as GetVSPanelWeight returns it, so the weight is worked out before
    // the balance is chosen.
    std::string GetVSBalanceMat(const std::string& sash, const std::string& rule, double sashLength,
                                double sashWeight) const;

    // ---- stock-bar packing (see BarPacking) -----------------------------
    void FixVeryLongMaterialAndSort(std::int32_t bar, CCuttingObject& cuts,
                                    std::int32_t replacementBar) const;
    void SortSingleBarsize(std::int32_t bar, CCuttingObject& cuts) const;
    // The packing methods are const because the kernel itself does not change, not because the
    // arguments are left alone: `lengths` is a span of writable values, and `cuts` and `map`
    // elsewhere in this group are non-const references to the caller's data.
    std::int32_t GetOffcutforSingleBarsize(std::int32_t bar, std::int32_t start, std::int32_t count,
                                           std::span<std::int32_t> lengths) const;
    // `start` comes before `bar` here, the reverse of GetOffcutforSingleBarsize. Both are 32-bit
    // integers, so the compiler does not notice a swap.
    std::int32_t SetOffcutforSingleBarsize(std::int32_t start, std::int32_t bar, CCuttingObject& cuts) const;
    std::int32_t RemoveReplMatforSingleBarsize(std::int32_t start, std::int32_t replacementBar,
                                               CCuttingObject& cuts, const std::string& replacementCode,
                                               const std::string& colour, CutMap& map) const;
    // Hands a text back instead of appending to an `errorText` as the take-off methods do, so the
    // caller has to deal with the result itself.
    std::string AddMaterial(const std::string& code, double length, std::int32_t quantity, CutMap& map,
                            bool useColour, const std::string& colour) const;
    // The whole packing of one accumulator for a report.
    void PackMaterialCuts(const std::string& materialCode, CCuttingObject& cuts, CutMap& map,
                          const std::string& replacementSetting) const;

private:
    // Makes a new adder for each use, so nothing an adder holds in itself carries over to the next
    // call. The running totals live in the caller's maps.
    TakeOffAdders adders() { return TakeOffAdders(m_lookups, m_messages); }

    // Bound once at construction; a reference member cannot be pointed at other look-ups later, so
    // changing them takes a new kernel.
    const Lookups& m_lookups;
    // The one member that changes after construction. KernelMessages::show is not const, so a
    // method that may report through it cannot be const either.
    KernelMessages m_messages;
};

} // namespace kernel
