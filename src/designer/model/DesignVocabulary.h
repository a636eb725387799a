#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/T9PaneEntry.h"

// The words a window design is written in: the codes kept in its tables and
// header, and the texts the designer, the take-off and the U-value
// calculation show for them or match against. Codes stay plain 32-bit values
// because they are file bytes; the names here only give them a meaning.
namespace designer {

// Pane types (pane slot 10) are records::T9PaneType.
using records::T9PaneType;
inline constexpr std::int32_t kPaneTypeCount = 10;
// What the type means, "" for a value outside 0 to 9.
std::string_view paneTypeName(std::int32_t paneType);

// The system's casement type, copied into the design header.
enum CasementType : std::int32_t {
    kCasement = 0,
    kTiltAndTurn = 1,
    kPivot = 2,
    kTopSwing = 3,
};
// The system editor's name: "Cashment", "Tilt and Turn", "Pivot", "Top Swing".
std::string_view casementTypeName(std::int32_t casementType);

// Opening types (pane slot 9, vents).
enum OpeningType : std::int32_t {
    kOpenTopHung = 0,
    kOpenRightHung = 1,
    kOpenBottomHung = 2,
    kOpenLeftHung = 3,
    kOpenTiltTurnLeft = 4,
    kOpenTiltTurnRight = 5,
    kOpenPivotHorizontal = 6,
    kOpenPivotVertical = 7,
    kOpenTopSwing = 8,
    // 9 has no meaning of its own; the designer turns it into 0.
    kOpenSliderSash = 10,
    kOpenSliderFixedSash = 11,
};
inline constexpr std::int32_t kOpeningTypeCount = 12;

// The casement type whose vents offer this opening type; std::nullopt for the
// vertical-slider types 10 and 11 (they follow the product, not the casement
// type) and for 9 and values out of range.
std::optional<std::int32_t> casementTypeOfOpening(std::int32_t openingType);
// The hung text the vent rules match: "TOP HUNG", "RIGHT HUNG", "BOTTOM HUNG"
// or "LEFT HUNG"; "" for type 11 (a fixed sash), 9 and values out of range.
std::string_view hungText(std::int32_t openingType);

// End kind of a section (slot 11) and of a member length record.
enum EndKind : std::int32_t {
    kBothEndsOnFrame = 1,
    kOneEndOnFrame = 2,
    kNoEndOnFrame = 3,
};
// Frame contact of a pane (slots 32 and 33) uses the same three classes.
enum FrameContact : std::int32_t {
    kTouchesBothFrames = 1,
    kTouchesOneFrame = 2,
    kTouchesNoFrame = 3,
};
// Kind of a pane side (slots 35 to 38).
enum SideKind : std::int32_t {
    kSideOuterFrame = 1,
    kSideMember = 2,
};

// Junction codes: a member piece classed by the panes on its two sides. The
// texts are also the names of the U-value rows.
enum JunctionCode : std::int32_t {
    kJunctionNone = 0,
    kJunctionOF = 1,
    kJunctionOV = 2,
    kJunctionFMF = 3,
    kJunctionFMV = 4,
    kJunctionVMV = 5,
    kJunctionORC = 6,
    kJunctionOVRC = 7,
    kJunctionFMVRC = 8,
    kJunctionVMFRC = 9,
    kJunctionFRCMFRC = 10,
    kJunctionVRCMVRC = 11,
    kJunctionFMRC = 12,
};
inline constexpr std::int32_t kJunctionCodeCount = 13;
// "OF" .. "FMRC"; "" for 0 and values out of range.
std::string_view junctionCodeText(std::int32_t code);
// The code whose text this is; kJunctionNone for any other text.
std::int32_t junctionCodeOf(std::string_view text);

// Cut styles (header text). The last two letters say which members run
// through, the first letters how the outer frame is cut.
struct CutStyle {
    std::string_view code;
    std::string_view label;
    bool longMullion;    // "LM": mullions continuous, transoms cut between them
    bool splitTopBottom; // top and bottom outer split at every mullion reaching them
    bool splitLeftRight; // left and right outer split at every transom reaching them
};
inline constexpr std::string_view kDefaultCutStyle = "MLM";
// In the order the basic parameters offer them.
const std::array<CutStyle, 6>& cutStyles();
// The style of that code (exact, as stored); std::nullopt for an unknown code.
std::optional<CutStyle> findCutStyle(std::string_view code);

// Kind of a member length record.
enum MemberKind : std::int32_t {
    kMemberMullion = 1,
    kMemberTransom = 2,
    kMemberOuterTop = 3,
    kMemberOuterBottom = 4,
    kMemberOuterLeft = 5,
    kMemberOuterRight = 6,
};
// The record's name and map key: "Mullion - M%d", "Transome - T%d",
// "Outer Top %d", "Outer Bottom %d", "Outer Left %d", "Outer Right %d"; ""
// for an unknown kind.
std::string memberName(std::int32_t kind, std::int32_t number);

// Labels the designer shows for a design's values.
std::string mullionPositionLabel(std::int32_t memberNumber);        // "M%d from Left"
std::string transomDropLabel(std::int32_t memberNumber);            // "T%d Drop"
std::string clearSizeText(std::int32_t width, std::int32_t height); // "Fr=%d * %d"
std::string glassSizeText(std::int32_t width, std::int32_t height); // "V=%d * %d"
// "<- - %d - ->" for a width above 5, "" otherwise (no brick work beside).
std::string brickNeighbourText(std::int32_t width);
// The georgian reference pane: "VG%d" for a vent, "FG%d" for a fixed pane.
std::string georgianPaneName(bool vent, std::int32_t paneNumber);

// Limits and defaults of the design's values.
inline constexpr std::int32_t kFormatVersion = 20;
inline constexpr std::int32_t kMinQuantity = 1;
inline constexpr std::int32_t kMaxQuantity = 100;
inline constexpr double kDefaultMinGlassArea = 0.3; // m²
inline constexpr std::int32_t kMaxDummyMembers = 4; // per direction and pane
inline constexpr std::int32_t kMinDoorStyle = 1;
inline constexpr std::int32_t kMaxDoorStyle = 16;
inline constexpr std::int32_t kMaxGeorgianBars = 15; // per direction
inline constexpr std::int32_t kDefaultGeorgianBarThk = 18;
inline constexpr std::int32_t kMinGeorgianBarThk = 4;
inline constexpr std::int32_t kBrickNeighbourShownAbove = 5;
// A door pane's style as drawn: 0 (never set) draws as style 1.
std::int32_t drawnDoorStyle(std::int32_t doorStyle);

} // namespace designer
