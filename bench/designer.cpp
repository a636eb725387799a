// The designer's geometry core on a grid design of columns x rows panes (the
// two arguments), every other pane a vent, against one shopfront system:
// the first freeze of a library design, the recalculation after the basic
// parameters ("Change"), and the rebuild of the member lengths, side links
// and glass records that every member move or special transom repeats.
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "documents/DocumentSet.h"
#include "records/CMaterialObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace {

void addLine(platform::RecordMap<COrderMaterialObject>& list, std::int32_t& counter,
             const std::string& code) {
    list.SetAt(std::to_string(++counter), std::make_unique<COrderMaterialObject>()).m_strCode = code;
}

struct Library {
    DocumentSet docs;
    CT9Object design;

    Library(std::int32_t columns, std::int32_t rows) {
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        for (int i = 0; i < 200; ++i) {
            auto m = std::make_unique<CMaterialObject>();
            m->m_strCode = "M" + std::to_string(i);
            docs.m_pMaterialDoc->m_oMaterialMap.SetAt(std::to_string(i + 1), std::move(m));
        }
        auto glass = std::make_unique<CMaterialObject>();
        glass->m_strCode = "G4";
        glass->m_strSortCategory = "FLOAT";
        glass->m_dWeightPerMetre = 10.0;
        docs.m_pMaterialDoc->m_oMaterialMap.SetAt("201", std::move(glass));

        auto system = std::make_unique<CSystemObject>();
        system->m_strSystemName = "Alu 70";
        system->m_dMulThk = 70;
        system->m_dTrnThk = 60;
        system->m_nOuterWidthThk = 50;
        system->m_nOuterHeightThk = 45;
        system->m_dVentOverlap = 10.5;
        system->m_nVentWidthThk = 40;
        system->m_nVentHeightThk = 42;
        for (int i = 0; i < 4; ++i) {
            addLine(system->m_oInLenList_MulPage, system->m_nInLenCtr_MulPage, "MUL" + std::to_string(i));
            addLine(system->m_oInLenList_TrnPage, system->m_nInLenCtr_TrnPage, "TRN" + std::to_string(i));
            addLine(system->m_oInLenWList_OutPage, system->m_nInLenWCtr_OutPage, "OW" + std::to_string(i));
            addLine(system->m_oInLenHList_OutPage, system->m_nInLenHCtr_OutPage, "OH" + std::to_string(i));
        }
        docs.m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));

        design.m_strSystem = "Alu 70";
        design.m_nWidth = 600 * columns;
        design.m_nHeight = 500 * rows + 40;
        design.m_nCillThk = 40;
        design.m_nMullionLines = columns - 1;
        design.m_nTransomLines = rows - 1;
        design.m_strCutStyle = "FHLM";
        design.m_strDefFixedGlass = "G4 - Float";
        design.m_strDefVentGlass = "G4 - Float";
        for (auto& seg : {&design.m_oMullionSegments, &design.m_oTransomSegments})
            for (std::size_t i = 0; i < records::T9SegmentTable::kEntries; ++i)
                (*seg)[i].on() = 1;
        // The library defines its vents: every other pane.
        designer::findBoundPanes(design);
        for (std::size_t i = 0; i < designer::paneCount(design); i += 2)
            design.m_oBoundPanes[i].ventFlag() = 1;
    }
};

void grid(benchmark::internal::Benchmark* b) {
    b->Args({6, 4})->Args({10, 10})->Unit(benchmark::kMicrosecond);
}

void BM_Freeze(benchmark::State& state) {
    Library lib(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    designer::DesignSession session(lib.design, lib.docs);
    for (auto _ : state) {
        lib.design.m_nFrozen = 0;
        benchmark::DoNotOptimize(session.open());
    }
}
BENCHMARK(BM_Freeze)->Apply(grid);

void BM_Change(benchmark::State& state) {
    Library lib(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    designer::DesignSession session(lib.design, lib.docs);
    session.open();
    for (auto _ : state)
        benchmark::DoNotOptimize(session.recalculate());
}
BENCHMARK(BM_Change)->Apply(grid);

void BM_LengthsAndGlass(benchmark::State& state) {
    Library lib(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    designer::DesignSession session(lib.design, lib.docs);
    session.open();
    for (auto _ : state) {
        session.makeLengthRecords();
        session.checkThickness();
        benchmark::DoNotOptimize(session.linkSides());
        session.initGlass();
    }
}
BENCHMARK(BM_LengthsAndGlass)->Apply(grid);

void BM_MoveMullion(benchmark::State& state) {
    Library lib(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    designer::DesignSession session(lib.design, lib.docs);
    session.open();
    bool left = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.moveMullion(1, left ? 550 : 600));
        left = !left;
    }
}
BENCHMARK(BM_MoveMullion)->Apply(grid);

// The draw list of a repaint is measured by bench/drawlist.cpp over the same
// kind of design; a full "Change" plus one draw list is the sum of BM_Change
// and its BM_DrawList figure.

} // namespace

BENCHMARK_MAIN();
