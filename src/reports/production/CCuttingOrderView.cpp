/*
 * Builds the cutting report of an order as running text. fillReport sets up lookups, kernel and
 * accumulators, lets OrderTakeOff fill the accumulators, has SortCuttingMaterial work on the
 * collected cuts, and then DisplayCuttingMaterial writes them out material by material. Messages
 * gathered on the way are shown after the text is written, unless the system document is absent,
 * which ends the build early. The accumulators stay with the view until the next reset.
 */
#include "reports/production/CCuttingOrderView.h"

#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextOption>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/CSystemDoc.h"
#include "reports/common/pricing/SortCuttingMaterial.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/OrderTakeOff.h"
#include "reports/production/CuttingAccumulators.h"
#include "reports/production/CuttingListing.h"

namespace reports {

namespace {

constexpr int kOffcutColumnBlanks = 110;

ReportSettings cuttingSettings() {
    ReportSettings s;
    s.parameterMode = ReportMode::Production;
    s.pageHeightInches = 9.4;
    s.margins = Margins{1080, 720, 720, 720};
    s.header = HeaderSource::CompanyLine;
    s.footer = FooterStyle::Cutting;
    s.appendReportNote = false;
    s.insertNote = false;
    return s;
}

} // namespace

CCuttingOrderView::CCuttingOrderView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, cuttingSettings(), parent) {}

CCuttingOrderView::~CCuttingOrderView() = default;

// Releases in the reverse order of building: the accumulators and the kernel were both made on
// *m_lookups, so the lookups go last.
void CCuttingOrderView::resetReport() {
    m_acc.reset();
    m_kernel.reset();
    m_lookups.reset();
}

void CCuttingOrderView::fillReport(COrderObject& order) {
    const ReportParameters& p = parameters();
    DocumentSet& docs = frame().docs();
    m_messages.clear();
    report().appendText("\n\n\t\t*  CUTTING ORDER REPORT  *\n\n");

    // The override needs both the flag and a colour; otherwise the accumulators get an empty
    // string.
    const bool override = p.m_nColourOverride != 0 && !p.m_strColour.empty();
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    // The hook captures this and fills m_messages, so text the kernel reports during the take-off
    // waits until the listing is done.
    m_kernel->setMessageHook([this](const std::string& text) { m_messages.push_back(text); });
    m_acc = std::make_unique<CuttingAccumulators>(*m_lookups, override ? p.m_strColour : std::string());
    if (!docs.m_pSystemDoc) {
        setFatal();
        return;
    }
    TakeOffOptions options;
    options.report = PrintReport::CuttingDetails;
    const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel, options};
    // A failed take-off marks the report fatal but doesn't return, so what was collected is still
    // sorted and listed.
    if (!OrderTakeOff(context, *m_acc).TakeOff(order, orderNumber())) {
        m_messages.push_back("System Not Found..!!! Ignore the Report..!!!");
        setFatal();
    }
    std::string packing;
    if (!SortCuttingMaterial(*m_kernel, *m_lookups, m_acc->m_cuts, p.m_strReplacementMaterial, packing))
        m_messages.push_back(packing);

    DisplayCuttingMaterial();
    if (!m_acc->m_problems.empty())
        addProblem(m_acc->m_problems);
    for (const std::string& message : m_messages)
        ui::prompter().message(message);
}

// The blanks that carry the line to the offcut column, measured in the face
// and size the report is printed in, so that the offcuts stand in one column.
std::string CCuttingOrderView::paddingTo(const std::string& line) const {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(settings().fontHeight > 0 ? settings().fontHeight : 14);
    const QFontMetricsF metrics(font);
    const double tab = document()->defaultTextOption().tabStopDistance();
    double x = 0;
    std::string run;
    // Text is measured in runs between tabs, because a tab's width depends on where it starts.
    const auto flush = [&] {
        x += metrics.horizontalAdvance(QString::fromLatin1(run.data(), qsizetype(run.size())));
        run.clear();
    };
    for (char c : line) {
        if (c == '\t') {
            flush();
            // A tab moves to the next stop strictly beyond x: with stops 40 apart, 85 goes to 120,
            // and 80 goes to 120 as well.
            x = tab > 0 ? (std::floor(x / tab) + 1) * tab : x;
        } else {
            run += c;
        }
    }
    flush();
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const double column = blank * kOffcutColumnBlanks;
    // A line already at or past the column gets no padding; the blank test also guards the
    // division below.
    if (blank <= 0 || x >= column)
        return {};
    // The cast rounds down: with blanks 4 wide the column is at 440, and a line ending at 425 gets
    // 3 blanks, not 3.75.
    return std::string(static_cast<std::size_t>((column - x) / blank), ' ');
}

void CCuttingOrderView::DisplayCuttingMaterial() {
    ReportText& t = report();
    t.appendText("\n" + std::string(kOffcutColumnBlanks, ' '));
    const auto pad = [this](const std::string& line) { return paddingTo(line); };
    for (const auto& e : m_acc->m_cuts) {
        const CCuttingObject& m = *e.value;
        // Materials cut without bars (override cutting, or no bar length)
        // have nothing to list.
        if (m.m_nOverrideCutting != 0 || m.m_nBarLength < 1 || m.m_aCutLengths.empty())
            continue;
        t.appendText("\n");
        t.appendPicture(platform::bitmap::readBitmapFile(m.m_strPicturePath));
        t.appendText(platform::Format(" %s   :   %s\n", e.key.c_str(), m.m_strDescription.c_str()));
        const CuttingBars bars =
            CuttingListing(m.m_aCutLengths, m.m_nBarLength, m.m_nOverrideQuarterCuts != 0, pad);
        t.appendText(bars.text);
        t.appendText(platform::Format(
            "\tTotal Cutting for %s = %.0f \t No of Pieces = %ld \t No. of Bars = %0.2f (%ld)\n",
            e.key.c_str(), double(m.m_nTotalLength), long(m.GetCutCount()), bars.bars, long(m.m_nBarLength)));
    }
}

} // namespace reports
