/*
 * Translates the numeric codes of a design into the texts shown or matched for them, and a few
 * texts back into codes. Most lookups index constant tables by the code itself, so the order of
 * each table must follow its enum. Codes outside a table give an empty text or std::nullopt rather
 * than an error. The remaining functions compose labels from numbers.
 */
#include "designer/model/DesignVocabulary.h"

#include "records/AppConstants.h"

namespace designer {

namespace {

// N comes from the table, so the bound follows its size: in a table of four, code 3 gives the last
// text and code 4 gives an empty one.
template <std::size_t N>
std::string_view textAt(const std::array<std::string_view, N>& texts, std::int32_t code) {
    if (code < 0 || static_cast<std::size_t>(code) >= N)
        return {};
    return texts[static_cast<std::size_t>(code)];
}

// Indexed by pane type. A name left out at the end would compile and read as empty, so a new type
// needs its count and its name together.
constexpr std::array<std::string_view, kPaneTypeCount> kPaneTypeNames = {
    "Plain",
    "Vent with Dummy Members",
    "Vent with Rebate Changer",
    "Vent with Rebate Changer and Dummy Members",
    "Dummy Casement",
    "Rebate Changer on Fixed Glass",
    "Door",
    "Brick Work",
    "Dummy Casement with Dummy Members",
    "Z Transom Rebate Changer on Fixed Glass",
};

constexpr std::array<std::string_view, 4> kCasementTypeNames = {"Cashment", "Tilt and Turn", "Pivot",
                                                                "Top Swing"};

// Indexed by opening type, so several types share a text: tilt and turn left (4) and vertical
// pivot (7) both read "LEFT HUNG", and the slider sash (10) reads "TOP HUNG".
constexpr std::array<std::string_view, kOpeningTypeCount> kHungTexts = {
    "TOP HUNG", "RIGHT HUNG", "BOTTOM HUNG", "LEFT HUNG", "LEFT HUNG", "RIGHT HUNG",
    "TOP HUNG", "LEFT HUNG",  "TOP HUNG",    "",          "TOP HUNG",  "",
};

// Also indexed by opening type; -1 marks the types that belong to no casement type.
constexpr std::array<std::int32_t, kOpeningTypeCount> kOpeningCasement = {0, 0, 0, 0,  1,  1,
                                                                          2, 2, 3, -1, -1, -1};

// Only FHLM splits the top and bottom outer members, and only FWLT the left and right ones.
constexpr std::array<CutStyle, 6> kCutStyles = {{
    {"MLM", "Mitre - Long Mullion", true, false, false},
    {"FHLM", "Full Height - Long Mullion", true, true, false},
    {"FWLM", "Full Width - Long Mullion", true, false, false},
    {"MLT", "Mitre - Long Transom", false, false, false},
    {"FHLT", "Full Height - Long Transom", false, false, false},
    {"FWLT", "Full Width - Long Transom", false, false, true},
}};

// Name stems of member kinds 1 to 6, the number follows directly.
constexpr std::array<std::string_view, 6> kMemberStems = {"Mullion - M",   "Transome - T", "Outer Top ",
                                                          "Outer Bottom ", "Outer Left ",  "Outer Right "};

} // namespace

std::string_view paneTypeName(std::int32_t paneType) {
    return textAt(kPaneTypeNames, paneType);
}

std::string_view casementTypeName(std::int32_t casementType) {
    return textAt(kCasementTypeNames, casementType);
}

// Two tests are needed: the range, then the -1 entries. Type 5 gives 1, while 9 is in range but
// gives std::nullopt.
std::optional<std::int32_t> casementTypeOfOpening(std::int32_t openingType) {
    if (openingType < 0 || openingType >= kOpeningTypeCount)
        return std::nullopt;
    const std::int32_t ct = kOpeningCasement[static_cast<std::size_t>(openingType)];
    if (ct < 0)
        return std::nullopt;
    return ct;
}

std::string_view hungText(std::int32_t openingType) {
    return textAt(kHungTexts, openingType);
}

std::string_view junctionCodeText(std::int32_t code) {
    // The application's table holds codes 1 to 12 in order.
    if (code < 1 || static_cast<std::size_t>(code) > records::kJunctionCodes.size())
        return {};
    return records::kJunctionCodes[static_cast<std::size_t>(code - 1)];
}

// The inverse of junctionCodeText(): index 0 holds code 1, so the index found is raised by one.
std::int32_t junctionCodeOf(std::string_view text) {
    for (std::size_t i = 0; i < records::kJunctionCodes.size(); ++i)
        if (records::kJunctionCodes[i] == text)
            return static_cast<std::int32_t>(i + 1);
    return kJunctionNone;
}

const std::array<CutStyle, 6>& cutStyles() {
    return kCutStyles;
}

// The comparison is case-sensitive. The copy returned stays valid, as its views point at string
// literals.
std::optional<CutStyle> findCutStyle(std::string_view code) {
    for (const CutStyle& style : kCutStyles)
        if (style.code == code)
            return style;
    return std::nullopt;
}

std::string memberName(std::int32_t kind, std::int32_t number) {
    if (kind < kMemberMullion || kind > kMemberOuterRight)
        return {};
    // Kinds start at 1 and the table at 0. Kind 2 with number 3 gives "Transome - T3". The result
    // also serves as a map key, so changing a stem's spelling or trailing space would break the
    // match with names already stored.
    return std::string(kMemberStems[static_cast<std::size_t>(kind - 1)]) + std::to_string(number);
}

std::string mullionPositionLabel(std::int32_t memberNumber) {
    return "M" + std::to_string(memberNumber) + " from Left";
}

std::string transomDropLabel(std::int32_t memberNumber) {
    return "T" + std::to_string(memberNumber) + " Drop";
}

std::string clearSizeText(std::int32_t width, std::int32_t height) {
    return "Fr=" + std::to_string(width) + " * " + std::to_string(height);
}

std::string glassSizeText(std::int32_t width, std::int32_t height) {
    return "V=" + std::to_string(width) + " * " + std::to_string(height);
}

std::string brickNeighbourText(std::int32_t width) {
    // The limit itself is not shown: 5 gives an empty text, 6 gives "<- - 6 - ->".
    if (width <= kBrickNeighbourShownAbove)
        return {};
    return "<- - " + std::to_string(width) + " - ->";
}

std::string georgianPaneName(bool vent, std::int32_t paneNumber) {
    return (vent ? "VG" : "FG") + std::to_string(paneNumber);
}

std::int32_t drawnDoorStyle(std::int32_t doorStyle) {
    // Only 0 is replaced; any other value passes through unchanged, without a range check.
    return doorStyle == 0 ? kMinDoorStyle : doorStyle;
}

} // namespace designer
