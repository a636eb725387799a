// Export and import of a generated material database of 20,000 materials,
// each with the seven colour variants and a kit-like description holding
// commas, as the material database dialog writes and reads its exchange file.
// Rows per second are reported as items per second.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "databases/MaterialCsv.h"
#include "platform/archive/LoadedVersions.h"
#include "records/AppConstants.h"
#include "records/CMaterialDoc.h"

namespace {

// Sets the size of the generated database, the update and add counts the import checks expect, and
// the item rate, so one change here keeps all three in step.
constexpr int kMaterials = 20000;

// Expects an empty document and fills it with the same values on every call. Material 30, for
// example, gets code M30, the kit description, Cat30, a cost of 10.30 and a selling price of
// 13.63.
void fill(CMaterialDoc& doc) {
    for (int i = 1; i <= kMaterials; ++i) {
        auto m = std::make_unique<CMaterialObject>();
        const std::string code = "M" + std::to_string(i);
        m->m_strCode = code;
        // Every tenth description holds commas, so the exchange text must keep them apart from its
        // separators. The others carry the single byte E9 twice; a hex escape runs on over
        // following hex digits, so the letter after it must not be 0-9 or a-f.
        m->m_strDescription = i % 10 == 0 ? "Kit, M1, M2" : "Profile " + code + " \xE9l\xE9gant";
        m->m_strSortCategory = "Cat" + std::to_string(i % 40);
        m->m_strSupplierCode = "S" + code;
        m->m_strSupplierName = "Supplier";
        m->m_strInternalCategory = i % 3 == 0 ? "Handle" : "Outer";
        // Uses the same i % 3 test as the category and the unit, so a Handle is counted in pieces
        // and an Outer profile is sold by the bar.
        m->m_nInPieces = i % 3 == 0 ? 1 : 0;
        m->m_nQuantity = 1;
        m->m_nMarkup = 25;
        m->m_dBarLength = 6500;
        m->m_dThickness = 70;
        m->m_dCostPrice = 10.0 + i * 0.01;
        m->m_dSellingPrice = 13.33 + i * 0.01;
        m->m_strUnit = i % 3 == 0 ? "Piece" : "Bar";
        m->m_strDisplayCategory = "Disp";
        m->m_strPicture = "MAT" + std::to_string(i);
        for (const std::string_view colour : records::kColourNames) {
            auto c = std::make_unique<CMaterialColourObject>();
            c->m_strColour = std::string(colour);
            c->m_strCode = code + "-" + std::string(colour);
            c->m_strDescription = m->m_strDescription;
            c->m_dSellingPrice = m->m_dSellingPrice;
            // The counter is raised before it becomes the key, so it ends equal to the last colour
            // key used.
            m->m_oColourMap.SetAt(std::to_string(++m->m_nColourCounter), std::move(c));
        }
        doc.m_oMaterialMap.SetAt(std::to_string(i), std::move(m));
    }
    // One past the highest key filled above, 20001 for 20,000 materials.
    doc.m_nNextMaterialNo = kMaterials + 1;
}

void BM_ExportMaterials(benchmark::State& state) {
    platform::LoadedVersions versions;
    CMaterialDoc doc(versions);
    fill(doc);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = databases::ExportMaterials(doc);
        // The document does not change between iterations, so the size of the last text stands for
        // each of them in the byte rate.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * kMaterials);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ExportMaterials)->Unit(benchmark::kMillisecond);

// Every line finds its material and rewrites it in place.
void BM_ImportUpdateExisting(benchmark::State& state) {
    platform::LoadedVersions versions;
    CMaterialDoc doc(versions);
    fill(doc);
    // The text comes from the same document it is read back into, so each code already exists and
    // the update writes back the values it finds.
    const std::string text = databases::ExportMaterials(doc);
    for (auto _ : state) {
        const databases::ImportResult r =
            databases::ImportMaterials(doc, text, databases::ImportMode::Update, {});
        // A run that passed over lines would look faster than it is, so a wrong count is reported
        // as an error.
        if (r.updated != kMaterials)
            state.SkipWithError("not every line was taken");
    }
    state.SetItemsProcessed(state.iterations() * kMaterials);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ImportUpdateExisting)->Unit(benchmark::kMillisecond);

// Every line is a new material in an empty database.
void BM_ImportAddNew(benchmark::State& state) {
    platform::LoadedVersions versions;
    CMaterialDoc source(versions);
    fill(source);
    const std::string text = databases::ExportMaterials(source);
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs its own empty document, otherwise the second would meet the
        // materials added by the first. It is built with the clock stopped.
        auto doc = std::make_unique<CMaterialDoc>(versions);
        state.ResumeTiming();
        const databases::ImportResult r =
            databases::ImportMaterials(*doc, text, databases::ImportMode::Add, {});
        if (r.added != kMaterials)
            state.SkipWithError("not every line was added");
        state.PauseTiming();
        // Freed by hand while the clock is stopped; left to the end of the scope, the destruction
        // of 20,000 materials would count as import time.
        doc.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kMaterials);
}
BENCHMARK(BM_ImportAddNew)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
