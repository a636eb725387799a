#include "platform/profile/Profile.h"

#include <QSettings>
#include <algorithm>

#include "platform/text/Text.h"

namespace platform {

namespace {

QString recentKey(int index) {
    return QStringLiteral("Recent File List/File%1").arg(index + 1);
}

} // namespace

Profile::Profile()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Local AppWizard-Generated Applications"),
                                             QStringLiteral("Brelm2024"))) {}

Profile::Profile(const std::string& iniFilePath)
    : m_settings(std::make_unique<QSettings>(fromAnsi(iniFilePath), QSettings::IniFormat)) {}

Profile::~Profile() = default;

void Profile::addRecentFile(const std::string& path) {
    if (path.empty())
        return;
    std::vector<std::string> files = recentFiles();
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > kMaxRecentFiles)
        files.resize(kMaxRecentFiles);
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        if (static_cast<std::size_t>(i) < files.size())
            m_settings->setValue(recentKey(i), fromAnsi(files[static_cast<std::size_t>(i)]));
        else
            m_settings->remove(recentKey(i));
    }
}

std::vector<std::string> Profile::recentFiles() const {
    std::vector<std::string> files;
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        const QString file = m_settings->value(recentKey(i)).toString();
        if (!file.isEmpty())
            files.push_back(toAnsi(file));
    }
    return files;
}

std::string Profile::value(const std::string& key, const std::string& def) const {
    const QVariant v = m_settings->value(fromAnsi(key));
    if (!v.isValid())
        return def;
    // An INI value written by hand with an unquoted comma (an address with a
    // query, a command with a list) comes back from Qt as a list of texts.
    if (v.typeId() == QMetaType::QStringList)
        return toAnsi(v.toStringList().join(u','));
    return toAnsi(v.toString());
}

void Profile::setValue(const std::string& key, const std::string& value) {
    m_settings->setValue(fromAnsi(key), fromAnsi(value));
}

} // namespace platform
