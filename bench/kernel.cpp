// Take off a generated order of 500 product items (125 each of folding door,
// horizontal slider, patio and vertical slider) into the item and order
// accumulators, as the take-off reports do: outer frame lists, then every
// panel's rails and junctions (sashes for the vertical slider).
//
// The materials are a generated material document of 3,000 materials in
// three colours each. The first benchmark resolves them through the real
// document look-ups (a scan of the material map in map order, as the users'
// data is searched); the second through a hash table made from the same
// answers, which leaves the accumulators' own cost.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/FoldingDoorStyles.h"
#include "kernel/Kernel.h"
#include "kernel/PatioStyles.h"
#include "kernel/SecGlzStyles.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CMaterialObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"

namespace {

// Must be a multiple of four: Order makes kItems / 4 of each product, while run() reports kItems
// for each pass.
constexpr int kItems = 500;
constexpr int kLengthMaterials = 2000;
// Half of kLengthMaterials, because fillMaterials() adds a piece material after every second
// length material.
constexpr int kPieceMaterials = 1000;
const char* const kColours[] = {"White", "Black", "Anthracite"};

// Wraps large numbers into the existing range, so callers can pass a multiplied counter: 2220
// gives L220.
std::string lengthCode(int i) {
    return "L" + std::to_string(i % kLengthMaterials);
}
std::string pieceCode(int i) {
    return "P" + std::to_string(i % kPieceMaterials);
}

// Length and piece materials interleaved, so that the codes a system uses
// lie all over the map; every tenth piece material is a handle, the next a
// hinge.
void fillMaterials(DocumentSet& docs) {
    docs.m_strMaterialPath = "/data/Material/";
    docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
    auto& map = docs.m_pMaterialDoc->m_oMaterialMap;
    int key = 0;
    // Adds one material under the next key, with three colour records. Only length materials get a
    // bar length; pieces have 0.
    auto add = [&](const std::string& code, bool inPieces, const std::string& category) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = code;
        m->m_strDescription = code + " description";
        m->m_nInPieces = inPieces ? 1 : 0;
        m->m_strInternalCategory = category;
        m->m_dBarLength = inPieces ? 0.0 : 6500.0;
        m->m_dSellingPrice = 12.5;
        m->m_strDisplayCategory = inPieces ? "Accessories" : "Profiles";
        for (int c = 0; c < 3; ++c) {
            auto colour = std::make_unique<CMaterialColourObject>();
            colour->m_strColour = kColours[c];
            colour->m_strCode = code + "-" + std::to_string(c);
            colour->m_strDescription = code + " " + kColours[c];
            m->m_oColourMap.SetAt(std::to_string(c + 1), std::move(colour));
        }
        map.SetAt(std::to_string(++key), std::move(m));
    };
    // The resulting map order is L0, P0, L1, L2, P1, L3, and so on up to 3,000 entries.
    for (int i = 0; i < kLengthMaterials; ++i) {
        add(lengthCode(i), false, "Profile");
        if (i % 2 == 0) {
            const int p = i / 2;
            // By the last digit of p: P0 and P10 are handles, P1 and P11 hinges, and the other
            // eight of each ten gaskets.
            add(pieceCode(p), true, p % 10 == 0 ? "Handle" : p % 10 == 1 ? "Hinge" : "Gasket");
        }
    }
}

// Shared by the length and piece lines, so a code depends on how many lines of either kind came
// before. Systems draws 184 lines in all.
int g_line = 0;

void lengthLines(platform::RecordMap<COrderMaterialObject>& list, int count) {
    for (int i = 0; i < count; ++i) {
        auto m = std::make_unique<COrderMaterialObject>();
        // 37 has no common factor with 2000, so the codes spread over the map without repeating
        // within those lines: counter values 0, 1 and 2 give L0, L37 and L74, and 60 gives L220.
        m->m_strCode = lengthCode(g_line++ * 37);
        m->m_nLengthAdj = -(i * 5);
        list.SetAt(std::to_string(list.size() + 1), std::move(m));
    }
}
void pieceLines(platform::RecordMap<COrderMaterialObject>& list, int count) {
    for (int i = 0; i < count; ++i) {
        auto m = std::make_unique<COrderMaterialObject>();
        // 13 keeps the last digit moving, so handles and hinges turn up too: a counter ending in 0
        // gives a handle and one ending in 7 a hinge. The first frame's pieces use 6, 7 and 8,
        // which give P78, P91 (a hinge) and P104.
        m->m_strCode = pieceCode(g_line++ * 13);
        m->m_nQtyOrLength = 1 + i;
        list.SetAt(std::to_string(list.size() + 1), std::move(m));
    }
}
// A template because the outer pages of the four products are passed through it, as are the two
// further pages of the vertical slider. Nine lines per page.
template <class Frame> void frameLines(Frame& f) {
    lengthLines(f.m_oInLenWTopList, 2);
    lengthLines(f.m_oInLenWBtmList, 2);
    lengthLines(f.m_oInLenHList, 2);
    pieceLines(f.m_oInPieceWList, 3);
}
void sectionLines(ProfileSection& s) {
    lengthLines(s.m_oInLenList, 3);
    pieceLines(s.m_oInPieceList, 2);
}
void railLines(RailGroup& r) {
    lengthLines(r.m_oInLenTRList, 2);
    lengthLines(r.m_oInLenBRList, 2);
    lengthLines(r.m_oInLenMRList, 1);
}

// One system per product, filled straight into the records. takeOff() receives these objects
// directly, so they need no names and no system document.
struct Systems {
    CFoldingDoorSystemObject fd;
    CSecGlzSystemObject sg;
    CPatioSystemObject p;
    CVerSldrSystemObject vs;

    // The sequence of calls fixes the codes. A call added or moved here shifts the counter for all
    // later lists and so changes the work that is measured.
    Systems() {
        frameLines(fd.m_oFDoorOutSysPage);
        railLines(fd.m_oFDoorRailSysPage);
        for (ProfileSection* section :
             {&fd.m_oFDoorHLenSysPage, &fd.m_oFDoorFLenSysPage, &fd.m_oFDoorRLenSysPage,
              &fd.m_oFDoorELenSysPage, &fd.m_oFDoorLLenSysPage, &fd.m_oFDoorMSLenSysPage,
              &fd.m_oFDoorMLLenSysPage, &fd.m_oFDoorDSLenSysPage, &fd.m_oFDoorDLLenSysPage,
              &fd.m_oFDoorSSLenSysPage, &fd.m_oFDoorSLLenSysPage})
            sectionLines(*section);
        frameLines(sg.m_oSecGlzOutSysPage);
        railLines(sg.m_oSecGlzRailSysPage);
        for (ProfileSection* section :
             {&sg.m_oSecGlzLLenSysPage, &sg.m_oSecGlzILenSysPage, &sg.m_oSecGlzI2LenSysPage,
              &sg.m_oSecGlzMLLenSysPage, &sg.m_oSecGlzMSLenSysPage, &sg.m_oSecGlzRLenSysPage})
            sectionLines(*section);
        frameLines(p.m_oPatioOutSysPage);
        railLines(p.m_oPatioRailSysPage);
        for (ProfileSection* section :
             {&p.m_oPatioLLenSysPage, &p.m_oPatioILenSysPage, &p.m_oPatioI2LenSysPage,
              &p.m_oPatioMLLenSysPage, &p.m_oPatioMSLenSysPage, &p.m_oPatioRLenSysPage})
            sectionLines(*section);
        p.m_dTopOverlap = 4;
        p.m_dBottomOverlap = 3;
        frameLines(vs.m_oVerSldrOutSysPage);
        frameLines(vs.m_oVerSldrTVSysPage);
        frameLines(vs.m_oVerSldrBVSysPage);
    }
};

// The cycles have different lengths, so sizes, colours and fitting colours mix. Item 0 is 2400 x
// 2000, quantity 1, White, with a Black handle and a White hinge; item 1 is 2550 x 2050, quantity
// 2, Black, with Default for both.
template <class Item> void fillItem(Item& item, int i) {
    item.m_nWidth = 2400 + (i % 7) * 150;
    item.m_nHeight = 2000 + (i % 5) * 50;
    item.m_nQuantity = 1 + i % 3;
    item.m_strColour = kColours[i % 3];
    item.m_strHandleColour = i % 4 == 0 ? "Black" : "Default";
    item.m_strHingeColour = i % 5 == 0 ? "White" : "Default";
}

struct Order {
    std::vector<std::unique_ptr<CFoldingDoorOrderObject>> fd;
    std::vector<std::unique_ptr<CSecGlzOrderObject>> sg;
    std::vector<std::unique_ptr<CPatioOrderObject>> p;
    std::vector<std::unique_ptr<CVerSldrOrderObject>> vs;

    Order() {
        const char* fdStyles[] = {"303", "404", "505", "606", "211M", "422"};
        const char* sgStyles[] = {"20SS", "30SFS", "42SSSS-S", "50SSFSS"};
        const char* pStyles[] = {"2-SF", "3-SFS", "31DSS", "4-SSSS"};
        // Makes one item of each product per round. The offsets 1 to 3 passed to fillItem() keep
        // the four from having the same size.
        for (int i = 0; i < kItems / 4; ++i) {
            fd.push_back(std::make_unique<CFoldingDoorOrderObject>());
            fillItem(*fd.back(), i);
            fd.back()->m_strStyleCode = fdStyles[i % 6];
            sg.push_back(std::make_unique<CSecGlzOrderObject>());
            fillItem(*sg.back(), i + 1);
            sg.back()->m_strStyleCode = sgStyles[i % 4];
            p.push_back(std::make_unique<CPatioOrderObject>());
            fillItem(*p.back(), i + 2);
            p.back()->m_strStyleCode = pStyles[i % 4];
            vs.push_back(std::make_unique<CVerSldrOrderObject>());
            fillItem(*vs.back(), i + 3);
        }
    }
};

// Collects over all items of one take-off. run() makes a new one for each pass, so the
// accumulators start empty every time.
struct Totals {
    kernel::CutMap orderCuts;
    kernel::PieceMap orderPieces;
    std::string errors;
    std::int64_t cuts = 0;
};

// The outer frame of any product: widths once, the height once per side,
// its pieces; `addLength` and `addPieces` are the product's own adders.
template <class Frame, class AddLength, class AddPieces>
void outerFrame(const Frame& f, double w, double h, AddLength addLength, AddPieces addPieces) {
    // The adjustments made above are zero or negative, so they shorten the cut: -5 on a width of
    // 2400 gives 2395.
    for (const auto& e : f.m_oInLenWTopList)
        addLength(e.value->m_strCode, e.value->m_nLengthAdj + w);
    for (const auto& e : f.m_oInLenWBtmList)
        addLength(e.value->m_strCode, e.value->m_nLengthAdj + w);
    for (const auto& e : f.m_oInLenHList) {
        addLength(e.value->m_strCode, e.value->m_nLengthAdj + h);
        addLength(e.value->m_strCode, e.value->m_nLengthAdj + h);
    }
    // Passes on the quantity for one frame; the callers multiply by the item quantity.
    for (const auto& e : f.m_oInPieceWList)
        addPieces(e.value->m_strCode, e.value->m_nQtyOrLength);
}

// Adds up the cuts inside each list, which is not the same as the number of lists in the map.
std::int64_t cutCount(const kernel::CutMap& cuts) {
    std::int64_t n = 0;
    for (const auto& e : cuts)
        n += e.value->GetCutCount();
    return n;
}

// Goes through the four products in turn with the same pattern. The maps for cuts and pieces are
// new for each item, while the totals in t run on across products, so each kernel call feeds both
// levels at once.
void takeOff(kernel::Kernel& k, const Systems& s, const Order& order, Totals& t) {
    const std::string orderNo = "1";
    int itemNo = 0;
    // Each call advances the number, so it is called exactly once per item and the result kept.
    // Numbers run on between products: folding doors have 1 to 125, vertical sliders 376 to 500.
    auto itemText = [&] { return std::to_string(++itemNo); };

    for (const auto& item : order.fd) {
        kernel::CutMap cuts;
        kernel::PieceMap pieces;
        const std::string no = itemText();
        const std::int32_t q = item->m_nQuantity;
        const std::string& colour = item->m_strColour;
        outerFrame(
            s.fd.m_oFDoorOutSysPage, item->m_nWidth, item->m_nHeight,
            [&](const std::string& code, double len) {
                k.AddFDMaterialLength(code, len, q, colour, cuts, q, &t.orderCuts, t.errors, orderNo, no);
            },
            [&](const std::string& code, std::int32_t n) {
                // Pieces are multiplied by the item quantity before the call, for the item and the
                // order alike: a line of 3 in an item of quantity 2 is passed as 6. Lengths go in
                // singly, with the quantity beside them.
                k.AddFDMaterialPieces(code, n * q, "", colour, pieces, item.get(), n * q, &t.orderPieces,
                                      t.errors);
            });
        // The row must be filled from the style code before the panel loop, which picks its left
        // and right entries out of it.
        kernel::StyleRow row;
        kernel::FoldingDoorStyles::GetFDCutArray(item->m_strStyleCode, row);
        const std::int32_t panels = kernel::StylePanelCount(item->m_strStyleCode);
        // The cast avoids integer division, so a width of 2550 in four panels gives 637.5.
        const double pw = item->m_nWidth / static_cast<double>(panels);
        // Panels count from 1, as JunctionEntriesOfPanel() is given the panel number and returns
        // the positions of its two sides in the row.
        for (std::int32_t p = 1; p <= panels; ++p) {
            const auto j = kernel::JunctionEntriesOfPanel(item->m_strStyleCode, p);
            k.AddFDPanelMaterial(pw, item->m_nHeight - 80, q, row[j.left], row[j.right], s.fd, item.get(),
                                 cuts, &pieces, colour, &t.orderCuts, &t.orderPieces, t.errors);
            // Middle rails are taken off for folding doors only; the other products make no such
            // call.
            k.AddFDMidRailMaterial(pw, q, s.fd, cuts, &pieces, colour, &t.orderCuts, &t.orderPieces,
                                   t.errors);
        }
        // Read after the last panel, when the item's cut lists are complete.
        t.cuts += cutCount(cuts);
    }

    for (const auto& item : order.sg) {
        kernel::CutMap cuts;
        kernel::PieceMap pieces;
        const std::string no = itemText();
        const std::int32_t q = item->m_nQuantity;
        const std::string& colour = item->m_strColour;
        outerFrame(
            s.sg.m_oSecGlzOutSysPage, item->m_nWidth, item->m_nHeight,
            [&](const std::string& code, double len) {
                k.AddSGMaterialLength(code, len, q, colour, cuts, q, &t.orderCuts, t.errors, orderNo, no);
            },
            [&](const std::string& code, std::int32_t n) {
                k.AddSGMaterialPieces(code, n * q, "", colour, pieces, item.get(), n * q, &t.orderPieces,
                                      t.errors);
            });
        kernel::StyleRow row;
        kernel::SecGlzStyles::GetSGCutArray(item->m_strStyleCode, row);
        const std::int32_t panels = kernel::StylePanelCount(item->m_strStyleCode);
        const double pw = item->m_nWidth / static_cast<double>(panels);
        for (std::int32_t p = 1; p <= panels; ++p) {
            const auto j = kernel::JunctionEntriesOfPanel(item->m_strStyleCode, p);
            // The panel height is the item height less 60, where the folding door takes off 80:
            // 2000 gives 1940.
            k.AddSGPanelMaterial(pw, item->m_nHeight - 60, q, row[j.left], row[j.right], s.sg, item.get(),
                                 cuts, &pieces, colour, &t.orderCuts, &t.orderPieces, t.errors);
        }
        t.cuts += cutCount(cuts);
    }

    for (const auto& item : order.p) {
        kernel::CutMap cuts;
        kernel::PieceMap pieces;
        const std::string no = itemText();
        const std::int32_t q = item->m_nQuantity;
        const std::string& colour = item->m_strColour;
        outerFrame(
            s.p.m_oPatioOutSysPage, item->m_nWidth, item->m_nHeight,
            [&](const std::string& code, double len) {
                k.AddPMaterialLength(code, len, q, colour, cuts, q, &t.orderCuts, t.errors, orderNo, no);
            },
            [&](const std::string& code, std::int32_t n) {
                k.AddPMaterialPieces(code, n * q, "", colour, pieces, item.get(), n * q, &t.orderPieces,
                                     t.errors);
            });
        kernel::StyleRow row;
        kernel::PatioStyles::GetPCutArray(item->m_strStyleCode, row);
        const std::int32_t panels = kernel::StylePanelCount(item->m_strStyleCode);
        const double pw = item->m_nWidth / static_cast<double>(panels);
        for (std::int32_t p = 1; p <= panels; ++p) {
            const auto j = kernel::JunctionEntriesOfPanel(item->m_strStyleCode, p);
            // The kind follows the panel number and not the letters of the style code: odd panels
            // pass S, even ones F.
            const std::string kind = p % 2 == 0 ? "F" : "S";
            k.AddPPanelMaterial(pw, item->m_nHeight - 60, kind, q, row[j.left], row[j.right], s.p, item.get(),
                                cuts, &pieces, colour, &t.orderCuts, &t.orderPieces, t.errors);
        }
        t.cuts += cutCount(cuts);
    }

    for (const auto& item : order.vs) {
        kernel::CutMap cuts;
        kernel::PieceMap pieces;
        const std::string no = itemText();
        const std::int32_t q = item->m_nQuantity;
        const std::string& colour = item->m_strColour;
        // The outer frame gets half the item width, with 2.0 keeping a half millimetre or other
        // fraction, and the full height.
        outerFrame(
            s.vs.m_oVerSldrOutSysPage, item->m_nWidth / 2.0, item->m_nHeight,
            [&](const std::string& code, double len) {
                k.AddVSMaterialLength(code, len, q, colour, cuts, q, &t.orderCuts, t.errors, orderNo, no);
            },
            [&](const std::string& code, std::int32_t n) {
                k.AddVSMaterialPieces(code, n * q, "", colour, pieces, item.get(), n * q, &t.orderPieces,
                                      t.errors);
            });
        // There is no style code here: the two sashes take the place of panels and junctions. An
        // item of 2850 x 2150 gives sashes 1385 wide and 1075 high.
        for (const char* sash : {"Top", "Bottom"})
            k.AddVSPanelMaterial(sash, item->m_nWidth / 2.0 - 40, item->m_nHeight / 2.0, q, s.vs, item.get(),
                                 cuts, &pieces, colour, &t.orderCuts, &t.orderPieces, t.errors);
        t.cuts += cutCount(cuts);
    }
}

// The look-ups refer to materials that must be there first, so they are made in the constructor
// body after fillMaterials(). Systems and order are members and are already built by then; they
// use codes only and do not need the documents.
struct Data {
    DocumentSet docs;
    std::unique_ptr<DocumentLookups> lookups;
    Systems systems;
    Order order;

    Data() {
        fillMaterials(docs);
        lookups = std::make_unique<DocumentLookups>(docs);
    }
};

// Built on the first call and kept, so both benchmarks take off the same order from the same
// systems.
Data& data() {
    static Data d;
    return d;
}

// The same answers as the document look-ups, from a hash table.
class HashLookups : public kernel::Lookups {
public:
    // Asks the given look-ups once for each material in each of the three colours, 9,000 answers
    // in all. The line break between code and colour keeps the two parts of the key distinct, as
    // neither contains one.
    explicit HashLookups(const DocumentLookups& from, const DocumentSet& docs) {
        for (const auto& e : docs.m_pMaterialDoc->m_oMaterialMap)
            for (const char* colour : kColours)
                m_table.emplace(e.value->m_strCode + '\n' + colour,
                                from.GetColouredMaterial(e.value->m_strCode, colour));
    }
    double GetMaterialWeight(const std::string&) const override { return 0.0; }
    kernel::ColouredMaterial GetColouredMaterial(const std::string& code,
                                                 const std::string& colour) const override {
        const auto it = m_table.find(code + '\n' + colour);
        // A code or colour that was not tabled gives a default-made answer; nothing is added to
        // the table.
        return it == m_table.end() ? kernel::ColouredMaterial{} : it->second;
    }

private:
    std::unordered_map<std::string, kernel::ColouredMaterial> m_table;
};

void run(benchmark::State& state, const kernel::Lookups& lookups) {
    Data& d = data();
    // One kernel serves all passes, so the messages it collects are checked after each pass along
    // with that pass's error text.
    kernel::Kernel k(lookups);
    std::int64_t cuts = 0;
    std::size_t accumulators = 0;
    for (auto _ : state) {
        Totals t;
        takeOff(k, d.systems, d.order, t);
        // Assigned, not added: the passes do identical work, so the counters show the size of a
        // single take-off.
        cuts = t.cuts;
        accumulators = t.orderCuts.size() + t.orderPieces.size();
        // A problem means that some material was not taken off as planned, so the run is marked as
        // failed and its time is not taken for a result.
        if (!t.errors.empty() || !k.collectedMessages().empty())
            state.SkipWithError("the generated order reported problems");
        benchmark::DoNotOptimize(t.orderCuts.size());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["item_cuts"] = static_cast<double>(cuts);
    state.counters["order_lists"] = static_cast<double>(accumulators);
}

void BM_TakeOffOrder_DocumentLookups(benchmark::State& state) {
    run(state, *data().lookups);
}
BENCHMARK(BM_TakeOffOrder_DocumentLookups)->Unit(benchmark::kMillisecond);

void BM_TakeOffOrder_HashLookups(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the number
    // of iterations. The table is filled once, outside the timed loop.
    static const HashLookups lookups(*data().lookups, data().docs);
    run(state, lookups);
}
BENCHMARK(BM_TakeOffOrder_HashLookups)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
