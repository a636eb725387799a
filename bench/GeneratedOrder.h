/*
 * Fills a document set in memory with a material database, one system of each of five kinds and
 * one order. Data runs materials(), systems() and order() in that sequence, then builds the
 * look-ups and the kernel on the result. System names and colour names tie the order's items to
 * the other records. The material lists take their codes from one running counter, so the sequence
 * of calls decides which code lands in which list. Frame hands the finished set on through
 * FrameServices, and QuietPrompter answers prompts without a user.
 */
#pragma once

// A generated order on a generated system file and material database for the
// report benchmarks: window designs of three panes with a vent and two
// mullions, and folding doors, horizontal sliders, patio doors and vertical
// sliders (90 profiles and 60 fittings used of a database of 3,000 materials
// in three colours).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/ui/Prompter.h"
#include "records/CBalanceRuleObject.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CLengthObject.h"
#include "records/CMaterialColourObject.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "records/COrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemDoc.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"

namespace benchorder {

constexpr int kProfiles = 2000;
// Must stay half of kProfiles: materials() adds one fitting for every second profile, so any other
// ratio would leave codes out or add some twice.
constexpr int kFittings = 1000;
// The systems use a shop's range out of the whole database.
constexpr int kProfilesUsed = 90;
constexpr int kFittingsUsed = 60;
// Used both for the colour records of a material and for the colour of an order item, so an item's
// colour has a record under the same spelling.
const char* const kColours[] = {"White", "Black", "Anthracite"};

// The modulo keeps any non-negative index inside the database: profile(2000) is PR0 again.
inline std::string profile(int i) {
    return "PR" + std::to_string(i % kProfiles);
}
inline std::string fitting(int i) {
    return "FT" + std::to_string(i % kFittings);
}

using Lines = platform::RecordMap<COrderMaterialObject>;
// Shared by lengths() and pieces() and never reset. A second Data in the same process goes on
// where the first stopped and gets other codes in its lists, though still from the same used
// range.
inline int g_next = 0;

inline void lengths(Lines& list, int n) {
    for (int i = 0; i < n; ++i) {
        auto m = std::make_unique<COrderMaterialObject>();
        // 41 has no common factor with 90, so the codes jump about (PR0, PR41, PR82, PR33) and 90
        // counter values in a row would reach all 90 profiles once.
        m->m_strCode = profile((g_next++ * 41) % kProfilesUsed);
        m->m_nLengthAdj = -3 * i;
        // The key is taken from the current size, so a list that already holds lines is continued
        // and not overwritten.
        list.SetAt(std::to_string(list.size() + 1), std::move(m));
    }
}
inline void pieces(Lines& list, int n) {
    for (int i = 0; i < n; ++i) {
        auto m = std::make_unique<COrderMaterialObject>();
        // The same scheme with 17 against 60: counter values 0 to 4 give FT0, FT17, FT34, FT51 and
        // FT8.
        m->m_strCode = fitting((g_next++ * 17) % kFittingsUsed);
        m->m_nQtyOrLength = 1 + i;
        list.SetAt(std::to_string(list.size() + 1), std::move(m));
    }
}

inline void materials(DocumentSet& docs) {
    docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
    auto& map = docs.m_pMaterialDoc->m_oMaterialMap;
    // Appends one material with its three colours. The running key comes from the map size, so
    // materials are numbered in the order of the calls.
    const auto add = [&](const std::string& code, bool inPieces, const char* category, double bar,
                         double price) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = code + " description";
        m->m_nInPieces = inPieces ? 1 : 0;
        m->m_dBarLength = bar;
        m->m_dSellingPrice = price;
        m->m_strUnit = inPieces ? "Each" : "Bar";
        m->m_strDisplayCategory = category;
        m->m_nQuantity = 1;
        // The bound is the length of kColours. Keys count from 1 but the code suffix from 0, so
        // PR7 in White has key 1 and code PR7-0.
        for (int c = 0; c < 3; ++c) {
            auto colour = std::make_unique<CMaterialColourObject>();
            colour->m_strColour = kColours[c];
            colour->m_strCode = code + "-" + std::to_string(c);
            colour->m_strDescription = code + " " + kColours[c];
            colour->m_dSellingPrice = price;
            m->m_oColourMap.SetAt(std::to_string(c + 1), std::move(colour));
        }
        map.SetAt(std::to_string(map.size() + 1), std::move(m));
    };
    // Profiles and fittings are interleaved: PR0, FT0, PR1, PR2, FT1, PR3. The used range
    // therefore lies near the start: PR89 has key 135 and FT59 has key 179.
    for (int i = 0; i < kProfiles; ++i) {
        add(profile(i), false, i % 5 == 0 ? "Beads" : "Profiles", 6500, 18.75);
        if (i % 2 == 0)
            add(fitting(i / 2), true, "Fittings", 0, 1.2);
    }
    // The glass has to be the last material added, because the next statement finds it by the key
    // that equals the map size. An add() between the two would give the weight to another
    // material.
    add("GL4", false, "Glass", 0, 32.0);
    map.Lookup(std::to_string(map.size()))->m_dWeightPerMetre = 10.0;
}

// The names WIN, FD, SG, P and VS set here are repeated in order(); a name changed on one side
// only would leave items without their system.
inline void systems(DocumentSet& docs) {
    docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
    CSystemDoc& file = *docs.m_pSystemDoc;
    auto w = std::make_unique<CSystemObject>();
    w->m_strSystemName = "WIN";
    w->m_dOuterLabour = 15;
    w->m_dMulLabour = 4;
    w->m_dVentLabour = 9;
    w->m_dFGBdLabour = 2;
    w->m_dBdLabour = 2;
    w->m_nVentWidthThk = 22;
    w->m_nVentHeightThk = 22;
    w->m_dMulMitreInsert = 3;
    pieces(w->m_oInPieceWList_OutPage, 3);
    pieces(w->m_oInPieceList_MulPage, 2);
    lengths(w->m_oInLenWList_VntPage, 2);
    lengths(w->m_oInLenHList_VntPage, 2);
    pieces(w->m_oInPieceWList_VntPage, 4);
    lengths(w->m_oInLenWList_FGBdPage, 1);
    lengths(w->m_oInLenHList_FGBdPage, 1);
    lengths(w->m_oInLenWList_BdPage, 1);
    lengths(w->m_oInLenHList_BdPage, 1);
    file.m_oSystemMap.SetAt("1", std::move(w));

    // A generic lambda, because the outer pages of the products, and the two further pages of the
    // VS system, are passed through the same code. It adds six lengths and three pieces.
    const auto frame = [](auto& f) {
        lengths(f.m_oInLenWTopList, 2);
        lengths(f.m_oInLenWBtmList, 2);
        lengths(f.m_oInLenHList, 2);
        pieces(f.m_oInPieceWList, 3);
    };
    const auto bead = [](BeadGroup& b) {
        lengths(b.m_oInLenWList, 1);
        lengths(b.m_oInLenHList, 1);
        pieces(b.m_oInPieceWList, 1);
    };
    // Takes addresses because an initializer list cannot hold references, and the sections must be
    // filled in place. Each one gets three lengths and two pieces.
    const auto sections = [](std::initializer_list<ProfileSection*> list) {
        for (ProfileSection* s : list) {
            lengths(s->m_oInLenList, 3);
            pieces(s->m_oInPieceList, 2);
        }
    };
    auto fd = std::make_unique<CFoldingDoorSystemObject>();
    fd->m_strSystemName = "FD";
    frame(fd->m_oFDoorOutSysPage);
    bead(fd->m_oFDoorBeadSysPage);
    lengths(fd->m_oFDoorRailSysPage.m_oInLenTRList, 2);
    lengths(fd->m_oFDoorRailSysPage.m_oInLenBRList, 2);
    sections({&fd->m_oFDoorHLenSysPage, &fd->m_oFDoorFLenSysPage, &fd->m_oFDoorRLenSysPage,
              &fd->m_oFDoorELenSysPage, &fd->m_oFDoorLLenSysPage, &fd->m_oFDoorMSLenSysPage,
              &fd->m_oFDoorMLLenSysPage, &fd->m_oFDoorDSLenSysPage, &fd->m_oFDoorDLLenSysPage,
              &fd->m_oFDoorSSLenSysPage, &fd->m_oFDoorSLLenSysPage});
    file.m_oFDSystemMap.SetAt("1", std::move(fd));
    auto sg = std::make_unique<CSecGlzSystemObject>();
    sg->m_strSystemName = "SG";
    frame(sg->m_oSecGlzOutSysPage);
    bead(sg->m_oSecGlzBeadSysPage);
    lengths(sg->m_oSecGlzRailSysPage.m_oInLenTRList, 2);
    sections({&sg->m_oSecGlzLLenSysPage, &sg->m_oSecGlzILenSysPage, &sg->m_oSecGlzI2LenSysPage,
              &sg->m_oSecGlzMLLenSysPage, &sg->m_oSecGlzMSLenSysPage, &sg->m_oSecGlzRLenSysPage});
    file.m_oSGSystemMap.SetAt("1", std::move(sg));
    auto p = std::make_unique<CPatioSystemObject>();
    p->m_strSystemName = "P";
    frame(p->m_oPatioOutSysPage);
    bead(p->m_oPatioBeadSysPage);
    lengths(p->m_oPatioRailSysPage.m_oInLenTRList, 2);
    sections({&p->m_oPatioLLenSysPage, &p->m_oPatioILenSysPage, &p->m_oPatioI2LenSysPage,
              &p->m_oPatioMLLenSysPage, &p->m_oPatioMSLenSysPage, &p->m_oPatioRLenSysPage});
    file.m_oPatioSystemMap.SetAt("1", std::move(p));
    auto vs = std::make_unique<CVerSldrSystemObject>();
    vs->m_strSystemName = "VS";
    frame(vs->m_oVerSldrOutSysPage);
    frame(vs->m_oVerSldrTVSysPage);
    frame(vs->m_oVerSldrBVSysPage);
    bead(vs->m_oVerSldrBeadSysPage);
    // Matches the m_strBalanceRule of the four rules below, which is the link between the system
    // and its rules.
    vs->m_strBalanceRule = "BAL";
    file.m_oVSSystemMap.SetAt("1", std::move(vs));
    // The rules share one length range and split the weight into bands of ten: 0 to 10, 10 to 20,
    // 20 to 30 and 30 to 40. Neighbouring bands share their limit, and above 40 there is no rule.
    for (int i = 0; i < 4; ++i) {
        auto b = std::make_unique<CBalanceRuleObject>();
        b->m_strBalanceRule = "BAL";
        b->m_strBalanceMat = fitting(i) + " - balance";
        b->m_dMinLength = 0;
        b->m_dMaxLength = 3000;
        b->m_dMinWeight = i * 10.0;
        b->m_dMaxWeight = i * 10.0 + 10.0;
        file.m_oBalanceRuleMap.SetAt(std::to_string(i + 1), std::move(b));
    }
}

// The name is also the map key, so the calls for one design need different names. Each member
// draws two codes from the shared counter, twelve for a window of six members.
inline void member(CT9Object& d, const std::string& name, std::int32_t seq, std::int32_t length) {
    auto m = std::make_unique<CLengthObject>();
    m->m_strName = name;
    m->m_nSequence = seq;
    m->m_nLength = length;
    m->m_nThickness = 60;
    m->m_nEndKind = 1;
    lengths(m->m_oMaterialList, 2);
    d.m_oLengthList.SetAt(name, std::move(m));
}

// The cycles of 7 and 5 vary the size, while quantity and colour both follow i % 3 and so go
// together: quantity 1 is White, 2 is Black, 3 is Anthracite. Item 8 is 1920 wide, 2080 high,
// quantity 3.
template <class Item> inline void common(Item& item, int i, const char* system) {
    item.m_strSystem = system;
    item.m_nWidth = 1800 + (i % 7) * 120;
    item.m_nHeight = 1900 + (i % 5) * 60;
    item.m_nQuantity = 1 + i % 3;
    item.m_strColour = kColours[i % 3];
    item.m_strReference = "Ref " + std::to_string(i);
}

inline std::unique_ptr<COrderObject> order(int windows, int eachProduct) {
    auto o = std::make_unique<COrderObject>();
    o->m_strCustomer = "Generated Glazing Ltd";
    o->m_strDate = "05-Mar-2024";
    // One key runs through the maps of all products, so no two items of the order share a key.
    // With two windows, the first folding door gets 3 and the first slider 4.
    int key = 0;
    for (int i = 0; i < windows; ++i) {
        auto d = std::make_unique<CT9Object>();
        common(*d, i, "WIN");
        // Replaces the height from common() and must come before the members and panes, which are
        // worked out from it.
        d->m_nHeight = 1200 + (i % 4) * 75;
        d->m_strDefFixedGlass = d->m_strDefVentGlass = "GL4 - 4mm float";
        member(*d, "Outer Top 1", 1, d->m_nWidth);
        member(*d, "Outer Bottom 1", 2, d->m_nWidth);
        member(*d, "Outer Left 1", 3, d->m_nHeight);
        member(*d, "Outer Right 1", 4, d->m_nHeight);
        member(*d, "Mullion - M1", 5, d->m_nHeight - 120);
        member(*d, "Mullion - M2", 6, d->m_nHeight - 120);
        d->m_nPaneCount = 3;
        for (int p = 0; p < 3; ++p) {
            auto pane = d->m_oFrozenPanes[static_cast<std::size_t>(p)];
            pane.ventFlag() = p == 1 ? 1 : 0;
            // Vents and fixed panes are numbered apart: the outer panes become fixed 1 and 2, the
            // middle one vent 1.
            pane.paneNumber() = p == 1 ? 1 : p / 2 + 1;
            // Integer division, but without a remainder, since the widths from common() are
            // multiples of 120. A width of 1800 gives 510.
            pane.glassWidth() = d->m_nWidth / 3 - 90;
            pane.glassHeight() = d->m_nHeight - 140;
        }
        o->m_oWindowMap.SetAt(std::to_string(++key), std::move(d));
    }
    const char* fdStyles[] = {"303", "404", "505", "606"};
    const char* sgStyles[] = {"20SS", "30SFS", "30FSS", "30SSF"};
    const char* pStyles[] = {"2-SF", "2-FS", "2-SS"};
    for (int i = 0; i < eachProduct; ++i) {
        auto fd = std::make_unique<CFoldingDoorOrderObject>();
        common(*fd, i, "FD");
        fd->m_strStyleCode = fdStyles[i % 4];
        fd->m_strOuterCutting = "Mitre";
        fd->m_strDoorGlass = "GL4 - 4mm float";
        o->m_oFoldingDoorMap.SetAt(std::to_string(++key), std::move(fd));
        auto sg = std::make_unique<CSecGlzOrderObject>();
        // The offsets 1, 2 and 3 give the products of one round different sizes. References
        // therefore repeat between products; the map key is what tells items apart.
        common(*sg, i + 1, "SG");
        sg->m_strStyleCode = sgStyles[i % 4];
        sg->m_strDoorGlass = "GL4 - 4mm float";
        // Reads the panel count from the first character, so a style code here must begin with a
        // single digit from 1 to 9: 30SFS gives 3.
        const int panels = sg->m_strStyleCode[0] - '0';
        // Panes count from 1 and entry 0 is left alone. A width of 1920 in two panels gives 960
        // each.
        for (int k = 1; k <= panels; ++k)
            sg->m_dPaneWidth[static_cast<std::size_t>(k)] = sg->m_nWidth / panels;
        o->m_oSecGlzMap.SetAt(std::to_string(++key), std::move(sg));
        auto p = std::make_unique<CPatioOrderObject>();
        common(*p, i + 2, "P");
        p->m_strStyleCode = pStyles[i % 3];
        p->m_strDoorGlass = "GL4 - 4mm float";
        // Two entries are enough because the patio styles above all have two panels.
        p->m_dPaneWidth[1] = p->m_dPaneWidth[2] = p->m_nWidth / 2;
        o->m_oPatioMap.SetAt(std::to_string(++key), std::move(p));
        auto vs = std::make_unique<CVerSldrOrderObject>();
        common(*vs, i + 3, "VS");
        // Replaces the width from common() with 900 to 1100; the height is kept and halved for the
        // drop, so 2080 gives 1040.
        vs->m_nWidth = 900 + (i % 5) * 50;
        vs->m_nDrop = vs->m_nHeight / 2;
        vs->m_strGlass = "GL4 - 4mm float";
        o->m_oVerSldrMap.SetAt(std::to_string(++key), std::move(vs));
    }
    return o;
}

// Counts what a report would show; the benchmark must not stop for it.
class QuietPrompter : public ui::Prompter {
public:
    int messages = 0;
    void message(const std::string&) override { ++messages; }
    bool askYesNo(const std::string&) override { return false; }
    // The pickers return an empty result at once, so a run neither waits for input nor receives a
    // path.
    std::optional<std::string> pickFolder(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> pickOpenFile(const std::string&, const std::string&,
                                            const std::string&) override {
        return {};
    }
    std::vector<std::string> pickOpenFiles(const std::string&, const std::string&,
                                           const std::string&) override {
        return {};
    }
    std::optional<std::string> pickSaveFile(const std::string&, const std::string&,
                                            const std::string&) override {
        return {};
    }
    bool startProgram(const std::string&, const std::vector<std::string>&) override { return false; }
    bool openFolder(const std::string&) override { return false; }
    bool openFile(const std::string&) override { return false; }
};

// Holds references only, so the documents, look-ups and kernel must outlive it. Command calls do
// nothing, and there is no main window to hand out.
class Frame : public FrameServices {
public:
    Frame(DocumentSet& docs, DocumentLookups& lookups, kernel::Kernel& kernel)
        : m_docs(docs), m_lookups(lookups), m_kernel(kernel) {}
    void setCommandHandler(int, CommandHandler) override {}
    void enableCommand(int, bool) override {}
    void triggerCommand(int) override {}
    DocumentSet& docs() override { return m_docs; }
    DocumentLookups& lookups() override { return m_lookups; }
    kernel::Kernel& kernel() override { return m_kernel; }
    QWidget* window() override { return nullptr; }
    // Returns the caller's own widget, so the report view is not wrapped in a window.
    QWidget* openReportWindow(QWidget* view) override { return view; }

private:
    DocumentSet& m_docs;
    DocumentLookups& m_lookups;
    kernel::Kernel& m_kernel;
};

// The member order matters: destruction runs backwards, so the kernel goes before the look-ups,
// those before the documents, and the temporary folder is removed last.
struct Data {
    QTemporaryDir folder;
    DocumentSet docs;
    std::unique_ptr<DocumentLookups> lookups;
    std::unique_ptr<kernel::Kernel> kernel;
    // Points into the order map of docs and owns nothing; it is valid only while that record stays
    // there.
    const COrderObject* order = nullptr;

    Data(int windows, int eachProduct) {
        materials(docs);
        systems(docs);
        docs.m_pOrderDoc = std::make_unique<COrderDoc>(docs.m_versions);
        // The namespace is spelled out because the member named order hides the function inside
        // this struct.
        order = &docs.m_pOrderDoc->m_oOrderMap.SetAt("1", benchorder::order(windows, eachProduct));
        docs.m_pOrderDoc->m_strCurrentOrderNo = "1";
        docs.m_strReportsPath = folder.path().toStdString() + "/Reports/";
        docs.m_strMaterialPath = folder.path().toStdString() + "/Material/";
        std::filesystem::create_directories(docs.m_strReportsPath);
        // The look-ups are built on the filled documents, and the kernel on the look-ups, so these
        // two steps stay last and in this order.
        lookups = std::make_unique<DocumentLookups>(docs);
        kernel = std::make_unique<kernel::Kernel>(*lookups);
    }
};

} // namespace benchorder
