// The quotation of a generated order of 500 items of every kind (200 window
// designs of three panes with a vent and two mullions, and 75 each of folding
// doors, horizontal sliders, patio doors and vertical sliders) on a generated
// system file (90 profiles and 60 fittings of a material database of 3,000
// materials in three colours),
// stage by stage: the take-off into the priced accumulators, the packing of
// the cut lengths into bars, the pricing of every row, and the whole report
// (template, rows, totals, page table) with and without printing it to PDF.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <benchmark/benchmark.h>

#include "GeneratedOrder.h"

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
#include "reports/common/pricing/PricedAccumulators.h"
#include "reports/common/pricing/PricedBody.h"
#include "reports/common/pricing/SortCuttingMaterial.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/OrderTakeOff.h"
#include "reports/quotation/CQuotationView.h"

namespace {

using namespace benchorder;

constexpr int kWindows = 200;
constexpr int kEachProduct = 75;

Data& data() {
    static Data d(kWindows, kEachProduct);
    return d;
}

// One report build: its cached look-ups, a kernel over them, the accumulators.
struct Build {
    std::unique_ptr<reports::CachedLookups> lookups;
    std::unique_ptr<kernel::Kernel> kernel;
    std::unique_ptr<reports::PricedAccumulators> acc;
};

Build takeOff(Data& d) {
    Build b;
    b.lookups = std::make_unique<reports::CachedLookups>(*d.lookups);
    b.kernel = std::make_unique<kernel::Kernel>(*b.lookups);
    b.acc = std::make_unique<reports::PricedAccumulators>(*b.lookups);
    const reports::TakeOffContext ctx{*d.docs.m_pSystemDoc, *b.lookups, *b.kernel, {}};
    reports::OrderTakeOff(ctx, *b.acc).TakeOff(*d.order, "1");
    return b;
}

void pack(Build& b) {
    std::string problems;
    reports::SortCuttingMaterial(*b.kernel, *b.lookups, b.acc->m_cuts, "YES", problems);
}

std::int64_t cutCount(const reports::PricedAccumulators& acc) {
    std::int64_t n = 0;
    for (const auto& e : acc.m_cuts)
        n += e.value->GetCutCount();
    return n;
}

void BM_TakeOff(benchmark::State& state) {
    Data& d = data();
    std::int64_t cuts = 0;
    for (auto _ : state) {
        Build b = takeOff(d);
        cuts = cutCount(*b.acc);
        if (!b.acc->m_problems.empty())
            state.SkipWithError(b.acc->m_problems.substr(0, 200).c_str());
        benchmark::DoNotOptimize(b.acc.get());
    }
    state.counters["cuts"] = static_cast<double>(cuts);
}
BENCHMARK(BM_TakeOff)->Unit(benchmark::kMillisecond);

void BM_Packing(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        state.PauseTiming();
        Build b = takeOff(d);
        state.ResumeTiming();
        pack(b);
        benchmark::DoNotOptimize(b.acc.get());
    }
}
BENCHMARK(BM_Packing)->Unit(benchmark::kMillisecond);

void BM_Pricing(benchmark::State& state) {
    Data& d = data();
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Build b = takeOff(d);
        pack(b);
        state.ResumeTiming();
        const reports::PricedBody body = reports::PriceAccumulators(*b.acc, *b.lookups, {});
        rows = body.lengthRows.size() + body.accessoryRows.size() + body.pieceRows.size() +
               body.labourRows.size() + body.glassRows.size();
        benchmark::DoNotOptimize(body.finalTotal);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_Pricing)->Unit(benchmark::kMillisecond);

// The whole rebuild of the quotation view, and then its PDF.
void quotation(benchmark::State& state, bool pdf) {
    Data& d = data();
    QuietPrompter prompter;
    ui::setPrompter(&prompter);
    Frame frame(d.docs, *d.lookups, *d.kernel);
    reports::CQuotationView view(frame);
    // Rebuilt directly: the first update would ask the report parameters.
    int pages = 0;
    const std::string path = d.folder.path().toStdString() + "/quotation.pdf";
    for (auto _ : state) {
        view.RefreshReport();
        if (pdf && !view.printToPdf(path))
            state.SkipWithError("the PDF was not written");
        pages = view.pageTable().printedPages();
    }
    ui::setPrompter(nullptr);
    state.counters["pages"] = pages;
    state.counters["rows"] =
        static_cast<double>(view.body().lengthRows.size() + view.body().pieceRows.size());
    state.counters["chars"] = view.document()->characterCount();
    state.counters["messages"] = prompter.messages;
}

void BM_QuotationText(benchmark::State& state) {
    quotation(state, false);
}
BENCHMARK(BM_QuotationText)->Unit(benchmark::kMillisecond);

void BM_QuotationToPdf(benchmark::State& state) {
    quotation(state, true);
}
BENCHMARK(BM_QuotationToPdf)->Unit(benchmark::kMillisecond);

} // namespace

// --odt=PATH also writes the filled quotation as an OpenDocument text, to
// time another program converting the same text to PDF.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string odt;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--odt=", 0) == 0)
            odt = arg.substr(6);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!odt.empty()) {
        Data& d = data();
        QuietPrompter prompter;
        ui::setPrompter(&prompter);
        Frame frame(d.docs, *d.lookups, *d.kernel);
        reports::CQuotationView view(frame);
        view.RefreshReport();
        ui::setPrompter(nullptr);
        QTextDocumentWriter writer(QString::fromStdString(odt), "odf");
        if (!writer.write(view.document()))
            return 1;
    }
    return 0;
}
