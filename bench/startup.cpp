// Start-up and exit of a large shop: 5,000 materials in seven colours, 1,000
// customers, 1,000 shopfront and 250 product systems, 5,000 orders holding
// 20 window designs, generated once into a temporary data folder. Opening
// runs what start-up does after the About box (folders, order-file backup
// and tidy, the seven documents and their fix-ups); saving runs what exit
// does (all seven written, then closed).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "documents/DocumentSet.h"
#include "platform/files/Files.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/CCustomerObject.h"
#include "records/CDoorSystemObject.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/CMatInLenQObject.h"
#include "records/CMaterialColourObject.h"
#include "records/CMaterialObject.h"
#include "records/COrderMaterialObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CReportObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "records/CUValueObject.h"
#include "records/CVerSldrSystemObject.h"

namespace fs = std::filesystem;

namespace {

// Nothing may ask or report during the benchmark: a message means the run
// is not what it claims to measure.
class FailingPrompter : public ui::Prompter {
public:
    void message(const std::string& text) override { fail(text); }
    // The overrides pass their text to fail, which never returns, so the value after the comma is
    // there just to give the function a result of the right type.
    bool askYesNo(const std::string& text) override { return fail(text), false; }
    std::optional<std::string> pickFolder(const std::string& t, const std::string&) override {
        return fail(t), std::nullopt;
    }
    std::optional<std::string> pickOpenFile(const std::string& t, const std::string&,
                                            const std::string&) override {
        return fail(t), std::nullopt;
    }
    std::vector<std::string> pickOpenFiles(const std::string& t, const std::string&,
                                           const std::string&) override {
        return fail(t), std::vector<std::string>{};
    }
    std::optional<std::string> pickSaveFile(const std::string& t, const std::string&,
                                            const std::string&) override {
        return fail(t), std::nullopt;
    }
    bool startProgram(const std::string& p, const std::vector<std::string>&) override { return fail(p), false; }
    bool openFolder(const std::string& p) override { return fail(p), false; }
    bool openFile(const std::string& p) override { return fail(p), false; }

private:
    // Prints before aborting, so that stderr shows which prompt ended the run. abort skips static
    // destructors, so the generated folder then stays on disk.
    static void fail(const std::string& text) {
        std::fprintf(stderr, "unexpected prompt: %s\n", text.c_str());
        std::abort();
    }
};

// Builds one material line and gives it up to the caller, who chooses the key under which a map
// stores it.
std::unique_ptr<COrderMaterialObject> line(const std::string& code, std::int32_t qty) {
    auto m = std::make_unique<COrderMaterialObject>();
    m->m_nThickness = 70;
    m->m_nQtyOrLength = qty;
    m->m_strCode = code;
    m->m_strDescription = code + " profile";
    m->m_strCategory = "Outer";
    return m;
}

// Fills a map with count lines under the keys "1" upwards. Steps of 37 spread the codes, and the
// modulo keeps them within M0 to M4999, the codes that materials() creates: first = 4990 with
// count = 2 gives M4990 and M27.
template <class Map> void lines(Map& map, int first, int count) {
    for (int i = 0; i < count; ++i)
        map.SetAt(std::to_string(i + 1), line("M" + std::to_string((first + i * 37) % 5000), 0));
}

void customers(CCompanyDoc& doc) {
    doc.m_strCompanyName = "Large Glazing Ltd";
    // Number, key and name run together from 1 to 1000; orders() builds the same "Customer n"
    // names, so a change to the pattern or the range belongs in both places.
    for (int i = 1; i <= 1000; ++i) {
        auto c = std::make_unique<CCustomerObject>();
        c->m_strName = "Customer " + std::to_string(i);
        c->m_strAddress = std::to_string(i) + " High Street\r\nTown";
        c->m_strTelephone = "01234 567" + std::to_string(i % 1000);
        doc.m_oCustomerMap.SetAt(std::to_string(i), std::move(c));
    }
    // The last number used, not the next free one; the material document below counts the other
    // way.
    doc.m_nLastCustomerNo = 1000;
}

void materials(CMaterialDoc& doc) {
    for (int i = 0; i < 5000; ++i) {
        auto m = std::make_unique<CMaterialObject>();
        m->m_strCode = "M" + std::to_string(i);
        m->m_strDescription = "Material " + std::to_string(i);
        // Every third material, from M0 on, is sold in pieces and has no bar length; the others
        // are 6500 bars. Price aside, the two kinds also differ in display category.
        m->m_nInPieces = i % 3 == 0 ? 1 : 0;
        m->m_dBarLength = m->m_nInPieces ? 0.0 : 6500.0;
        m->m_dSellingPrice = 12.5;
        m->m_strPicture = "MAT" + std::to_string(i + 1);
        m->m_strDisplayCategory = m->m_nInPieces ? "Accessories" : "Profiles";
        // The number of variants follows the colour table, and their keys start at "1" while the
        // code suffix starts at 0: for M4 the first colour has key "1" and code "M4-0".
        for (std::size_t c = 0; c < records::kColourNames.size(); ++c) {
            auto colour = std::make_unique<CMaterialColourObject>();
            colour->m_strColour = records::kColourNames[c];
            colour->m_strCode = m->m_strCode + "-" + std::to_string(c);
            colour->m_strDescription = m->m_strDescription + " " + std::string(records::kColourNames[c]);
            colour->m_dSellingPrice = 13.0 + static_cast<double>(c);
            m->m_oColourMap.SetAt(std::to_string(c + 1), std::move(colour));
        }
        // Has to equal the highest colour key used above, hence the table's size and not a fixed
        // number.
        m->m_nColourCounter = static_cast<std::int32_t>(records::kColourNames.size());
        // Keys are one ahead of the codes: "1" holds M0 and "5000" holds M4999. The picture name
        // uses the key's number.
        doc.m_oMaterialMap.SetAt(std::to_string(i + 1), std::move(m));
    }
    doc.m_nNextMaterialNo = 5001;
}

// Works for any record type that has the two name fields. The counter comes by reference, so each
// kind of system ends with its own document counter at 50, the highest key stored.
template <class Sys> void productSystems(platform::RecordMap<Sys>& map, std::int32_t& counter, const char* kind) {
    for (int i = 1; i <= 50; ++i) {
        auto s = std::make_unique<Sys>();
        s->m_strSystemName = std::string(kind) + " " + std::to_string(i);
        s->m_strDisplayName = s->m_strSystemName;
        map.SetAt(std::to_string(i), std::move(s));
    }
    counter = 50;
}

// Gives each shopfront system the same number of lines, questions and report rows, so the size of
// the file grows evenly with the number of systems.
void systems(CSystemDoc& doc) {
    for (int i = 1; i <= 1000; ++i) {
        auto s = std::make_unique<CSystemObject>();
        s->m_strSystemName = "Shopfront " + std::to_string(i);
        s->m_strDisplayName = s->m_strSystemName;
        // Saved by an earlier start: the category materials are filled in.
        s->m_strOuterCategory = s->m_strVentCategory = s->m_strTransomeCategory = s->m_strMullionCategory = "M1";
        // The shifted starting points give the five lists different materials. System 10 gets M10,
        // M47 and M84 in the first list, and M11, M48 and M85 in the second.
        lines(s->m_oInLenWList_OutPage, i, 3);
        lines(s->m_oInLenWList_VntPage, i + 1, 3);
        lines(s->m_oInLenList_MulPage, i + 2, 2);
        lines(s->m_oInLenList_TrnPage, i + 3, 2);
        lines(s->m_oInPieceWList_VntPage, i + 4, 4);
        for (int q = 1; q <= 4; ++q)
            s->m_oGenQuestions.SetAt("Question " + std::to_string(q) + " ?", "Yes,No");
        for (int r = 1; r <= 12; ++r) {
            auto row = std::make_unique<CReportObject>();
            row->m_strComponent = "Component " + std::to_string(r);
            row->m_strWorkOrder = row->m_strCuttingOrder = "Y";
            s->m_oReportList.SetAt(std::to_string(r), std::move(row));
        }
        // One row per junction code, as the program keeps them.
        for (std::size_t u = 0; u < records::kJunctionCodes.size(); ++u) {
            // The row count comes from the junction code table, and the keys are again one ahead
            // of the index.
            auto row = std::make_unique<CUValueObject>();
            row->m_strCondition = std::string(records::kJunctionCodes[u]);
            s->m_oUValueList.SetAt(std::to_string(u + 1), std::move(row));
        }
        doc.m_oSystemMap.SetAt(std::to_string(i), std::move(s));
    }
    doc.m_nSystemCounter = 1000;
    // Five kinds of 50 make up the 250 product systems.
    productSystems(doc.m_oDoorSystemMap, doc.m_nDoorSystemCounter, "Door");
    productSystems(doc.m_oFDSystemMap, doc.m_nFDSystemCounter, "Folding door");
    productSystems(doc.m_oSGSystemMap, doc.m_nSGSystemCounter, "Slider");
    productSystems(doc.m_oPatioSystemMap, doc.m_nPatioSystemCounter, "Patio");
    productSystems(doc.m_oVSSystemMap, doc.m_nVSSystemCounter, "Vertical slider");
}

// Serves the three product types that orders() uses, which share these field names. Widths run
// from 1000 to 1499 and then repeat: order 499 gives 1499, order 500 gives 1000 again.
template <class Item> std::unique_ptr<Item> item(int i) {
    auto it = std::make_unique<Item>();
    it->m_nWidth = 1000 + i % 500;
    it->m_nHeight = 2000;
    it->m_strSystem = "System " + std::to_string(i % 50 + 1);
    it->m_strReference = "Ref " + std::to_string(i);
    it->m_strColour = "White";
    // The question text is the key and the answer the value.
    it->m_oGenAnsList.SetAt("Handle ?", "Chrome");
    it->m_oGenAnsList.SetAt("Cill ?", "Not Required");
    return it;
}

void orders(COrderDoc& doc) {
    for (int o = 1; o <= 5000; ++o) {
        auto order = std::make_unique<COrderObject>();
        // The modulo shares the orders out evenly, five to a customer, and the added 1 keeps the
        // number within 1 to 1000: order 999 goes to Customer 1000, order 1000 to Customer 1.
        order->m_strCustomer = "Customer " + std::to_string(o % 1000 + 1);
        order->m_strAddress = "1 High Street";
        order->m_strReference = "Job " + std::to_string(o);
        order->m_strDate = "05-Mar-2024";
        order->m_oFoldingDoorMap.SetAt("1", item<CFoldingDoorOrderObject>(o));
        order->m_oSecGlzMap.SetAt("1", item<CSecGlzOrderObject>(o));
        order->m_oPatioMap.SetAt("1", item<CPatioOrderObject>(o));
        // One item of each kind is stored under "1", so each counter stands at 1.
        order->m_nFoldingDoorCounter = order->m_nSecGlzCounter = order->m_nPatioCounter = 1;
        lines(order->m_oAddInLenMap, o, 2);
        // Only the first 20 orders get a window design; in the others the window map and its
        // counter are left as constructed.
        if (o <= 20) {
            auto design = std::make_unique<CT9Object>();
            design->m_nWidth = 1800;
            design->m_nHeight = 1200;
            order->m_oWindowMap.SetAt("1", std::move(design));
            order->m_nWindowCounter = 1;
        }
        doc.m_oOrderMap.SetAt(std::to_string(o), std::move(order));
    }
    doc.m_nLastOrderNo = 5000;
}

// Builds a document in memory, lets fill add its records, and writes the stored bytes. Doc is
// named at each call, so a plain nullptr can stand for "write it empty".
template <class Doc> void writeDoc(const fs::path& path, void (*fill)(Doc&)) {
    platform::LoadedVersions v{records::kSystemVersion, records::kMaterialVersion, records::kOrderVersion};
    Doc doc(v);
    if (fill)
        fill(doc);
    // The parent folder is made first, since each document lies in a subfolder of its own that a
    // new temporary folder lacks.
    fs::create_directories(path.parent_path());
    if (!platform::files::writeFileAtomic(path.string(), doc.StoreToBytes()))
        std::abort();
}

// The generated shop's data folder, made on first use and removed at exit.
const std::string& shop() {
    // A function-local static, so the constructor runs once, on the first call, and later calls
    // just return the path.
    static const struct Shop {
        std::string root;
        Shop() {
            std::string pattern = (fs::temp_directory_path() / "brelm-startup-XXXXXX").string();
            // mkdtemp overwrites the X characters in place, so it needs a writable buffer, and
            // pattern holds the real folder name afterwards.
            if (!mkdtemp(pattern.data()))
                std::abort();
            root = pattern;
            const fs::path data = fs::path(root) / "Brelm2024";
            writeDoc<CCompanyDoc>(data / "Company/BrelmComp.dat", customers);
            writeDoc<CMaterialDoc>(data / "Material/BrelmMat.dat", materials);
            writeDoc<CMaterialCustDoc>(data / "CustMat/BrelmMatCu.dat", nullptr);
            writeDoc<CSystemDoc>(data / "System/BrelmSys.dat", systems);
            writeDoc<COrderDoc>(data / "Order/BrelmOrd.dat", orders);
            writeDoc<CLibraryDoc>(data / "Library/BrelmLib.dat", nullptr);
            writeDoc<CLibraryDoc>(data / "DefLib/BrelmLib.dat", nullptr);
        }
        ~Shop() {
            // The error code overload keeps a failed removal from throwing out of a destructor,
            // which would terminate the program.
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    } s;
    static const std::string data = s.root + "/Brelm2024";
    return data;
}

// Lives as long as the program, so the pointer handed to setPrompter stays valid through both
// benchmarks.
FailingPrompter prompts;

// Empties the Backup folder between runs, so that backups from one iteration don't pile up and
// change the work of the next. With the error code, a folder that can't be opened gives an empty
// loop.
void clearBackups(const std::string& data) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data + "/Backup", ec))
        fs::remove(e.path(), ec);
}

// The folder must be set before CheckAndCreateFolders runs. A false result aborts, as timing a
// failed opening would mean nothing.
void open(DocumentSet& docs) {
    docs.m_strDataFolder = shop();
    if (!docs.CheckAndCreateFolders())
        std::abort();
}

void BM_StartUp(benchmark::State& state) {
    shop(); // made before the clock runs
    ui::setPrompter(&prompts);
    for (auto _ : state) {
        DocumentSet docs;
        open(docs);
        // Uses the result of the load, so the compiler can't treat it as unneeded.
        benchmark::DoNotOptimize(docs.m_pOrderDoc->m_oOrderMap.size());
        // Closing and clearing up happen off the clock. The documents are closed by hand here,
        // before the set's destructor runs with the timer going again.
        state.PauseTiming();
        docs.CloseOpenDocuments();
        clearBackups(shop());
        state.ResumeTiming();
    }
    ui::setPrompter(nullptr);
}
// Wall-clock time, so that waiting for the disk counts and not just processor time.
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Exit(benchmark::State& state) {
    shop();
    ui::setPrompter(&prompts);
    for (auto _ : state) {
        // Each iteration needs freshly opened documents, because ExitSequence closes them. Opening
        // is paused out, and the backups it leaves are cleared before the clock resumes.
        state.PauseTiming();
        DocumentSet docs;
        open(docs);
        clearBackups(shop());
        state.ResumeTiming();
        docs.ExitSequence();
    }
    ui::setPrompter(nullptr);
}
BENCHMARK(BM_Exit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
