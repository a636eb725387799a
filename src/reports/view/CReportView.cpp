/*
 * Builds a report's text from the current order, divides it into pages and sends them to a
 * printer, a preview or a PDF file. The first update checks the order and then runs RefreshReport,
 * which rebuilds everything and calls the derived report's fillReport midway. Layout width, cached
 * lines and page table depend on one another, so layoutFor runs before pages are counted or
 * printed, and when it returns true the table has to be built again. A failed check or a fatal
 * build ends in a delayed close through the timer.
 */
#include "reports/view/CReportView.h"

#include <algorithm>

#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "orders/ReportNote.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "reports/common/ReportTemplates.h"
#include "reports/view/ReportCommands.h"

namespace reports {

namespace {

// The font every report with a font height of its own is shown in.
constexpr const char* kReportFontFamily = "Verdana";

// A function-local static is created at first use, so the label can be set before any view exists.
std::string& releaseLabelText() {
    static std::string label;
    return label;
}

// Climbs the parents, as the view need not be a direct child of its sub-window. Null when the view
// stands outside an MDI window, which callers have to allow for.
QMdiSubWindow* windowOf(const QWidget* view) {
    for (QWidget* w = view->parentWidget(); w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

} // namespace

// The base class is constructed first, so document() already exists when m_text is built on it.
CReportView::CReportView(FrameServices& frame, ReportSettings settings, QWidget* parent)
    : QTextEdit(parent), m_frame(frame), m_settings(std::move(settings)), m_text(*document()),
      m_timers([this](int id) { OnTimer(id); }) {
    setReadOnly(true);
    // Each rebuild replaces the whole text, so there is no editing history worth keeping.
    setUndoRedoEnabled(false);
    // The text starts at the page's margins, as the rich-edit text did.
    document()->setDocumentMargin(0);
}

// Takes the view off the list of open reports so that commands stop reaching it. reportClosed
// still calls frame() on this object, which works because members are destroyed only after this
// body.
CReportView::~CReportView() {
    reportClosed(this);
}

void CReportView::setReleaseLabel(std::string label) {
    releaseLabelText() = std::move(label);
}

const std::string& CReportView::releaseLabel() {
    return releaseLabelText();
}

// The window comes first, because OnInitialUpdate climbs the parents to find it. The view returned
// may already be due to close, since a failed first update only starts the timer.
CReportView* CReportView::open(FrameServices& frame, CReportView* view) {
    frame.openReportWindow(view);
    view->OnInitialUpdate();
    return view;
}

bool CReportView::layoutFor(QPrinter& printer) {
    printer.setPageLayout(withMargins(printer.pageLayout(), m_settings.margins));
    const double width = printableWidth(printer.pageLayout(), documentDpi(*document()));
    const double body = bodyHeightInches(printer, *document(), pageDecoration());
    // Both members start at 0, so the first call with a real page size goes on to lay out the
    // text. The same paper later gives the same figures and costs no new layout.
    if (width == m_layoutWidth && body == m_bodyInches)
        return false;
    m_bodyInches = body;
    // A change of height alone moves page breaks but not line breaks, so the cached lines stay
    // valid and only the page table is out of date.
    if (width != m_layoutWidth) {
        m_layoutWidth = width;
        m_linesKnown = false;
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        // Wrapping uses whole pixels: a width of 650.7 wraps at 650, while m_layoutWidth keeps
        // 650.7 so that the comparison above matches next time.
        setLineWrapColumnOrWidth(int(width));
        document()->setTextWidth(int(width));
    }
    return true;
}

// Looked up afresh on each call, so callers get the order that is current now and not one held
// since the report opened.
COrderObject* CReportView::currentOrder() const {
    DocumentSet& docs = m_frame.docs();
    if (!docs.m_pOrderDoc || docs.m_pOrderDoc->m_strCurrentOrderNo.empty())
        return nullptr;
    return docs.m_pOrderDoc->m_oOrderMap.Lookup(docs.m_pOrderDoc->m_strCurrentOrderNo);
}

std::string CReportView::reportsFolder() const {
    return platform::files::withTrailingSeparator(m_frame.docs().m_strReportsPath);
}

const std::string& CReportView::readOrderNumber() {
    const DocumentSet& docs = m_frame.docs();
    m_strOrderNo = docs.m_pOrderDoc ? docs.m_pOrderDoc->m_strCurrentOrderNo : std::string();
    return m_strOrderNo;
}

bool CReportView::prepareReport() {
    DocumentSet& docs = m_frame.docs();
    readOrderNumber();
    COrderObject* order = currentOrder();
    if (m_strOrderNo.empty() || !order) {
        ui::prompter().message("Load the Order First.!!!");
        return false;
    }
    // RefreshReport does not ask again, so a rebuild after a note edit works with the answers
    // given here.
    if (m_settings.parameterMode)
        m_params = AskReportParameters(docs, *order, *m_settings.parameterMode, this);
    return true;
}

COrderObject* CReportView::reportOrder() {
    return currentOrder();
}

void CReportView::OnInitialUpdate() {
    if (!prepareReport()) {
        // The delay lets open finish and return the view before its window closes.
        m_timers.oneShot(kCloseTimer, kCloseDelayMs);
        return;
    }
    // Until this is set focusInEvent does not report the view, so one whose first update failed is
    // not made the active report.
    m_bStarted = true;
    if (QMdiSubWindow* sub = windowOf(this)) {
        if (QMdiArea* area = sub->mdiArea())
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* w) {
                // The area signals the activation of each of its windows, so the others are
                // filtered out here. With this view as context, the connection ends when the view
                // is destroyed.
                if (w == sub)
                    reportActivated(this);
            });
    }
    // The window may have been activated before the connection above existed, so the view reports
    // itself once directly.
    reportActivated(this);
    RefreshReport();
}

void CReportView::OnTimer(int id) {
    if (id != kCloseTimer)
        return;
    m_timers.KillTimer(kCloseTimer);
    document()->setModified(false);
    closeFrame();
}

void CReportView::closeFrame() {
    if (QMdiSubWindow* sub = windowOf(this))
        sub->close();
}

// The test is a substring search, so a text is also left out when a longer recorded one contains
// it. Texts are joined without a separator and have to bring their own line breaks.
void CReportView::addProblem(const std::string& text) {
    if (m_strProblem.find(text) == std::string::npos)
        m_strProblem += text;
}

void CReportView::loadReportTemplate() {
    if (m_settings.templateName.empty())
        return;
    // The templates are installed before the search, so that a folder without them can still
    // supply the file.
    installReportTemplates(m_frame.docs().m_strReportsPath);
    const std::string name = m_settings.templateName + ".rtf";
    const auto path = platform::files::findFileNoCase(reportsFolder(), name);
    // A missing file and a failed load both leave an empty text, and the build goes on from there.
    if (!path || !m_text.loadTemplate(*path))
        m_text.clear();
}

// With a setting of 9.4 inches and room for 8.9 the result is 8.9; with room for 10.2 it is 9.4.
// Before the first layoutFor the room is 0 and the setting alone counts.
double CReportView::pageBodyInches() const {
    // A page never holds more than the paper has room for under the header.
    return m_bodyInches > 0 ? std::min(m_settings.pageHeightInches, m_bodyInches)
                            : m_settings.pageHeightInches;
}

// Whatever changes the text or its width has to clear m_linesKnown, as RefreshReport and layoutFor
// do, or pages are cut from old line positions.
const std::vector<TextLine>& CReportView::laidOutLines() {
    if (!m_linesKnown) {
        m_lines = textLines(*document());
        m_linesKnown = true;
    }
    return m_lines;
}

PageTable CReportView::buildPageTable() {
    return pagesByHeight(*document(), laidOutLines(), pageBodyInches());
}

void CReportView::RefreshReport() {
    // 1. Start from nothing.
    m_pages.clear();
    m_linesKnown = false;
    m_strProblem.clear();
    // Cleared before reportOrder runs, so a set flag after a null order means the report has
    // already shown its own message.
    m_bFatal = false;
    resetReport();
    setReadOnly(false);
    m_text.clear();
    // The width is settled while the text is still empty. The result can be ignored, because the
    // page table is built anew further down.
    layoutFor(reportPrinter());

    COrderObject* order = reportOrder();
    if (!order) {
        // 2. The order went while the report was open (unless the report
        // has said why already).
        if (!m_bFatal)
            ui::prompter().message("Order not found.!!!");
        m_bFatal = true;
    } else {
        // 3, 4. The template and the report's own part.
        // One edit: the text is laid out once, when it is complete.
        m_text.beginBuild();
        loadReportTemplate();
        // The template takes the font first, so that the rows and values
        // made from it have it already.
        if (m_settings.fontHeight > 0)
            m_text.setReportFont(QString::fromLatin1(kReportFontFamily), m_settings.fontHeight);
        fillReport(*order);
        // 5. Problems once, shown and kept in the report.
        if (!m_strProblem.empty()) {
            ui::prompter().message(m_strProblem);
            m_text.appendText(m_strProblem);
        }
        // 6. Font and the report note.
        if (m_settings.fontHeight > 0)
            m_text.setReportFont(QString::fromLatin1(kReportFontFamily), m_settings.fontHeight);
        if (m_settings.appendReportNote)
            m_text.appendReportNote(order->m_strReportNote);
        // The edit has to end before the pages are built, as they are measured on the finished
        // layout.
        m_text.endBuild();
        moveCursor(QTextCursor::Start);
        verticalScrollBar()->setValue(0);
        // 7. Pages.
        m_pages = buildPageTable();
    }
    // 8. Read-only again.
    setReadOnly(true);
    document()->setModified(false);
    if (m_bFatal)
        m_timers.oneShot(kCloseTimer, kCloseDelayMs);
    // Sent after a failed build too, so a receiver may find an empty page table.
    emit rebuilt();
}

void CReportView::OnInsertnote() {
    // The note belongs to the current order; without one there is nothing to edit.
    if (!currentOrder())
        return;
    // The note is part of the text and can shift page breaks, so the whole report is built again.
    if (orders::editReportNote(m_frame.docs(), this))
        RefreshReport();
}

// A second way to the front besides the sub-window signal, and the only one for a view outside an
// MDI window.
void CReportView::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    if (m_bStarted)
        reportActivated(this);
}

// Without a current order the customer, reference and date stay blank. Today's date is taken when
// the footer is made, not when the report was built.
std::string CReportView::footerText(int page) const {
    const COrderObject* order = currentOrder();
    const std::string customer = order ? order->m_strCustomer : std::string();
    const std::string reference = order ? order->m_strReference : std::string();
    const std::string date = order ? order->m_strDate : std::string();
    switch (m_settings.footer) {
    case FooterStyle::None:
        return ownFooterText(page);
    case FooterStyle::Order:
        return platform::Format(" %s Ref: %s ONo: %s ODate: %s Pg: %d  %s BrelmVer:%s", customer.c_str(),
                                reference.c_str(), m_strOrderNo.c_str(), date.c_str(), page,
                                platform::formatNow("%d-%b-%Y").c_str(), releaseLabel().c_str());
    case FooterStyle::Cutting:
        return platform::Format(" Customer: %s  Ref: %s  ONo: %s  ODate: %s Pg: %d  %s", customer.c_str(),
                                reference.c_str(), m_strOrderNo.c_str(), date.c_str(), page,
                                platform::formatNow("%B %d %Y").c_str());
    case FooterStyle::Customer:
    case FooterStyle::CustomerVersion: {
        std::string text = platform::Format("   Customer : %s  Order Ref : %s  Order No : %s  Page : %d  %s",
                                            customer.c_str(), reference.c_str(), m_strOrderNo.c_str(), page,
                                            platform::formatNow("%B %d %Y").c_str());
        if (m_settings.footer == FooterStyle::CustomerVersion)
            text += "  " + releaseLabel();
        return text;
    }
    }
    return {};
}

PageDecoration CReportView::pageDecoration() const {
    PageDecoration d;
    d.font = QFont(QStringLiteral("Verdana"));
    d.font.setStyleHint(QFont::SansSerif);
    // A report that keeps its own fonts has a height of 0, so its page lines fall back to 14
    // pixels.
    d.font.setPixelSize(m_settings.fontHeight > 0 ? m_settings.fontHeight : 14);
    d.lineAfterHeaderRule = m_settings.lineAfterHeaderRule;
    switch (m_settings.header) {
    case HeaderSource::None:
        break;
    case HeaderSource::PictureAcross:
    case HeaderSource::PictureScaled:
        d.header = m_settings.header == HeaderSource::PictureAcross ? HeaderStyle::PictureAcross
                                                                    : HeaderStyle::PictureScaled;
        d.picture = loadHeaderPicture(reportsFolder());
        break;
    case HeaderSource::CompanyLine:
        d.header = HeaderStyle::Text;
        if (const CCompanyDoc* company = m_frame.docs().m_pCompanyDoc.get();
            company && !company->m_strCompanyName.empty())
            d.headerText =
                platform::Format("   Company Name : %s     Tel No. : %s", company->m_strCompanyName.c_str(),
                                 company->m_strTelephone.c_str());
        break;
    case HeaderSource::OwnLine:
        d.header = HeaderStyle::Text;
        d.headerText = headerText();
        break;
    }
    // The callback holds this view, so the decoration must not be used after the view is gone.
    d.footer = [this](int page) { return footerText(page); };
    return d;
}

bool CReportView::printPages(QPrinter& printer, int fromPage, int toPage) {
    if (m_settings.checkOrderWhenPrinting && m_frame.docs().m_pOrderDoc &&
        m_frame.docs().m_pOrderDoc->m_strCurrentOrderNo.empty()) {
        ui::prompter().message("Load the Order First.!!!");
        return false;
    }
    // The text follows the paper of the printer, as the pages were counted.
    if (layoutFor(printer))
        m_pages = buildPageTable();
    return printReport(printer, *document(), laidOutLines(), m_pages, pageDecoration(), fromPage, toPage);
}

// A separate printer keeps the PDF format and file name off the shared one, while the copied page
// layout carries over the paper chosen in Print Setup.
bool CReportView::printToPdf(const std::string& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageLayout(reportPrinter().pageLayout());
    printer.setOutputFileName(platform::fromAnsi(path));
    return printPages(printer, 1, m_pages.printedPages());
}

int CReportView::previewStartPage() const {
    return m_pages.empty() ? 1 : m_pages.pageOf(textCursor().selectionStart());
}

void CReportView::OnFilePrint() {
    QPrinter& printer = reportPrinter();
    // Pages are counted for the current paper before the dialog opens, so that its page limits
    // fit.
    if (layoutFor(printer))
        m_pages = buildPageTable();
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // The lower bound of 1 keeps the range valid when there are no pages.
    dialog.setMinMax(1, std::max(1, m_pages.printedPages()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Qt gives a fromPage of 0 when no range is set. Choosing pages 2 to 4 prints 2 to 4;
    // otherwise a report of 7 pages prints 1 to 7.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    printPages(printer, range ? printer.fromPage() : 1, range ? printer.toPage() : m_pages.printedPages());
}

void CReportView::OnFilePrintPreview() {
    QPrinter& printer = reportPrinter();
    if (layoutFor(printer))
        m_pages = buildPageTable();
    QPrintPreviewDialog dialog(&printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { printPages(*target, 1, m_pages.printedPages()); });
    if (auto* preview = dialog.findChild<QPrintPreviewWidget*>()) {
        // The preview has to generate its pages first, as setCurrentPage has no effect on a page
        // that does not exist yet.
        preview->updatePreview();
        preview->setCurrentPage(previewStartPage());
    }
    dialog.exec();
}

std::string CReportView::oneLine(const std::string& text) {
    // The cut comes before the line breaks are replaced, so the limit counts original characters:
    // a text of 300 loses its last 45.
    std::string t = text.substr(0, 255);
    DocumentLookups::ReplaceNewLine(t);
    return t;
}

} // namespace reports
