// Read and write a generated system file with 200 systems of each kind, and
// a material file of 5,000 materials with their colour variants.
#include <string>

#include <benchmark/benchmark.h>

#include "records/CMaterialDoc.h"
#include "records/CSystemDoc.h"

namespace {

// T appears in no parameter, so it can't be deduced, and since Map stands before it the calls must
// spell out both. That is why they pass decltype of the map.
template <class Map, class T>
void addSystems(Map& map, std::int32_t& counter) {
    for (int i = 1; i <= 200; ++i) {
        auto s = std::make_unique<T>();
        s->m_strSystemName = "System " + std::to_string(i);
        s->m_strDisplayName = s->m_strSystemName;
        map.SetAt(std::to_string(i), std::move(s));
    }
    // Matches the highest key stored, "200".
    counter = 200;
}

// Generated on the first call and kept for the rest of the run, so the read and write benchmarks
// share the same bytes.
const std::vector<std::uint8_t>& systemFile() {
    static const std::vector<std::uint8_t> bytes = [] {
        platform::LoadedVersions v{91, 11, 33};
        CSystemDoc doc(v);
        addSystems<decltype(doc.m_oSystemMap), CSystemObject>(doc.m_oSystemMap, doc.m_nSystemCounter);
        addSystems<decltype(doc.m_oDoorSystemMap), CDoorSystemObject>(doc.m_oDoorSystemMap, doc.m_nDoorSystemCounter);
        addSystems<decltype(doc.m_oFDSystemMap), CFoldingDoorSystemObject>(doc.m_oFDSystemMap, doc.m_nFDSystemCounter);
        addSystems<decltype(doc.m_oSGSystemMap), CSecGlzSystemObject>(doc.m_oSGSystemMap, doc.m_nSGSystemCounter);
        addSystems<decltype(doc.m_oPatioSystemMap), CPatioSystemObject>(doc.m_oPatioSystemMap,
                                                                         doc.m_nPatioSystemCounter);
        addSystems<decltype(doc.m_oVSSystemMap), CVerSldrSystemObject>(doc.m_oVSSystemMap, doc.m_nVSSystemCounter);
        // Read once so every shopfront system carries its twelve U-value rows.
        const auto first = doc.StoreToBytes();
        // A second document takes the first one's bytes and is stored again; the bytes returned
        // are those of this second pass.
        CSystemDoc again(v);
        again.LoadFromBytes(first);
        return again.StoreToBytes();
    }();
    return bytes;
}

const std::vector<std::uint8_t>& materialFile() {
    static const std::vector<std::uint8_t> bytes = [] {
        platform::LoadedVersions v{91, 11, 33};
        CMaterialDoc doc(v);
        for (int i = 1; i <= 5000; ++i) {
            auto m = std::make_unique<CMaterialObject>();
            m->m_strCode = "MAT" + std::to_string(i);
            m->m_strDescription = "Material number " + std::to_string(i);
            m->m_strPicture = "MAT" + std::to_string(i);
            m->m_dSellingPrice = 12.5;
            doc.m_oMaterialMap.SetAt(std::to_string(i), std::move(m));  // seven colours added on writing
        }
        // One past the last key, as this counter holds the next free number.
        doc.m_nNextMaterialNo = 5001;
        return doc.StoreToBytes();
    }();
    return bytes;
}

// Times loading from memory, with no disk access. Versions and document are new in each iteration,
// so no load meets records left by the one before; building and destroying the document are timed
// too.
template <class Doc>
void readFile(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    for (auto _ : state) {
        platform::LoadedVersions v{0, 0, 33};
        Doc doc(v);
        doc.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(&doc);
    }
    // Total bytes over all iterations, from which the library reports a rate per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Loads once, before the loop, and then times StoreToBytes alone on that same document.
template <class Doc>
void writeFile(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    platform::LoadedVersions v{0, 0, 33};
    Doc doc(v);
    doc.LoadFromBytes(bytes);
    for (auto _ : state) {
        auto out = doc.StoreToBytes();
        benchmark::DoNotOptimize(out.data());
    }
    // The rate is based on the size of the file read in, not on the size of out.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The argument is evaluated before readFile starts, so generating the file falls outside the timed
// loop. The same holds for the three below.
void BM_ReadSystemFile(benchmark::State& s) { readFile<CSystemDoc>(s, systemFile()); }
void BM_WriteSystemFile(benchmark::State& s) { writeFile<CSystemDoc>(s, systemFile()); }
void BM_ReadMaterialFile(benchmark::State& s) { readFile<CMaterialDoc>(s, materialFile()); }
void BM_WriteMaterialFile(benchmark::State& s) { writeFile<CMaterialDoc>(s, materialFile()); }
BENCHMARK(BM_ReadSystemFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSystemFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMaterialFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMaterialFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
