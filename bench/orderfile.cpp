// Read and write a generated order file of 5,000 orders with 10 items each.
// The items are product items with their answers and material lines; a
// window design holds about half a megabyte of fixed tables, so designs are
// timed on their own (one design per read) rather than 50,000 of them.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "records/COrderDoc.h"

namespace {

// Builds one material line and hands it to the caller. The order file asks for 1 to 4, giving
// quantities or lengths 1201 to 1204 and codes PROF1 to PROF4.
std::unique_ptr<COrderMaterialObject> line(int i) {
    auto m = std::make_unique<COrderMaterialObject>();
    m->m_nQtyOrLength = 1200 + i;
    m->m_strCode = "PROF" + std::to_string(i % 50);
    m->m_strDescription = "Outer frame profile";
    m->m_strCategory = "Outer";
    return m;
}

// A template, so that one body serves the four product item classes; each must have these members
// under the same names. Item 2 becomes 1002 by 2000 with System 2 and Ref 2.
template <class Item> void fillItem(Item& item, int i) {
    item.m_nWidth = 1000 + i;
    item.m_nHeight = 2000;
    item.m_strSystem = "System " + std::to_string(i % 7);
    item.m_strReference = "Ref " + std::to_string(i);
    item.m_strColour = "White";
    item.m_oGenAnsList.SetAt("Handle ?", "Chrome");
    item.m_oGenAnsList.SetAt("Cill ?", "Not Required");
}

// The file is built on the first call and kept for the rest of the run, so the read and write
// benchmarks share the same bytes. Both call this ahead of their loops, which keeps the building
// out of the measured time.
std::vector<std::uint8_t>& orderFile() {
    static std::vector<std::uint8_t> bytes = [] {
        platform::LoadedVersions v{91, 11, 33};
        COrderDoc doc(v);
        for (int o = 1; o <= 5000; ++o) {
            auto order = std::make_unique<COrderObject>();
            order->m_strCustomer = "Customer " + std::to_string(o);
            order->m_strDate = "05-Mar-2024";
            // Three rounds of three kinds make nine items, and the vertical slider below makes
            // ten, hence 50,000 items in 5,000 orders. Each kind has its own map, so the keys 1 to
            // 3 can repeat.
            for (int i = 1; i <= 3; ++i) {
                auto fd = std::make_unique<CFoldingDoorOrderObject>();
                fillItem(*fd, i);
                order->m_oFoldingDoorMap.SetAt(std::to_string(i), std::move(fd));
                auto sg = std::make_unique<CSecGlzOrderObject>();
                fillItem(*sg, i);
                order->m_oSecGlzMap.SetAt(std::to_string(i), std::move(sg));
                auto p = std::make_unique<CPatioOrderObject>();
                fillItem(*p, i);
                order->m_oPatioMap.SetAt(std::to_string(i), std::move(p));
            }
            auto vs = std::make_unique<CVerSldrOrderObject>();
            fillItem(*vs, 1);
            order->m_oVerSldrMap.SetAt("1", std::move(vs));
            // These four lines hang on the order itself, not on one of its items.
            for (int i = 1; i <= 4; ++i)
                order->m_oAddInLenMap.SetAt(std::to_string(i), line(i));
            doc.m_oOrderMap.SetAt(std::to_string(o), std::move(order));
        }
        // Must match the highest order key, so it changes together with the loop bound above.
        doc.m_nLastOrderNo = 5000;
        return doc.StoreToBytes();
    }();
    return bytes;
}

void BM_ReadOrderFile(benchmark::State& state) {
    const auto& bytes = orderFile();
    for (auto _ : state) {
        // Every iteration reads into a new document. The clock is not paused, so creating and
        // destroying that document with its 5,000 orders is part of the read time.
        platform::LoadedVersions v{91, 11, 0};
        COrderDoc doc(v);
        doc.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(doc.m_oOrderMap.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadOrderFile)->Unit(benchmark::kMillisecond);

void BM_WriteOrderFile(benchmark::State& state) {
    const auto& bytes = orderFile();
    platform::LoadedVersions v{91, 11, 0};
    COrderDoc doc(v);
    // Loaded once before the loop, so only the storing is measured.
    doc.LoadFromBytes(bytes);
    for (auto _ : state) {
        auto out = doc.StoreToBytes();
        benchmark::DoNotOptimize(out.data());
    }
    // The rate counts the bytes of the file that was loaded, not the size of each output.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteOrderFile)->Unit(benchmark::kMillisecond);

void BM_ReadWriteOneDesign(benchmark::State& state) {
    platform::LoadedVersions v{91, 11, 33};
    COrderDoc doc(v);
    auto order = std::make_unique<COrderObject>();
    // The design keeps the values its constructor gives it; its size comes from its fixed tables,
    // not from anything filled in here.
    order->m_oWindowMap.SetAt("1", std::make_unique<CT9Object>());
    doc.m_oOrderMap.SetAt("1", std::move(order));
    const auto bytes = doc.StoreToBytes();
    for (auto _ : state) {
        // A new document for each round, so what is stored again comes only from the bytes just
        // read.
        COrderDoc back(v);
        back.LoadFromBytes(bytes);
        auto out = back.StoreToBytes();
        benchmark::DoNotOptimize(out.data());
    }
    // Doubled because each iteration reads the bytes once and writes the design once: a design of
    // half a megabyte counts as one megabyte.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size() * 2));
}
BENCHMARK(BM_ReadWriteOneDesign)->Unit(benchmark::kMillisecond);

// The two directions of a design apart: its tables are blocks of values,
// which both ways should copy whole.
std::vector<std::uint8_t>& designFile() {
    // Made once and shared by the two benchmarks below, with the same content as the order in the
    // combined benchmark: one order holding one design.
    static std::vector<std::uint8_t> bytes = [] {
        platform::LoadedVersions v{91, 11, 33};
        COrderDoc doc(v);
        auto order = std::make_unique<COrderObject>();
        order->m_oWindowMap.SetAt("1", std::make_unique<CT9Object>());
        doc.m_oOrderMap.SetAt("1", std::move(order));
        return doc.StoreToBytes();
    }();
    return bytes;
}

void BM_ReadOneDesign(benchmark::State& state) {
    const auto& bytes = designFile();
    for (auto _ : state) {
        platform::LoadedVersions v{91, 11, 33};
        // The document is created and destroyed inside the measured time, so the read figure
        // includes allocating and freeing the design.
        COrderDoc doc(v);
        doc.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(doc.m_oOrderMap.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
// Reported in microseconds, as one design is far less work than the 5,000 orders timed in
// milliseconds.
BENCHMARK(BM_ReadOneDesign)->Unit(benchmark::kMicrosecond);

void BM_WriteOneDesign(benchmark::State& state) {
    const auto& bytes = designFile();
    platform::LoadedVersions v{91, 11, 33};
    COrderDoc doc(v);
    // Reading happens once, outside the loop, so this figure holds the write direction alone and
    // can be set against the read figure above.
    doc.LoadFromBytes(bytes);
    for (auto _ : state) {
        auto out = doc.StoreToBytes();
        // Keeps the compiler from dropping the stored bytes, which nothing else uses.
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteOneDesign)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
