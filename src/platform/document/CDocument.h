#pragma once

#include <string>

#include "platform/archive/CArchive.h"
#include "platform/archive/LoadedVersions.h"

namespace platform {

class ClassRegistry;

// A document reads and writes exactly one file, its own path, whatever a
// caller passes. The file is exactly what Serialize writes: no header of ours.
class CDocument {
public:
    enum class OpenResult { Ok, Missing, Damaged };

    virtual ~CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    virtual void Serialize(CArchive& ar) = 0;

    void SetPathName(std::string path) { m_path = std::move(path); }
    const std::string& GetPathName() const { return m_path; }

    // Reads the document's own path. A missing file and a file that exists
    // but cannot be read are told apart, because the second must never be
    // overwritten. A failed read leaves the document partly filled: callers
    // start a fresh document instead of reusing it.
    OpenResult Open();
    bool OnOpenDocument() { return Open() == OpenResult::Ok; }
    // A new document holds what its constructor set.
    bool OnNewDocument() { return true; }
    // Writes the whole file or nothing: temporary file, then rename. Open
    // and save both clear what earlier saves killed half-way left behind.
    bool OnSaveDocument();
    void OnCloseDocument() {}

    // Why the last open or save failed, for the message naming the file.
    const std::string& lastError() const { return m_lastError; }

    // The bytes Serialize writes, without touching the disk.
    std::vector<std::uint8_t> StoreToBytes();
    // Reads from bytes; throws ArchiveError on damage, VersionRefused passes through.
    void LoadFromBytes(std::span<const std::uint8_t> bytes);

    LoadedVersions& loadedVersions() { return m_versions; }

protected:
    CDocument(const ClassRegistry& registry, LoadedVersions& versions)
        : m_registry(registry), m_versions(versions) {}

private:
    const ClassRegistry& m_registry;
    LoadedVersions& m_versions;
    std::string m_path;
    std::string m_lastError;
    std::size_t m_sizeHint = 0;
};

} // namespace platform
