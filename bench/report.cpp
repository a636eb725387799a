// Fill the shipped quotation template with 500 six-cell material rows, each
// with a 64 x 64 picture in its first cell, as a priced report builds its
// text; then count its pages and print it to a PDF file.
//
// With --odt=PATH the filled text is also written once as OpenDocument text,
// so that the same document can be converted by a word processor for a
// comparison (soffice --headless --convert-to pdf PATH).
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <benchmark/benchmark.h>

#include "platform/richtext/RtfReader.h"
#include "platform/text/Format.h"
#include "reports/common/PageTable.h"
#include "reports/common/ReportPrinting.h"
#include "reports/common/ReportTemplates.h"
#include "reports/common/ReportText.h"

namespace {

constexpr int kRows = 500;
constexpr double kPageHeight = 9.2;
// A4 with the quotation's margins, at the screen's resolution.
constexpr double kTextWidth = 7.27 * 96;

const QTextDocument& quotationTemplate() {
    static QTextDocument* doc = [] {
        auto* d = new QTextDocument;
        const std::string rtf = reports::shippedReportFile("QuotView.rtf");
        richtext::readRtf(QByteArray(rtf.data(), qsizetype(rtf.size())), *d);
        return d;
    }();
    return *doc;
}

std::vector<QImage> pictures() {
    std::vector<QImage> all;
    for (int i = 0; i < 16; ++i) {
        QImage p(64, 64, QImage::Format_RGB32);
        p.fill(QColor::fromHsv(i * 22, 160, 220));
        QPainter painter(&p);
        painter.drawRect(8, 8, 47, 47);
        painter.drawLine(32, 8, 32, 55);
        all.push_back(p);
    }
    return all;
}

void fill(QTextDocument& doc, const std::vector<QImage>& pics) {
    doc.setTextWidth(kTextWidth);
    reports::ReportText text(doc);
    text.beginBuild();
    text.setTemplate(quotationTemplate());
    text.ReplaceString("CNAME", "Benchmark Glazing Ltd");
    text.ReplaceString("CREF", "Five hundred rows");
    text.setPictureRows(true);
    for (int i = 0; i < kRows; ++i) {
        text.holdPicture(pics[std::size_t(i) % pics.size()]);
        text.AddLineAndReplace("MaterialEnd", platform::Format("ALU%04d-WH", i),
                               platform::Format("Outer frame profile %d, 6.5 m bar", i), "3.25", "Bar",
                               platform::Format("%.2f", 20.0 + i % 50),
                               platform::Format("%.2f", 65.0 + i % 50));
    }
    for (const char* marker : {"MaterialEnd", "LabourEnd", "GlassEnd", "ExtMatEnd", "ExtraMaterialEnd"})
        text.removeMarker(marker);
    text.setReportFont("Verdana", 14);
    text.appendReportNote("Prices valid for 30 days.");
    text.endBuild();
}

void BM_Fill(benchmark::State& state) {
    const std::vector<QImage> pics = pictures();
    for (auto _ : state) {
        QTextDocument doc;
        fill(doc, pics);
        benchmark::DoNotOptimize(doc.characterCount());
    }
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond);

// The page table includes laying the text out, as it does after a build.
void BM_PageTable(benchmark::State& state) {
    const std::vector<QImage> pics = pictures();
    int pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<QTextDocument>();
        fill(*doc, pics);
        state.ResumeTiming();
        pages = reports::pagesByHeight(*doc, kPageHeight).pageCount();
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PageTable)->Unit(benchmark::kMillisecond);

// A4 at 600 dpi with the footer of every report.
bool printPdf(const QTextDocument& doc, const reports::PageTable& pages, const QString& path) {
    reports::PageDecoration decoration;
    decoration.font.setFamily("Verdana");
    decoration.font.setPixelSize(14);
    decoration.footer = [](int page) { return platform::Format(" Benchmark Glazing Ltd Pg: %d", page); };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageLayout(reports::withMargins(printer.pageLayout(), reports::Margins{}));
    printer.setOutputFileName(path);
    return reports::printReport(printer, doc, pages, decoration, 1, pages.printedPages());
}

void BM_Pdf(benchmark::State& state) {
    QTemporaryDir tmp;
    QTextDocument doc;
    fill(doc, pictures());
    const reports::PageTable pages = reports::pagesByHeight(doc, kPageHeight);
    for (auto _ : state)
        benchmark::DoNotOptimize(printPdf(doc, pages, tmp.filePath("report.pdf")));
    state.counters["pages"] = pages.pageCount();
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

// What a user waits for: the text filled, its pages counted and the PDF written.
void BM_Whole(benchmark::State& state) {
    QTemporaryDir tmp;
    const std::vector<QImage> pics = pictures();
    int pages = 0;
    for (auto _ : state) {
        QTextDocument doc;
        fill(doc, pics);
        const reports::PageTable table = reports::pagesByHeight(doc, kPageHeight);
        benchmark::DoNotOptimize(printPdf(doc, table, tmp.filePath("report.pdf")));
        pages = table.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Whole)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string odt;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--odt=", 0) == 0)
            odt = a.substr(6);
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QApplication app(count, args.data());
    if (!odt.empty()) {
        QTextDocument doc;
        fill(doc, pictures());
        QTextDocumentWriter writer(QString::fromStdString(odt), "odf");
        if (!writer.write(&doc)) {
            fprintf(stderr, "cannot write %s\n", odt.c_str());
            return 1;
        }
    }
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
