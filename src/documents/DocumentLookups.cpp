/*
 * Finds records in the open documents and in a window design, and derives values from them:
 * coloured material data, glass codes, counts and default answers. Most look-ups go through
 * firstWhere, a linear scan, and the ones that read a document first check that it is open.
 * Methods that return a plain value turn a missing record into an empty text, zero or the code
 * given. CopySysObValToT9Ob is the one method here that rewrites a design, filling its lists from
 * a system. The text helpers at the end use no document, and share one splitter that a visitor can
 * stop early.
 */
#include "documents/DocumentLookups.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "documents/DocumentSet.h"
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

constexpr std::string_view kGlassSeparator = " - ";
constexpr const char* kNotRequired = "Not Required";
constexpr std::size_t kGlassDescLength = 32;

// The map is const but the record comes back writable, so a caller that changes it edits the
// document or design itself. The pointer is good only while the map still holds that record.
template <class T, class Match> T* firstWhere(const platform::RecordMap<T>& map, Match&& match) {
    for (const auto& e : map)
        if (match(*e.value))
            return e.value.get();
    return nullptr;
}

// Serves each record type that has m_strSystemName. The name is compared with that field, not with
// the map key.
template <class T> T* byName(const platform::RecordMap<T>& map, const std::string& name) {
    return firstWhere(map, [&](const T& s) { return s.m_strSystemName == name; });
}

template <class T> T* byDisplayName(const platform::RecordMap<T>& map, const std::string& displayName) {
    return firstWhere(map, [&](const T& s) { return s.m_strDisplayName == displayName; });
}

// The code of a glass text "code - description"; empty when it has no " - ".
std::string glassCode(const std::string& glass) {
    // The first " - " decides, and a hyphen without blanks around it does not split: "4-6 - Clear
    // - Tough" gives "4-6".
    const std::size_t pos = glass.find(kGlassSeparator);
    return pos == std::string::npos ? std::string() : glass.substr(0, pos);
}

// The answers up to the first comma, all of them without a comma.
std::string firstOption(const std::string& answers) {
    // Without a comma find returns npos, which substr takes as the whole text. Nothing is trimmed,
    // and a list that starts with a comma gives an empty answer.
    return answers.substr(0, answers.find(','));
}

// A fixed set of characters that does not depend on the locale. Unlike std::isspace it also
// accepts a negative char, which accented ANSI letters can be.
bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Both loops stop when begin meets end, so a text of blanks only gives an empty string.
std::string trimWhite(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isWhite(text[begin]))
        ++begin;
    while (end > begin && isWhite(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// The pieces between the separators, empty pieces left out.
template <class Visit> void forEachPiece(std::string_view text, std::string_view separators, Visit&& visit) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Without a further separator the piece runs to the end of the text. For "a,,b" the
        // visitor gets "a" and "b"; the empty piece at position 2 is skipped. A visitor returns
        // true to go on and false to stop.
        const std::size_t end = std::min(text.find_first_of(separators, pos), text.size());
        if (end > pos && !visit(text.substr(pos, end - pos)))
            return;
        pos = end + 1;
    }
}

} // namespace

// ---- materials ----------------------------------------------------------------

CMaterialObject* DocumentLookups::GetMaterialObject(const std::string& code) const {
    if (!m_docs.m_pMaterialDoc)
        return nullptr;
    return firstWhere(m_docs.m_pMaterialDoc->m_oMaterialMap,
                      [&](const CMaterialObject& m) { return m.m_strCode == code; });
}

// The description is written on both paths, so a caller can show it without testing the result.
bool DocumentLookups::GetItemDesc(const std::string& code, std::string& description) const {
    if (const CMaterialObject* m = GetMaterialObject(code)) {
        description = m->m_strDescription;
        return true;
    }
    description = code;
    return false;
}

std::string DocumentLookups::GetMaterialDisplayCategory(const std::string& code) const {
    const CMaterialObject* m = GetMaterialObject(code);
    return m ? m->m_strDisplayCategory : std::string();
}

// Zero stands both for an unknown code and for a material whose weight is zero; a caller that must
// tell them apart needs GetMaterialObject.
double DocumentLookups::GetMaterialWeight(const std::string& code) const {
    const CMaterialObject* m = GetMaterialObject(code);
    return m ? m->m_dWeightPerMetre : 0.0;
}

std::string DocumentLookups::GetGlassCategory(const std::string& glass) const {
    // A text without " - " names no glass code at all.
    const std::string code = glassCode(glass);
    // An empty code is not looked up, because it would match a material whose own code is blank.
    const CMaterialObject* m = code.empty() ? nullptr : GetMaterialObject(code);
    return m ? m->m_strSortCategory : std::string();
}

// Takes the whole glass text, not a bare code: a code passed without " - " gives 0.0 even when
// such a material exists.
double DocumentLookups::GetGlassUG(const std::string& glass) const {
    const std::string code = glassCode(glass);
    const CMaterialObject* m = code.empty() ? nullptr : GetMaterialObject(code);
    return m ? m->m_dGlassUValue : 0.0;
}

std::string DocumentLookups::GetColouredMaterialCode(const std::string& code,
                                                     const std::string& colour) const {
    const CMaterialObject* m = GetMaterialObject(code);
    if (!m)
        return code;
    const CMaterialColourObject* variant =
        firstWhere(m->m_oColourMap, [&](const CMaterialColourObject& c) { return c.m_strColour == colour; });
    return variant ? variant->m_strCode : code;
}

std::string DocumentLookups::GetColouredMaterialDesc(const std::string& code, const std::string& colour,
                                                     bool strip) const {
    // With strip, "28 - Clear" is looked up as "28"; without it the text must be a material code
    // as it stands.
    const std::string own = strip ? glassCode(code) : code;
    if (strip && own.empty())
        return {};
    const CMaterialObject* m = GetMaterialObject(own);
    if (!m)
        return {};
    const CMaterialColourObject* variant =
        firstWhere(m->m_oColourMap, [&](const CMaterialColourObject& c) { return c.m_strColour == colour; });
    // An unknown colour falls back to the material's own description, while an unknown material
    // has given an empty text above.
    return variant ? variant->m_strDescription : m->m_strDescription;
}

ColouredMaterial DocumentLookups::GetColouredMaterial(const std::string& code,
                                                      const std::string& colour) const {
    // The result has two sources: code, description and price come from the colour loop, the other
    // fields from the material itself.
    ColouredMaterial r;
    const CMaterialObject* m = GetMaterialObject(code);
    if (!m)
        return r;
    // Says that the material exists, not that the colour does. When no variant matches, code,
    // description and price keep their initial values although found is true.
    r.found = true;
    // An empty colour means the material itself, but only a material that
    // comes in colours at all; one without variants is never taken.
    for (const auto& e : m->m_oColourMap) {
        const CMaterialColourObject& c = *e.value;
        if (colour.empty()) {
            r.code = m->m_strCode;
            r.description = m->m_strDescription;
            r.price = m->m_dSellingPrice;
            break;
        }
        if (c.m_strColour == colour) {
            r.code = c.m_strCode;
            r.description = c.m_strDescription;
            r.price = c.m_dSellingPrice;
            break;
        }
    }
    // The fraction is cut off, not rounded: 5999.9 becomes 5999.
    r.barLength = static_cast<std::int32_t>(m->m_dBarLength);
    // The parts are joined as they are, so the folder text must end with its own separator. The
    // path is built without checking that the picture exists.
    r.picturePath = m_docs.m_strMaterialPath + m->m_strPicture + ".bmp";
    // The test uses the length before it was cut to a whole number. A length of 0.9 gives
    // barLength 0 and noBar 1; 1.0 gives barLength 1 and noBar 0, unless the material overrides
    // cutting.
    r.noBar = (m->m_nOverrideCutting != 0 || m->m_dBarLength < 1.0) ? 1 : 0;
    r.quarterCut = m->m_nOverrideQuarterCuts;
    r.weightPerMetre = m->m_dWeightPerMetre;
    r.unit = m->m_strUnit;
    r.supplierCode = m->m_strSupplierCode;
    r.costPrice = m->m_dCostPrice;
    r.setupCharge = m->m_dSetupCharge;
    r.rollingCharge = m->m_dRollingCharge;
    r.inPieces = m->m_nInPieces;
    r.accessory = m->m_nAccessory;
    r.surcharge = m->m_nPaintSurcharge;
    r.sage = m->m_nSageMatch;
    r.quantity = m->m_nQuantity;
    r.displayCategory = m->m_strDisplayCategory;
    r.internalCategory = m->m_strInternalCategory;
    return r;
}

// ---- systems --------------------------------------------------------------------

CSystemObject* DocumentLookups::GetSystemObject(const std::string& name) const {
    return m_docs.m_pSystemDoc ? byName(m_docs.m_pSystemDoc->m_oSystemMap, name) : nullptr;
}

CSystemObject* DocumentLookups::GetSystemObjectFromDispName(const std::string& displayName) const {
    return m_docs.m_pSystemDoc ? byDisplayName(m_docs.m_pSystemDoc->m_oSystemMap, displayName) : nullptr;
}

std::string DocumentLookups::GetSystemCategory(const std::string& name) const {
    const CSystemObject* s = GetSystemObject(name);
    return s ? s->m_strCategory : std::string();
}

std::int32_t DocumentLookups::GetCategorySystemCount(const std::string& category) const {
    if (!m_docs.m_pSystemDoc)
        return 0;
    std::int32_t count = 0;
    // The category is searched for inside the system's text, so "Shop" also counts "Shopfront",
    // and an empty category counts every system whose default flag is set.
    for (const auto& e : m_docs.m_pSystemDoc->m_oSystemMap)
        if (e.value->m_nDefault != 0 && e.value->m_strCategory.find(category) != std::string::npos)
            ++count;
    return count;
}

// Each kind of system has its own map in the system document, so this and the look-ups below do
// not find a name that belongs to another kind.
CDoorSystemObject* DocumentLookups::GetDoorSystemObject(const std::string& name) const {
    return m_docs.m_pSystemDoc ? byName(m_docs.m_pSystemDoc->m_oDoorSystemMap, name) : nullptr;
}

CDoorSystemObject* DocumentLookups::GetDoorSystemObjectFromDispName(const std::string& displayName) const {
    return m_docs.m_pSystemDoc ? byDisplayName(m_docs.m_pSystemDoc->m_oDoorSystemMap, displayName) : nullptr;
}

CFoldingDoorSystemObject* DocumentLookups::GetFDSystemObject(const std::string& name) const {
    return m_docs.m_pSystemDoc ? byName(m_docs.m_pSystemDoc->m_oFDSystemMap, name) : nullptr;
}

CSecGlzSystemObject* DocumentLookups::GetSGSystemObject(const std::string& name) const {
    return m_docs.m_pSystemDoc ? byName(m_docs.m_pSystemDoc->m_oSGSystemMap, name) : nullptr;
}

CVerSldrSystemObject* DocumentLookups::GetVSSystemObject(const std::string& name) const {
    return m_docs.m_pSystemDoc ? byName(m_docs.m_pSystemDoc->m_oVSSystemMap, name) : nullptr;
}

CPatioSystemObject* DocumentLookups::GetPSystemObject(const std::string& name) const {
    return m_docs.m_pSystemDoc ? byName(m_docs.m_pSystemDoc->m_oPatioSystemMap, name) : nullptr;
}

// ---- a window design --------------------------------------------------------------

CDoorOrderObject* DocumentLookups::GetDoorObject(const std::string& doorNo, CT9Object& design) const {
    // Doors are stored under the design's door counter, so the door number is
    // the record's own id, not its key.
    return firstWhere(design.m_oDoorList, [&](const CDoorOrderObject& d) { return d.m_strDoorNo == doorNo; });
}

std::string DocumentLookups::GetFirstDoorSystemName(CT9Object& design) const {
    // The stored pane count is held between 0 and the table's size, so a damaged record cannot
    // index outside the table; -1 gives no panes.
    const std::size_t panes = static_cast<std::size_t>(std::clamp<std::int32_t>(
        design.m_nPaneCount, 0, static_cast<std::int32_t>(records::T9PaneTable::kEntries)));
    for (std::size_t i = 0; i < panes; ++i) {
        // as_const selects the table's const access, since the pane is only read here.
        const auto pane = std::as_const(design.m_oFrozenPanes)[i];
        if (pane.paneType() != records::kPaneDoor)
            continue;
        // The pane number is turned into plain decimal text to match the door's id: pane 3 looks
        // for "3", and an id of "03" would not match. The first door pane settles the result, so
        // later door panes are not tried when its door is missing.
        const CDoorOrderObject* door = GetDoorObject(std::to_string(pane.paneNumber()), design);
        return door ? door->m_strSystem : std::string();
    }
    return {};
}

// The number is the record's own sequence value, neither its key nor its position in the list.
CLengthObject* DocumentLookups::GetLengthObject(std::int32_t number, CT9Object& design) const {
    return firstWhere(design.m_oLengthList, [&](const CLengthObject& l) { return l.m_nSequence == number; });
}

CUValueObject* DocumentLookups::GetUVObject(const std::string& junction, CSystemObject& system) const {
    return firstWhere(system.m_oUValueList,
                      [&](const CUValueObject& u) { return u.m_strCondition == junction; });
}

CUValueObject* DocumentLookups::GetUVObject(const std::string& junction, CT9Object& design,
                                            std::string* key) const {
    // firstWhere gives back the record without its key, so the scan is written out here.
    for (const auto& e : design.m_oUValueList) {
        if (e.value->m_strCondition != junction)
            continue;
        if (key)
            *key = e.key;
        return e.value.get();
    }
    return nullptr;
}

// Empty when the system does not ask the question, which looks the same as a question whose
// default answer is empty.
std::string DocumentLookups::GetDefaultMatInPieceAnswer(const std::string& question,
                                                        const CSystemObject& system) const {
    const CMatInPieceQObject* q =
        firstWhere(system.m_oInPieceQuestList_MatQuestPage,
                   [&](const CMatInPieceQObject& p) { return p.m_strQuestion == question; });
    return q ? q->GetDefaultAnswer() : std::string();
}

// ---- rules ---------------------------------------------------------------------

CGlassRuleCategoryObject* DocumentLookups::GetGlassRuleCategoryObject(const std::string& name) const {
    if (!m_docs.m_pSystemDoc)
        return nullptr;
    return firstWhere(m_docs.m_pSystemDoc->m_oGlassRuleCatMap,
                      [&](const CGlassRuleCategoryObject& c) { return c.m_strName == name; });
}

// The whole glass text must equal the rule's text; no code is cut out of it first.
CGlassRuleObject* DocumentLookups::GetGlassRuleObject(const std::string& glass,
                                                      CGlassRuleCategoryObject& category) const {
    return firstWhere(category.m_oRuleList, [&](const CGlassRuleObject& r) { return r.m_strGlass == glass; });
}

// Gives the document's live map, not a copy, and null when no system document is open. The same
// holds for the balance rules below.
const platform::RecordMap<CMatRuleObject>* DocumentLookups::GetReplaceRuleMap() const {
    return m_docs.m_pSystemDoc ? &m_docs.m_pSystemDoc->m_oReplaceRuleMap : nullptr;
}

const platform::RecordMap<CBalanceRuleObject>* DocumentLookups::GetBalanceRuleMap() const {
    return m_docs.m_pSystemDoc ? &m_docs.m_pSystemDoc->m_oBalanceRuleMap : nullptr;
}

bool DocumentLookups::StyleLengthCategoryExist(const std::string& name) const {
    if (!m_docs.m_pSystemDoc)
        return false;
    return firstWhere(m_docs.m_pSystemDoc->m_oStyleLenRuleCatMap,
                      [&](const CMatRuleCategoryObject& c) { return c.m_strName == name; }) != nullptr;
}

bool DocumentLookups::CopySysObValToT9Ob(const CSystemObject& system, CT9Object& design) const {
    const auto copyQuestions = [](const platform::StringMap& questions, platform::StringMap& answers) {
        // Clearing first drops answers to questions the new system does not ask. It also drops the
        // choices already made in the design, so a call resets them all.
        answers.RemoveAll();
        for (const auto& [question, options] : questions) {
            std::string answer = firstOption(options);
            // Options "White, Brown" give "White". An empty option text, or one that starts with a
            // comma, gives "Not Required", so no question is left with an empty answer here.
            answers.SetAt(question, answer.empty() ? kNotRequired : std::move(answer));
        }
    };
    copyQuestions(system.m_oGenQuestions, design.m_oGenAnsList);
    copyQuestions(system.m_oVentQuestions, design.m_oVentAnsList);
    copyQuestions(system.m_oOuterQuestions, design.m_oOuterAnsList);

    design.m_oInPieceQuestList.RemoveAll();
    for (const auto& e : system.m_oInPieceQuestList_MatQuestPage) {
        // The question is cloned under the same key, so changing the design's quantity or answer
        // leaves the system's record alone.
        auto q = std::make_unique<CMatInPieceQObject>(*e.value);
        q->m_strAnswers = e.value->GetDefaultAnswer();
        // A default answer stands only for a required question with at least one piece: required
        // with quantity 0 becomes "Not Required".
        if (q->m_nRequired == 0 || q->m_nQuantity < 1)
            q->m_strAnswers = kNotRequired;
        design.m_oInPieceQuestList.SetAt(e.key, std::move(q));
    }

    design.m_oInLenQuestList.RemoveAll();
    for (const auto& e : system.m_oInLenQuestList_MatQuestPage) {
        auto q = std::make_unique<CMatInLenQObject>(*e.value);
        // The system's record holds the list of options in this field; the design's copy holds
        // just the chosen one. The full list must therefore be read from the system.
        q->m_strAnswers = firstOption(e.value->m_strAnswers);
        // A length question can get its material from the sides or from a quantity. Required with
        // only the top set and quantity 0 keeps its answer; with no side set it needs a quantity
        // of 1 or more.
        const bool onNoSide = q->m_nTop == 0 && q->m_nBottom == 0 && q->m_nLeft == 0 && q->m_nRight == 0;
        if (q->m_nRequired == 0 || (onNoSide && q->m_nQuantity < 1))
            q->m_strAnswers = kNotRequired;
        design.m_oInLenQuestList.SetAt(e.key, std::move(q));
    }

    design.m_oUValueList.copyFrom(system.m_oUValueList);
    design.m_strDefFixedGlass = system.m_strDefFixedGlass;
    design.m_strDefVentGlass = system.m_strDefVentGlass;
    return true;
}

// ---- texts -----------------------------------------------------------------------

std::string DocumentLookups::GetNonNotReqdAnswer(const std::string& list) {
    std::string result;
    // "Not Required, Left" passes over the first piece and gives "Left". A piece made of blanks
    // stops the search with an empty result, whereas a piece of no length never reaches this
    // visitor.
    forEachPiece(list, ",\n", [&](std::string_view piece) {
        std::string answer = trimWhite(piece);
        if (answer.empty())
            return false;
        if (answer == kNotRequired)
            return true;
        result = std::move(answer);
        return false;
    });
    return result;
}

void DocumentLookups::GetGlassCodeDesc(const std::string& glass, std::string& code,
                                       std::string& description) {
    // The glass text must not be the same string object as code, because code is written before
    // the description is read.
    const std::size_t pos = glass.find(kGlassSeparator);
    if (pos == std::string::npos) {
        code.clear();
        // The length test keeps substr from throwing on a text shorter than two characters;
        // exactly two leave an empty description. "4 Clear" gives "Clear".
        description = glass.size() > 2 ? glass.substr(2, kGlassDescLength) : std::string();
        return;
    }
    code = glass.substr(0, pos);
    // For "4T - Clear" the separator is at 2, so the description starts at 5.
    description = glass.substr(pos + kGlassSeparator.size(), kGlassDescLength);
}

void DocumentLookups::ReplaceNewLine(std::string& text) {
    // Testing i + 1 keeps the look-ahead inside the text and, unlike size() - 1, does not wrap
    // round on an empty one. A CR or LF on its own stays as it is.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\r' && text[i + 1] == '\n') {
            text[i] = ',';
            text[++i] = ' ';
        }
    }
}

void DocumentLookups::BreakAddressLines(const std::string& text, std::string& line1, std::string& line2,
                                        std::string& line3) {
    // The text must not be one of the three outputs: the pieces are views into it, and writing a
    // line would change what is still to be read.
    std::string* outputs[] = {&line1, &line2, &line3};
    std::size_t next = 0;
    // A line holding only the CR of a CR LF, or blanks, is no address line.
    forEachPiece(text, "\n", [&](std::string_view piece) {
        std::string line = trimWhite(piece);
        if (line.empty())
            return true;
        *outputs[next++] = std::move(line);
        // Stops after the third line, before next could index past the outputs. The text "A", CR
        // LF, CR LF, "B" puts "A" in line1 and "B" in line2, and leaves line3 untouched.
        return next < std::size(outputs);
    });
}
