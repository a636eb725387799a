#include "platform/document/CDocument.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/files/Files.h"

namespace platform {

CDocument::OpenResult CDocument::Open() {
    m_lastError.clear();
    std::error_code ec;
    const bool exists = std::filesystem::exists(m_path, ec);
    // A path that cannot even be looked at may hold a file: never start that
    // document afresh, or the next save would replace it.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        m_lastError = ec.message();
        return OpenResult::Damaged;
    }
    if (!exists) {
        m_lastError = "the file does not exist";
        return OpenResult::Missing;
    }
    files::removeStaleTemporaries(m_path);
    try {
        std::string error;
        auto bytes = files::readFile(m_path, &error);
        if (!bytes) {
            m_lastError = error.empty() ? "the file cannot be read" : error;
            return OpenResult::Damaged;
        }
        LoadFromBytes(*bytes);
    } catch (const ArchiveError& e) {
        m_lastError = e.what();
        return OpenResult::Damaged;
    } catch (const std::bad_alloc&) {
        m_lastError = "not enough memory to read the file";
        return OpenResult::Damaged;
    } catch (const std::length_error&) {
        m_lastError = "not enough memory to read the file";
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

void CDocument::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    m_sizeHint = bytes.size();
    CArchive ar(bytes, m_registry, m_versions);
    Serialize(ar);
    if (!ar.atEnd())
        throw ArchiveError(std::to_string(ar.remaining()) + " unexpected bytes after the end of the data");
}

std::vector<std::uint8_t> CDocument::StoreToBytes() {
    CArchive ar(m_registry, m_versions);
    // A document is written at about the size it was read or last written;
    // room for that keeps the buffer from being copied as it grows.
    ar.reserve(m_sizeHint + m_sizeHint / 8);
    Serialize(ar);
    m_sizeHint = ar.buffer().size();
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
    files::removeStaleTemporaries(m_path);
    return files::writeFileAtomic(m_path, bytes, &m_lastError);
}

} // namespace platform
