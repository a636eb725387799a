/*
 * Checks the reading side of the document set: lookups of materials, colour variants, glass,
 * systems, rules, U-value rows and doors, then the copying of a system's defaults into a design,
 * and some static text helpers. The fixture fills a DocumentSet in memory and builds
 * DocumentLookups over that same set, so a record that a test adds or changes is seen by the next
 * call. A lookup by name or code gives the first exact match, or its own not-found answer. The
 * text helpers need no documents and run from plain tables.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Lookups.h"
#include "records/CDoorOrderObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CGlassRuleCategoryObject.h"
#include "records/CGlassRuleObject.h"
#include "records/CLengthObject.h"
#include "records/CMaterialObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "records/CUValueObject.h"
#include "records/CVerSldrSystemObject.h"

namespace {

// Stores a default-made record under the key and hands back a reference to it, while the map owns
// it. Callers fill in the fields through that reference, which is good only as long as the entry
// stays in the map.
template <class T> T& add(platform::RecordMap<T>& map, const std::string& key) {
    return map.SetAt(key, std::make_unique<T>());
}

// Without a display name the system shows its own name, so Gamma gets Gamma for both. Other fields
// keep the record's defaults, and SetUp changes them by looking the record up again.
template <class T>
void addSystem(platform::RecordMap<T>& map, const std::string& key, const std::string& name,
               const std::string& displayName = "") {
    T& s = add(map, key);
    s.m_strSystemName = name;
    s.m_strDisplayName = displayName.empty() ? name : displayName;
}

// The colour is what a lookup asks for; the code, description and price are what it gives back.
// Variants are told apart by key, so two of them may carry the same colour.
CMaterialColourObject& addColour(CMaterialObject& m, const std::string& key, const std::string& colour,
                                 const std::string& code, const std::string& desc, double price) {
    CMaterialColourObject& c = add(m.m_oColourMap, key);
    c.m_strColour = colour;
    c.m_strCode = code;
    c.m_strDescription = desc;
    c.m_dSellingPrice = price;
    return c;
}

// A small set of documents made in memory: materials (one in two colours, a
// glass without colours, two sharing a code), systems of every kind and the
// rule categories.
class DocumentLookupsTest : public ::testing::Test {
protected:
    // The documents are made here, after the lookups member was built over the still bare set.
    // That works because the lookups go to the set when they are called, not when they are
    // constructed.
    void SetUp() override {
        docs.m_strMaterialPath = "/data/Material/";
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);

        auto& materials = docs.m_pMaterialDoc->m_oMaterialMap;
        CMaterialObject& alu = material("1", "AL1", "Alu bar");
        alu.m_strSortCategory = "PROF";
        alu.m_strDisplayCategory = "Frames";
        alu.m_dWeightPerMetre = 1.25;
        alu.m_dBarLength = 6500.0;
        alu.m_dSellingPrice = 10.0;
        addColour(alu, "1", "White", "AL1-W", "Alu white", 11.0);
        addColour(alu, "2", "Black", "AL1-B", "Alu black", 12.0);
        // A second Black whose code, text and price differ from the first, so a lookup that took
        // the wrong one would show.
        addColour(alu, "3", "Black", "AL1-B2", "Second black", 13.0);

        // Gets no colour variants, which makes it the material for the cases without any.
        CMaterialObject& glass = material("2", "GL4", "4mm float");
        glass.m_strSortCategory = "GLASS";
        glass.m_dGlassUValue = 5.8;
        glass.m_dWeightPerMetre = 10.0;

        // Map order, not key order, decides which of two wins.
        material("9", "DUP", "first in the map");
        material("3", "DUP", "later in the map");
        // Four records with three codes: the two DUP entries have different keys, so neither
        // replaces the other.
        ASSERT_EQ(materials.size(), 4u);

        CSystemDoc& sys = *docs.m_pSystemDoc;
        // Alpha and Beta share a display name but not a system name, which shows which of two the
        // display name lookup takes.
        addSystem(sys.m_oSystemMap, "1", "Alpha", "Alpha Display");
        sys.m_oSystemMap.Lookup("1")->m_strCategory = "Casement,Tilt";
        addSystem(sys.m_oSystemMap, "2", "Beta", "Alpha Display");
        sys.m_oSystemMap.Lookup("2")->m_strCategory = "Casement";
        // Takes Beta out of the category count. Alpha leaves this field as constructed and is
        // counted.
        sys.m_oSystemMap.Lookup("2")->m_nDefault = 0;
        addSystem(sys.m_oSystemMap, "3", "Gamma");
        sys.m_oSystemMap.Lookup("3")->m_strCategory = "Shopfront";
        // The two names differ, so a search by one cannot pass by matching the other.
        addSystem(sys.m_oDoorSystemMap, "1", "Door A", "Front Door");
        addSystem(sys.m_oFDSystemMap, "1", "Fold A");
        addSystem(sys.m_oSGSystemMap, "1", "Slide A");
        addSystem(sys.m_oVSSystemMap, "1", "Sash A");
        addSystem(sys.m_oPatioSystemMap, "1", "Patio A");

        CGlassRuleCategoryObject& rules = add(sys.m_oGlassRuleCatMap, "1");
        rules.m_strName = "Standard";
        // Holds the full glass text with code and description, the form in which the rule lookup
        // compares it.
        add(rules.m_oRuleList, "1").m_strGlass = "GL4 - 4mm float";
        add(sys.m_oStyleLenRuleCatMap, "1").m_strName = "Door Styles";
    }

    // Goes through add(), so a second call with the same key puts a fresh record in place of the
    // earlier one, and references to that one must no longer be used.
    CMaterialObject& material(const std::string& key, const std::string& code, const std::string& desc) {
        CMaterialObject& m = add(docs.m_pMaterialDoc->m_oMaterialMap, key);
        m.m_strCode = code;
        m.m_strDescription = desc;
        return m;
    }

    DocumentSet docs;
    // Declared after docs because it is initialised from it; it is also destroyed before it.
    DocumentLookups lookups{docs};
};

// Turns a null pointer into a text, so that systems found and not found can share one table of
// strings.
template <class T> std::string nameOf(const T* system) {
    return system ? system->m_strSystemName : "null";
}

} // namespace

TEST_F(DocumentLookupsTest, FindsTheFirstExactMatchAndGivesEachLookupsOwnNotFoundAnswer) {
    using Run = std::function<std::string(const DocumentLookups&)>;
    // The code is captured by value: the returned function runs later, when the parameter it came
    // from is gone.
    const auto materialDesc = [](const std::string& code) {
        return Run([code](const DocumentLookups& l) {
            const CMaterialObject* m = l.GetMaterialObject(code);
            return m ? m->m_strDescription : "null";
        });
    };
    const auto itemDesc = [](const std::string& code) {
        return Run([code](const DocumentLookups& l) {
            // Starts with a text that no case expects. The result false:NOPE then proves that a
            // miss still writes the output, with the code in place of a description.
            std::string desc = "unset";
            const bool found = l.GetItemDesc(code, desc);
            return (found ? "true:" : "false:") + desc;
        });
    };
    const auto coloured = [](const std::string& code, const std::string& colour) {
        // Looks at the code alone, which cannot tell an unknown material from one without a
        // matching variant. The found flag does that and is checked in a test of its own below.
        return Run([=](const DocumentLookups& l) { return l.GetColouredMaterial(code, colour).code; });
    };
    struct Case {
        const char* what;
        // Receives the lookups as const, so the generic lambdas in the table can call const
        // methods only.
        Run run;
        std::string expected;
    };
    // Names and codes must match whole and with case: al1 and AL both miss AL1. Glass is asked for
    // by its full text, from which the code is taken, so GL4 - 4mm float finds GLASS while plain
    // GL4 yields no code. For a colour that is absent, GetColouredMaterialCode and
    // GetColouredMaterialDesc fall back to the material's own values, whereas GetColouredMaterial
    // gives no code.
    const Case cases[] = {
        {"material found", materialDesc("AL1"), "Alu bar"},
        {"material not found", materialDesc("NOPE"), "null"},
        {"material codes compare with case", materialDesc("al1"), "null"},
        {"material codes compare whole", materialDesc("AL"), "null"},
        {"first of two in map order", materialDesc("DUP"), "first in the map"},
        {"item description found", itemDesc("GL4"), "true:4mm float"},
        {"item description falls back to the code", itemDesc("NOPE"), "false:NOPE"},
        {"display category", [](auto& l) { return l.GetMaterialDisplayCategory("AL1"); }, "Frames"},
        {"display category not found", [](auto& l) { return l.GetMaterialDisplayCategory("NOPE"); }, ""},
        {"glass category", [](auto& l) { return l.GetGlassCategory("GL4 - 4mm float"); }, "GLASS"},
        {"glass category without code", [](auto& l) { return l.GetGlassCategory("GL4"); }, ""},
        {"glass category unknown glass", [](auto& l) { return l.GetGlassCategory("GL6 - 6mm"); }, ""},
        // Colour variants.
        {"coloured code", [](auto& l) { return l.GetColouredMaterialCode("AL1", "Black"); }, "AL1-B"},
        {"coloured code colour absent", [](auto& l) { return l.GetColouredMaterialCode("AL1", "Red"); },
         "AL1"},
        {"coloured code no variants", [](auto& l) { return l.GetColouredMaterialCode("GL4", "Red"); }, "GL4"},
        {"coloured code no material", [](auto& l) { return l.GetColouredMaterialCode("NOPE", "Red"); },
         "NOPE"},
        {"coloured desc", [](auto& l) { return l.GetColouredMaterialDesc("AL1", "White", false); },
         "Alu white"},
        {"coloured desc colour absent",
         [](auto& l) { return l.GetColouredMaterialDesc("AL1", "Red", false); }, "Alu bar"},
        {"coloured desc no material", [](auto& l) { return l.GetColouredMaterialDesc("NOPE", "Red", false); },
         ""},
        {"coloured desc of a glass text",
         [](auto& l) { return l.GetColouredMaterialDesc("GL4 - 4mm float", "", true); }, "4mm float"},
        {"coloured desc strip without separator",
         [](auto& l) { return l.GetColouredMaterialDesc("GL4", "", true); }, ""},
        {"coloured material variant present", coloured("AL1", "White"), "AL1-W"},
        {"coloured material first of two variants", coloured("AL1", "Black"), "AL1-B"},
        {"coloured material colour absent", coloured("AL1", "Red"), ""},
        {"coloured material empty colour", coloured("AL1", ""), "AL1"},
        {"coloured material without variants", coloured("GL4", ""), ""},
        {"coloured material not found", coloured("NOPE", "White"), ""},
        // Systems.
        {"system by name", [](auto& l) { return nameOf(l.GetSystemObject("Beta")); }, "Beta"},
        {"system by name not found", [](auto& l) { return nameOf(l.GetSystemObject("beta")); }, "null"},
        {"system by display name, first of two",
         [](auto& l) { return nameOf(l.GetSystemObjectFromDispName("Alpha Display")); }, "Alpha"},
        {"system by display name not found",
         [](auto& l) { return nameOf(l.GetSystemObjectFromDispName("Alpha")); }, "null"},
        {"system category", [](auto& l) { return l.GetSystemCategory("Alpha"); }, "Casement,Tilt"},
        {"system category not found", [](auto& l) { return l.GetSystemCategory("Nope"); }, ""},
        {"door system", [](auto& l) { return nameOf(l.GetDoorSystemObject("Door A")); }, "Door A"},
        {"door system by display name",
         [](auto& l) { return nameOf(l.GetDoorSystemObjectFromDispName("Front Door")); }, "Door A"},
        {"door system not found", [](auto& l) { return nameOf(l.GetDoorSystemObject("Front Door")); },
         "null"},
        {"folding door", [](auto& l) { return nameOf(l.GetFDSystemObject("Fold A")); }, "Fold A"},
        {"horizontal slider", [](auto& l) { return nameOf(l.GetSGSystemObject("Slide A")); }, "Slide A"},
        {"vertical slider", [](auto& l) { return nameOf(l.GetVSSystemObject("Sash A")); }, "Sash A"},
        {"patio", [](auto& l) { return nameOf(l.GetPSystemObject("Patio A")); }, "Patio A"},
        {"patio by another kind's name", [](auto& l) { return nameOf(l.GetPSystemObject("Sash A")); },
         "null"},
        // Rules.
        {"glass rule category",
         [](auto& l) { return l.GetGlassRuleCategoryObject("Standard") ? "found" : "null"; }, "found"},
        {"glass rule category not found",
         [](auto& l) { return l.GetGlassRuleCategoryObject("standard") ? "found" : "null"; }, "null"},
        {"style length category",
         [](auto& l) { return l.StyleLengthCategoryExist("Door Styles") ? "y" : "n"; }, "y"},
        {"style length category not found",
         [](auto& l) { return l.StyleLengthCategoryExist("Door") ? "y" : "n"; }, "n"},
    };
    // All cases share this one check, so the streamed label is what tells which of them failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.run(lookups), c.expected) << c.what;

    // Numbers are checked outside the table, which compares strings. A weight that cannot be found
    // is 0.0, so a caller cannot tell it from a stored zero.
    EXPECT_DOUBLE_EQ(lookups.GetMaterialWeight("AL1"), 1.25);
    EXPECT_DOUBLE_EQ(lookups.GetMaterialWeight("NOPE"), 0.0);
    EXPECT_DOUBLE_EQ(lookups.GetGlassUG("GL4 - 4mm float"), 5.8);
    // GL4 exists as a material code, but the argument is read as a glass text and has no separator
    // to end the code.
    EXPECT_DOUBLE_EQ(lookups.GetGlassUG("GL4"), 0.0);
    // The kernel reaches the same answer through its interface.
    const kernel::Lookups& forKernel = lookups;
    EXPECT_DOUBLE_EQ(forKernel.GetMaterialWeight("GL4"), 10.0);

    CGlassRuleCategoryObject* category = lookups.GetGlassRuleCategoryObject("Standard");
    // Fatal, as the category is dereferenced in the calls that follow.
    ASSERT_NE(category, nullptr);
    // The stored glass text is compared as a whole, so the code by itself is not enough.
    EXPECT_NE(lookups.GetGlassRuleObject("GL4 - 4mm float", *category), nullptr);
    EXPECT_EQ(lookups.GetGlassRuleObject("GL4", *category), nullptr);
}

// Unlike the lookups by name this is a substring search: Tilt is found inside Casement,Tilt. It
// still minds case.
TEST_F(DocumentLookupsTest, CategoryCountTakesDefaultSystemsWhoseCategoryContainsTheText) {
    EXPECT_EQ(lookups.GetCategorySystemCount("Casement"), 1); // Beta is not a default system
    EXPECT_EQ(lookups.GetCategorySystemCount("Tilt"), 1);
    EXPECT_EQ(lookups.GetCategorySystemCount("casement"), 0);
    EXPECT_EQ(lookups.GetCategorySystemCount("Door"), 0);
    EXPECT_EQ(lookups.GetCategorySystemCount(""), 2);
}

TEST_F(DocumentLookupsTest, ColouredMaterialFillsEveryOutputOfAFoundMaterial) {
    // Refers to the record in the map itself, so the values set below are what the lookup reads.
    CMaterialObject& glass = *docs.m_pMaterialDoc->m_oMaterialMap.Lookup("2");
    // The fraction shows that the length is cut and not rounded: 2400.9 comes out as 2400.
    glass.m_dBarLength = 2400.9;
    // Only the bare name is stored; the lookup puts the material path in front and .bmp behind.
    glass.m_strPicture = "MAT2";
    glass.m_nOverrideQuarterCuts = 1;
    glass.m_strUnit = "m2";
    glass.m_strSupplierCode = "S-9";
    glass.m_dCostPrice = 3.5;
    glass.m_dSetupCharge = 4.5;
    glass.m_dRollingCharge = 5.5;
    glass.m_nInPieces = 1;
    glass.m_nAccessory = 1;
    glass.m_nPaintSurcharge = 1;
    glass.m_nSageMatch = 1;
    glass.m_nQuantity = 7;
    glass.m_strDisplayCategory = "Glass";
    glass.m_strInternalCategory = "G";

    // No variants: the code is empty, as for a missing material, but every
    // value is there.
    const ColouredMaterial r = lookups.GetColouredMaterial("GL4", "");
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.code, "");
    // Description and price are optional and stay unset here, so a caller has to test them before
    // use.
    EXPECT_FALSE(r.description.has_value());
    EXPECT_FALSE(r.price.has_value());
    EXPECT_EQ(r.barLength, 2400);
    EXPECT_EQ(r.picturePath, "/data/Material/MAT2.bmp");
    // The quarter cut override set above reaches quarterCut and has no part in noBar, which
    // depends on the bar length and the cutting override.
    EXPECT_EQ(r.noBar, 0);
    EXPECT_EQ(r.quarterCut, 1);
    EXPECT_DOUBLE_EQ(r.weightPerMetre, 10.0);
    EXPECT_EQ(r.unit, "m2");
    EXPECT_EQ(r.supplierCode, "S-9");
    EXPECT_DOUBLE_EQ(r.costPrice, 3.5);
    EXPECT_DOUBLE_EQ(r.setupCharge, 4.5);
    EXPECT_DOUBLE_EQ(r.rollingCharge, 5.5);
    EXPECT_EQ(r.inPieces, 1);
    EXPECT_EQ(r.accessory, 1);
    EXPECT_EQ(r.surcharge, 1);
    EXPECT_EQ(r.sage, 1);
    EXPECT_EQ(r.quantity, 7);
    EXPECT_EQ(r.displayCategory, "Glass");
    EXPECT_EQ(r.internalCategory, "G");

    const ColouredMaterial black = lookups.GetColouredMaterial("AL1", "Black");
    // The first Black in map order wins with its price of 12.0; AL1-B2 at 13.0 is passed over.
    EXPECT_EQ(black.code, "AL1-B");
    EXPECT_EQ(black.description, "Alu black");
    EXPECT_EQ(black.price, 12.0);
    const ColouredMaterial own = lookups.GetColouredMaterial("AL1", "");
    EXPECT_EQ(own.code, "AL1");
    EXPECT_EQ(own.description, "Alu bar");
    EXPECT_EQ(own.price, 10.0);
    const ColouredMaterial red = lookups.GetColouredMaterial("AL1", "Red");
    // The material is there although the colour is not. The description stays unset, but the bar
    // length of 6500 is filled in all the same, so found must not be read as "colour found".
    EXPECT_TRUE(red.found);
    EXPECT_FALSE(red.description.has_value());
    EXPECT_EQ(red.barLength, 6500);

    const ColouredMaterial missing = lookups.GetColouredMaterial("NOPE", "");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.picturePath, "");
}

TEST_F(DocumentLookupsTest, NoBarWhenCuttingIsOverriddenOrTheBarIsShorterThanOneMillimetre) {
    struct Case {
        double barLength;
        std::int16_t overrideCutting;
        std::int16_t noBar;
    };
    // Either reason is enough by itself: 0.5 is below the limit of 1, and 6500 has length to spare
    // but is overridden. Exactly 1.0 still counts as a bar.
    for (const Case c : {Case{0.5, 0, 1}, Case{6500.0, 1, 1}, Case{6500.0, 0, 0}, Case{1.0, 0, 0}}) {
        // Key 50 is used again in each round, so BAR leads to this round's record and not to one
        // left from an earlier round.
        CMaterialObject& m = material("50", "BAR", "bar");
        m.m_dBarLength = c.barLength;
        m.m_nOverrideCutting = c.overrideCutting;
        EXPECT_EQ(lookups.GetColouredMaterial("BAR", "").noBar, c.noBar)
            << c.barLength << " override " << c.overrideCutting;
    }
}

TEST_F(DocumentLookupsTest, UValueRowOfAnotherJunctionIsNeverTaken) {
    CSystemObject& system = *lookups.GetSystemObject("Alpha");
    CT9Object design;
    // Asked before any row is added: empty lists give null for the system and the design alike.
    EXPECT_EQ(lookups.GetUVObject("T-M", system), nullptr);
    EXPECT_EQ(lookups.GetUVObject("T-M", design), nullptr);

    // Both lists have the same type, so one loop can give them equal rows. Rows 2 and 3 share T-M,
    // and only row 2 gets the value 1.4, which tells the two apart.
    for (auto* map : {&system.m_oUValueList, &design.m_oUValueList}) {
        add(*map, "1").m_strCondition = "F-F";
        add(*map, "2").m_strCondition = "T-M";
        add(*map, "3").m_strCondition = "T-M";
        map->Lookup("2")->m_dUFrame = 1.4;
    }
    // Shows that the key is written on a hit only; after a miss it still holds whatever the caller
    // had in it.
    std::string key = "untouched";
    // No row carries the code: none is given, though the map holds rows.
    EXPECT_EQ(lookups.GetUVObject("M-M", system), nullptr);
    EXPECT_EQ(lookups.GetUVObject("M-M", design, &key), nullptr);
    EXPECT_EQ(key, "untouched");

    // Compares addresses: the lookup gives the row held in the map, not a copy, and it is the
    // first of the two T-M rows.
    EXPECT_EQ(lookups.GetUVObject("T-M", system), system.m_oUValueList.Lookup("2"));
    EXPECT_EQ(lookups.GetUVObject("t-m", system), nullptr);
    // The optional last argument receives the key under which the row is stored, here 2.
    const CUValueObject* row = lookups.GetUVObject("T-M", design, &key);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->m_dUFrame, 1.4);
    EXPECT_EQ(key, "2");
    EXPECT_EQ(lookups.GetUVObject("F-F", design), design.m_oUValueList.Lookup("1"));
}

TEST_F(DocumentLookupsTest, DoorsAndMemberLengthsOfADesign) {
    CT9Object design;
    // Doors are stored under the design's counter; their own id is the pane number.
    CDoorOrderObject& door = add(design.m_oDoorList, "1");
    // The number 3 differs from the map key 1, so a search that went by key would give the wrong
    // answer to both questions below.
    door.m_strDoorNo = "3";
    door.m_strSystem = "Door A";
    // Lengths are stored by member name, but GetLengthObject asks by this sequence number: 2 leads
    // to Transome - T1.
    add(design.m_oLengthList, "Mullion - M1").m_nSequence = 1;
    add(design.m_oLengthList, "Transome - T1").m_nSequence = 2;

    EXPECT_EQ(lookups.GetDoorObject("3", design), &door);
    EXPECT_EQ(lookups.GetDoorObject("1", design), nullptr);
    EXPECT_EQ(lookups.GetLengthObject(2, design), design.m_oLengthList.Lookup("Transome - T1"));
    EXPECT_EQ(lookups.GetLengthObject(3, design), nullptr);

    // No door pane yet; a door pane beyond the pane count does not count.
    design.m_nPaneCount = 2;
    // Two panes use the indices 0 and 1, so this one lies past the count although the table has
    // room for it.
    design.m_oFrozenPanes[2].paneType() = records::kPaneDoor;
    design.m_oFrozenPanes[2].paneNumber() = 3;
    EXPECT_EQ(lookups.GetFirstDoorSystemName(design), "");

    // Now within the count: pane number 3 leads to the door numbered 3, and that door's system is
    // Door A.
    design.m_oFrozenPanes[1].paneType() = records::kPaneDoor;
    design.m_oFrozenPanes[1].paneNumber() = 3;
    EXPECT_EQ(lookups.GetFirstDoorSystemName(design), "Door A");
    // Only the first door pane is asked; its door missing gives no name.
    design.m_oFrozenPanes[0].paneType() = records::kPaneDoor;
    // Index 0 comes before index 1 and no door is numbered 4, so the search ends without a name
    // even though the next pane would give Door A.
    design.m_oFrozenPanes[0].paneNumber() = 4;
    EXPECT_EQ(lookups.GetFirstDoorSystemName(design), "");
    design.m_nPaneCount = 100000; // damaged count: read no further than the table
    EXPECT_EQ(lookups.GetFirstDoorSystemName(design), "");
}

// The default is the first piece of the comma list, H1 out of H1,H2. The question is matched with
// case.
TEST_F(DocumentLookupsTest, DefaultMaterialInPieceAnswer) {
    CSystemObject& system = *lookups.GetSystemObject("Alpha");
    CMatInPieceQObject& q = add(system.m_oInPieceQuestList_MatQuestPage, "1");
    q.m_strQuestion = "Handle";
    q.m_strAnswers = "H1,H2";
    EXPECT_EQ(lookups.GetDefaultMatInPieceAnswer("Handle", system), "H1");
    EXPECT_EQ(lookups.GetDefaultMatInPieceAnswer("handle", system), "");
}

// Sets up a system, copies it into a design that already holds old entries, and checks three
// things: the defaults chosen, the removal of the old entries, and that system and design share no
// records afterwards.
TEST_F(DocumentLookupsTest, NewDesignTakesTheSystemsDefaultsAsCopies) {
    CSystemObject& system = *lookups.GetSystemObject("Alpha");
    // The first piece of each comma list becomes the answer, so Colour gives White. A list that
    // starts with a comma has a blank first piece, which turns into Not Required; the search does
    // not move on to Short.
    system.m_oGenQuestions.SetAt("Colour", "White,Black");
    system.m_oGenQuestions.SetAt("Sill", ",Short,Long");
    system.m_oVentQuestions.SetAt("Restrictor", "Yes");
    system.m_oOuterQuestions.SetAt("Empty", "");
    struct PieceCase {
        const char* answers;
        std::int16_t required;
        std::int32_t quantity;
        const char* expected;
    };
    // The piece must be required and have a quantity: 1 and 2 both give P1. With either field at 0
    // the answer is Not Required, whatever the list holds.
    const PieceCase pieces[] = {
        {"P1,P2", 1, 1, "P1"},
        {"P1", 1, 2, "P1"},
        {"P1,P2", 0, 1, "Not Required"},
        {"P1,P2", 1, 0, "Not Required"},
    };
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        // Keys run from 1 while the array runs from 0; the check after the copy uses the same i +
        // 1.
        CMatInPieceQObject& q = add(system.m_oInPieceQuestList_MatQuestPage, std::to_string(i + 1));
        q.m_strQuestion = "Q" + std::to_string(i + 1);
        q.m_strAnswers = pieces[i].answers;
        q.m_nRequired = pieces[i].required;
        q.m_nQuantity = pieces[i].quantity;
    }
    struct LengthCase {
        std::int16_t required;
        std::int16_t top, bottom, left, right;
        std::int32_t quantity;
        const char* expected;
    };
    // For a required length, top alone, right alone or a quantity alone is enough. The last row
    // has all four sides and a quantity of 5, yet it gives Not Required because the required flag
    // is 0.
    const LengthCase lengths[] = {
        {1, 1, 0, 0, 0, 0, "L1"}, // on a side: the quantity does not matter
        {1, 0, 0, 0, 1, 0, "L1"},           {1, 0, 0, 0, 0, 1, "L1"},
        {1, 0, 0, 0, 0, 0, "Not Required"}, {0, 1, 1, 1, 1, 5, "Not Required"},
    };
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        // The keys L0 to L4 are the only handle on these entries, as no question text is set.
        CMatInLenQObject& q = add(system.m_oInLenQuestList_MatQuestPage, "L" + std::to_string(i));
        q.m_strAnswers = "L1,L2";
        q.m_nRequired = lengths[i].required;
        q.m_nTop = lengths[i].top;
        q.m_nBottom = lengths[i].bottom;
        q.m_nLeft = lengths[i].left;
        q.m_nRight = lengths[i].right;
        q.m_nQuantity = lengths[i].quantity;
    }
    // Key 7 is not the row's position, so the check below shows that the copy keeps the keys and
    // does not number the rows afresh.
    add(system.m_oUValueList, "7").m_strCondition = "F-F";
    system.m_strDefFixedGlass = "GL4 - 4mm float";
    system.m_strDefVentGlass = "GL6 - 6mm";

    CT9Object design;
    // Puts old contents into four of the design's lists. The sizes checked below hold only if the
    // copy drops what a list held before.
    design.m_oGenAnsList.SetAt("Old question", "Old answer");
    add(design.m_oInPieceQuestList, "99");
    add(design.m_oInLenQuestList, "99");
    add(design.m_oUValueList, "99");
    EXPECT_TRUE(lookups.CopySysObValToT9Ob(system, design));

    // Colour and Sill; the old question is gone.
    EXPECT_EQ(design.m_oGenAnsList.size(), 2u);
    EXPECT_EQ(*design.m_oGenAnsList.Lookup("Colour"), "White");
    EXPECT_EQ(*design.m_oGenAnsList.Lookup("Sill"), "Not Required");
    EXPECT_EQ(*design.m_oVentAnsList.Lookup("Restrictor"), "Yes");
    EXPECT_EQ(*design.m_oOuterAnsList.Lookup("Empty"), "Not Required");

    ASSERT_EQ(design.m_oInPieceQuestList.size(), std::size(pieces));
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        const CMatInPieceQObject* q = design.m_oInPieceQuestList.Lookup(std::to_string(i + 1));
        ASSERT_NE(q, nullptr);
        // The answers field changes its meaning in the copy: it holds the one chosen answer, where
        // the system's record holds the whole list. Question text and quantity come over
        // unchanged.
        EXPECT_EQ(q->m_strAnswers, pieces[i].expected) << "piece question " << i;
        EXPECT_EQ(q->m_strQuestion, "Q" + std::to_string(i + 1));
        EXPECT_EQ(q->m_nQuantity, pieces[i].quantity);
    }
    ASSERT_EQ(design.m_oInLenQuestList.size(), std::size(lengths));
    for (std::size_t i = 0; i < std::size(lengths); ++i)
        EXPECT_EQ(design.m_oInLenQuestList.Lookup("L" + std::to_string(i))->m_strAnswers, lengths[i].expected)
            << "length question " << i;

    ASSERT_EQ(design.m_oUValueList.size(), 1u);
    CUValueObject* row = design.m_oUValueList.Lookup("7");
    ASSERT_NE(row, nullptr);
    // The addresses differ, and the edit below stays in the design: changing the condition there
    // leaves F-F in the system.
    EXPECT_NE(row, system.m_oUValueList.Lookup("7"));
    row->m_strCondition = "changed";
    EXPECT_EQ(system.m_oUValueList.Lookup("7")->m_strCondition, "F-F");
    // Only the design's copy was reduced to one answer. The system keeps P1,P2, so the next design
    // can start from the full list.
    EXPECT_EQ(system.m_oInPieceQuestList_MatQuestPage.Lookup("1")->m_strAnswers, "P1,P2");
    EXPECT_EQ(design.m_strDefFixedGlass, "GL4 - 4mm float");
    EXPECT_EQ(design.m_strDefVentGlass, "GL6 - 6mm");
}

// Neither a material nor a system document is created here. The calls have to cope with that and
// answer as they do for an unknown name, so callers need no separate check for open documents.
TEST(DocumentLookups, DocumentsNotOpenGiveTheNotFoundAnswers) {
    DocumentSet docs;
    const DocumentLookups lookups(docs);
    std::string desc;
    EXPECT_FALSE(lookups.GetItemDesc("AL1", desc));
    // A miss writes the code into desc here too, just as it does with the documents open.
    EXPECT_EQ(desc, "AL1");
    EXPECT_FALSE(lookups.GetColouredMaterial("AL1", "").found);
    EXPECT_EQ(lookups.GetColouredMaterialCode("AL1", "White"), "AL1");
    EXPECT_EQ(lookups.GetSystemObject("Alpha"), nullptr);
    EXPECT_EQ(lookups.GetPSystemObject("Alpha"), nullptr);
    EXPECT_EQ(lookups.GetCategorySystemCount(""), 0);
    EXPECT_EQ(lookups.GetGlassRuleCategoryObject("Standard"), nullptr);
    EXPECT_FALSE(lookups.StyleLengthCategoryExist("Door Styles"));
}

TEST(DocumentLookupsText, FirstAnswerThatIsNotNotRequired) {
    // Commas and line feeds both separate pieces, and a piece is trimmed of blanks and carriage
    // returns before it is compared, so a padded Not Required is skipped as well. In the Oak row
    // two pieces are passed over and the third is trimmed to Oak. The comparison minds case, which
    // makes "not required" in small letters an answer.
    const struct {
        const char* list;
        const char* expected;
    } cases[] = {
        {"Not Required,Black", "Black"},
        {"Not Required", ""},
        {"", ""},
        {"  White  ,Black", "White"},
        {"Not Required\nNot Required\n Oak\r", "Oak"},
        {",,\n,Not Required,,Grey", "Grey"}, // empty pieces are skipped
        {"Not Required,   ,Black", ""},      // a blank piece ends the search
        {" Not Required ,Black", "Black"},
        {"not required", "not required"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentLookups::GetNonNotReqdAnswer(c.list), c.expected) << '"' << c.list << '"';
}

TEST(DocumentLookupsText, GlassCodeAndDescription) {
    // The first separator splits the text, so A - B - C gives A and B - C. Without one there is no
    // code, and the description starts at the third character: GL4 leaves 4, while GL and G leave
    // nothing.
    const struct {
        const char* glass;
        const char* code;
        const char* desc;
    } cases[] = {
        {"GL4 - 4mm float", "GL4", "4mm float"},
        {"GL4 - Toughened low-E argon filled unit 28mm", "GL4", "Toughened low-E argon filled uni"},
        {"A - B - C", "A", "B - C"},
        {" - only a description", "", "only a description"},
        {"GL4", "", "4"},
        {"XXGlass without a code that runs well past the cut", "", "Glass without a code that runs w"},
        {"GL", "", ""},
        {"G", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // The old values show that both outputs are overwritten, even when the glass yields
        // neither code nor description.
        std::string code = "old";
        std::string desc = "old";
        DocumentLookups::GetGlassCodeDesc(c.glass, code, desc);
        EXPECT_EQ(code, c.code) << c.glass;
        EXPECT_EQ(desc, c.desc) << c.glass;
        // A description is cut at 32 characters, with or without a code in front: the long GL4
        // text ends in the middle of "unit".
        EXPECT_LE(desc.size(), 32u);
    }
}

TEST(DocumentLookupsText, ReplaceNewLineTurnsEachCrLfIntoACommaAndABlank) {
    // Only the pair of CR and LF is replaced. Where two CRs precede the LF, the first has no line
    // feed right after it and stays, and the second forms the pair.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"1 High St\r\nTown", "1 High St, Town"},
        {"a\r\nb\r\nc", "a, b, c"},
        {"a\nb", "a\nb"}, // a lone line feed stays
        {"a\rb", "a\rb"}, // so does a lone CR
        {"a\r\r\nb", "a\r, b"},
        {"a\r\n", "a, "},
        {"", ""},
    };
    for (const auto& c : cases) {
        // A copy, as the helper edits its argument in place.
        std::string text = c.text;
        DocumentLookups::ReplaceNewLine(text);
        EXPECT_EQ(text, c.expected);
        // Two characters take the place of two, so the length cannot change.
        EXPECT_EQ(text.size(), std::string(c.text).size());
    }
}

TEST(DocumentLookupsText, AddressLinesAreTheFirstThreeNonBlankLinesTrimmed) {
    // Blank lines do not use up a place: in the second row Town is the second line given, though
    // it is the fourth in the text. A fourth line with text, such as Postcode, is dropped.
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"1 High St\nTown\nCounty\nPostcode", {"1 High St", "Town", "County"}},
        {"  1 High St \r\n\r\n\r\nTown\r\n", {"1 High St", "Town", "keep3"}},
        {"\n\n  \t\nOnly\n", {"Only", "keep2", "keep3"}},
        {"", {"keep1", "keep2", "keep3"}},
    };
    for (const auto& c : cases) {
        // The preset texts show that an output without a line keeps what it held. A caller who
        // wants it blank has to clear it before the call.
        std::vector<std::string> out{"keep1", "keep2", "keep3"};
        DocumentLookups::BreakAddressLines(c.text, out[0], out[1], out[2]);
        EXPECT_EQ(out, c.lines) << '"' << c.text << '"';
    }
}
