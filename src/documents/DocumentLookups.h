#pragma once

#include <cstdint>
#include <string>

#include "kernel/ColouredMaterial.h"
#include "kernel/Lookups.h"

class CDoorOrderObject;
class CDoorSystemObject;
class CFoldingDoorSystemObject;
class CGlassRuleCategoryObject;
class CGlassRuleObject;
class CLengthObject;
class CMaterialObject;
class CPatioSystemObject;
class CSecGlzSystemObject;
class CSystemObject;
class CT9Object;
class CUValueObject;
class CVerSldrSystemObject;
class DocumentSet;

// The app and the kernel share the one result type of the colour look-up.
using ColouredMaterial = kernel::ColouredMaterial;

// The look-ups over the documents of a document set, and the text helpers
// that go with them. They keep no state: every look-up scans the map in its
// own order, compares texts exactly (case and all) and takes the first match.
// Records come back as pointers into the documents, which own them; null when
// nothing matches or the document is not open.
class DocumentLookups : public kernel::Lookups {
public:
    explicit DocumentLookups(DocumentSet& docs) : m_docs(docs) {}

    // ---- materials -----------------------------------------------------------
    CMaterialObject* GetMaterialObject(const std::string& code) const override;
    // False, with the code itself as description, when no material has it.
    bool GetItemDesc(const std::string& code, std::string& description) const;
    std::string GetMaterialDisplayCategory(const std::string& code) const;
    double GetMaterialWeight(const std::string& code) const override;
    // Glass texts are "code - description"; these look the code up.
    std::string GetGlassCategory(const std::string& glass) const;
    double GetGlassUG(const std::string& glass) const;
    // The code given when no variant has the colour.
    std::string GetColouredMaterialCode(const std::string& code, const std::string& colour) const;
    // With `strip`, the code is first cut at " - " (a glass text).
    std::string GetColouredMaterialDesc(const std::string& code, const std::string& colour, bool strip) const;
    ColouredMaterial GetColouredMaterial(const std::string& code, const std::string& colour) const override;

    // ---- systems -------------------------------------------------------------
    CSystemObject* GetSystemObject(const std::string& name) const;
    CSystemObject* GetSystemObjectFromDispName(const std::string& displayName) const;
    std::string GetSystemCategory(const std::string& name) const;
    // Default ("active") shopfront systems whose category text contains it.
    std::int32_t GetCategorySystemCount(const std::string& category) const;
    CDoorSystemObject* GetDoorSystemObject(const std::string& name) const;
    CDoorSystemObject* GetDoorSystemObjectFromDispName(const std::string& displayName) const;
    CFoldingDoorSystemObject* GetFDSystemObject(const std::string& name) const;
    CSecGlzSystemObject* GetSGSystemObject(const std::string& name) const;
    CVerSldrSystemObject* GetVSSystemObject(const std::string& name) const;
    CPatioSystemObject* GetPSystemObject(const std::string& name) const;

    // ---- a window design -----------------------------------------------------
    CDoorOrderObject* GetDoorObject(const std::string& doorNo, CT9Object& design) const;
    // Empty when the design has no door pane or the first one's door is missing.
    std::string GetFirstDoorSystemName(CT9Object& design) const;
    CLengthObject* GetLengthObject(std::int32_t number, CT9Object& design) const;
    // The row of that junction code; null when no row has it (a row of another
    // junction would give a wrong U-value), so callers count it as missing.
    CUValueObject* GetUVObject(const std::string& junction, CSystemObject& system) const;
    // As above; `key`, when given, receives the row's map key (left alone when
    // there is no row).
    CUValueObject* GetUVObject(const std::string& junction, CT9Object& design,
                               std::string* key = nullptr) const;
    std::string GetDefaultMatInPieceAnswer(const std::string& question, const CSystemObject& system) const;

    // ---- rules ---------------------------------------------------------------
    CGlassRuleCategoryObject* GetGlassRuleCategoryObject(const std::string& name) const override;
    CGlassRuleObject* GetGlassRuleObject(const std::string& glass, CGlassRuleCategoryObject& category) const;
    bool StyleLengthCategoryExist(const std::string& name) const;
    const platform::RecordMap<CMatRuleObject>* GetReplaceRuleMap() const override;
    const platform::RecordMap<CBalanceRuleObject>* GetBalanceRuleMap() const override;

    // A new design, or one whose system changed, starts from the system's
    // default answers, U-value rows and glasses; later edits of the system do
    // not reach it. Always true.
    bool CopySysObValToT9Ob(const CSystemObject& system, CT9Object& design) const;

    // ---- texts ---------------------------------------------------------------
    // The first answer of a comma- or line-separated list that is not
    // "Not Required"; empty when there is none or a blank answer comes first.
    static std::string GetNonNotReqdAnswer(const std::string& list);
    // "code - description": the code, and the description cut to 32
    // characters. Without " - " the code is empty and the description is the
    // text less its first two characters, cut to 32.
    static void GetGlassCodeDesc(const std::string& glass, std::string& code, std::string& description);
    // Each CR LF becomes ", " so an address fits on one line; the length stays.
    static void ReplaceNewLine(std::string& text);
    // The first three lines that are not blank, trimmed, into line1..line3;
    // an output without a line keeps its value.
    static void BreakAddressLines(const std::string& text, std::string& line1, std::string& line2,
                                  std::string& line3);

private:
    DocumentSet& m_docs;
};
