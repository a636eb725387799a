#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QTextEdit>

#include "platform/ui/TimerHost.h"
#include "reports/common/PageTable.h"
#include "reports/common/ReportParameters.h"
#include "reports/common/ReportPrinting.h"
#include "reports/common/ReportText.h"

class COrderObject;
class FrameServices;
class QPageLayout;
class QPrinter;

namespace reports {

// How a report's page lines are made.
enum class FooterStyle {
    None,
    // " %s Ref: %s ONo: %s ODate: %s Pg: %d  %s BrelmVer:%s", today "%d-%b-%Y"
    Order,
    // " Customer: %s  Ref: %s  ONo: %s  ODate: %s Pg: %d  %s", today "%B %d %Y"
    Cutting,
    // "   Customer : %s  Order Ref : %s  Order No : %s  Page : %d  %s", today "%B %d %Y"
    Customer,
    // as Customer, then "  %s" with the program's version text
    CustomerVersion,
};

enum class HeaderSource {
    None,
    // "Company.bmp", else "Header.bmp", across the page (quotations)
    PictureAcross,
    // the same picture at three times its size
    PictureScaled,
    // "   Company Name : %s     Tel No. : %s" when the company has a name
    CompanyLine,
    // the report's own line (headerText)
    OwnLine,
};

// What a report view is built and printed with.
struct ReportSettings {
    std::string templateName; // without ".rtf"; empty: the report loads its own text
    // The parameter dialog's mode; none: the report shows no dialog.
    std::optional<ReportMode> parameterMode;
    double pageHeightInches = 9.4;
    Margins margins;
    HeaderSource header = HeaderSource::PictureScaled;
    bool lineAfterHeaderRule = true;
    FooterStyle footer = FooterStyle::Order;
    // Printing without a current order shows "Load the Order First.!!!".
    bool checkOrderWhenPrinting = false;
    int fontHeight = 14; // 0: the text keeps its own fonts
    bool appendReportNote = true;
    bool insertNote = true;
    // Further frame commands the report serves while it is open.
    std::vector<int> commands;
};

// The read-only text view every report is: it checks the order on its first
// update, asks the report parameters, builds its whole text from the
// documents (the report's own part in fillReport), pages it and prints it.
// It keeps nothing between rebuilds.
class CReportView : public QTextEdit {
    Q_OBJECT
public:
    enum TimerId : int { kCloseTimer = 50 };
    static constexpr int kCloseDelayMs = 500;

    CReportView(FrameServices& frame, ReportSettings settings, QWidget* parent = nullptr);
    ~CReportView() override;

    // A report command: opens the view in a new report window (the frame
    // takes it) and runs its first update.
    static CReportView* open(FrameServices& frame, CReportView* view);

    void OnInitialUpdate();
    void RefreshReport();
    void OnInsertnote();
    void OnTimer(int id);
    // File > Print and Print Preview, through Qt's dialogs.
    void OnFilePrint();
    void OnFilePrintPreview();
    // Prints every page into a PDF file, with no dialog.
    bool printToPdf(const std::string& path);
    // Prints pages from..to on a printer whose page size is set.
    bool printPages(QPrinter& printer, int fromPage, int toPage);
    // The page holding the start of the selection, where the preview opens.
    int previewStartPage() const;

    FrameServices& frame() const { return m_frame; }
    ReportText& report() { return m_text; }
    const PageTable& pageTable() const { return m_pages; }
    const std::string& problemText() const { return m_strProblem; }
    // A problem met while building; each text once.
    void addProblem(const std::string& text);
    // Closes the view after the build (timer 50).
    void setFatal() { m_bFatal = true; }
    bool fatal() const { return m_bFatal; }
    const ReportParameters& parameters() const { return m_params; }
    const ReportSettings& settings() const { return m_settings; }
    ui::TimerHost& timers() { return m_timers; }
    // The current order of the order document, or null.
    COrderObject* currentOrder() const;
    const std::string& orderNumber() const { return m_strOrderNo; }
    std::string reportsFolder() const;
    // The decoration of the printed pages.
    PageDecoration pageDecoration() const;
    std::string footerText(int page) const;
    // Puts the report's margins on the printer and lays the text out at its
    // printable width; true when the width or the room for the text changed.
    bool layoutFor(QPrinter& printer);

    // A header token's text: 255 characters at most, its line breaks made
    // one line.
    static std::string oneLine(const std::string& text);

    // The program's version text in the footers.
    static void setReleaseLabel(std::string label);
    static const std::string& releaseLabel();

signals:
    void rebuilt();

protected:
    // The first update's check and parameters: by default the current order
    // and the dialog in the settings' mode. False closes the view.
    virtual bool prepareReport();
    // The order the text is built over; by default the current order. Null
    // closes the view: with "Order not found.!!!", unless the report has
    // shown its own message and set the fatal flag.
    virtual COrderObject* reportOrder();
    // The order number taken again from the order document.
    const std::string& readOrderNumber();
    void setParameters(ReportParameters params) { m_params = std::move(params); }
    // Step 1: the report's own totals and accumulators.
    virtual void resetReport() {}
    // The template: by default the file named in the settings.
    virtual void loadReportTemplate();
    // Step 4: placeholders, items, rows; markers removed.
    virtual void fillReport(COrderObject& order) = 0;
    // Step 7: by text height unless the report counts lines.
    virtual PageTable buildPageTable();
    // How much of the report a page holds, in inches.
    double pageBodyInches() const;
    // The lines of the text as it is laid out now; found once for each
    // build and width, as the pages and every print need them.
    const std::vector<TextLine>& laidOutLines();
    // An OwnLine header.
    virtual std::string headerText() const { return {}; }
    // A report whose footer is its own.
    virtual std::string ownFooterText(int /*page*/) const { return {}; }

    void focusInEvent(QFocusEvent* event) override;

private:
    void closeFrame();

    FrameServices& m_frame;
    ReportSettings m_settings;
    ReportText m_text;
    PageTable m_pages;
    std::vector<TextLine> m_lines;
    bool m_linesKnown = false;
    ReportParameters m_params;
    std::string m_strOrderNo;
    std::string m_strProblem;
    bool m_bFatal = false;
    bool m_bStarted = false;
    ui::TimerHost m_timers;
    double m_layoutWidth = 0;
    double m_bodyInches = 0;
};

} // namespace reports
