/*
 * Adapts four kinds of order item record to the one interface the item page works with. A small
 * Kind struct per product names its record and system types and the members that differ, and the
 * Binding template combines these with the shared copying code, choosing product-specific parts at
 * compile time. Plain values travel by copy through load and store, while answers, mullions and
 * flags are handed out by live as pointers into the record. The system choices also point into the
 * system document, so both it and the record must outlive their use.
 */
#include "orders/sheets/ProductItemBinding.h"

#include <cmath>
#include <type_traits>

#include "designer/dialogs/AnswerDialog.h"
#include "kernel/Kernel.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemDoc.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"

namespace orders {
namespace {

// Each Kind supplies the same static names, which Binding calls without a common base class. A
// name may be left out only if Binding's use of it is compiled away for that product.
struct PatioKind {
    using Record = CPatioOrderObject;
    using System = CPatioSystemObject;
    static const auto& systems(const CSystemDoc& d) { return d.m_oPatioSystemMap; }
    static const RailGroup& rails(const System& s) { return s.m_oPatioRailSysPage; }
    static const MaterialQuestions& questions(const System& s) { return s.m_oPatioMatQuestSysPage; }
    // Takes the record twice: r supplies the style code and out receives the positions and widths.
    // Binding passes the same record for both.
    static void mullions(kernel::Kernel& k, const Record& r, double w, const System& s, Record& out) {
        k.GetPDefMullionWFL(r.m_strStyleCode, w, s, out.m_dMullionPos, out.m_dPaneWidth);
    }
    static void setSystem(AnswerRequest& q, const System* s) { q.patioSystem = s; }
};

struct SecGlzKind {
    using Record = CSecGlzOrderObject;
    using System = CSecGlzSystemObject;
    static const auto& systems(const CSystemDoc& d) { return d.m_oSGSystemMap; }
    static const RailGroup& rails(const System& s) { return s.m_oSecGlzRailSysPage; }
    static const MaterialQuestions& questions(const System& s) { return s.m_oSecGlzMatQuestSysPage; }
    static void mullions(kernel::Kernel& k, const Record& r, double w, const System& s, Record& out) {
        k.GetSGDefMullionWFL(r.m_strStyleCode, w, s, out.m_dMullionPos, out.m_dPaneWidth);
    }
    static void setSystem(AnswerRequest& q, const System* s) { q.sgSystem = s; }
};

// Has no rails or mullions function; Binding reaches for those only in branches discarded for this
// product.
struct VerSldrKind {
    using Record = CVerSldrOrderObject;
    using System = CVerSldrSystemObject;
    static const auto& systems(const CSystemDoc& d) { return d.m_oVSSystemMap; }
    static const MaterialQuestions& questions(const System& s) { return s.m_oVerSldrMatQuestSysPage; }
    static void setSystem(AnswerRequest& q, const System* s) { q.vsSystem = s; }
};

// Has rails but no mullions function, so defaultMullions does nothing for this product.
struct FoldingDoorKind {
    using Record = CFoldingDoorOrderObject;
    using System = CFoldingDoorSystemObject;
    static const auto& systems(const CSystemDoc& d) { return d.m_oFDSystemMap; }
    static const RailGroup& rails(const System& s) { return s.m_oFDoorRailSysPage; }
    static const MaterialQuestions& questions(const System& s) { return s.m_oFDoorMatQuestSysPage; }
    // Its answers are not edited in the answer dialog.
    static void setSystem(AnswerRequest&, const System*) {}
};

// The two flags drive the if constexpr branches below. Because the branches depend on the template
// argument, a discarded one is not instantiated, which lets them name record members that other
// products lack.
template <class Kind> class Binding final : public ItemBinding {
    using Record = typename Kind::Record;
    using System = typename Kind::System;
    static constexpr bool kVS = std::is_same_v<Kind, VerSldrKind>;
    static constexpr bool kFD = std::is_same_v<Kind, FoldingDoorKind>;

public:
    Binding(Record& item, const CSystemDoc* systems, kernel::Kernel& kernel)
        : m_item(item), m_systems(systems), m_kernel(kernel) {}

    // Builds a fresh list on each call, in the order the system map yields its entries. The style
    // flag and picture are those of the item's style code at that moment, so a list made before a
    // style change keeps the old ones.
    std::vector<SystemChoice> systems() const override {
        std::vector<SystemChoice> out;
        // Without a system document the page gets an empty list; load, store and live do not
        // depend on it.
        if (!m_systems)
            return out;
        for (const auto& entry : Kind::systems(*m_systems)) {
            const System& s = *entry.value;
            SystemChoice c;
            c.name = s.m_strSystemName;
            c.displayName = s.m_strDisplayName;
            c.picture = s.m_strPicture;
            // Exactly 1 marks the default; a stored 2 would not count.
            c.isDefault = s.m_nDefault == 1;
            c.panelGlass = s.m_strPanelGlass;
            c.outerCutting = s.m_strOuterCutting;
            // Points into the system object instead of copying, so the choice is usable only as
            // long as that object exists.
            c.questions = &Kind::questions(s);
            // The type is dropped here so that SystemChoice can serve all products. The methods
            // below cast it back to System, so a choice must be given only to a binding of the
            // same product.
            c.record = &s;
            if constexpr (!kVS) {
                // A style missing from either map leaves the matching string empty, which tells
                // the page that the system has no entry for it.
                if (const std::string* flag = s.m_oStyleEnabledMap.Lookup(m_item.m_strStyleCode))
                    c.styleFlag = *flag;
                if (const std::string* pic = s.m_oStylePictureMap.Lookup(m_item.m_strStyleCode))
                    c.stylePicture = *pic;
                const RailGroup& rails = Kind::rails(s);
                c.topRail = rails.m_dTopRailThk;
                c.bottomRail = rails.m_dBottomRailThk;
                c.midRail = rails.m_dMidRailThk;
            }
            // This product fills the opening, threshold and roller texts; the others fill the vent
            // and outer question maps, whose pointers stay null here.
            if constexpr (kFD) {
                c.openInOut = s.m_strOpenInOut;
                c.threshold = s.m_strThreshold;
                c.roller = s.m_strRoller;
            } else {
                c.ventQuestions = &s.m_oVentQuestions;
                c.outerQuestions = &s.m_oOuterQuestions;
            }
            out.push_back(std::move(c));
        }
        return out;
    }

    // Fields the product has no member for keep their ItemFields defaults: a patio item, for
    // example, loads with drop 0 and equalGlass false.
    ItemFields load() const override {
        const Record& r = m_item;
        ItemFields f;
        f.system = r.m_strSystem;
        f.colour = r.m_strColour;
        f.reference = r.m_strReference;
        f.handleColour = r.m_strHandleColour;
        f.hingeColour = r.m_strHingeColour;
        f.cillMaterial = r.m_strCillMaterial;
        f.notes = r.m_strNotes;
        f.width = r.m_nWidth;
        f.height = r.m_nHeight;
        f.quantity = r.m_nQuantity;
        f.labour = r.m_nLabour;
        f.cillThk = r.m_nCillThk;
        f.cillWidthAdd = r.m_dCillWidthAdd;
        // The one glass field of the page stands for a differently named record member here than
        // in the other products; store must mirror this choice.
        if constexpr (kVS) {
            f.glass = r.m_strGlass;
            f.drop = r.m_nDrop;
            f.equalGlass = r.m_nEqualGlass != 0;
            f.glassWeight = r.m_dGlassWeight;
            f.weightOverride = r.m_nGlassWeightOvr != 0;
        } else {
            f.glass = r.m_strDoorGlass;
            f.topRail = r.m_nTopRailThk;
            f.bottomRail = r.m_nBottomRailThk;
        }
        if constexpr (kFD) {
            f.midRailThk = r.m_nMidRailThk;
            f.outerCutting = r.m_strOuterCutting;
            f.midRail = r.m_strMidRail;
            f.midRailFromBottom = r.m_dMidRailFromBottom;
        }
        return f;
    }

    // Overwrites the record's copied values in one go, so the fields should start from load or be
    // filled completely. Answers and mullions are left alone, since they are edited through live.
    void store(const ItemFields& f) override {
        Record& r = m_item;
        r.m_strSystem = f.system;
        r.m_strColour = f.colour;
        r.m_strReference = f.reference;
        r.m_strHandleColour = f.handleColour;
        r.m_strHingeColour = f.hingeColour;
        r.m_strCillMaterial = f.cillMaterial;
        r.m_strNotes = f.notes;
        r.m_nWidth = f.width;
        r.m_nHeight = f.height;
        r.m_nQuantity = f.quantity;
        r.m_nLabour = f.labour;
        r.m_nCillThk = f.cillThk;
        r.m_dCillWidthAdd = f.cillWidthAdd;
        if constexpr (kVS) {
            r.m_strGlass = f.glass;
            r.m_nDrop = f.drop;
            // Any nonzero value loads as true but is written back as 1, so a stored 2 becomes 1
            // after a load and store.
            r.m_nEqualGlass = f.equalGlass ? 1 : 0;
            r.m_dGlassWeight = f.glassWeight;
            r.m_nGlassWeightOvr = f.weightOverride ? 1 : 0;
            // The style code is set to a constant for this product, whatever the record held
            // before; ItemFields carries no style code.
            r.m_strStyleCode = "VS";
        } else {
            r.m_strDoorGlass = f.glass;
            r.m_nTopRailThk = f.topRail;
            r.m_nBottomRailThk = f.bottomRail;
        }
        if constexpr (kFD) {
            r.m_nMidRailThk = f.midRailThk;
            r.m_strOuterCutting = f.outerCutting;
            r.m_strMidRail = f.midRail;
            r.m_dMidRailFromBottom = f.midRailFromBottom;
        }
    }

    // Edits through these pointers reach the record at once, without store, so undoing them is up
    // to the caller. They become invalid when the record goes.
    ItemLive live() override {
        Record& r = m_item;
        ItemLive l;
        l.genAnswers = &r.m_oGenAnsList;
        l.pieceQuestions = &r.m_oInPieceQuestList;
        l.lenQuestions = &r.m_oInLenQuestList;
        l.addLabour = &r.m_dAddLabour;
        l.sysFlag1 = &r.m_nSysFlag1;
        l.sysFlag2 = &r.m_nSysFlag2;
        // Unlike the pointers this is a copy, so a later change of the record's style code does
        // not show in it.
        l.styleCode = r.m_strStyleCode;
        if constexpr (kFD) {
            l.genAnswers2 = &r.m_oGenAnsList2;
        } else {
            l.ventAnswers = &r.m_oVentAnsList;
            l.outerAnswers = &r.m_oOuterAnsList;
        }
        // The mullion pointers stay null for the other two products, which is how the page knows
        // there are none.
        if constexpr (!kVS && !kFD) {
            l.mullionPos = &r.m_dMullionPos;
            l.paneWidth = &r.m_dPaneWidth;
        }
        return l;
    }

    // Writes straight into the record's arrays, replacing the positions and widths held there. The
    // choice must carry a record, because it is dereferenced.
    void defaultMullions(const SystemChoice& system, double width) override {
        if constexpr (!kVS && !kFD)
            Kind::mullions(m_kernel, m_item, width, *static_cast<const System*>(system.record), m_item);
    }

    double equalGlassDrop(const SystemChoice& system, double height) const override {
        if constexpr (kVS)
            return m_kernel.GetVSEqualGlassDropHeight(height, *static_cast<const System*>(system.record));
        return 0.0;
    }

    // Passes the pointer on without dereferencing it, so a choice without a record sets a null
    // system.
    void setAnswerSystem(AnswerRequest& request, const SystemChoice& system) const override {
        Kind::setSystem(request, static_cast<const System*>(system.record));
    }

private:
    // A reference, not a copy: store and live change the caller's own record.
    Record& m_item;
    const CSystemDoc* m_systems;
    kernel::Kernel& m_kernel;
};

} // namespace

// The overload is picked by the record's static type, which fixes the Kind and with it every
// compile-time branch. The caller owns the binding, but not the objects it refers to.
std::unique_ptr<ItemBinding> ProductItemBinding::make(CPatioOrderObject& item, const CSystemDoc* systems,
                                                      kernel::Kernel& kernel) {
    return std::make_unique<Binding<PatioKind>>(item, systems, kernel);
}

std::unique_ptr<ItemBinding> ProductItemBinding::make(CSecGlzOrderObject& item, const CSystemDoc* systems,
                                                      kernel::Kernel& kernel) {
    return std::make_unique<Binding<SecGlzKind>>(item, systems, kernel);
}

std::unique_ptr<ItemBinding> ProductItemBinding::make(CVerSldrOrderObject& item, const CSystemDoc* systems,
                                                      kernel::Kernel& kernel) {
    return std::make_unique<Binding<VerSldrKind>>(item, systems, kernel);
}

std::unique_ptr<ItemBinding> ProductItemBinding::make(CFoldingDoorOrderObject& item,
                                                      const CSystemDoc* systems, kernel::Kernel& kernel) {
    return std::make_unique<Binding<FoldingDoorKind>>(item, systems, kernel);
}

} // namespace orders
