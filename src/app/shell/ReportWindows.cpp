#include "app/shell/ReportWindows.h"

#include <memory>

#include <QMdiArea>
#include <QPointer>
#include <QToolBar>

#include "app/shell/CBrelm2024Doc.h"
#include "app/shell/CChildFrame.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CSplashWnd.h"

namespace reportwindows {

namespace {

void showBars(CMainFrame& frame, bool show) {
    for (QToolBar* bar : {frame.topToolBar(), frame.reportToolBar()})
        if (bar)
            bar->setVisible(show);
}

} // namespace

void SetSplashscreen(CMainFrame& frame, bool show) {
    CSplashWnd::SplashScreenOnTop(show);
    if (show)
        frame.timers().SetTimer(CMainFrame::kTitleTimer, 1);
}

CChildFrame* openReportWindow(CMainFrame& frame, QWidget* view) {
    showBars(frame, false);
    SetSplashscreen(frame, false);

    auto doc = std::make_unique<CBrelm2024Doc>();
    doc->OnNewDocument();
    auto* child = new CChildFrame(view, std::move(doc));

    // The frame's timers are the context: they go before the frame's widgets
    // do, so a view destroyed while the frame itself is being torn down
    // restores nothing.
    CMainFrame* framePtr = &frame;
    QObject::connect(view, &QObject::destroyed, &frame.timers(), [framePtr] {
        showBars(*framePtr, true);
        SetSplashscreen(*framePtr, true);
    });

    frame.mdiArea()->addSubWindow(child);
    child->OnCreate();
    return child;
}

} // namespace reportwindows
