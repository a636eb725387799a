#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QStringList>

#include "app/shell/CMainFrame.h"
#include "platform/profile/Profile.h"
#include "records/AppConstants.h"

// The application object: start-up, the main frame and the commands that
// belong to the application rather than the frame.
class CBrelm2024App {
public:
    CBrelm2024App();
    ~CBrelm2024App();

    // Start-up; false when the program must end without running.
    // `registerCommands` hooks the menu commands of the program's dialogs to
    // the frame before it starts.
    bool InitInstance(const QStringList& arguments, MainFrameOptions options = {},
                      const std::function<void(CMainFrame&)>& registerCommands = {});
    void OnAppAbout();

    CMainFrame* mainFrame() const { return m_pMainFrame.get(); }

    // The seven colour names ("White" first, the default) and the twelve
    // U-value junction codes.
    static constexpr const auto& ColourNames() { return records::kColourNames; }
    static constexpr const auto& JunctionCodes() { return records::kJunctionCodes; }
    // The versions of the material, system and order files read last.
    platform::LoadedVersions* LoadedVersions() const {
        return m_pMainFrame ? &m_pMainFrame->docs().m_versions : nullptr;
    }
    // True unless the embedding or automation switch was given.
    bool backgroundWanted() const { return m_bBackgroundWanted; }

private:
    std::unique_ptr<platform::Profile> m_pProfile;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    bool m_bBackgroundWanted = true;
};
