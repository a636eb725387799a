/*
 * Checks how materials are written to comma-separated text and read back, working on in-memory
 * documents with no dialogs. The helpers build records, turn them into flat string lists for
 * comparison, and compose well-formed import lines that a test then bends in one place. The
 * fixture passes such text to ImportMaterials in one of three modes, then looks at the returned
 * counts, refusals and messages and at the document itself. Text handed to the importer starts
 * with the header, because its first line is skipped whatever it holds.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "databases/MaterialCsv.h"
#include "platform/archive/LoadedVersions.h"
#include "records/CMaterialDoc.h"
#include "records/KeyWalk.h"

using databases::ImportMode;
using databases::ImportResult;

namespace {

// The reference returned stays good after the move, because the map takes over the heap object and
// not a copy. The key must be a number: std::stoi reads it to keep m_nNextMaterialNo above the
// keys in use, so adding "3" to an empty document leaves at least 4. The prices fit together as
// cost / (1 - markup/100): 10 / 0.75 is 13.33.
CMaterialObject& addMaterial(CMaterialDoc& doc, const std::string& key, const std::string& code) {
    auto m = std::make_unique<CMaterialObject>();
    m->m_strCode = code;
    m->m_strDescription = code + " desc";
    m->m_strSortCategory = "Profile";
    m->m_strSupplierCode = "S" + code;
    m->m_strSupplierName = "Supplier";
    m->m_strInternalCategory = "Outer";
    m->m_strUnit = "Bar";
    m->m_strDisplayCategory = "Frames";
    m->m_strPicture = "MAT" + key;
    m->m_dBarLength = 6500;
    m->m_dCostPrice = 10;
    m->m_nMarkup = 25;
    m->m_dSellingPrice = 13.33;
    CMaterialObject& ref = *m;
    doc.m_oMaterialMap.SetAt(key, std::move(m));
    doc.m_nNextMaterialNo = std::max(doc.m_nNextMaterialNo, std::stoi(key) + 1);
    return ref;
}

void addColour(CMaterialObject& m, const std::string& colour, const std::string& code,
               const std::string& desc, double price) {
    auto c = std::make_unique<CMaterialColourObject>();
    c->m_strColour = colour;
    c->m_strCode = code;
    c->m_strDescription = desc;
    c->m_dSellingPrice = price;
    // The counter goes up before it serves as the key, so the first colour is stored under "1" and
    // the counter equals the last key given out.
    ++m.m_nColourCounter;
    m.m_oColourMap.SetAt(std::to_string(m.m_nColourCounter), std::move(c));
}

// Every field the exchange file carries, in file order, as the export writes
// it; two materials are "the same" when these agree.
std::vector<std::string> exchangeFields(const CMaterialObject& m) {
    // Tests address this list by position: 0 to 7 are the texts, 8 to 18 the decimals and 19 to 26
    // the whole numbers, followed by five entries for each colour. Supplier code is 3, cost price
    // 17 and selling price 18; adding a field in the middle shifts those indices in the short
    // update test.
    std::vector<std::string> f = {m.m_strCode,         m.m_strDescription,    m.m_strSortCategory,
                                  m.m_strSupplierCode, m.m_strSupplierName,   m.m_strInternalCategory,
                                  m.m_strUnit,         m.m_strDisplayCategory};
    for (const double d : {m.m_dThickness, m.m_dBarLength, m.m_dWeightPerMetre, m.m_dExtPerimeter,
                           m.m_dPackingPerMetre, m.m_dThermalPerMetre, m.m_dSetupCharge, m.m_dRollingCharge,
                           m.m_dMillCostPrice, m.m_dCostPrice, m.m_dSellingPrice})
        f.push_back(std::to_string(d));
    for (const int i :
         {int(m.m_nOverrideCutting), int(m.m_nOverrideQuarterCuts), int(m.m_nInPieces), m.m_nQuantity,
          m.m_nMarkup, int(m.m_nPaintSurcharge), int(m.m_nAccessory), int(m.m_nSageMatch)})
        f.push_back(std::to_string(i));
    // The colour's key goes into the list as well, so two materials with the same colours under
    // different numbers do not compare equal.
    records::forEachInKeyOrder(m.m_oColourMap, [&f](const std::string& key, const CMaterialColourObject& c) {
        f.insert(f.end(),
                 {key, c.m_strColour, c.m_strCode, c.m_strDescription, std::to_string(c.m_dSellingPrice)});
    });
    return f;
}

// The material's own key is dropped. Materials exported under 1, 2 and 4 can therefore match a
// fresh database even if they are numbered differently there.
std::vector<std::vector<std::string>> allFields(const CMaterialDoc& doc) {
    std::vector<std::vector<std::string>> out;
    records::forEachInKeyOrder(doc.m_oMaterialMap, [&out](const std::string&, const CMaterialObject& m) {
        out.push_back(exchangeFields(m));
    });
    return out;
}

const std::string kHeader = databases::MaterialExportHeader();
// A full line of a material in length with the given code, price and colour groups.
std::string fullLine(const std::string& code, const std::string& cp = "10.00",
                     const std::string& groups = "") {
    // Gives exactly 27 fields, with the cost price at 0-based index 20. The price is pasted in
    // unquoted, so a comma inside it makes an extra field. The groups text must bring its own
    // leading comma and four fields per colour.
    return code + ",Desc,Cat,SC,SN,Outer,0,0,0,0,25,70.00,6500.00,1.20,0.00,0.00,0.00,0.00,0.00,0.00," + cp +
           ",13.33,Bar,0,0,0,Disp" + groups + "\r\n";
}

class MaterialCsvTest : public ::testing::Test {
protected:
    // The callback collects the picture names the importer reports, which lets a test see which
    // materials asked for an icon without touching the disk.
    ImportResult import(const std::string& text, ImportMode mode) {
        return databases::ImportMaterials(doc, text, mode,
                                          [this](const std::string& p) { icons.push_back(p); });
    }

    // Must stay above doc, which is constructed from it and destroyed before it.
    platform::LoadedVersions versions;
    CMaterialDoc doc{versions};
    std::vector<std::string> icons;
};

} // namespace

TEST_F(MaterialCsvTest, ExportWritesTheHeaderAndEachFieldInItsFormat) {
    CMaterialObject& m = addMaterial(doc, "1", "C1");
    // Commas force quotes around the field, and the quotes in the display category below must come
    // out doubled inside quotes.
    m.m_strDescription = "Kit, C2, C3";
    m.m_strSupplierName = "";
    m.m_strDisplayCategory = "Say \"hi\"";
    m.m_nQuantity = 3;
    // Both values probe rounding to two decimals. 70.125 is exact in binary, a true tie that goes
    // to the even digit and prints 70.12; 1.005 is stored slightly below its written value and
    // prints 1.00.
    m.m_dThickness = 70.125;
    m.m_dWeightPerMetre = 1.005;
    m.m_dExtPerimeter = 2.5;
    m.m_nOverrideCutting = 1;
    m.m_nAccessory = 1;
    addColour(m, "White", "C1W", "white one", 13.33);
    // An empty colour description stays empty in the file, unlike the empty supplier name, which
    // becomes a star. Colour prices carry six decimals where the material's own prices carry two.
    addColour(m, "Brown", "C1B", "", 14.5);

    const std::string text = databases::ExportMaterials(doc);
    EXPECT_EQ(
        kHeader,
        "Code,Description,Surcharge Category,Supplier Code,Supplier Name,Brelm Category,Overide Cutting "
        "order,Overide Quater,Material in Pieces,Qty,Markup,Thickness,BarLength,Weight Per "
        "Metre,ExtPerimeter,Packing Per Metre,Thermal Per Metre,Setup Charge,Rolling Charge,Mill Finish "
        "CP,CP,SP,Unit,Paint Surcharge,Accessory,Sage Match,Display "
        "Category,Colour,Code,Desc,SP,Colour,Code,Desc,SP,Colour,Code,Desc,SP,Colour,Code,Desc,SP,Colour,"
        "Code,Desc,SP,Colour,Code,Desc,SP,Colour,Code,Desc,SP\r\n");
    // The header names seven colour groups, but the line stops after the two this material has:
    // missing groups are not padded.
    EXPECT_EQ(text, kHeader +
                        "C1,\"Kit, C2, C3\",Profile,SC1,*,Outer,1,0,0,3,25,70.12,6500.00,1.00,2.50,0.00,"
                        "0.00,0.00,0.00,0.00,10.00,13.33,Bar,0,1,0,\"Say \"\"hi\"\"\","
                        "White,C1W,white one,13.330000,Brown,C1B,,14.500000\r\n");
    EXPECT_EQ(m.m_strSupplierName, "*") << "the export stores the star in the record";
}

TEST_F(MaterialCsvTest, ExportThenImportGivesBackTheSameMaterials) {
    CMaterialObject& kit = addMaterial(doc, "1", "KOLV1");
    kit.m_strDescription = "Kit, C2, C3";
    // Single bytes above 0x7F that do not form valid UTF-8 have to survive both directions
    // unchanged, next to quotes within the text.
    kit.m_strSupplierName = "M\xFCller & \xC9tienne \x80 \"Quoted\"";
    // A line break within a quoted field must not end the record.
    kit.m_strSortCategory = "Two\r\nlines";
    const char* colours[] = {"White", "Brown", "Black", "Silver", "RAL", "Mill", "7016"};
    for (const char* c : colours)
        addColour(kit, c, std::string("KOLV1-") + c, "kit, coloured", 12.5);
    CMaterialObject& bare = addMaterial(doc, "2", "P1");
    bare.m_nInPieces = 1;
    bare.m_nQuantity = 4;
    bare.m_strUnit = "Piece";
    bare.m_strInternalCategory = "Handle";
    // Eight colours are one more than the header has groups for, and the first costs 0; neither
    // may get lost on the way.
    CMaterialObject& many = addMaterial(doc, "4", "G1");
    many.m_strInternalCategory = "Glass";
    for (int i = 0; i < 8; ++i)
        addColour(many, "Colour " + std::to_string(i), "G1-" + std::to_string(i), "", 1.25 * i);

    // Export comes before the snapshot because it can change the records, for example by storing a
    // star for an empty supplier name.
    const std::string text = databases::ExportMaterials(doc);
    const auto exported = allFields(doc);

    // Into the same database: every code is found and rewritten in place.
    ImportResult again = import(text, ImportMode::Add);
    EXPECT_TRUE(again.refused.empty());
    EXPECT_TRUE(again.messages.empty());
    EXPECT_EQ(again.updated, 3);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(allFields(doc), exported);

    // Into an empty database: the same materials arrive as new ones.
    platform::LoadedVersions v2;
    CMaterialDoc fresh(v2);
    // No icon callback is given here although three materials are added, so the importer has to
    // cope with an empty one.
    ImportResult added = databases::ImportMaterials(fresh, text, ImportMode::Add, {});
    EXPECT_TRUE(added.refused.empty());
    EXPECT_EQ(added.added, 3);
    EXPECT_EQ(allFields(fresh), exported);
    EXPECT_EQ(databases::ExportMaterials(fresh), text);
}

TEST_F(MaterialCsvTest, ABadLineChangesNothingAndIsNamedWithItsLineNumber) {
    addMaterial(doc, "1", "A");
    addMaterial(doc, "2", "B");
    addMaterial(doc, "3", "C");
    const auto before = allFields(doc);
    const std::string file = kHeader + "A,Desc,Cat,SC,SN,Outer,0,0,0\r\n" + // line 2: short
                             fullLine("B", "12,50") +     // line 3: an unquoted comma shifts
                                                          // "Bar" into a flag
                             fullLine("B", "abc") +       // line 4: a price that is no number
                             "\"Quoted\r\nname\",x\r\n" + // lines 5-6: a two-line field, short row
                             fullLine("C", "11.50", ",White,CW,w,1.5"); // line 7: good
    const ImportResult r = import(file, ImportMode::Update);

    ASSERT_EQ(r.refused.size(), 4u);
    EXPECT_EQ(r.refused[0].line, 2);
    EXPECT_EQ(r.refused[0].code, "A");
    EXPECT_EQ(r.refused[0].reason, "9 fields, a material needs 27");
    EXPECT_EQ(r.refused[1].line, 3);
    EXPECT_EQ(r.refused[2].line, 4);
    EXPECT_EQ(r.refused[2].reason, "\"CP\" is \"abc\", it must be a number from 0 to 1000000000");
    EXPECT_EQ(r.refused[3].line, 5);
    EXPECT_EQ(r.updated, 1);

    auto after = allFields(doc);
    // A refused line is dropped whole: A and B keep their old values even in the fields that were
    // readable, while C on a later line is still updated.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    const CMaterialObject& c = *doc.m_oMaterialMap.Lookup("3");
    EXPECT_DOUBLE_EQ(c.m_dCostPrice, 11.5);
    ASSERT_EQ(c.m_oColourMap.size(), 1u);
    EXPECT_EQ(c.m_oColourMap.Lookup("1")->m_strCode, "CW");

    const std::string message = databases::RefusedLinesMessage(r);
    EXPECT_NE(message.find("4 line(s)"), std::string::npos);
    EXPECT_NE(message.find("\nLine 2 (A): 9 fields, a material needs 27."), std::string::npos);
    EXPECT_NE(message.find("\nLine 4 (B): \"CP\" is \"abc\""), std::string::npos);
    // With nothing refused the message is empty.
    EXPECT_EQ(databases::RefusedLinesMessage(ImportResult{}), "");
}

TEST_F(MaterialCsvTest, NumbersMustBeWholeFiniteAndInTheirRange) {
    struct Case {
        int field; // 0-based
        const char* text;
        bool accepted;
    };
    // Field 20 is the cost price, 10 the markup (0 to 99), 6 a flag (0 or 1) and 9 the quantity.
    // Blanks around a number are allowed, but text after it is not, so "12abc" fails. 1e400
    // overflows a double, and 3000000000 is beyond a 32-bit int.
    const Case cases[] = {
        {20, "abc", false},       {20, "12abc", false}, {20, "-5", false}, {20, "1e400", false},
        {20, "nan", false},       {20, "inf", false},   {20, "", false},   {20, " 12.5 ", true},
        {20, "+3", true},         {20, "1e3", true},    {10, "99", true},  {10, "100", false},
        {10, "-1", false},        {10, "2.5", false},   {6, "2", false},   {6, "1", true},
        {9, "3000000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " '" + c.text + "'");
        addMaterial(doc, "1", "A");
        std::vector<std::string> fields = {"A", "D",  "Cat", "SC",    "SN",  "Outer", "0", "0", "0",
                                           "0", "25", "70",  "6500",  "0",   "0",     "0", "0", "0",
                                           "0", "0",  "10",  "13.33", "Bar", "0",     "0", "0", "Disp"};
        fields[c.field] = c.text;
        std::string line;
        for (const std::string& f : fields)
            line += (line.empty() ? "" : ",") + f;
        const ImportResult r = import(kHeader + line + "\r\n", ImportMode::Update);
        EXPECT_EQ(r.refused.size(), c.accepted ? 0u : 1u);
        EXPECT_EQ(r.updated, c.accepted ? 1 : 0);
    }
}

TEST_F(MaterialCsvTest, ColourGroupsOnePerCompleteGroupAndPaddingIsNoVariant) {
    CMaterialObject& a = addMaterial(doc, "1", "A");
    addColour(a, "White", "AW", "", 1);
    // The counter is set far ahead of the single stored colour, so an import that went on counting
    // from it would show up in the final check for 0.
    a.m_nColourCounter = 9;
    addMaterial(doc, "2", "B");
    const ImportResult r = import(kHeader + fullLine("A", "10", ",Red,AR,red,2.5,,,,") +
                                      fullLine("B", "10", ",Red,BR,red,2.5,Blue,BB") + fullLine("A", "10"),
                                  ImportMode::Update);
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].line, 3);
    EXPECT_EQ(r.refused[0].code, "B");
    EXPECT_EQ(doc.m_oMaterialMap.Lookup("2")->m_oColourMap.size(), 0u);
    // Line 2 gave A one variant, numbered from a reset counter; line 4 none.
    EXPECT_EQ(r.updated, 2);
    EXPECT_EQ(a.m_oColourMap.size(), 0u);
    EXPECT_EQ(a.m_nColourCounter, 0);
}

TEST_F(MaterialCsvTest, AddChecksNewMaterialsAndTakesFreeNumbers) {
    addMaterial(doc, "1", "A");
    doc.m_oMaterialMap.SetAt("5", std::make_unique<CMaterialObject>()); // taken by an older import
    // Number 5 is next in line but already in use, so the first new material must skip to 6 and
    // the second takes 7, leaving 8 as the next number.
    doc.m_nNextMaterialNo = 5;
    std::string glas = fullLine("NEW1");
    glas.replace(glas.find("Outer"), 5, "Glas");
    std::string pieces = fullLine("NEW2");
    pieces.replace(pieces.find(",0,0,0,0,25"), 11, ",0,0,1,0,25"); // in pieces with quantity 0
    std::string bar = fullLine("NEW3");
    bar.replace(bar.find("6500.00"), 7, "0.5");
    const ImportResult r = import(kHeader + glas + pieces + bar + fullLine("CODE-13-CHARS") +
                                      fullLine("NEW4") + fullLine("NEW4", "20.00"),
                                  ImportMode::Add);
    // The first three lines fail a check and add nothing. The 13-character code also produces a
    // message but is added all the same, under number 6.
    EXPECT_EQ(r.messages,
              (std::vector<std::string>{
                  "Error in Material Category for code = NEW1", "Error in Material Qty for code = NEW2",
                  "Error in Material BarLength for code = NEW3",
                  "CODE-13-CHARSCode length too long.!!! \nYou will not be able to update "
                  "this from Material Dialog."}));
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.updated, 1) << "the second NEW4 line finds the material the first one added";
    ASSERT_NE(doc.m_oMaterialMap.Lookup("6"), nullptr);
    EXPECT_EQ(doc.m_oMaterialMap.Lookup("6")->m_strCode, "CODE-13-CHARS");
    EXPECT_EQ(doc.m_oMaterialMap.Lookup("6")->m_strPicture, "MAT6");
    EXPECT_DOUBLE_EQ(doc.m_oMaterialMap.Lookup("7")->m_dCostPrice, 20.0);
    EXPECT_EQ(doc.m_nNextMaterialNo, 8);
    // One icon request for each added material; the second NEW4 line is an update and asks for
    // none.
    EXPECT_EQ(icons, (std::vector<std::string>{"MAT6", "MAT7"}));

    // An existing material takes the line and the checks only warn.
    icons.clear();
    // The replace turns "NEW1" into "A", a code that exists, so the same faulty category now only
    // warns and is stored.
    const ImportResult warn = import(kHeader + glas.replace(0, 4, "A"), ImportMode::Add);
    EXPECT_EQ(warn.messages, std::vector<std::string>{"Error in Material Category for code = A"});
    EXPECT_EQ(doc.m_oMaterialMap.Lookup("1")->m_strInternalCategory, "Glas");
    EXPECT_TRUE(icons.empty());
}

TEST_F(MaterialCsvTest, ShortUpdateSetsOnlyPricesAndSupplierCode) {
    CMaterialObject& c1 = addMaterial(doc, "1", "C1");
    const auto before = exchangeFields(c1);
    const ImportResult r =
        import("Code,CP,SP,SCode\r\nC1,10,12.5,S9\r\nC9,1,2,S\r\nC1,1\r\n", ImportMode::Short);
    EXPECT_EQ(r.updated, 1);
    EXPECT_EQ(r.skipped, 1);
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].line, 4);
    EXPECT_DOUBLE_EQ(c1.m_dCostPrice, 10.0);
    EXPECT_DOUBLE_EQ(c1.m_dSellingPrice, 12.5);
    EXPECT_EQ(c1.m_strSupplierCode, "S9");
    auto after = exchangeFields(c1);
    // The three fields the mode may change are set back to their old values, so one comparison
    // covers all the others.
    after[3] = before[3];   // supplier code
    after[17] = before[17]; // cost price
    after[18] = before[18]; // selling price
    EXPECT_EQ(after, before);
}

TEST_F(MaterialCsvTest, LineEndsBlankLinesAndTheHeaderLine) {
    addMaterial(doc, "1", "A");
    EXPECT_EQ(import("", ImportMode::Update).updated, 0);
    EXPECT_EQ(import(fullLine("A", "5"), ImportMode::Update).updated, 0) << "the first line is never read";
    // Contains a blank line after the header and more at the end, then loses its carriage returns,
    // so blank lines and bare line feeds are tested together.
    std::string lf = kHeader + "\r\n" + fullLine("A", "7") + "\n\n";
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.replace(at, 2, "\n");
    const ImportResult r = import(lf, ImportMode::Update);
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(r.updated, 1);
    EXPECT_DOUBLE_EQ(doc.m_oMaterialMap.Lookup("1")->m_dCostPrice, 7.0);
    // The last field of a line would show any piece of the line end left behind.
    EXPECT_EQ(doc.m_oMaterialMap.Lookup("1")->m_strDisplayCategory, "Disp");
}

TEST(MaterialImportMode, ChosenByTheStartOfTheModeText) {
    EXPECT_EQ(databases::ImportModeFromText("ADD ALL MATERIALS"), ImportMode::Add);
    EXPECT_EQ(databases::ImportModeFromText("UPDATE EXISTING MATERIALS"), ImportMode::Update);
    EXPECT_EQ(databases::ImportModeFromText("SHORT UPDATE (Code,CP,SP,SCode)"), ImportMode::Short);
    // A text that starts neither mode falls to Short, as the empty one does here.
    EXPECT_EQ(databases::ImportModeFromText(""), ImportMode::Short);
}
