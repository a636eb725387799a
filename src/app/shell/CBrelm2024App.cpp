#include "app/shell/CBrelm2024App.h"

#include <QCoreApplication>

#include "app/shell/CAboutDlg.h"
#include "app/shell/CSplashWnd.h"

namespace {

// The class library's switches, with either a slash or a dash.
bool hasSwitch(const QStringList& args, const char* name) {
    for (int i = 1; i < args.size(); ++i) {
        QString a = args[i];
        if (a.startsWith('/') || a.startsWith('-')) {
            a.remove(0, a.startsWith("--") ? 2 : 1);
            if (a.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

CBrelm2024App::CBrelm2024App() = default;
CBrelm2024App::~CBrelm2024App() = default;

bool CBrelm2024App::InitInstance(const QStringList& arguments, MainFrameOptions options,
                                 const std::function<void(CMainFrame&)>& registerCommands) {
    // A document name on the command line opens nothing; only the embedding
    // and automation switches change anything (no background picture).
    m_bBackgroundWanted = !hasSwitch(arguments, "Embedding") && !hasSwitch(arguments, "Automation");

    CSplashWnd::EnableSplashScreen(m_bBackgroundWanted);

    m_pProfile = std::make_unique<platform::Profile>();

    m_pMainFrame = std::make_unique<CMainFrame>(std::move(options));
    if (registerCommands)
        registerCommands(*m_pMainFrame);
    if (!m_pMainFrame->OnCreate()) {
        m_pMainFrame.reset();
        return false;
    }
    return true;
}

void CBrelm2024App::OnAppAbout() {
    CAboutDlg about(m_pMainFrame ? m_pMainFrame->m_strReleaseDate : std::string("03-Feb-2024"),
                    m_pMainFrame.get());
    about.DoModal();
}
