#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A material, system or order file newer than this program. The document set
// shows the message and ends the process with exit code 18, saving nothing.
class VersionRefused : public std::runtime_error {
public:
    VersionRefused(const std::string& message, std::int32_t version)
        : std::runtime_error(message), m_version(version) {}
    std::int32_t version() const { return m_version; }
    static constexpr int kExitCode = 18;

private:
    std::int32_t m_version;
};
