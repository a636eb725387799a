// The work order of a generated order, the whole rebuild of the view with
// and without its print to PDF (the cutting details likewise to PDF), for an order of N items (the
// benchmark's argument): 20 window designs, or 200 items of every kind (100 window designs and 25 each of
// folding doors, horizontal sliders, patio doors and vertical sliders).
#include <map>
#include <memory>

#include <QApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include "GeneratedOrder.h"
#include "reports/production/CCuttingOrderView.h"
#include "reports/production/CWorkOrderCView.h"

namespace {

using namespace benchorder;

Data& data(int items) {
    static std::map<int, std::unique_ptr<Data>> made;
    std::unique_ptr<Data>& d = made[items];
    if (!d)
        d = items <= 20 ? std::make_unique<Data>(items, 0) : std::make_unique<Data>(items / 2, items / 8);
    return *d;
}

template <class View> void build(benchmark::State& state, const char* name, bool pdf) {
    Data& d = data(static_cast<int>(state.range(0)));
    QuietPrompter prompter;
    ui::setPrompter(&prompter);
    Frame frame(d.docs, *d.lookups, *d.kernel);
    View view(frame);
    const std::string path = d.folder.path().toStdString() + "/" + name;
    int pages = 0;
    // Rebuilt directly: the first update would ask the report parameters.
    for (auto _ : state) {
        view.RefreshReport();
        if (pdf && !view.printToPdf(path))
            state.SkipWithError("the PDF was not written");
        pages = view.pageTable().printedPages();
    }
    ui::setPrompter(nullptr);
    state.counters["pages"] = pages;
    state.counters["chars"] = view.document()->characterCount();
    state.counters["messages"] = prompter.messages;
}

void BM_WorkOrderText(benchmark::State& state) {
    build<reports::CWorkOrderCView>(state, "workorder.pdf", false);
}
BENCHMARK(BM_WorkOrderText)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_WorkOrderToPdf(benchmark::State& state) {
    build<reports::CWorkOrderCView>(state, "workorder.pdf", true);
}
BENCHMARK(BM_WorkOrderToPdf)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CuttingDetailsToPdf(benchmark::State& state) {
    build<reports::CCuttingOrderView>(state, "cutting.pdf", true);
}
BENCHMARK(BM_CuttingDetailsToPdf)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
