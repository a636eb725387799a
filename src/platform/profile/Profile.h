#pragma once

#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace platform {

// The program's settings: an INI file in the user's configuration folder,
// under the organisation "Local AppWizard-Generated Applications" and the
// application "Brelm2024". Keys are "Section/Entry"; keys and values are
// Windows-1252 like all other text.
class Profile {
public:
    static constexpr int kMaxRecentFiles = 4;

    Profile();
    // A profile in this INI file (tests).
    explicit Profile(const std::string& iniFilePath);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // Puts the path first in "Recent File List/File1".."File4", moving it up
    // when it is listed already; the oldest beyond four is dropped.
    void addRecentFile(const std::string& path);
    // Newest first.
    std::vector<std::string> recentFiles() const;

    std::string value(const std::string& key, const std::string& def = {}) const;
    void setValue(const std::string& key, const std::string& value);

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
