/*
 * Builds the report as a chain of template copies, one per window design, each filled with a
 * picture and a table. fillReport reads the RTF template once, then for each design with U-value
 * inputs appends a copy, fills it through the virtual writeTable and records where its text ends
 * in m_blockEnds. buildPageTable later turns those ends into line counts and page breaks, so it
 * depends on fillReport having run on the same document.
 */
#include "reports/glass/CUValueView.h"

#include <algorithm>

#include <QTextDocument>

#include "app/FrameServices.h"
#include "documents/DocumentSet.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/richtext/RtfReader.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CT9Object.h"
#include "records/KeyWalk.h"
#include "reports/common/ReportTemplates.h"
#include "reports/production/WorkOrderPages.h"

namespace reports {

namespace {

constexpr const char* kRowMarker = "UVEnd";

ReportSettings uValueSettings() {
    ReportSettings s;
    s.margins = Margins{1080, 720, 720, 720};
    s.header = HeaderSource::CompanyLine;
    s.footer = FooterStyle::Customer;
    s.appendReportNote = false;
    s.insertNote = false;
    return s;
}

std::string number(double x) {
    return platform::Format("%.5f", x);
}

} // namespace

CUValueView::CUValueView(FrameServices& frame, QWidget* parent)
    : CUValueView(frame, "UValueView.rtf", parent) {}

// Keeps the pointer, not a copy of the name, so the argument must outlive the view, as a string
// literal does.
CUValueView::CUValueView(FrameServices& frame, const char* blockTemplate, QWidget* parent)
    : CReportView(frame, uValueSettings(), parent), m_blockTemplate(blockTemplate) {}

CUValueView::~CUValueView() = default;

void CUValueView::resetReport() {
    m_tables.clear();
    m_blockEnds.clear();
    m_template.reset();
}

void CUValueView::writeTable(const CT9Object& /*design*/, const UValueTable& table) {
    ReportText& t = report();
    const auto row = [&t](const std::vector<std::string>& cells) {
        t.AddLineAndReplace(kRowMarker, cells, nullptr, ReportText::Occurrence::Last);
    };
    for (const stUValueStruct& r : table.rows)
        row({r.name.substr(0, 10), number(r.area), number(r.u), number(r.length), number(r.psi),
             number(r.heatLoss())});
    // The empty strings keep the totals under the area and heat loss columns of the rows above.
    row({"TOTAL", number(table.totalArea), "", "", "", number(table.totalHeatLoss)});
    row({""});
    row({""});
    row({"", "", "", "UWindow", "W/(m\xb2-K)", number(table.uWindow())});
}

void CUValueView::fillReport(COrderObject& order) {
    DocumentSet& docs = frame().docs();
    installReportTemplates(docs.m_strReportsPath);
    if (const auto path = platform::files::findFileNoCase(reportsFolder(), m_blockTemplate)) {
        auto read = std::make_unique<QTextDocument>();
        // The template is kept only if it was read successfully; a missing file and an unreadable
        // one both end in the fatal branch below.
        if (richtext::readRtfFile(*path, *read).ok)
            m_template = std::move(read);
    }
    if (!m_template) {
        addProblem(platform::Format("Template not found : %s", m_blockTemplate));
        setFatal();
        return;
    }
    const std::string orderFolder = platform::files::withTrailingSeparator(docs.m_strOrderPath);
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const CT9Object& design = *order.m_oWindowMap.at(i).value;
        // A design whose system has gone is left out rather than computed
        // with the sizes of the design before it.
        const auto inputs = reportUValueInputs(frame().lookups(), design);
        if (!inputs) {
            ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
            continue;
        }
        // Stored only after the inputs are known, so m_tables and m_blockEnds stay in step, one
        // entry each per block.
        m_tables.push_back(uValueTable(design, *inputs));
        report().appendTemplate(*m_template);
        const QImage picture = platform::bitmap::readBitmapFile(orderFolder + design.m_strPicture + ".bmp");
        // Last aims at the copy just appended. Without a picture the marker is simply removed
        // below.
        if (!picture.isNull())
            report().insertPicture("WOPIC", picture, ReportText::Occurrence::Last);
        writeTable(design, m_tables.back());
        report().removeMarker("WOPIC");
        report().removeMarker("WindowEnd");
        // The markers go before the next copy is appended, and only after writeTable, which places
        // its rows by this one.
        report().removeMarker(kRowMarker);
        // The document's character count includes its final paragraph separator, so one less is
        // the position where the block's text ends.
        m_blockEnds.push_back(report().document().characterCount() - 1);
    }
}

PageTable CUValueView::buildPageTable() {
    const QTextDocument& doc = *document();
    const std::vector<TextLine> lines = RowLines(laidOutLines());
    const std::vector<int> starts = LineStarts(lines);
    // The first page holds 32 lines; once a block has run over its first
    // page, the first page of every further block holds 10.
    std::vector<WorkOrderItemLines> items;
    int first = 32;
    int previous = 0;
    for (int end : m_blockEnds) {
        // The first line starting at or after the block's end; its index is the number of lines
        // before that point, counted from the top of the document and not of the block.
        const auto at = std::lower_bound(starts.begin(), starts.end(), end);
        const int endLine = static_cast<int>(at - starts.begin());
        items.push_back(WorkOrderItemLines{endLine, first, 5});
        if (endLine - previous > first)
            first = 10;
        previous = endLine;
    }
    const PageTable byLines = PagesByLineCounts(starts, doc.characterCount() - 1, items);
    // Line counts alone ignore how tall the lines are, so the page body's height, inches times the
    // document's dpi, is passed on for a second pass.
    return SplitTallPages(byLines, lines, doc.size().height(), pageBodyInches() * documentDpi(doc));
}

} // namespace reports
