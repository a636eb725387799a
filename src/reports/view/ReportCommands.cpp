#include "reports/view/ReportCommands.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "documents/DocumentSet.h"
#include "reports/common/ReportTemplates.h"
#include "reports/view/CReportView.h"

namespace reports {

namespace {

// Open report views, the one last in front at the back.
std::vector<CReportView*>& openViews() {
    static std::vector<CReportView*> views;
    return views;
}

// Every command a report has enabled, to disable when none serves it.
std::set<int>& reportCommands() {
    static std::set<int> ids{ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_INSERTNOTE, ID_SAVETOCSV};
    return ids;
}

std::map<const FrameServices*, QPointer<QObject>>& frameGuards() {
    static std::map<const FrameServices*, QPointer<QObject>> guards;
    return guards;
}

void refreshCommands(FrameServices& frame) {
    CReportView* view = activeReportView(frame);
    std::set<int> enabled;
    if (view) {
        enabled = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW};
        if (view->settings().insertNote)
            enabled.insert(ID_INSERTNOTE);
        for (int id : view->settings().commands) {
            enabled.insert(id);
            reportCommands().insert(id);
        }
    }
    for (int id : reportCommands())
        frame.enableCommand(id, enabled.count(id) != 0);
}

template <class Action> void toActiveView(FrameServices& frame, Action action) {
    if (CReportView* view = activeReportView(frame))
        action(*view);
}

} // namespace

QPrinter& reportPrinter() {
    // Lives for the whole run: Print Setup's choices hold for every report.
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
        // The header picture is stretched in printer pixels; without a
        // printer of its own the file printer works at a laser printer's.
        p->setResolution(600);
        return p;
    }();
    return *printer;
}

CReportView* activeReportView(const FrameServices& frame) {
    const auto& views = openViews();
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (&(*it)->frame() == &frame)
            return *it;
    return nullptr;
}

void reportActivated(CReportView* view) {
    auto& views = openViews();
    std::erase(views, view);
    views.push_back(view);
    refreshCommands(view->frame());
}

void reportClosed(CReportView* view) {
    auto& views = openViews();
    const bool wasOpen = std::find(views.begin(), views.end(), view) != views.end();
    std::erase(views, view);
    if (!wasOpen)
        return;
    // A view also goes while its frame is being taken down, when the frame
    // must not be called: the commands are set at the next pass of the
    // event loop, through an object that goes with the frame's window.
    FrameServices* frame = &view->frame();
    auto guard = frameGuards().find(frame);
    if (guard != frameGuards().end() && guard->second)
        QTimer::singleShot(0, guard->second.data(), [frame] { refreshCommands(*frame); });
}

void registerReportCommands(FrameServices& frame, std::string releaseLabel) {
    CReportView::setReleaseLabel(std::move(releaseLabel));
    frame.setCommandHandler(ID_FILE_PRINT,
                            [&frame] { toActiveView(frame, [](CReportView& v) { v.OnFilePrint(); }); });
    frame.setCommandHandler(ID_FILE_PRINT_PREVIEW, [&frame] {
        toActiveView(frame, [](CReportView& v) { v.OnFilePrintPreview(); });
    });
    frame.setCommandHandler(ID_INSERTNOTE,
                            [&frame] { toActiveView(frame, [](CReportView& v) { v.OnInsertnote(); }); });
    frame.setCommandHandler(ID_FILE_PRINT_SETUP, [&frame] {
        QPageSetupDialog dialog(&reportPrinter(), frame.window());
        dialog.exec();
    });
    frameGuards()[&frame] = new QObject(frame.window());
    refreshCommands(frame);

    // The templates go into the Reports folder of every data folder opened.
    DocumentSet& docs = frame.docs();
    auto opened = std::move(docs.onDocumentsOpened);
    docs.onDocumentsOpened = [&docs, opened = std::move(opened)] {
        installReportTemplates(docs.m_strReportsPath);
        if (opened)
            opened();
    };
}

} // namespace reports
