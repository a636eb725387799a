#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/model/DrawingScale.h"

class CT9Object;

namespace designer {

class DesignSession;

// The rows of the designer's property list, in list order, and what each
// one stands for.
enum class PropertyKind {
    Size,           // "Width", "Height", "Cill"
    Reference,      // "Window Reference"
    Quantity,       // "Quantity"
    Colour,         // "OrderColour", "HandleColour", "HingeColour"
    Separator,      // "*"
    Labour,         // "Additional Labour"
    Mullion,        // "M%d from Left"
    Transom,        // "T%d Drop"
    VentDummy,      // "V%d - DM%d", "V%d - DT%d"
    CasementDummy,  // "DV%d - DM%d", "DV%d - DT%d"
    Door,           // "Dr%d - ..."
    FixedGlass,     // "Fixed Glass"
    VentGlass,      // "Vent Glass"
    GeneralAnswer,  // a general question
    VentAnswer,     // a vent question
    OuterAnswer,    // an outer question
    LengthMaterial, // a material-in-length question
    PieceMaterial,  // a material-in-piece question
    Other,
};

struct PropertyRow {
    std::string value;
    std::string property;
    PropertyKind kind = PropertyKind::Other;
    // The record key of a material question.
    std::string key;
};

// The answer filter's three states, cycled by its button.
enum class AnswerFilter : int { HideNotRequired = 0, DisplayAll = 1, OnlyNotRequired = 2 };
AnswerFilter nextAnswerFilter(AnswerFilter filter);
// "Hidden Not Required", "Display All", "Display Not Required".
const char* answerFilterText(AnswerFilter filter);

// The door rows read the bars through the door records' writable views.
std::vector<PropertyRow> buildPropertyRows(CT9Object& design, EffectiveSize size, AnswerFilter filter);

// Position rows and "Additional Labour" are edited in place.
bool isPositionKind(PropertyKind kind);
bool isEditedInPlace(PropertyKind kind);

// A row's label read by its prefix and its whole numbers.
struct ParsedProperty {
    PropertyKind kind = PropertyKind::Other;
    std::int32_t number = 0; // member, vent or dummy-casement number
    std::int32_t dummy = 0;  // dummy member number, from 1
    bool dummyMullion = false;
};
ParsedProperty parseProperty(std::string_view property);

// The leading integer of an edited text (spaces and a sign allowed); none
// when it starts with no digits.
std::optional<std::int32_t> leadingInteger(std::string_view text);

struct PropertyEditResult {
    // The design changed: refresh the list and the drawing.
    bool changed = false;
    // A refusal to show.
    std::string message;
};
inline constexpr const char* kRemoveBrickworkFirst = "Please remove the Brickwork before proceeding";

// Ends an in-place edit of the row `property` with `text`. A refused door
// bar edit leaves the door as it was and gives its message.
PropertyEditResult applyPropertyEdit(DesignSession& session, std::string_view property,
                                     std::string_view text);

bool hasBrickWork(const CT9Object& design);

} // namespace designer
