// The designer's drawing of a worked-out design: building the draw list of
// one display mode (what every repaint does), and painting it into the
// work-order picture of the whole drawing area. The design is a grid of
// columns x rows panes (the two arguments), every other pane a vent, frozen
// against one shopfront system.
#include <cstdint>
#include <memory>

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "designer/canvas/DesignDrawList.h"
#include "designer/canvas/DesignRenderer.h"
#include "designer/model/DesignGrid.h"
#include "designer/model/DesignPanes.h"
#include "designer/model/DesignSession.h"
#include "documents/DocumentSet.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"

namespace {

// Does all the preparation in its constructor, so that the timed loops only draw from the finished
// design and context.
struct Frozen {
    DocumentSet docs;
    CT9Object design;
    designer::DrawContext context;

    Frozen(std::int32_t columns, std::int32_t rows) {
        docs.m_pSystemDoc = std::make_unique<CSystemDoc>(docs.m_versions);
        docs.m_pMaterialDoc = std::make_unique<CMaterialDoc>(docs.m_versions);
        auto system = std::make_unique<CSystemObject>();
        system->m_strKey = "1";
        system->m_strSystemName = "Alu 70";
        system->m_dMulThk = 60;
        system->m_dTrnThk = 60;
        system->m_nOuterWidthThk = 50;
        system->m_nOuterHeightThk = 50;
        system->m_nVentWidthThk = 60;
        system->m_nVentHeightThk = 60;
        system->m_dVentOverlap = 10;
        docs.m_pSystemDoc->m_oSystemMap.SetAt("1", std::move(system));

        // Dividing lines are one fewer than the panes they separate: 6 x 4 panes give 5 mullion
        // and 3 transom lines in a design of 4800 by 2800.
        const std::int32_t m = columns - 1;
        const std::int32_t t = rows - 1;
        design.m_nWidth = 800 * columns;
        design.m_nHeight = 700 * rows;
        design.m_nMullionLines = m;
        design.m_nTransomLines = t;
        design.m_strSystem = "Alu 70";
        // Lines count from 1 and the segments along them from 0. For 6 x 4 panes this switches on
        // 5 x 4 mullion segments and, below, 3 x 6 transom segments. The index is dereferenced
        // without a test, so both loops must stay within the grid.
        for (std::int32_t k = 1; k <= m; ++k)
            for (std::int32_t r = 0; r <= t; ++r)
                design.m_oMullionSegments[*designer::mullionSegmentIndex(m, t, k, r)].on() = 1;
        for (std::int32_t k = 1; k <= t; ++k)
            for (std::int32_t c = 0; c <= m; ++c)
                design.m_oTransomSegments[*designer::transomSegmentIndex(m, t, k, c)].on() = 1;
        designer::DesignSession session(design, docs);
        session.open();
        // The frozen panes are marked after open(), which works them out. Of 24 panes, 12 become
        // vents.
        for (std::size_t i = 0; i < designer::paneCount(design); i += 2)
            design.m_oFrozenPanes[i].ventFlag() = 1;
        // Numbering, side links and glass are done again after the flags change, so that they fit
        // the new vents and not the state that open() left.
        designer::numberPanes(design);
        session.linkSides();
        session.initGlass();
        // Taken while the session still exists, as it ends with this constructor.
        context = designer::drawContextFor(session.system(), "1");
    }
};

void BM_DrawList(benchmark::State& state) {
    const Frozen f(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state) {
        // The list is built and freed in every pass, so both costs are in the figure.
        designer::DrawList list =
            designer::buildDesignDrawList(f.design, f.context, designer::DisplayMode::DisplayAll);
        benchmark::DoNotOptimize(list.ops.data());
    }
}
BENCHMARK(BM_DrawList)->Args({6, 4})->Args({10, 10})->Unit(benchmark::kMicrosecond);

void BM_WorkOrderPicture(benchmark::State& state) {
    const Frozen f(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    for (auto _ : state) {
        QImage image = designer::renderDesignImage(f.design, f.context, designer::DisplayMode::RemoveVisible);
        // constBits() reads the pixels without detaching, so no copy of the image is added to the
        // time.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WorkOrderPicture)->Args({6, 4})->Args({10, 10})->Unit(benchmark::kMicrosecond);

} // namespace

// Written out in place of the library's main macro because the application object must exist
// before any text is painted. The platform variable is set before that object, which reads it on
// construction; a value already set is kept. Qt takes its own arguments out first, and the
// benchmark library parses the rest.
int main(int argc, char** argv) {
    // Text needs the fonts of a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
