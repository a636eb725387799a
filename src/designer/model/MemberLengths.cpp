/*
 * Builds and maintains the length records of a design: mullions and transoms come from the section
 * tables, outer pieces from the frame rectangle and the cut style. makeLengthRecords rebuilds the
 * whole list; refreshMemberRecords later brings changed section geometry into the existing
 * records, and checkThickness carries the records' thickness back into the sections. Sections and
 * records find each other by a name made from kind and member number, so those numbers must not
 * change between a rebuild and a refresh. Special transoms are changed in place and addressed by
 * sequence number instead.
 */
#include "designer/model/MemberLengths.h"

#include <cstdlib>
#include <memory>

#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSections.h"
#include "designer/model/DesignVocabulary.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace designer {

namespace {

using MaterialList = CSystemObject::MaterialList;

using Piece = OuterPiece;

// The list takes ownership of the record, and the returned reference lets the caller fill in
// length and geometry. The sequence is raised before use, so the first record gets 1, and it runs
// on across all kinds.
CLengthObject& addRecord(CT9Object& design, std::int32_t kind, std::int32_t number, std::int32_t& sequence,
                         const MaterialList& materials, std::int32_t systemCount, std::int32_t thickness) {
    const std::string name = memberName(kind, number);
    auto record = std::make_unique<CLengthObject>();
    record->m_strName = name;
    record->m_nKind = kind;
    record->m_nSequence = ++sequence;
    record->m_nThickness = thickness;
    record->m_nSystemCount = systemCount;
    record->m_oMaterialList.copyFrom(materials);
    auto cut = record->cutEntry();
    cut.kind() = kind;
    cut.memberNumber() = number;
    return design.m_oLengthList.SetAt(name, std::move(record));
}

// Touches geometry and identity only. Thickness, materials and the brickWork and specialTransom
// marks stay, which lets refreshMemberRecords use it on records already worked on.
void copySection(CLengthObject& record, records::T9SectionEntry<const std::int32_t> s, std::int32_t kind) {
    auto cut = record.cutEntry();
    cut.x1() = s.x1();
    cut.y1() = s.y1();
    cut.x2() = s.x2();
    cut.y2() = s.y2();
    cut.length() = s.length();
    cut.kind() = kind;
    cut.endKind() = s.endKind();
    cut.memberNumber() = s.memberNumber();
    cut.position() = s.position();
}

// Piece numbers start again at 1 for each side, while the shared sequence goes on.
void addOuter(CT9Object& design, std::int32_t kind, const std::vector<Piece>& pieces, std::int32_t& sequence,
              const MaterialList& materials, std::int32_t systemCount, std::int32_t thickness) {
    std::int32_t number = 0;
    for (const Piece& p : pieces) {
        CLengthObject& r = addRecord(design, kind, ++number, sequence, materials, systemCount, thickness);
        r.m_nLength = p.length;
        auto cut = r.cutEntry();
        cut.x1() = p.x1;
        cut.y1() = p.y1;
        cut.x2() = p.x2;
        cut.y2() = p.y2;
        cut.length() = p.length;
    }
}

// Both limits are included: an edge at 500 with 5 below and 1 above accepts 495 to 501.
bool near(std::int32_t value, std::int32_t edge, std::int32_t below, std::int32_t above) {
    return value >= edge - below && value <= edge + above;
}

} // namespace

// Cuts the edge at y into pieces between the mullions that reach it. Unsplit, it is one piece of
// the full width; split, the outer uprights' thickness comes off at both ends and half a mullion
// on each side of a cut. For width 2000, uprights of 60 and a mullion of 70 at 1000, the pieces
// are 1000 - 60 - 35 = 905 and 2000 - 60 - 1035 = 905.
std::vector<OuterPiece> outerWidthPieces(const CT9Object& design, const SystemValues& v, EffectiveSize size,
                                         bool split, std::int32_t y, std::int32_t below, std::int32_t above) {
    const records::T9Rect& frame = design.m_rcFrame;
    std::vector<Piece> pieces;
    if (!split) {
        pieces.push_back({frame.left(), y, frame.right(), y, size.width});
        return pieces;
    }
    std::int32_t p0 = v.outerHeightThk;
    std::int32_t x0 = frame.left();
    const std::size_t n = mullionSectionCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        const auto s = std::as_const(design.m_oMullionSections)[i];
        // A mullion that ends short of this edge does not cut it, so the piece runs on past. The
        // walk needs the touching mullions in rising position, because each length is measured
        // from the previous cut.
        if (!near(s.y1(), y, below, above) && !near(s.y2(), y, below, above))
            continue;
        const auto length = static_cast<std::int32_t>(s.position() - p0 - v.mullionThk / 2);
        pieces.push_back({x0, y, s.x1(), y, length});
        p0 = static_cast<std::int32_t>(s.position() + v.mullionThk / 2);
        x0 = s.x1();
    }
    pieces.push_back({x0, y, frame.right(), y, size.width - v.outerHeightThk - p0});
    return pieces;
}

// Unlike the width pieces, these lose no thickness at the cuts: they meet at the transom positions
// and add up to the height without the cill. A height of 1500 with a cill of 70 and a transom at
// 500 gives 500 and 930.
std::vector<OuterPiece> outerHeightPieces(const CT9Object& design, EffectiveSize size, bool split,
                                          std::int32_t x, std::int32_t band) {
    const records::T9Rect& frame = design.m_rcFrame;
    const std::int32_t height = size.height - design.m_nCillThk;
    std::vector<Piece> pieces;
    if (!split) {
        pieces.push_back({x, frame.top(), x, frame.bottom(), height});
        return pieces;
    }
    std::int32_t p0 = 0;
    std::int32_t y0 = frame.top();
    const std::size_t n = transomSectionCount(design);
    for (std::size_t i = 0; i < n; ++i) {
        const auto s = std::as_const(design.m_oTransomSections)[i];
        if (!near(s.x1(), x, band, band) && !near(s.x2(), x, band, band))
            continue;
        pieces.push_back({x, y0, x, s.y1(), s.position() - p0});
        p0 = s.position();
        y0 = s.y1();
    }
    pieces.push_back({x, y0, x, frame.bottom(), height - p0});
    return pieces;
}

// Needs the section tables, the frame rectangle and the frozen panes to be filled beforehand.
// Clearing the list also drops any special transoms set earlier.
void makeLengthRecords(CT9Object& design, const CSystemObject& system, const SystemValues& v,
                       EffectiveSize size) {
    design.m_oLengthList.RemoveAll();
    std::int32_t sequence = 0;
    const auto addSections = [&](records::T9SectionTable& table, std::int32_t kind,
                                 const MaterialList& materials, std::int32_t systemCount, double thickness) {
        const auto thk = static_cast<std::int32_t>(thickness);
        const std::size_t n = sectionCount(table);
        for (std::size_t i = 0; i < n; ++i) {
            auto s = table[i];
            CLengthObject& r =
                addRecord(design, kind, s.memberNumber(), sequence, materials, systemCount, thk);
            copySection(r, std::as_const(table)[i], kind);
            r.m_nLength = s.length();
            r.m_nEndKind = s.endKind();
            // Written back so that section and record start with the same thickness.
            s.thickness() = thk;
        }
    };
    // The order of these calls fixes the sequence numbers: with three mullions and two transoms,
    // the transoms get 4 and 5 and the outer pieces follow.
    addSections(design.m_oMullionSections, kMemberMullion, system.m_oInLenList_MulPage,
                system.m_nInLenCtr_MulPage, v.mullionThk);
    addSections(design.m_oTransomSections, kMemberTransom, system.m_oInLenList_TrnPage,
                system.m_nInLenCtr_TrnPage, v.transomThk);

    const records::T9Rect frame = design.m_rcFrame;
    // Each of these styles splits one direction; with any other style all four sides stay whole.
    const bool splitWidth = design.m_strCutStyle == "FHLM";
    const bool splitHeight = design.m_strCutStyle == "FWLT";
    // Together with endBottom this marks the top and bottom records for the loop below, so no
    // other records may be added between the two.
    const std::size_t firstTop = design.m_oLengthList.size();
    addOuter(design, kMemberOuterTop, outerWidthPieces(design, v, size, splitWidth, frame.top(), 1, 1),
             sequence, system.m_oInLenWList_OutPage, system.m_nInLenWCtr_OutPage, v.outerWidthThk);
    // The tolerance is uneven here: mullions ending up to 5 pixels above the bottom edge still cut
    // the piece, but only 1 pixel below it.
    addOuter(design, kMemberOuterBottom, outerWidthPieces(design, v, size, splitWidth, frame.bottom(), 5, 1),
             sequence, system.m_oInLenWList_OutPage, system.m_nInLenWCtr_OutPage, v.outerWidthThk);
    const std::size_t endBottom = design.m_oLengthList.size();
    addOuter(design, kMemberOuterLeft, outerHeightPieces(design, size, splitHeight, frame.left(), 1),
             sequence, system.m_oInLenHList_OutPage, system.m_nInLenHCtr_OutPage, v.outerHeightThk);
    addOuter(design, kMemberOuterRight, outerHeightPieces(design, size, splitHeight, frame.right(), 3),
             sequence, system.m_oInLenHList_OutPage, system.m_nInLenHCtr_OutPage, v.outerHeightThk);

    // A top or bottom piece is as free at its ends as the pane along it.
    for (std::size_t i = firstTop; i < endBottom; ++i) {
        CLengthObject& r = *design.m_oLengthList.at(i).value;
        auto cut = r.cutEntry();
        // Looked up by the piece's pixel line, so this has to follow addOuter. A piece without a
        // pane along it keeps the end kind it was created with.
        const auto pane = paneHolding(design, cut.x1(), cut.y1(), cut.x2(), cut.y2());
        if (!pane)
            continue;
        r.m_nEndKind = std::as_const(design.m_oFrozenPanes)[*pane].horizontalContact();
        cut.endKind() = r.m_nEndKind;
    }
}

// Stops at the first section without a record and returns the message. Records refreshed before
// that keep their new values, and a mullion error leaves the transoms untouched.
std::optional<std::string> refreshMemberRecords(CT9Object& design) {
    const auto refresh = [&](const records::T9SectionTable& table, std::int32_t kind,
                             const char* error) -> std::optional<std::string> {
        const std::size_t n = sectionCount(table);
        for (std::size_t i = 0; i < n; ++i) {
            const auto s = table[i];
            CLengthObject* r = design.m_oLengthList.Lookup(memberName(kind, s.memberNumber()));
            if (!r)
                return std::string(error);
            copySection(*r, s, kind);
            // A mullion marked with brickWork keeps its record length; only its cut entry takes
            // the section's new length. Transoms take it in both places.
            if (kind == kMemberTransom || r->cutEntry().brickWork() == 0)
                r->m_nLength = s.length();
        }
        return std::nullopt;
    };
    if (auto e = refresh(design.m_oMullionSections, kMemberMullion, "Mullion Error in Length Object.!!!"))
        return e;
    return refresh(design.m_oTransomSections, kMemberTransom, "Transom Error in Length Object.!!!");
}

// The record's thickness overrides the section's. A missing record is reported and counted as 0,
// and the check goes on so that one call collects every such member.
std::vector<std::string> checkThickness(CT9Object& design, const SystemValues& v) {
    std::vector<std::string> problems;
    const auto check = [&](records::T9SectionTable& table, std::int32_t kind, double systemThk) {
        const std::size_t n = sectionCount(table);
        for (std::size_t i = 0; i < n; ++i) {
            auto s = table[i];
            const std::string name = memberName(kind, s.memberNumber());
            const CLengthObject* r = design.m_oLengthList.Lookup(name);
            if (!r)
                problems.push_back("Member not found, counted as thickness 0 : " + name);
            s.thickness() = r ? r->m_nThickness : 0;
            const bool special = kind == kMemberTransom && r && r->cutEntry().specialTransom() != 0;
            // The system thickness is truncated as in makeLengthRecords, so a fraction alone does
            // not make a member differ.
            s.nonStandard() = nonStandardFlag(s.thickness(), static_cast<std::int32_t>(systemThk), special);
        }
    };
    check(design.m_oMullionSections, kMemberMullion, v.mullionThk);
    check(design.m_oTransomSections, kMemberTransom, v.transomThk);
    // Outer pieces have no section to carry the flag, so it goes into their cut entry. Mullion and
    // transom records are passed over, having been judged through their sections above.
    for (auto& entry : design.m_oLengthList) {
        CLengthObject& r = *entry.value;
        std::int32_t systemThk = 0;
        if (r.m_nKind == kMemberOuterTop || r.m_nKind == kMemberOuterBottom)
            systemThk = v.outerWidthThk;
        else if (r.m_nKind == kMemberOuterLeft || r.m_nKind == kMemberOuterRight)
            systemThk = v.outerHeightThk;
        else
            continue;
        // Set both ways, so a piece returned to the system thickness loses its mark.
        r.cutEntry().nonStandard() = r.m_nThickness != systemThk ? 1 : 0;
    }
    return problems;
}

// Changes the record only; the section's thickness and flag follow at the next checkThickness,
// which reads the specialTransom mark set here. Gives false when the sequence number belongs to no
// transom.
bool makeSpecialTransom(CT9Object& design, const CSystemObject& system, std::int32_t sequence,
                        SpecialTransom kind) {
    for (auto& entry : design.m_oLengthList) {
        CLengthObject& r = *entry.value;
        if (r.m_nSequence != sequence || r.m_nKind != kMemberTransom)
            continue;
        const bool z = kind == SpecialTransom::Z;
        r.cutEntry().nonStandard() = 1;
        r.cutEntry().specialTransom() = 1;
        // Materials, count and thickness are replaced together, since all three must describe the
        // same profile.
        r.m_oMaterialList.copyFrom(z ? system.m_oInLenList_ZTTrnPage : system.m_oInLenList_SpTrnPage);
        r.m_nSystemCount = z ? system.m_nInLenCtr_ZTTrnPage : system.m_nInLenCtr_SpTrnPage;
        r.m_nThickness = static_cast<std::int32_t>(z ? system.m_dZTTrnThk : system.m_dSpTrnThk);
        return true;
    }
    return false;
}

// A single mullion with another end kind decides the answer; a design without mullions gives true.
bool mullionsAreFullHeight(const CT9Object& design) {
    const std::size_t n = mullionSectionCount(design);
    for (std::size_t i = 0; i < n; ++i)
        if (design.m_oMullionSections[i].endKind() != kBothEndsOnFrame)
            return false;
    return true;
}

// Works in two passes over the frozen panes. The first turns transoms between a vent and a fixed
// pane into Z transoms; the second gives the remaining plain fixed panes at the top or bottom
// frame the matching type, and does so even in a design without vents.
void convertPanesToZ(CT9Object& design, const CSystemObject& system) {
    using records::T9Side;
    const std::size_t n = paneCount(design);
    const auto convertAcross = [&](ConstPane vent, T9Side ventSide, T9Side fixedSide) {
        if (vent.sideKind(ventSide) != kSideMember)
            return;
        const std::int32_t link = vent.sideLink(ventSide);
        for (std::size_t j = 0; j < n; ++j) {
            Pane fixed = design.m_oFrozenPanes[j];
            // The two panes face each other when the vent's side and the opposite side of the
            // fixed pane name the same member. A transom with vents on both sides and no fixed
            // pane is therefore not converted.
            if (fixed.ventFlag() == 1 || fixed.sideKind(fixedSide) != kSideMember ||
                fixed.sideLink(fixedSide) != link)
                continue;
            // The link serves as the sequence number. Several fixed panes along one transom repeat
            // the call, which just sets the same values again.
            makeSpecialTransom(design, system, link, SpecialTransom::Z);
            if (fixed.verticalContact() == kTouchesOneFrame)
                fixed.paneType() = records::kPaneZTransomRebateChanger;
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const ConstPane vent = std::as_const(design.m_oFrozenPanes)[i];
        if (vent.ventFlag() != 1)
            continue;
        // The transom above the vent is the bottom side of the pane over it, and the one below is
        // the top side of the pane under it.
        convertAcross(vent, T9Side::Top, T9Side::Bottom);
        convertAcross(vent, T9Side::Bottom, T9Side::Top);
    }
    for (std::size_t i = 0; i < n; ++i) {
        Pane pane = design.m_oFrozenPanes[i];
        // Just plain panes are taken, so types given by the first pass or set earlier are kept.
        if (pane.ventFlag() == 1 || pane.paneType() != records::kPanePlain)
            continue;
        if (pane.sideKind(T9Side::Top) == kSideOuterFrame || pane.sideKind(T9Side::Bottom) == kSideOuterFrame)
            pane.paneType() = records::kPaneZTransomRebateChanger;
    }
}

} // namespace designer
