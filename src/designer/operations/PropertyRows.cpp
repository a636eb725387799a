/*
 * Turns a design into the rows of a property list and turns an edited row back into a change of
 * the design. The label text joins the two halves: buildPropertyRows writes labels such as "V3 -
 * DM1", and parseProperty reads kind and numbers back out of them, so a change of wording on one
 * side needs the same change on the other. applyPropertyEdit parses the label, checks that the
 * design may be edited, and then writes the field or hands the move to the session. Rows are
 * snapshots as text, so they have to be built again after a change.
 */
#include "designer/operations/PropertyRows.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "designer/operations/DoorOperations.h"
#include "platform/text/Format.h"
#include "records/CMatInLenQObject.h"
#include "records/CMatInPieceQObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

// Compared with answers as an exact match, so case and spaces count.
constexpr std::string_view kNotRequired = "Not Required";

bool startsWith(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}

// Reads the whole number at the front of `text`, moving past it.
std::optional<std::int32_t> readNumber(std::string_view& text) {
    // Takes a leading minus but no plus sign or blanks, and fails on a number too large for 32
    // bits. On failure the text is left where it was.
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// "<n> - DM<k>" or "<n> - DT<k>", after the prefix.
std::optional<ParsedProperty> parseDummy(std::string_view rest, PropertyKind kind) {
    ParsedProperty p;
    p.kind = kind;
    const auto number = readNumber(rest);
    if (!number)
        return std::nullopt;
    p.number = *number;
    if (startsWith(rest, " - DM"))
        p.dummyMullion = true;
    else if (!startsWith(rest, " - DT"))
        return std::nullopt;
    // Both markers, " - DM" and " - DT", are five characters long. For "3 - DM2" the first number
    // is 3, and what is left after the marker is "2".
    rest.remove_prefix(5);
    const auto dummy = readNumber(rest);
    // Text after the second number refuses the label, so a longer caption that merely begins alike
    // is not taken for a dummy row.
    if (!dummy || !rest.empty())
        return std::nullopt;
    p.dummy = *dummy;
    return p;
}

bool isBrickWork(ConstPane p) {
    return p.paneType() == records::kPaneBrickWork;
}

} // namespace

AnswerFilter nextAnswerFilter(AnswerFilter filter) {
    // Steps through the values 0, 1, 2 and back to 0, so it relies on the enum having exactly
    // these three.
    return static_cast<AnswerFilter>((static_cast<int>(filter) + 1) % 3);
}

const char* answerFilterText(AnswerFilter filter) {
    switch (filter) {
    case AnswerFilter::HideNotRequired:
        return "Hidden Not Required";
    case AnswerFilter::DisplayAll:
        return "Display All";
    case AnswerFilter::OnlyNotRequired:
        break;
    }
    return "Display Not Required";
}

// Rows come out in display order: sizes and order data, members, vent dummies, doors, casement
// dummies, glass, then the answers. The design is read through a const alias, and the writable one
// is there for doorPropertyRows.
std::vector<PropertyRow> buildPropertyRows(CT9Object& writable, EffectiveSize size, AnswerFilter filter) {
    const CT9Object& design = writable;
    std::vector<PropertyRow> rows;
    // The geometry and order rows are no answers, so they are left out when the list shows just
    // the answers that are not required.
    const bool geometry = filter != AnswerFilter::OnlyNotRequired;
    const auto row = [&](std::string value, std::string property, PropertyKind kind, std::string key = {}) {
        rows.push_back({std::move(value), std::move(property), kind, std::move(key)});
    };
    // Both filters test the same flag in opposite ways, so an answer hidden by one is shown by the
    // other. DisplayAll matches neither test and lets everything through.
    const auto answer = [&](const std::string& value, const std::string& property, PropertyKind kind,
                            std::string key = {}) {
        const bool notRequired = value == kNotRequired;
        if ((filter == AnswerFilter::HideNotRequired && notRequired) ||
            (filter == AnswerFilter::OnlyNotRequired && !notRequired))
            return;
        row(value, property, kind, std::move(key));
    };
    if (geometry) {
        row(std::to_string(size.width), "Width", PropertyKind::Size);
        // The height is shown without the cill: a height of 1200 with a cill of 30 gives 1170.
        // Transom positions are limited to the same extent when edited.
        row(std::to_string(size.height - design.m_nCillThk), "Height", PropertyKind::Size);
        row(std::to_string(design.m_nCillThk), "Cill", PropertyKind::Size);
        row(design.m_strReference, "Window Reference", PropertyKind::Reference);
        row(std::to_string(design.m_nQuantity), "Quantity", PropertyKind::Quantity);
        row(design.m_strColour, "OrderColour", PropertyKind::Colour);
        row(design.m_strHandleColour, "HandleColour", PropertyKind::Colour);
        row(design.m_strHingeColour, "HingeColour", PropertyKind::Colour);
        row("", "*", PropertyKind::Separator);
        // Shown without decimals, in keeping with the edit, which reads whole numbers.
        row(platform::Format("%.f", design.m_dAddLabour), "Additional Labour", PropertyKind::Labour);
        row("", "*", PropertyKind::Separator);
        const std::size_t m = mullionSectionCount(design);
        for (std::size_t i = 0; i < m; ++i) {
            const auto s = design.m_oMullionSections[i];
            row(std::to_string(s.position()), mullionPositionLabel(s.memberNumber()), PropertyKind::Mullion);
        }
        const std::size_t t = transomSectionCount(design);
        for (std::size_t i = 0; i < t; ++i) {
            const auto s = design.m_oTransomSections[i];
            row(std::to_string(s.position()), transomDropLabel(s.memberNumber()), PropertyKind::Transom);
        }
        const std::size_t n = paneCount(design);
        // Slots count from 0 but labels from 1, so slot 0 of pane 3 reads "V3 - DM1". The edit
        // takes the 1 off again.
        const auto dummies = [&](ConstPane p, const char* prefix, PropertyKind kind) {
            for (std::size_t k = 0; k < dummyMullionCount(p); ++k)
                row(std::to_string(p.dummyMullionPos(k)),
                    platform::Format("%s%d - DM%d", prefix, p.paneNumber(), static_cast<int>(k + 1)), kind);
            for (std::size_t k = 0; k < dummyTransomCount(p); ++k)
                row(std::to_string(p.dummyTransomPos(k)),
                    platform::Format("%s%d - DT%d", prefix, p.paneNumber(), static_cast<int>(k + 1)), kind);
        };
        for (std::size_t i = 0; i < n; ++i) {
            const ConstPane p = design.m_oFrozenPanes[i];
            // The type is checked as well as the flag, so a vent whose type has no dummy members
            // gives no dummy rows.
            if (p.ventFlag() == 1 && (p.paneType() == records::kPaneVentDummyMembers ||
                                      p.paneType() == records::kPaneVentRebateChangerDummy))
                dummies(p, "V", PropertyKind::VentDummy);
        }
        for (const DoorRow& door : doorPropertyRows(writable))
            row(door.value, door.label, PropertyKind::Door);
        for (std::size_t i = 0; i < n; ++i) {
            const ConstPane p = design.m_oFrozenPanes[i];
            if (p.ventFlag() != 1 && p.paneType() == records::kPaneDummyCasementDummy)
                dummies(p, "DV", PropertyKind::CasementDummy);
        }
        row(design.m_strDefFixedGlass, "Fixed Glass", PropertyKind::FixedGlass);
        row(design.m_strDefVentGlass, "Vent Glass", PropertyKind::VentGlass);
    }
    for (const auto& [question, value] : design.m_oGenAnsList)
        answer(value, question, PropertyKind::GeneralAnswer);
    for (const auto& [question, value] : design.m_oVentAnsList)
        answer(value, question, PropertyKind::VentAnswer);
    for (const auto& [question, value] : design.m_oOuterAnsList)
        answer(value, question, PropertyKind::OuterAnswer);
    // Material answers also carry their list key, which the question text in the label does not
    // give.
    for (const auto& entry : design.m_oInLenQuestList)
        answer(entry.value->m_strAnswers, entry.value->m_strQuestion, PropertyKind::LengthMaterial,
               entry.key);
    for (const auto& entry : design.m_oInPieceQuestList)
        answer(entry.value->m_strAnswers, entry.value->m_strQuestion, PropertyKind::PieceMaterial, entry.key);
    return rows;
}

bool isPositionKind(PropertyKind kind) {
    return kind == PropertyKind::Mullion || kind == PropertyKind::Transom ||
           kind == PropertyKind::VentDummy || kind == PropertyKind::CasementDummy ||
           kind == PropertyKind::Door;
}

// Labour is typed in place like the positions, although it is no position.
bool isEditedInPlace(PropertyKind kind) {
    return isPositionKind(kind) || kind == PropertyKind::Labour;
}

// Works out what a label stands for. A label that fits no pattern returns with the default kind
// and numbers, which is how captions such as "Vent Glass" come out: they start with V but no
// number follows.
ParsedProperty parseProperty(std::string_view property) {
    ParsedProperty p;
    if (property == "Window Reference") {
        p.kind = PropertyKind::Reference;
    } else if (property == "Quantity") {
        p.kind = PropertyKind::Quantity;
    } else if (property == "Additional Labour") {
        p.kind = PropertyKind::Labour;
    } else if (startsWith(property, "DV")) {
        if (auto d = parseDummy(property.substr(2), PropertyKind::CasementDummy))
            p = *d;
    } else if (startsWith(property, "Dr")) {
        std::string_view rest = property.substr(2);
        // Stops after the dash, because the rest of a door label is left to editDoorRow, which
        // gets the whole text.
        if (const auto n = readNumber(rest); n && startsWith(rest, " - ")) {
            p.kind = PropertyKind::Door;
            p.number = *n;
        }
    } else if (startsWith(property, "V")) {
        if (auto d = parseDummy(property.substr(1), PropertyKind::VentDummy))
            p = *d;
    } else if (startsWith(property, "M") || startsWith(property, "T")) {
        const bool mullion = property[0] == 'M';
        std::string_view rest = property.substr(1);
        const auto n = readNumber(rest);
        // The rest has to match completely, so a question that happens to begin with M or T and a
        // digit is not taken for a member. "M2 from Left" gives mullion 2, and "T1 Drop" gives
        // transom 1.
        if (n && rest == (mullion ? " from Left" : " Drop")) {
            p.kind = mullion ? PropertyKind::Mullion : PropertyKind::Transom;
            p.number = *n;
        }
    }
    return p;
}

// Reads the number at the front and ignores what follows, so "600 mm" gives 600 and " -5" gives
// -5. Text without a leading number, or with one too large for 32 bits, gives no value.
std::optional<std::int32_t> leadingInteger(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto value = readNumber(text);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

bool hasBrickWork(const CT9Object& design) {
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i)
        if (isBrickWork(design.m_oFrozenPanes[i]))
            return true;
    return false;
}

PropertyEditResult applyPropertyEdit(DesignSession& session, std::string_view property,
                                     std::string_view text) {
    PropertyEditResult result;
    CT9Object& design = session.design();
    // An unfrozen design takes no edits, and empty text is ignored for each kind of row, so a
    // reference cannot be blanked this way.
    if (design.m_nFrozen == 0 || text.empty())
        return result;
    const ParsedProperty row = parseProperty(property);
    // Reference and quantity do not touch the geometry, so they stay editable with brick work.
    // Other labels are refused with the message, including those that were not recognised.
    if (hasBrickWork(design) && row.kind != PropertyKind::Reference && row.kind != PropertyKind::Quantity) {
        result.message = kRemoveBrickworkFirst;
        return result;
    }
    // Handled before the number is read, because a reference is free text and may hold no digits.
    if (row.kind == PropertyKind::Reference) {
        design.m_strReference = std::string(text);
        result.changed = true;
        return result;
    }
    const auto value = leadingInteger(text);
    if (!value)
        return result;
    const EffectiveSize size = session.size();
    switch (row.kind) {
    case PropertyKind::Quantity:
        // A quantity out of range is moved to the nearest limit and still counts as a change.
        design.m_nQuantity = std::clamp(*value, kMinQuantity, kMaxQuantity);
        result.changed = true;
        break;
    case PropertyKind::Labour:
        // Zero and negative input both mean no additional labour.
        design.m_dAddLabour = *value < 1 ? 0.0 : static_cast<double>(*value);
        result.changed = true;
        break;
    case PropertyKind::Mullion:
        // A member on or beyond the frame has no pane beside it.
        if (*value > 0 && *value < size.width)
            result.changed = session.moveMullion(row.number, *value);
        break;
    case PropertyKind::Transom:
        // The limit leaves out the cill: with a height of 1200 and a cill of 30, drops from 1 to
        // 1169 are accepted.
        if (*value > 0 && *value < size.height - design.m_nCillThk)
            result.changed = session.moveTransom(row.number, *value);
        break;
    case PropertyKind::VentDummy:
    case PropertyKind::CasementDummy: {
        const bool vent = row.kind == PropertyKind::VentDummy;
        // Pane numbers are looked up together with the vent flag, so a vent and a fixed pane may
        // bear the same number.
        const auto index = findPane(design, vent, row.number);
        if (!index)
            break;
        Pane p = design.m_oFrozenPanes[*index];
        if (!vent && p.paneType() != records::kPaneDummyCasementDummy)
            break;
        const auto k = static_cast<std::size_t>(row.dummy - 1);
        const std::size_t count = row.dummyMullion ? dummyMullionCount(ConstPane(p.allSlots()))
                                                   : dummyTransomCount(ConstPane(p.allSlots()));
        // A dummy number of 0 wraps to a huge index in the cast above, so this test must come
        // before k is used on a slot.
        if (row.dummy < 1 || k >= count)
            break;
        std::int32_t& windowPos = row.dummyMullion ? p.dummyMullionPos(k) : p.dummyTransomPos(k);
        std::int32_t& ownPos = row.dummyMullion ? p.ventDummyMullionPos(k) : p.ventDummyTransomPos(k);
        // Both positions describe the same member from different edges and must move by the same
        // amount. With 700 from the window and 560 within the vent, entering 720 gives 720 and
        // 580. The difference needs the old window position, so that one is written last.
        ownPos += *value - windowPos;
        windowPos = *value;
        result.changed = true;
        break;
    }
    case PropertyKind::Door:
        // Three outcomes: no result leaves the edit without effect, an empty text means the door
        // was changed, and any other text is the refusal to show.
        if (const auto refused = editDoorRow(design, std::string(property), *value)) {
            result.message = *refused;
            result.changed = refused->empty();
        }
        break;
    // Rows such as sizes, colours, glass and answers are not edited here and come back unchanged.
    default:
        break;
    }
    return result;
}

} // namespace designer
