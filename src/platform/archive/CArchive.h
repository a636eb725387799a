#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/archive/CObject.h"
#include "platform/archive/LoadedVersions.h"

namespace platform {

class ClassRegistry;

// Thrown for every malformed byte sequence met while loading. The documents
// catch it and report the file as unreadable; nothing else should see it.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const std::string& what) : std::runtime_error(what) {}
};

// The class library's archive over an in-memory byte buffer. One instance is
// one object-index context: classes and objects share the counter from 1.
//
// Records serialise themselves through one function for both directions; the
// `Io` helpers read or write depending on the mode so that a field order is
// written down only once.
class CArchive {
public:
    enum class Mode { Load, Store };

    // Storing archive; bytes accumulate in buffer().
    CArchive(const ClassRegistry& registry, LoadedVersions& versions);
    // Loading archive over bytes that must outlive it.
    CArchive(std::span<const std::uint8_t> bytes, const ClassRegistry& registry, LoadedVersions& versions);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == Mode::Store; }
    bool IsLoading() const { return m_mode == Mode::Load; }

    LoadedVersions& versions() { return m_versions; }
    const ClassRegistry& registry() const { return m_registry; }

    // A storing archive normally writes the current layout whatever was
    // loaded. Set, it writes the layout of the versions in versions() and
    // the documents keep the version they hold: older files, as the fuzz
    // seeds and tests of older layouts need them. Window designs, whose
    // tables changed shape with their own version, are not written this way.
    void setWriteAsLoaded(bool asLoaded) { m_writeAsLoaded = asLoaded && IsStoring(); }
    bool writesAsLoaded() const { return m_writeAsLoaded; }

    // A field guarded by "> threshold": always written, read only when the
    // governing version is strictly above the threshold.
    bool Above(std::int32_t governingVersion, std::int32_t threshold) const {
        return (IsStoring() && !m_writeAsLoaded) || governingVersion > threshold;
    }

    // ---- primitives --------------------------------------------------
    void WriteInt32(std::int32_t v);
    void WriteInt16(std::int16_t v);
    void WriteUInt16(std::uint16_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteByte(std::uint8_t v);
    void WriteDouble(double v);
    void WriteString(std::string_view text);
    void WriteCount(std::uint32_t count);
    void WriteRaw(std::span<const std::uint8_t> bytes);
    void WriteInt32Block(std::span<const std::int32_t> values);
    void WriteDoubleBlock(std::span<const double> values);

    std::int32_t ReadInt32();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint8_t ReadByte();
    double ReadDouble();
    std::string ReadString();
    // The count of a collection whose every element needs at least
    // `minBytesPerElement` bytes; a count that cannot fit is damage.
    std::uint32_t ReadCount(std::size_t minBytesPerElement = 1);
    void ReadRaw(std::span<std::uint8_t> out);
    void ReadInt32Block(std::span<std::int32_t> out);
    void ReadDoubleBlock(std::span<double> out);

    // Both directions.
    void Io(std::int32_t& v) { IsStoring() ? WriteInt32(v) : void(v = ReadInt32()); }
    void Io(std::int16_t& v) { IsStoring() ? WriteInt16(v) : void(v = ReadInt16()); }
    void Io(std::uint8_t& v) { IsStoring() ? WriteByte(v) : void(v = ReadByte()); }
    void Io(double& v) { IsStoring() ? WriteDouble(v) : void(v = ReadDouble()); }
    void Io(std::string& v) { IsStoring() ? WriteString(v) : void(v = ReadString()); }
    void IoBlock(std::span<std::int32_t> v) { IsStoring() ? WriteInt32Block(v) : ReadInt32Block(v); }
    void IoBlock(std::span<double> v) { IsStoring() ? WriteDoubleBlock(v) : ReadDoubleBlock(v); }
    // A number that older files hold as a 32-bit integer: read as an integer
    // while the governing version is at or below `lastIntVersion`, as a
    // double above it; always written as a double.
    void IoIntOrDouble(double& v, std::int32_t governingVersion, std::int32_t lastIntVersion);

    // ---- objects -----------------------------------------------------
    void WriteObject(CObject& object);
    // Reads a complete object reference with its new object. Null tags and
    // back-references never occur in our files and are damage.
    std::unique_ptr<CObject> ReadObject();
    template <class T> std::unique_ptr<T> ReadObjectOf() {
        std::unique_ptr<CObject> obj = ReadObject();
        if (auto* typed = dynamic_cast<T*>(obj.get())) {
            obj.release();
            return std::unique_ptr<T>(typed);
        }
        std::string expected = "another class";
        if constexpr (requires { T::kClassName; })
            expected = T::kClassName;
        throw ArchiveError("object of class " + std::string(obj->GetClassName()) + " where " + expected +
                           " was expected");
    }

    // ---- buffer ------------------------------------------------------
    // Room for a file of about this size, so that the buffer grows once.
    void reserve(std::size_t bytes) {
        if (bytes > m_out.size())
            m_out.resize(bytes);
    }
    const std::vector<std::uint8_t>& buffer() const {
        m_out.resize(m_used);
        return m_out;
    }
    std::vector<std::uint8_t> takeBuffer() {
        m_out.resize(m_used);
        m_used = 0;
        return std::move(m_out);
    }
    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_in.size() - m_pos; }
    bool atEnd() const { return m_pos == m_in.size(); }
    // The next object index; exposed so tests can check the shared counter.
    std::uint32_t nextIndex() const { return m_nextIndex; }

private:
    // Inline: every value read asks, and the answer is almost always yes.
    void need(std::size_t bytes) const {
        if (bytes > remaining())
            endsEarly(bytes);
    }
    [[noreturn]] void endsEarly(std::size_t bytes) const;
    // The buffer is kept at its allocated length and m_used marks the end of
    // what was written, so that a value goes in with one copy.
    void put(const void* p, std::size_t n) {
        if (m_out.size() - m_used < n)
            grow(n);
        std::memcpy(m_out.data() + m_used, p, n);
        m_used += n;
    }
    void grow(std::size_t n);
    void take(void* p, std::size_t n);
    [[noreturn]] void damaged(const std::string& what) const;

    Mode m_mode;
    bool m_writeAsLoaded = false;
    const ClassRegistry& m_registry;
    LoadedVersions& m_versions;

    mutable std::vector<std::uint8_t> m_out;
    std::size_t m_used = 0;
    std::span<const std::uint8_t> m_in;
    std::size_t m_pos = 0;

    std::uint32_t m_nextIndex = 1;
    // Storing: class name -> its index. Loading: index -> class name (empty
    // for indices taken by objects).
    // Looked up by the class's own name without making a string of it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> m_storedClasses;
    struct LoadedClass {
        std::string name;
        const std::function<std::unique_ptr<CObject>()>* factory;
    };
    std::unordered_map<std::uint32_t, LoadedClass> m_loadedClasses;
    int m_depth = 0;
};

} // namespace platform
