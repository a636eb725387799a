/*
 * Unpacks a zip archive into memory as named blocks of bytes and packs such blocks into a zip
 * again. Names and contents sit in two parallel vectors, m_names and m_parts, so an index from
 * indexOf is good for both, and put and remove must change them together. Reading adds the entries
 * through put in archive order, and writing follows the vectors, so parts keep the order in which
 * their names first came in.
 */
#include "platform/spreadsheet/ZipPackage.h"

#include <QBuffer>
#include <QByteArray>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

namespace spreadsheet {

namespace {

void setError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

// Reads the current entry, trusting neither its recorded size nor its data:
// a damaged entry fails its checksum or its inflation and gives nullopt.
std::optional<std::vector<std::uint8_t>> readEntry(QuaZip& zip, std::uint64_t room) {
    // The recorded size is checked first so that the reserve below cannot ask for more than room.
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info) || info.uncompressedSize > room)
        return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(info.uncompressedSize));
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            file.close();
            return std::nullopt;
        }
        if (got == 0)
            break;
        // The bytes really inflated are counted too: with 100 left, an entry recorded as 10 that
        // yields 150 stops here, before the chunk is appended.
        if (bytes.size() + static_cast<std::uint64_t>(got) > room) {
            file.close();
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    // The checksum is compared on closing, so the error code means something only afterwards.
    file.close();
    if (file.getZipError() != UNZ_OK)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<ZipPackage> ZipPackage::read(std::span<const std::uint8_t> zipBytes, std::string* error) {
    QByteArray data(reinterpret_cast<const char*>(zipBytes.data()), static_cast<qsizetype>(zipBytes.size()));
    QBuffer buffer(&data);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip)) {
        setError(error, "not a zip file");
        return std::nullopt;
    }
    ZipPackage package;
    // One budget for the whole archive: were it 100, a first entry of 60 would leave 40 for the
    // rest. readEntry returns at most room bytes, so the subtraction cannot wrap.
    std::uint64_t room = kMaxUnpackedBytes;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const std::string name = zip.getCurrentFileName().toStdString();
        if (name.empty() || name.back() == '/')
            continue; // a folder entry
        auto bytes = readEntry(zip, room);
        if (!bytes) {
            setError(error, "damaged zip entry " + name);
            return std::nullopt;
        }
        room -= bytes->size();
        package.put(name, std::move(*bytes));
    }
    // The loop ends alike after the last entry and on a failed step; only the error code tells
    // them apart.
    if (zip.getZipError() != UNZ_OK) {
        setError(error, "damaged zip directory");
        return std::nullopt;
    }
    return package;
}

std::optional<std::vector<std::uint8_t>> ZipPackage::write(std::string* error) const {
    QByteArray data;
    QBuffer buffer(&data);
    {
        // The inner block destroys the archive object before data is copied out below.
        QuaZip zip(&buffer);
        zip.setUtf8Enabled(true);
        if (!zip.open(QuaZip::mdCreate)) {
            setError(error, "cannot start the zip");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromStdString(m_names[i])))) {
                setError(error, "cannot add " + m_names[i] + " to the zip");
                return std::nullopt;
            }
            const auto& bytes = m_parts[i];
            // An empty part skips the write but still gets its entry.
            if (!bytes.empty() &&
                file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
                    static_cast<qint64>(bytes.size())) {
                setError(error, "cannot write " + m_names[i] + " into the zip");
                return std::nullopt;
            }
            file.close();
            if (file.getZipError() != ZIP_OK) {
                setError(error, "cannot write " + m_names[i] + " into the zip");
                return std::nullopt;
            }
        }
        // Closing writes the central directory, without which the entries could not be found
        // again.
        zip.close();
        if (zip.getZipError() != ZIP_OK) {
            setError(error, "cannot finish the zip");
            return std::nullopt;
        }
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::size_t ZipPackage::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name)
            return i;
    // The size, never a valid index, means not found.
    return m_names.size();
}

bool ZipPackage::contains(const std::string& name) const {
    return indexOf(name) < m_names.size();
}

// The pointer leads into m_parts: adding a new name or removing a part can leave it dangling.
const std::vector<std::uint8_t>* ZipPackage::find(const std::string& name) const {
    const std::size_t i = indexOf(name);
    return i < m_names.size() ? &m_parts[i] : nullptr;
}

// A known name gets new contents in its old place, so a name repeated in an archive keeps its last
// contents.
void ZipPackage::put(const std::string& name, std::vector<std::uint8_t> bytes) {
    const std::size_t i = indexOf(name);
    if (i < m_names.size()) {
        m_parts[i] = std::move(bytes);
        return;
    }
    m_names.push_back(name);
    m_parts.push_back(std::move(bytes));
}

void ZipPackage::remove(const std::string& name) {
    const std::size_t i = indexOf(name);
    if (i == m_names.size())
        return;
    m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(i));
    m_parts.erase(m_parts.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace spreadsheet
