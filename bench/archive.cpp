// Write and read a generated archive of about a million values held in
// records, against a plain copy of the same bytes.
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/archive/CArchive.h"
#include "platform/archive/ClassRegistry.h"
#include "platform/archive/RecordMap.h"
#include "platform/archive/StringMap.h"

using namespace platform;

namespace {

// Seven values per line: two integers, four strings and a price.
class CLine : public CObject {
    BRELM_RECORD(CLine)
public:
    std::int32_t thickness = 0, quantity = 0;
    std::string code, description, picture, category;
    double price = 0;
};
// One function serves both directions, as BM_Write and BM_Read both reach it through the map. The
// sequence of calls is the byte layout, so a field moved or added here changes what is written and
// what is expected on reading alike.
void CLine::Serialize(CArchive& ar) {
    ar.Io(thickness);
    ar.Io(quantity);
    ar.Io(code);
    ar.Io(description);
    ar.Io(picture);
    ar.Io(category);
    ar.Io(price);
}

class CItem : public CObject {
    BRELM_RECORD(CItem)
public:
    std::int32_t width = 0, height = 0;
    std::int16_t flag = 0;
    std::string name;
    StringMap answers;
    RecordMap<CLine> lines;
};
// The four plain values come first, then the two maps, which serialize themselves; lines in turn
// leads to CLine::Serialize for each record.
void CItem::Serialize(CArchive& ar) {
    ar.Io(width);
    ar.Io(height);
    ar.Io(flag);
    ar.Io(name);
    answers.Serialize(ar);
    lines.Serialize(ar);
}

// Built once on first use and then shared. Both record classes must be registered, since CItem
// records hold CLine records.
const ClassRegistry& registry() {
    static const ClassRegistry r = [] {
        ClassRegistry reg;
        reg.add<CLine>();
        reg.add<CItem>();
        return reg;
    }();
    return r;
}

// 20,000 items x (5 values + 2 answers x 2 + 6 lines x 7 values) ~ 1.0 million values.
RecordMap<CItem>& dataset() {
    // Built on first use and kept, so all benchmarks work on the same values. Quantities run from
    // 0 to 5 and prices from 0 to 62.5 within an item.
    static RecordMap<CItem> items = [] {
        RecordMap<CItem> m;
        for (int i = 0; i < 20000; ++i) {
            auto item = std::make_unique<CItem>();
            item->width = 1000 + i;
            item->height = 2000 + i;
            item->name = "Item " + std::to_string(i);
            item->answers.SetAt("Handle ?", "Chrome");
            item->answers.SetAt("Cill ?", "Not Required");
            for (int j = 0; j < 6; ++j) {
                auto line = std::make_unique<CLine>();
                line->thickness = 70;
                line->quantity = j;
                line->code = "PROF" + std::to_string(j);
                line->description = "Outer frame profile 70mm";
                line->picture = "MAT" + std::to_string(j);
                line->category = "Outer";
                line->price = 12.5 * j;
                item->lines.SetAt(std::to_string(j + 1), std::move(line));
            }
            m.SetAt(std::to_string(i + 1), std::move(item));
        }
        return m;
    }();
    return items;
}

// Gives the two benchmarks below their input, prepared outside their timed loops.
std::vector<std::uint8_t> written() {
    LoadedVersions v;
    CArchive ar(registry(), v);
    dataset().Serialize(ar);
    return ar.takeBuffer();
}

void BM_Write(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Versions and archive are new for each pass, so nothing collected in one pass reaches the
        // next.
        LoadedVersions v;
        CArchive ar(registry(), v);
        dataset().Serialize(ar);
        // Overwritten, not summed: the data does not change, so one pass stands for all when the
        // throughput is worked out.
        bytes = ar.buffer().size();
        benchmark::DoNotOptimize(ar.buffer().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

void BM_Read(benchmark::State& state) {
    const auto bytes = written();
    for (auto _ : state) {
        LoadedVersions v;
        CArchive ar(bytes, registry(), v);
        // Created and destroyed inside the loop, so the time covers allocating and freeing the
        // records as well as decoding them.
        RecordMap<CItem> back;
        back.Serialize(ar);
        benchmark::DoNotOptimize(back.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

void BM_CopySameBytes(benchmark::State& state) {
    const auto bytes = written();
    // Allocated and filled with zeros before the timing starts, which leaves only the copy in the
    // loop.
    std::vector<std::uint8_t> out(bytes.size());
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopySameBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
