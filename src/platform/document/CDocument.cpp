#include "platform/document/CDocument.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files/Files.h"

namespace platform {

CDocument::OpenResult CDocument::Open() {
    m_lastError.clear();
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec)) {
        m_lastError = "the file does not exist";
        return OpenResult::Missing;
    }
    std::string error;
    auto bytes = files::readFile(m_path, &error);
    if (!bytes) {
        m_lastError = error.empty() ? "the file cannot be read" : error;
        return OpenResult::Damaged;
    }
    try {
        LoadFromBytes(*bytes);
    } catch (const ArchiveError& e) {
        m_lastError = e.what();
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

void CDocument::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    CArchive ar(bytes, m_registry, m_versions);
    Serialize(ar);
    if (!ar.atEnd())
        throw ArchiveError(std::to_string(ar.remaining()) + " unexpected bytes after the end of the data");
}

std::vector<std::uint8_t> CDocument::StoreToBytes() {
    CArchive ar(m_registry, m_versions);
    Serialize(ar);
    return ar.takeBuffer();
}

bool CDocument::OnSaveDocument() {
    m_lastError.clear();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = StoreToBytes();
    } catch (const ArchiveError& e) {
        m_lastError = e.what();
        return false;
    }
    return files::writeFileAtomic(m_path, bytes, &m_lastError);
}

} // namespace platform
