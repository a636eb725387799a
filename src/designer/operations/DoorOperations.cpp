/*
 * Fills, lays out and edits the door records of a design's panes, and swaps the materials of the
 * members around a door. The data builds up in steps: startDoor sets the style, applyDoorSystem
 * needs that style and sets sizes, overlaps and rails, finishDoorSheet turns the section counts
 * into bar counts, and placeDoorBars turns those into positions. Bar positions are held twice,
 * within the door and from the frame's edge, and the move functions shift both together.
 * doorPropertyRows and editDoorRow expose the same positions as labelled values, so their label
 * formats must agree.
 */
#include "designer/operations/DoorOperations.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "designer/model/DesignMembers.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CDoorOrderObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CLengthObject.h"
#include "records/CMatLowThresholdQObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

using records::T9Side;

// Indexed by (style - 1) % 4, since hanging and opening repeat every four styles: style 6 gives
// index 1, "Open In Left Hung".
constexpr const char* kStyleTexts[] = {"Open In Right Hung", "Open In Left Hung", "Open Out Right Hung",
                                       "Open Out Left Hung"};

bool validStyle(std::int32_t style) {
    return style >= kMinDoorStyle && style <= kMaxDoorStyle;
}

// Options are a comma-separated text and the first is the default answer. Without a comma the
// whole text is returned, so an empty text stays empty.
std::string firstOption(const std::string& options) {
    const std::size_t comma = options.find(',');
    return comma == std::string::npos ? options : options.substr(0, comma);
}

CLengthObject* lengthBySequence(CT9Object& design, std::int32_t sequence) {
    for (auto& entry : design.m_oLengthList)
        if (entry.value->m_nSequence == sequence)
            return entry.value.get();
    return nullptr;
}

// One above the highest numeric key, so appended lines cannot overwrite existing ones: keys 1, 2
// and 7 give 8, and an empty list gives 1. A key that does not start with a number counts as 0.
std::int32_t nextKey(const platform::RecordMap<COrderMaterialObject>& list) {
    std::int32_t last = 0;
    for (const auto& entry : list)
        last = std::max(last, std::atoi(entry.key.c_str()));
    return last + 1;
}

// The lines are cloned, so the member owns its own. Count and thickness belong to the list and are
// set along with it.
void takeList(CLengthObject& member, const platform::RecordMap<COrderMaterialObject>& list,
              std::int32_t count, std::int32_t thickness) {
    member.m_oMaterialList.copyFrom(
        list, [](const COrderMaterialObject& m) { return std::make_unique<COrderMaterialObject>(m); });
    member.m_nSystemCount = count;
    member.m_nThickness = thickness;
}

void takeTransomList(CLengthObject& member, const CSystemObject& s) {
    takeList(member, s.m_oInLenTList_DRPage, s.m_nInLenTCtr_DRPage, s.m_nDoorTrnThk);
    // The door's own transom is cut as the door system gives it, not as a
    // 100 mm transom.
    member.cutEntry().nonStandard() = 1;
    member.cutEntry().specialTransom() = 0;
}

// The increasing order among the non-zero entries, with `value` at `at`.
bool increasing(const std::vector<std::int32_t>& values) {
    // Zero marks an unused slot and is skipped, so 300, 0, 700 passes. Equal neighbours fail, and
    // so does a negative value, because the comparison starts from 0.
    std::int32_t last = 0;
    for (const std::int32_t v : values) {
        if (v == 0)
            continue;
        if (v <= last)
            return false;
        last = v;
    }
    return true;
}

} // namespace

bool isDoubleDoorStyle(std::int32_t style) {
    return style >= 9;
}

// Styles run in blocks of four: 5 to 8 are single doors with a mid rail, 13 and up are double
// doors with one.
bool doorStyleHasMidRail(std::int32_t style) {
    return (style >= 5 && style <= 8) || style >= 13;
}

// The last two styles of each block of four open out: style 7 gives 6 % 4 = 2, so true. An invalid
// style gives false, and doorOpeningText then says "Open In".
bool doorStyleOpensOut(std::int32_t style) {
    return validStyle(style) && (style - 1) % 4 >= 2;
}

std::string doorStyleText(std::int32_t style) {
    return validStyle(style) ? kStyleTexts[(style - 1) % 4] : std::string();
}

std::string doorOpeningText(std::int32_t style) {
    return doorStyleOpensOut(style) ? "Open Out" : "Open In";
}

// These accessors give names to spare slots of the record. They return references, so assigning
// through them writes the door itself, and no two may share a slot.
std::int32_t& DoorFields::hingeStile(CDoorOrderObject& d) {
    return d.m_nSpareValues[0];
}
std::int32_t& DoorFields::lockStile(CDoorOrderObject& d) {
    return d.m_nSpareValues[1];
}
std::int32_t& DoorFields::strikeStile(CDoorOrderObject& d) {
    return d.m_nSpareValues[2];
}
std::int32_t& DoorFields::hBarWidth(CDoorOrderObject& d) {
    return d.m_nSpareValues[3];
}
std::int32_t& DoorFields::vBarWidth(CDoorOrderObject& d) {
    return d.m_nSpareValues[4];
}
std::int32_t& DoorFields::midRailFromFrame(CDoorOrderObject& d) {
    return d.m_nSpare1;
}
std::int32_t& DoorFields::midRailPosition(CDoorOrderObject& d) {
    return d.m_nDerivedHeight;
}
std::string& DoorFields::reference(CDoorOrderObject& d) {
    return d.m_strSpareText;
}

DoorBarBlock leftLeafBars(CDoorOrderObject& door) {
    return DoorBarBlock(door.m_nBarBlock1);
}

DoorBarBlock rightLeafBars(CDoorOrderObject& door) {
    return DoorBarBlock(door.m_nBarBlock2);
}

// A pane index out of range, or a side without a member, leaves the affected values at their
// defaults instead of failing.
DoorPaneValues doorPaneValues(const CT9Object& design, std::size_t pane) {
    DoorPaneValues v;
    if (pane >= paneCount(design))
        return v;
    const ConstPane p = design.m_oFrozenPanes[pane];
    v.glassWidth = p.glassWidth();
    v.glassHeight = p.glassHeight();
    v.nominalHeight = p.nominalHeight();
    if (const CLengthObject* left = findLengthBySequence(design, p.sideLink(T9Side::Left)))
        v.leftMemberThk = left->m_nThickness;
    if (const CLengthObject* bottom = findLengthBySequence(design, p.sideLink(T9Side::Bottom)))
        v.bottomMemberThk = bottom->m_nThickness;
    return v;
}

void startDoor(CDoorOrderObject& door, std::int32_t style, const DoorPaneValues& pane,
               std::int32_t quantity) {
    door.m_nDoorStyle = static_cast<std::int16_t>(style);
    // The glass size is only the starting size; applyDoorSystem replaces it with the size
    // including overlaps.
    door.m_nWidth = pane.glassWidth;
    door.m_nHeight = pane.glassHeight;
    door.m_nQuantity = quantity;
}

bool doorSystemListsCategory(const CDoorSystemObject& system, const std::string& windowCategory) {
    // The empty check is needed because find succeeds at position 0 for an empty text, which would
    // make every system match.
    return !windowCategory.empty() && system.m_strCategory.find(windowCategory) != std::string::npos;
}

// A system must be marked as default, list the window's category, suit single or double doors, and
// open the same way as the style. "Both" covers the single and double kinds, but the opening has
// no such wildcard.
bool doorSystemSuits(const CDoorSystemObject& system, const std::string& windowCategory, std::int32_t style) {
    if (system.m_nDefault == 0 || !doorSystemListsCategory(system, windowCategory))
        return false;
    const bool kindSuits = system.m_strDoorType == "Both" ||
                           system.m_strDoorType == (isDoubleDoorStyle(style) ? "Double" : "Single");
    return kindSuits && system.m_strOpening == doorOpeningText(style);
}

std::int32_t doorSystemLabour(const CDoorSystemObject& s, std::int32_t style) {
    if (isDoubleDoorStyle(style))
        return doorStyleHasMidRail(style) ? s.m_nDoubleDoorMidRailLabour : s.m_nDoubleDoorLabour;
    return doorStyleHasMidRail(style) ? s.m_nSingleDoorMidRailLabour : s.m_nSingleDoorLabour;
}

// Resets the door to what the system gives, dropping earlier answers and bars. The style must
// already be set, because the labour depends on it.
void applyDoorSystem(CDoorOrderObject& door, const CDoorSystemObject& s, const DoorPaneValues& pane) {
    door.m_strSystem = s.m_strSystemName;
    door.m_strGlass = s.m_strDoorGlass;
    door.m_oGenAnsList.RemoveAll();
    for (const auto& [question, options] : s.m_oGenQuestions)
        door.m_oGenAnsList.SetAt(question, firstOption(options));
    // The door's other questions are those of its door-length rules.
    door.m_oVentAnsList.RemoveAll();
    for (const auto& [question, options] : s.m_oDoorLenRuleQuestions)
        door.m_oVentAnsList.SetAt(question, firstOption(options));
    door.m_oInPieceQuestList.RemoveAll();
    for (const auto& entry : s.m_oDoorMatQuestPage.m_oInPieceQuestList) {
        // The question is cloned before its option list is overwritten by one answer, so the
        // system keeps the full list. Only a required question with a quantity of at least 1 gets
        // its first option.
        auto q = std::make_unique<CMatInPieceQObject>(*entry.value);
        q->m_strAnswers =
            q->m_nRequired == 1 && q->m_nQuantity >= 1 ? firstOption(q->m_strAnswers) : "Not Required";
        door.m_oInPieceQuestList.SetAt(entry.key, std::move(q));
    }
    door.m_oInLenQuestList.RemoveAll();
    for (const auto& entry : s.m_oDoorMatQuestPage.m_oInLenQuestList) {
        auto q = std::make_unique<CMatInLenQObject>(*entry.value);
        q->m_strAnswers =
            q->m_nRequired == 1 && q->m_nQuantity >= 1 ? firstOption(q->m_strAnswers) : "Not Required";
        door.m_oInLenQuestList.SetAt(entry.key, std::move(q));
    }
    door.m_strLowThresholdType = "None";
    door.m_dFrameThickness = 0.0;
    door.m_dFrameAdjustment = 0.0;
    door.m_nLabour = doorSystemLabour(s, door.m_nDoorStyle);
    door.m_nTopRail = s.m_nTopRailThk;
    door.m_nBottomRail = s.m_nBottomRailThk;
    door.m_nMidRail = s.m_nMidRailThk;
    DoorFields::hingeStile(door) = s.m_nHingeStileThk;
    DoorFields::lockStile(door) = s.m_nLockStileThk;
    DoorFields::strikeStile(door) = s.m_nStrikeStileThk;
    DoorFields::hBarWidth(door) = s.m_nHBarThk;
    DoorFields::vBarWidth(door) = s.m_nVBarThk;
    door.m_nTopOverlap = s.m_nTopOverlap;
    door.m_nBottomOverlap = s.m_nBottomOverlap;
    door.m_nLeftOverlap = s.m_nLeftOverlap;
    door.m_nRightOverlap = s.m_nRightOverlap;
    door.m_nLsSsOverlap = s.m_nLockStrikeStileOverlap;
    // The door laps over the frame on each side, so a 900 glass width with overlaps of 10 and 10
    // gives a 920 door.
    door.m_nWidth = door.m_nLeftOverlap + pane.glassWidth + door.m_nRightOverlap;
    door.m_nHeight = pane.glassHeight + door.m_nTopOverlap + door.m_nBottomOverlap;
    door.m_nMidrailFromBottom = static_cast<std::int32_t>(s.m_dMidRailFromBottom);
    // Measured down from the door's top, so the height must be set first. With height 2100, bottom
    // member 70, mid rail 1000 from the bottom and overlap 10, it is 70 - 1000 - 10 + 2100 = 1160.
    DoorFields::midRailPosition(door) =
        (pane.bottomMemberThk - door.m_nMidrailFromBottom - door.m_nBottomOverlap) + door.m_nHeight;
    door.m_nWidthFromLeft = door.m_nWidth / 2;
    // Clearing the blocks also clears the bar counts, so finishDoorSheet and placeDoorBars have to
    // run after this for the door to have bars.
    door.m_nBarBlock1.fill(0);
    door.m_nBarBlock2.fill(0);
}

// Turns the section counts on the door into bar counts for each leaf. The mid rail position is
// worked out again from the door's present height, overlap and distance from the bottom.
void finishDoorSheet(CDoorOrderObject& door, std::int32_t bottomMemberThk) {
    const std::int32_t style = door.m_nDoorStyle;
    const bool midRail = doorStyleHasMidRail(style);
    if (midRail)
        DoorFields::midRailPosition(door) =
            (bottomMemberThk - door.m_nBottomOverlap - door.m_nMidrailFromBottom) + door.m_nHeight;
    // A leaf holds at most four vertical and five horizontal bars.
    const auto clampTo = [](std::int32_t v, std::size_t max) {
        return std::clamp(v, 0, static_cast<std::int32_t>(max));
    };
    const std::int32_t top = clampTo(door.m_nTopHSections, DoorBarBlock::kMaxHorizontal);
    std::int32_t horizontal = top;
    std::int32_t index = 0;
    if (midRail) {
        // The mid rail takes one of the five slots, and bars above it go before bars below. With 2
        // on top, at most 5 - 2 - 1 = 2 fit below, giving 5 in all and mid rail index 3. Capping
        // top at 4 keeps the unsigned subtraction from wrapping below zero.
        const std::int32_t bottom =
            clampTo(door.m_nBottomHSections,
                    DoorBarBlock::kMaxHorizontal - static_cast<std::size_t>(std::min(top, 4)) - 1);
        horizontal = std::min<std::int32_t>(bottom + top + 1, DoorBarBlock::kMaxHorizontal);
        // The index counts from 1, and 0 means no mid rail. With five bars on top the mid rail
        // takes the last slot.
        index = std::min<std::int32_t>(top + 1, DoorBarBlock::kMaxHorizontal);
    }
    DoorBarBlock left = leftLeafBars(door);
    left.verticalCount() = clampTo(door.m_nLeftVSections, DoorBarBlock::kMaxVertical);
    left.horizontalCount() = horizontal;
    left.midRailIndex() = index;
    DoorBarBlock right = rightLeafBars(door);
    if (isDoubleDoorStyle(style)) {
        right.verticalCount() = clampTo(door.m_nRightVSections, DoorBarBlock::kMaxVertical);
        right.horizontalCount() = horizontal;
        right.midRailIndex() = index;
    } else {
        right.clear();
    }
}

// Computes the bar positions from the counts, stiles, rails and overlaps already on the door, so
// finishDoorSheet has to come first. Values stay in double until they are stored, so rounding does
// not add up from bar to bar.
void placeDoorBars(DesignSession& session, std::size_t pane, CDoorOrderObject& door) {
    CT9Object& design = session.design();
    if (pane >= paneCount(design))
        return;
    const ConstPane p = std::as_const(design).m_oFrozenPanes[pane];
    // Where the opening starts, measured from the frame's edge. An outer side contributes just its
    // thickness; at an inner member it is the distance plus half the thickness, e.g. 1000 + 80 / 2
    // = 1040.
    const auto base = [&](T9Side side, std::int32_t distance) {
        const CLengthObject* member = findLengthBySequence(design, p.sideLink(side));
        const std::int32_t thk = member ? member->m_nThickness : 0;
        if (p.sideKind(side) == kSideOuterFrame)
            return thk;
        return distance + thk / 2;
    };
    const std::int32_t leftBase = base(T9Side::Left, session.distanceFromLeft(p.left()));
    const std::int32_t topBase = base(T9Side::Top, session.distanceFromTop(p.top()));

    const std::int32_t style = door.m_nDoorStyle;
    const bool odd = style % 2 == 1;
    const bool twoLeaves = isDoubleDoorStyle(style);
    const double b = DoorFields::vBarWidth(door);
    const double h = DoorFields::hBarWidth(door);
    const double first = DoorFields::hingeStile(door);
    const double second = DoorFields::lockStile(door);
    const double third = DoorFields::strikeStile(door);
    const double width = door.m_nWidth;
    const double height = door.m_nHeight;
    // For equal leaves this is an integer division, so a width of 1801 gives a leaf of 900.
    const double leaf = door.m_nUnequalDoor != 0 ? door.m_nWidthFromLeft : door.m_nWidth / 2;
    const double ls = door.m_nLsSsOverlap;
    // The door's edge lies one overlap outside the opening, hence the subtraction: base 70, 500
    // within the door and overlap 10 give 560 from the frame's edge.
    const auto fromLeft = [&](double inDoor) {
        return static_cast<std::int32_t>(leftBase + inDoor - door.m_nLeftOverlap);
    };
    const auto fromTop = [&](double inDoor) {
        return static_cast<std::int32_t>(topBase + inDoor - door.m_nTopOverlap);
    };

    // Vertical bars, spread evenly between the stiles of each leaf.
    const auto verticals = [&](DoorBarBlock block, double start, double span) {
        const std::int32_t n = block.verticalCount();
        // The free width is shared among n + 1 gaps. With span 700, two bars of 20 and start 100,
        // the gap is (700 - 40) / 3 = 220, and the bar centres come at 330 and 570.
        const double spacing = (span - n * b) / (n + 1);
        for (std::size_t k = 0; k < DoorBarBlock::kMaxVertical; ++k) {
            // Slots past the count are zeroed, since the move functions read 0 as an unused slot.
            if (static_cast<std::int32_t>(k) >= n) {
                block.verticalInDoor(k) = 0;
                block.verticalFromLeft(k) = 0;
                continue;
            }
            const double within = start + (k + 1) * spacing + b / 2 + k * b;
            block.verticalInDoor(k) = static_cast<std::int32_t>(within);
            block.verticalFromLeft(k) = fromLeft(within);
        }
    };
    // The blocks are views over the door's arrays, so passing them by value still writes to the
    // door.
    DoorBarBlock left = leftLeafBars(door);
    DoorBarBlock right = rightLeafBars(door);
    if (!twoLeaves) {
        // Odd styles are right hung, so the lock stile is on the left and the bars start after it;
        // even styles start after the hinge stile.
        const double s0 = odd ? second : first;
        verticals(left, s0, width - (first + second));
    } else {
        // In a double door the hinge stiles are at the outer edges and the lock and strike stiles
        // meet in the middle. The odd or even style decides which of the two belongs to the left
        // leaf; the right leaf takes the other.
        verticals(left, first, leaf - ls - ((odd ? third : second) + first));
        const double stile = odd ? second : third;
        verticals(right, stile + leaf + ls, width - leaf - ls - (stile + first));
    }

    // Horizontal bars of the left leaf; the right leaf copies them.
    const std::int32_t n = left.horizontalCount();
    const std::int32_t index = left.midRailIndex();
    const double top = door.m_nTopRail;
    const double bottom = door.m_nBottomRail;
    const double mid = door.m_nMidRail;
    std::vector<double> drops;
    if (index == 0) {
        // Without a mid rail the bars divide the whole height between the rails. Height 2000,
        // rails 100 and 200 and two bars of 20 give a gap of 553.33, so the first centre is stored
        // as 663.
        const double spacing = (height - (bottom + top) - n * h) / (n + 1);
        for (std::int32_t k = 1; k <= n; ++k)
            drops.push_back(top + k * spacing + h / 2 + (k - 1) * h);
    } else {
        // The mid rail splits the height into two fields that are spaced separately. With five
        // bars and index 3 there are two above and two below. The drops must be pushed from top to
        // bottom, so that the mid rail lands in slot index - 1.
        const double P = DoorFields::midRailPosition(door);
        const std::int32_t above = index - 1;
        const std::int32_t below = n - index;
        const double spacingA = (P - (mid / 2 + top) - above * h) / (above + 1);
        for (std::int32_t k = 1; k <= above; ++k)
            drops.push_back(top + k * spacingA + h / 2 + (k - 1) * h);
        drops.push_back(P);
        const double spacingB = ((height - P) - (bottom + mid / 2) - below * h) / (below + 1);
        for (std::int32_t k = 1; k <= below; ++k)
            drops.push_back(P + mid / 2 + k * spacingB + h / 2 + (k - 1) * h);
        DoorFields::midRailFromFrame(door) =
            static_cast<std::int32_t>(std::trunc(topBase + P - door.m_nTopOverlap));
    }
    for (std::size_t k = 0; k < DoorBarBlock::kMaxHorizontal; ++k) {
        const bool used = k < drops.size();
        left.horizontalInDoor(k) = used ? static_cast<std::int32_t>(drops[k]) : 0;
        left.horizontalFromTop(k) = used ? fromTop(drops[k]) : 0;
        // The mid rail's slot takes the stored field, so that slot and midRailFromFrame agree
        // exactly.
        if (index != 0 && static_cast<std::int32_t>(k) + 1 == index)
            left.horizontalFromTop(k) = DoorFields::midRailFromFrame(door);
        if (twoLeaves) {
            right.horizontalInDoor(k) = left.horizontalInDoor(k);
            right.horizontalFromTop(k) = left.horizontalFromTop(k);
        }
    }
}

// Doors are matched by pane number written as text, not by pane index. The first match wins; null
// when the pane has no door.
CDoorOrderObject* findDoor(CT9Object& design, std::int32_t paneNumber) {
    const std::string id = std::to_string(paneNumber);
    for (auto& entry : design.m_oDoorList)
        if (entry.value->m_strDoorNo == id)
            return entry.value.get();
    return nullptr;
}

void removeDoor(CT9Object& design, std::size_t pane) {
    if (pane >= paneCount(design))
        return;
    Pane p = design.m_oFrozenPanes[pane];
    const std::string id = std::to_string(p.paneNumber());
    // Every record of the pane goes: a door put in later must not find an
    // old one first.
    std::vector<std::string> keys;
    for (const auto& entry : design.m_oDoorList)
        if (entry.value->m_strDoorNo == id)
            keys.push_back(entry.key);
    // The keys are gathered first because removing entries while looping over the list would
    // disturb the loop.
    for (const std::string& key : keys)
        design.m_oDoorList.RemoveKey(key);
    p.paneType() = records::kPanePlain;
    p.doorStyle() = 0;
}

// Moves the mid rail and keeps its stored positions in step. From 1200 to 1250 the shift is 50:
// the position within the door grows by 50 and the distance from the bottom shrinks by 50. The
// other bars stay where they are.
void moveDoorMidRail(CDoorOrderObject& door, std::int32_t fromFrame) {
    const std::int32_t shift = fromFrame - DoorFields::midRailFromFrame(door);
    DoorFields::midRailFromFrame(door) = fromFrame;
    DoorFields::midRailPosition(door) += shift;
    door.m_nMidrailFromBottom -= shift;
    for (DoorBarBlock block : {leftLeafBars(door), rightLeafBars(door)}) {
        // Index 0 means the block has no mid rail, and an index beyond the slots or the bar count
        // has no slot to update.
        const std::int32_t index = block.midRailIndex();
        if (index < 1 || index > static_cast<std::int32_t>(DoorBarBlock::kMaxHorizontal))
            continue;
        const auto k = static_cast<std::size_t>(index - 1);
        if (block.horizontalCount() < index)
            continue;
        block.horizontalInDoor(k) += shift;
        block.horizontalFromTop(k) = fromFrame;
    }
}

std::string moveDoorVerticalBar(CDoorOrderObject& door, bool rightLeaf, std::size_t bar,
                                std::int32_t fromLeftEdge) {
    DoorBarBlock block = rightLeaf ? rightLeafBars(door) : leftLeafBars(door);
    if (bar >= DoorBarBlock::kMaxVertical)
        return kVBarError;
    // Both positions move by the same shift: a bar at 560 from the left and 500 within the door,
    // moved to 580, ends at 520 within. Nothing is written until the checks have passed, so an
    // error leaves the door unchanged.
    const std::int32_t shift = fromLeftEdge - block.verticalFromLeft(bar);
    const std::int32_t within = block.verticalInDoor(bar) + shift;
    std::vector<std::int32_t> positions;
    for (std::size_t k = 0; k < DoorBarBlock::kMaxVertical; ++k)
        positions.push_back(k == bar ? fromLeftEdge : block.verticalFromLeft(k));
    bool ok = increasing(positions) && within > 0 && within < door.m_nWidth;
    const bool leafSet = door.m_nWidthFromLeft > 0;
    if (ok && leafSet)
        ok = rightLeaf ? within > door.m_nWidthFromLeft : within < door.m_nWidthFromLeft;
    if (!ok)
        return kVBarError;
    block.verticalFromLeft(bar) = fromLeftEdge;
    block.verticalInDoor(bar) = within;
    return {};
}

std::string moveDoorHorizontalBar(CDoorOrderObject& door, bool rightLeaf, std::size_t bar,
                                  std::int32_t fromTopEdge) {
    DoorBarBlock block = rightLeaf ? rightLeafBars(door) : leftLeafBars(door);
    if (bar >= DoorBarBlock::kMaxHorizontal)
        return kHBarError;
    const std::int32_t shift = fromTopEdge - block.horizontalFromTop(bar);
    const std::int32_t within = block.horizontalInDoor(bar) + shift;
    std::vector<std::int32_t> positions;
    for (std::size_t k = 0; k < DoorBarBlock::kMaxHorizontal; ++k)
        positions.push_back(k == bar ? fromTopEdge : block.horizontalFromTop(k));
    // The mid rail sits in the same slots, so the order check also stops a bar from passing it.
    // The new place must lie strictly inside the door's height.
    if (!increasing(positions) || within <= 0 || within >= door.m_nHeight)
        return kHBarError;
    // The leaves share their horizontal bars.
    const auto set = [&](DoorBarBlock b) {
        b.horizontalFromTop(bar) = fromTopEdge;
        b.horizontalInDoor(bar) = within;
    };
    if (rightLeaf)
        set(leftLeafBars(door));
    set(block);
    return {};
}

// Lists the positions that can be edited, for panes that hold a door and have a door record.
// Counts are clamped to the slots available, so a bad count cannot read past the block.
std::vector<DoorRow> doorPropertyRows(CT9Object& design) {
    std::vector<DoorRow> rows;
    const std::size_t n = paneCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        const ConstPane p = std::as_const(design).m_oFrozenPanes[i];
        if (p.ventFlag() == 1 || p.paneType() != records::kPaneDoor)
            continue;
        CDoorOrderObject* door = findDoor(design, p.paneNumber());
        if (!door)
            continue;
        const std::string dr = "Dr" + std::to_string(p.paneNumber()) + " - ";
        if (doorStyleHasMidRail(door->m_nDoorStyle))
            rows.push_back({std::to_string(DoorFields::midRailFromFrame(*door)), dr + "MidRailfromFrame"});
        const auto leaf = [&](DoorBarBlock block, const char* side) {
            const auto v = std::clamp<std::int32_t>(block.verticalCount(), 0, DoorBarBlock::kMaxVertical);
            for (std::size_t k = 0; k < static_cast<std::size_t>(v); ++k)
                rows.push_back(
                    {std::to_string(block.verticalFromLeft(k)), dr + side + "VB" + std::to_string(k + 1)});
            const auto h = std::clamp<std::int32_t>(block.horizontalCount(), 0, DoorBarBlock::kMaxHorizontal);
            for (std::size_t k = 0; k < static_cast<std::size_t>(h); ++k)
                if (static_cast<std::int32_t>(k) + 1 != block.midRailIndex())
                    rows.push_back({std::to_string(block.horizontalFromTop(k)),
                                    dr + side + "HB" + std::to_string(k + 1)});
        };
        leaf(leftLeafBars(*door), "Left");
        if (isDoubleDoorStyle(door->m_nDoorStyle))
            leaf(rightLeafBars(*door), "Right");
    }
    return rows;
}

// Takes a label made by doorPropertyRows and a new value. Nullopt means the label is not
// understood or the door does not exist, an empty string means the change was made, and other text
// is the error to show. "Dr12 - LeftVB2" moves slot 1 of the left leaf's vertical bars on pane 12.
std::optional<std::string> editDoorRow(CT9Object& design, const std::string& label, std::int32_t value) {
    // "Dr<pane> - <what>", the pane number read whole.
    if (label.rfind("Dr", 0) != 0)
        return std::nullopt;
    std::size_t pos = 2;
    std::int32_t pane = 0;
    while (pos < label.size() && std::isdigit(static_cast<unsigned char>(label[pos])))
        pane = pane * 10 + (label[pos++] - '0');
    if (pos == 2 || label.compare(pos, 3, " - ") != 0)
        return std::nullopt;
    const std::string what = label.substr(pos + 3);
    CDoorOrderObject* door = findDoor(design, pane);
    if (!door)
        return std::nullopt;
    if (what == "MidRailfromFrame") {
        moveDoorMidRail(*door, value);
        return std::string();
    }
    for (const bool right : {false, true}) {
        const std::string side = right ? "Right" : "Left";
        for (const bool vertical : {true, false}) {
            const std::string prefix = side + (vertical ? "VB" : "HB");
            if (what.rfind(prefix, 0) != 0 || what.size() == prefix.size())
                continue;
            const std::string number = what.substr(prefix.size());
            if (!std::all_of(number.begin(), number.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                return std::nullopt;
            const std::size_t bar = static_cast<std::size_t>(std::atoi(number.c_str()));
            // Labels count from 1 and slots from 0; without this test a 0 would wrap to a huge
            // unsigned index.
            if (bar < 1)
                return std::nullopt;
            return vertical ? moveDoorVerticalBar(*door, right, bar - 1, value)
                            : moveDoorHorizontalBar(*door, right, bar - 1, value);
        }
    }
    return std::nullopt;
}

// The pane becomes a door before the cut style is looked at, so it changes even when the result is
// false. The result only tells whether any member took new materials.
bool updateMaterialAroundDoor(CT9Object& design, std::size_t pane, std::int32_t style, const CSystemObject& s,
                              const std::function<bool(const char*)>& askYesNo) {
    if (pane >= paneCount(design))
        return false;
    Pane p = design.m_oFrozenPanes[pane];
    p.paneType() = records::kPaneDoor;
    p.doorStyle() = style;
    if (design.m_strCutStyle != "FHLM")
        return false;
    bool changed = false;
    if (askYesNo("Do you want to update materials above the door ?")) {
        if (CLengthObject* m = lengthBySequence(design, p.sideLink(T9Side::Top))) {
            if (p.sideKind(T9Side::Top) == kSideOuterFrame)
                takeList(*m, s.m_oInLenOList_DRPage, s.m_nInLenOCtr_DRPage, s.m_nDoorOuterThk);
            else
                takeTransomList(*m, s);
            changed = true;
        }
    }
    if (askYesNo("Do you want to update materials below the door ?")) {
        if (CLengthObject* m = lengthBySequence(design, p.sideLink(T9Side::Bottom))) {
            if (p.sideKind(T9Side::Bottom) == kSideOuterFrame)
                takeList(*m, s.m_oInLenBList_DRPage, s.m_nInLenBCtr_DRPage, s.m_nDoorBtmThk);
            else
                takeTransomList(*m, s);
            changed = true;
        }
    }
    if (askYesNo("Do you want to update materials on the side of the door ?")) {
        if (CLengthObject* m = lengthBySequence(design, p.sideLink(T9Side::Left))) {
            // The side lines are added to the member's own instead of replacing them, so they need
            // fresh keys.
            std::int32_t key = nextKey(m->m_oMaterialList);
            // The member can be longer than the door, so each added line is adjusted by the
            // difference: clear height 2000 on a member of 2400 gives -400.
            const std::int32_t adjust = p.clearHeight() - m->m_nLength;
            for (const auto& entry : s.m_oInLenLRList_DRPage) {
                auto line = std::make_unique<COrderMaterialObject>(*entry.value);
                line->m_nLengthAdj += adjust;
                m->m_oMaterialList.SetAt(std::to_string(key++), std::move(line));
            }
            changed = true;
        }
    }
    return changed;
}

bool lowThresholdAllowed(const CT9Object& design) {
    return paneCount(design) == 1 && design.m_strCutStyle == "MLM";
}

// Gives the bottom member the threshold's materials and its thickness cut to a whole number, so
// 22.7 becomes 22. Both side members take the door's frame adjustment, which must be set
// beforehand because applyDoorSystem resets it to 0. Without a bottom member nothing is changed.
bool convertToLowThreshold(CT9Object& design, const CDoorOrderObject& door,
                           const CMatLowThresholdQObject& t) {
    if (!lowThresholdAllowed(design))
        return false;
    const ConstPane p = std::as_const(design).m_oFrozenPanes[0];
    CLengthObject* bottom = lengthBySequence(design, p.sideLink(T9Side::Bottom));
    if (!bottom)
        return false;
    takeList(*bottom, t.m_oMaterialList, t.m_nLastMaterialNo,
             static_cast<std::int32_t>(std::trunc(t.m_dThickness)));
    for (const T9Side side : {T9Side::Left, T9Side::Right})
        if (CLengthObject* m = lengthBySequence(design, p.sideLink(side)))
            m->cutEntry().sideAdjustment() = static_cast<std::int32_t>(door.m_dFrameAdjustment);
    return true;
}

} // namespace designer
