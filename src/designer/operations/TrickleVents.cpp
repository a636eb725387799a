/*
 * Switches trickle vents and restrictors on and off in a window design, and keeps the matching
 * question's answer in step with the panes. Each operation first tests its preconditions and
 * returns an unchanged result when they fail. Otherwise it writes the pane table, then adjusts the
 * answer through the helpers or, for restrictors, directly in the vent answer list. The system
 * record is only read, for default answers and options, and may be null. A design without the
 * matching question still gets its pane change.
 */
#include "designer/operations/TrickleVents.h"

#include <algorithm>

#include "designer/model/DesignPanes.h"
#include "designer/operations/PropertyRows.h"
#include "platform/text/Ansi.h"
#include "records/CMatInPieceQObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

// Answers are compared with this text exactly, case included, so a different spelling counts as a
// real answer.
constexpr const char* kNotRequired = "Not Required";
constexpr std::string_view kRestrictor = "Restrictor";

// The pointer is into the design's own list, so changes through it edit the design; null when the
// design does not ask the question.
CMatInPieceQObject* trickleAnswer(CT9Object& design) {
    for (auto& entry : design.m_oInPieceQuestList)
        if (entry.value->m_strQuestion == kTrickleVentQuestion)
            return entry.value.get();
    return nullptr;
}

std::string defaultTrickleAnswer(const CSystemObject* system) {
    if (system)
        for (const auto& entry : system->m_oInPieceQuestList_MatQuestPage)
            if (entry.value->m_strQuestion == kTrickleVentQuestion)
                return entry.value->GetDefaultAnswer();
    return {};
}

// The quantity stops at zero: 3 lowered by 5 gives 0, and the answer turns to "Not Required". With
// 3 lowered by 1 the quantity is 2 and the chosen answer stays.
void lowerTrickleAnswer(CT9Object& design, std::int32_t count) {
    CMatInPieceQObject* answer = trickleAnswer(design);
    if (!answer)
        return;
    answer->m_nQuantity = std::max(0, answer->m_nQuantity - count);
    if (answer->m_nQuantity == 0)
        answer->m_strAnswers = kNotRequired;
}

void raiseTrickleAnswer(CT9Object& design, const CSystemObject* system, std::int32_t count) {
    CMatInPieceQObject* answer = trickleAnswer(design);
    if (!answer)
        return;
    answer->m_nQuantity += count;
    answer->m_nRequired = 1;
    // Only "Not Required" is replaced, so an answer already chosen survives. Without a system the
    // replacement is an empty text.
    if (answer->m_strAnswers == kNotRequired)
        answer->m_strAnswers = defaultTrickleAnswer(system);
}

// The range test comes first, so a pane number past the design's panes is refused before the table
// is indexed.
bool isVentPane(const CT9Object& design, std::size_t pane) {
    return pane < paneCount(design) && design.m_oFrozenPanes[pane].ventFlag() == 1;
}

} // namespace

std::vector<std::string> splitAnswerOptions(const std::string& text) {
    std::vector<std::string> options;
    std::string current;
    const auto flush = [&] {
        std::string option = platform::trim(current);
        if (!option.empty())
            options.push_back(std::move(option));
        current.clear();
    };
    for (const char c : text) {
        if (c == ',' || c == '\n')
            flush();
        else
            current += c;
    }
    // The last option has no separator after it, so it is stored here. For "A, B" the comma stores
    // "A" and this call stores "B".
    flush();
    return options;
}

bool hasFrameTrickleVents(const CT9Object& design) {
    return paneCount(design) > 0 && design.m_oFrozenPanes[0].frameTrickleVents() > 0;
}

OperationResult removeFrameTrickleVents(CT9Object& design) {
    OperationResult result;
    if (!hasFrameTrickleVents(design))
        return result;
    Pane first = design.m_oFrozenPanes[0];
    // The answer is lowered while the pane still holds the count; zeroing the pane first would
    // lower it by 0.
    lowerTrickleAnswer(design, first.frameTrickleVents());
    first.frameTrickleVents() = 0;
    result.changed = true;
    return result;
}

OperationResult addFrameTrickleVents(CT9Object& design, const CSystemObject* system,
                                     const std::string& text) {
    OperationResult result;
    const auto count = leadingInteger(text);
    if (paneCount(design) == 0 || !count || *count < 1)
        return result;
    design.m_oFrozenPanes[0].frameTrickleVents() = *count;
    raiseTrickleAnswer(design, system, *count);
    result.changed = true;
    return result;
}

OperationResult toggleVentTrickleVent(CT9Object& design, const CSystemObject* system, std::size_t pane) {
    OperationResult result;
    if (!isVentPane(design, pane))
        return result;
    Pane p = design.m_oFrozenPanes[pane];
    if (p.ventTrickleVent() != 0) {
        p.ventTrickleVent() = 0;
        lowerTrickleAnswer(design, 1);
    } else {
        p.ventTrickleVent() = 1;
        raiseTrickleAnswer(design, system, 1);
    }
    result.changed = true;
    return result;
}

OperationResult toggleRestrictor(CT9Object& design, const CSystemObject* system, std::size_t pane) {
    OperationResult result;
    if (!isVentPane(design, pane))
        return result;
    // Holds a copy of the first vent question containing "Restrictor", so the key used in SetAt
    // does not refer into the map being changed.
    std::optional<std::string> question;
    for (const auto& [q, answer] : design.m_oVentAnsList)
        if (q.find(kRestrictor) != std::string::npos) {
            question = q;
            break;
        }
    Pane p = design.m_oFrozenPanes[pane];
    result.changed = true;
    if (p.restrictor() != 0) {
        p.restrictor() = 0;
        const std::size_t n = paneCount(design);
        bool another = false;
        // This pane is already cleared, so the scan finds only other vents. With restrictors on
        // vents 1 and 2, switching off 1 keeps the answer, and switching off 2 then sets "Not
        // Required".
        for (std::size_t i = 0; i < n; ++i)
            another = another || (design.m_oFrozenPanes[i].ventFlag() == 1 &&
                                  design.m_oFrozenPanes[i].restrictor() != 0);
        if (question && !another)
            design.m_oVentAnsList.SetAt(*question, kNotRequired);
        return result;
    }
    p.restrictor() = 1;
    if (!question || !system)
        return result;
    const std::string* current = design.m_oVentAnsList.Lookup(*question);
    if (current && *current != kNotRequired)
        return result;
    // Options "Not Required, Left, Right" give "Left". When the system lacks the question, or
    // offers nothing else, the answer stays as it is while the pane keeps its restrictor.
    if (const std::string* options = system->m_oVentQuestions.Lookup(*question))
        for (const std::string& option : splitAnswerOptions(*options))
            if (option != kNotRequired) {
                design.m_oVentAnsList.SetAt(*question, option);
                break;
            }
    return result;
}

} // namespace designer
