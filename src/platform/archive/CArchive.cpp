/*
 * Stores and loads records as a little-endian byte stream, one archive working in one direction.
 * Writes append to a growing buffer, while reads advance m_pos through the caller's bytes and
 * throw ArchiveError when the data does not fit the format. Each write has a matching read, and
 * both sides must make the same calls in the same order, since plain values carry no type marks.
 * Objects are preceded by a class tag, and classes and objects draw their indexes from one counter
 * that must advance alike in storing and loading.
 */
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/archive/ClassRegistry.h"

namespace platform {

namespace {
// An object starts with one of these 16-bit tags. 0xFFFF introduces a class by name, a set high
// bit refers back to a class by index, and 0x7FFF says that the index follows in 32 bits.
constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
// Keeps every index clear of the top bit, which kBigClassTag needs for itself.
constexpr std::uint32_t kMaxIndex = 0x3FFFFFFEu;
// Records nest a few levels at most (order, design, door, material line);
// anything deeper is a damaged or hostile file, not a record.
constexpr int kMaxDepth = 64;
} // namespace

CArchive::CArchive(const ClassRegistry& registry, LoadedVersions& versions)
    : m_mode(Mode::Store), m_registry(registry), m_versions(versions) {}

// The archive keeps only a view of the bytes and references to the registry and versions, so all
// three must outlive it.
CArchive::CArchive(std::span<const std::uint8_t> bytes, const ClassRegistry& registry,
                   LoadedVersions& versions)
    : m_mode(Mode::Load), m_registry(registry), m_versions(versions), m_in(bytes) {}

// The position is where reading stands now. For a bad tag or length that is just after the value,
// which has already been read.
void CArchive::damaged(const std::string& what) const {
    throw ArchiveError(what + " at byte " + std::to_string(m_pos));
}

void CArchive::endsEarly(std::size_t bytes) const {
    damaged("file ends early: " + std::to_string(bytes) + " bytes needed, " + std::to_string(remaining()) +
            " left");
}

// The vector's size is the room available and m_used the part written. Doubling keeps many small
// writes cheap: with 256 bytes of room, 250 used and 10 more to come, the result is 512 rather
// than 260.
void CArchive::grow(std::size_t n) {
    m_out.resize(std::max({m_out.size() * 2, m_used + n, std::size_t{256}}));
}

// m_pos moves only after the check and the copy, so an error for missing bytes reports where the
// read began.
void CArchive::take(void* p, std::size_t n) {
    need(n);
    std::memcpy(p, m_in.data() + m_pos, n);
    m_pos += n;
}

// ---- writing -----------------------------------------------------------

void CArchive::WriteUInt32(std::uint32_t v) {
    // Lowest byte first whatever the host: 0x12345678 is stored as 78 56 34 12.
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                               std::uint8_t(v >> 24)};
    put(b, 4);
}

void CArchive::WriteUInt16(std::uint16_t v) {
    const std::uint8_t b[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
    put(b, 2);
}

void CArchive::WriteInt32(std::int32_t v) {
    WriteUInt32(static_cast<std::uint32_t>(v));
}
void CArchive::WriteInt16(std::int16_t v) {
    WriteUInt16(static_cast<std::uint16_t>(v));
}
void CArchive::WriteByte(std::uint8_t v) {
    put(&v, 1);
}

// Low half first, which gives the same eight bytes that WriteDoubleBlock copies on a little-endian
// host.
void CArchive::WriteDouble(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    WriteUInt32(static_cast<std::uint32_t>(bits));
    WriteUInt32(static_cast<std::uint32_t>(bits >> 32));
}

// The length prefix grows with the text: one byte below 255, then FF and 16 bits, then FF FF FF
// and 32 bits. A text of 300 bytes starts with FF 2C 01. Length 0xFFFE already takes the longest
// form, because ReadString reads that 16-bit value as the mark of wide-character text.
void CArchive::WriteString(std::string_view text) {
    const std::size_t n = text.size();
    if (n < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        WriteByte(0xFF);
        WriteUInt16(static_cast<std::uint16_t>(n));
    } else {
        if (n >= 0xFFFFFFFFu)
            throw ArchiveError("text too long to store");
        WriteByte(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(n));
    }
    put(text.data(), n);
}

// 0xFFFF announces the 32-bit form, so a count of exactly 65535 must use that form too.
void CArchive::WriteCount(std::uint32_t count) {
    if (count < 0xFFFF) {
        WriteUInt16(static_cast<std::uint16_t>(count));
    } else {
        WriteUInt16(0xFFFF);
        WriteUInt32(count);
    }
}

// No length is written; the reader has to know the size beforehand.
void CArchive::WriteRaw(std::span<const std::uint8_t> bytes) {
    put(bytes.data(), bytes.size());
}

// The file is little-endian; on a little-endian host a block's bytes are
// already in file order and go over in one copy.
void CArchive::WriteInt32Block(std::span<const std::int32_t> values) {
    if constexpr (std::endian::native == std::endian::little) {
        put(values.data(), values.size_bytes());
    } else {
        for (std::int32_t v : values)
            WriteInt32(v);
    }
}

void CArchive::WriteDoubleBlock(std::span<const double> values) {
    if constexpr (std::endian::native == std::endian::little) {
        put(values.data(), values.size_bytes());
    } else {
        for (double v : values)
            WriteDouble(v);
    }
}

// ---- reading -----------------------------------------------------------

std::uint32_t CArchive::ReadUInt32() {
    need(4);
    const std::uint8_t* b = m_in.data() + m_pos;
    m_pos += 4;
    // Each byte is widened before the shift, as shifting a promoted int by 24 could run into its
    // sign bit.
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::uint16_t CArchive::ReadUInt16() {
    need(2);
    const std::uint8_t* b = m_in.data() + m_pos;
    m_pos += 2;
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::int32_t CArchive::ReadInt32() {
    return static_cast<std::int32_t>(ReadUInt32());
}
std::int16_t CArchive::ReadInt16() {
    return static_cast<std::int16_t>(ReadUInt16());
}

std::uint8_t CArchive::ReadByte() {
    need(1);
    return m_in[m_pos++];
}

double CArchive::ReadDouble() {
    // Two statements fix the order, low half first. Within one expression the compiler could make
    // the two calls in either order.
    const std::uint64_t lo = ReadUInt32();
    const std::uint64_t hi = ReadUInt32();
    return std::bit_cast<double>(lo | hi << 32);
}

std::string CArchive::ReadString() {
    std::size_t n = ReadByte();
    if (n == 0xFF) {
        const std::uint16_t w = ReadUInt16();
        if (w == 0xFFFE)
            damaged("wide-character text in an 8-bit file");
        if (w < 0xFFFF) {
            n = w;
        } else {
            const std::uint32_t dw = ReadUInt32();
            if (dw == 0xFFFFFFFFu)
                damaged("text length beyond 32 bits");
            n = dw;
        }
    }
    // Checked before the string is built, so a damaged length fails before memory is requested for
    // it.
    need(n);
    std::string s(reinterpret_cast<const char*>(m_in.data() + m_pos), n);
    m_pos += n;
    return s;
}

std::uint32_t CArchive::ReadCount(std::size_t minBytesPerElement) {
    std::uint32_t n = ReadUInt16();
    if (n == 0xFFFF) {
        n = ReadUInt32();
        if (n == 0xFFFFFFFFu)
            damaged("count beyond 32 bits");
    }
    // Stops an impossible count before the caller sizes anything by it: with 100 bytes left and at
    // least 4 per element, 26 is refused. Dividing avoids the overflow that multiplying could
    // cause. A minimum of 0 turns the test off.
    if (minBytesPerElement > 0 && n > remaining() / minBytesPerElement)
        damaged("count of " + std::to_string(n) + " cannot fit in the bytes left");
    return n;
}

void CArchive::ReadRaw(std::span<std::uint8_t> out) {
    take(out.data(), out.size());
}

void CArchive::ReadInt32Block(std::span<std::int32_t> out) {
    if constexpr (std::endian::native == std::endian::little) {
        take(out.data(), out.size_bytes());
    } else {
        // Checks the whole block first, so a short file fails before any element is changed, as on
        // a little-endian host.
        need(out.size_bytes());
        for (auto& v : out)
            v = ReadInt32();
    }
}

void CArchive::ReadDoubleBlock(std::span<double> out) {
    if constexpr (std::endian::native == std::endian::little) {
        take(out.data(), out.size_bytes());
    } else {
        need(out.size_bytes());
        for (auto& v : out)
            v = ReadDouble();
    }
}

// Handles a field that was a 32-bit integer up to lastIntVersion and a double after it. Loading
// goes by the version alone, but storing uses the integer only when m_writeAsLoaded is also set.
// The integer form drops the fraction, so 12.7 becomes 12. NaN and values out of range become 0,
// since converting them would be undefined.
void CArchive::IoIntOrDouble(double& v, std::int32_t governingVersion, std::int32_t lastIntVersion) {
    if (IsStoring()) {
        if (m_writeAsLoaded && governingVersion <= lastIntVersion)
            WriteInt32(v >= INT32_MIN && v <= INT32_MAX ? static_cast<std::int32_t>(v) : 0);
        else
            WriteDouble(v);
    } else if (governingVersion <= lastIntVersion)
        v = ReadInt32();
    else
        v = ReadDouble();
}

// ---- objects -----------------------------------------------------------

void CArchive::WriteObject(CObject& object) {
    // The first object of a class writes the class's schema and name, and the class takes an index
    // of its own. If the next index is 1, the class gets 1 and the object 2; a second object of
    // that class writes 0x8001 and gets 3. Index 0x7FFF needs the long form, because with the high
    // bit set it would read as the new-class tag.
    const std::string_view name = object.GetClassName();
    auto it = m_storedClasses.find(name);
    if (it == m_storedClasses.end()) {
        if (!m_registry.contains(name))
            throw ArchiveError("class " + std::string(name) + " is not registered");
        if (name.size() > 0xFFFF)
            throw ArchiveError("class name too long");
        WriteUInt16(kNewClassTag);
        WriteUInt16(m_registry.schemaOf(name));
        WriteUInt16(static_cast<std::uint16_t>(name.size()));
        put(name.data(), name.size());
        m_storedClasses.emplace(std::string(name), m_nextIndex++);
    } else if (it->second < kBigObjectTag) {
        WriteUInt16(static_cast<std::uint16_t>(kClassTag | it->second));
    } else {
        WriteUInt16(kBigObjectTag);
        WriteUInt32(kBigClassTag | it->second);
    }
    if (m_nextIndex > kMaxIndex)
        throw ArchiveError("too many objects for one file");
    // Counted before Serialize, because nested objects take the indexes that follow. ReadObject
    // counts at the same point.
    ++m_nextIndex;
    object.Serialize(*this);
}

std::unique_ptr<CObject> CArchive::ReadObject() {
    const std::uint16_t tag = ReadUInt16();
    const LoadedClass* cls = nullptr;
    if (tag == kNewClassTag) {
        const std::uint16_t schema = ReadUInt16();
        const std::uint16_t len = ReadUInt16();
        need(len);
        std::string className(reinterpret_cast<const char*>(m_in.data() + m_pos), len);
        m_pos += len;
        const auto* factory = m_registry.factoryOf(className);
        if (!factory)
            damaged("unknown class \"" + className + "\"");
        // The schema must match the registered one exactly; a lower number is refused as well as a
        // higher one.
        if (schema != m_registry.schemaOf(className))
            damaged("class " + className + " has schema " + std::to_string(schema));
        if (m_nextIndex > kMaxIndex)
            damaged("too many objects");
        cls =
            &m_loadedClasses.emplace(m_nextIndex++, LoadedClass{std::move(className), factory}).first->second;
    } else {
        std::uint32_t classIndex = 0;
        // WriteObject takes a reference and writes every object in full, so it produces neither
        // null tags nor references to earlier objects, and both count as damage.
        if (tag == kNullTag) {
            damaged("null object reference");
        } else if (tag == kBigObjectTag) {
            const std::uint32_t dw = ReadUInt32();
            if ((dw & kBigClassTag) == 0)
                damaged("reference to an object stored before");
            classIndex = dw & ~kBigClassTag;
        } else if (tag & kClassTag) {
            classIndex = tag & ~kClassTag;
        } else {
            damaged("reference to an object stored before");
        }
        // Only classes are entered in this map, so an index that belongs to an object fails here
        // too.
        auto it = m_loadedClasses.find(classIndex);
        if (it == m_loadedClasses.end())
            damaged("reference to class index " + std::to_string(classIndex) + " never defined");
        cls = &it->second;
    }
    if (m_nextIndex > kMaxIndex)
        damaged("too many objects");
    ++m_nextIndex;
    // Serialize may call ReadObject again, so this limit bounds the recursion. It is tested before
    // the object is created.
    if (m_depth >= kMaxDepth)
        damaged("records nested too deeply");
    std::unique_ptr<CObject> obj = (*cls->factory)();
    ++m_depth;
    // The depth is restored on failure as well, so it stays correct if a caller catches the error;
    // the unique_ptr frees the half-read object.
    try {
        obj->Serialize(*this);
    } catch (...) {
        --m_depth;
        throw;
    }
    --m_depth;
    return obj;
}

} // namespace platform
