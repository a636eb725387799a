/*
 * Runs one input through the readers of six document kinds, and writes each document again when
 * its read succeeds. fuzzInput puts a four-byte frame with the loaded versions in front of a
 * document, and fuzzDocuments takes that frame off before reading. Unframed input goes to the
 * readers whole.
 */
#include "fuzz/DocumentFuzz.h"

#include <algorithm>

#include "platform/archive/CArchive.h"
#include "records/CCompanyDoc.h"
#include "records/CLibraryDoc.h"
#include "records/CMaterialCustDoc.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "records/CSystemDoc.h"
#include "records/VersionRefused.h"

namespace {
// Works on its own copy of the versions, so nothing one read does to them reaches the next kind.
// The two caught exceptions are accepted endings for damaged bytes; another exception type escapes
// and stops the run.
template <class Doc>
void readAs(std::span<const std::uint8_t> bytes, const platform::LoadedVersions& loaded) {
    platform::LoadedVersions versions = loaded;
    Doc doc(versions);
    try {
        doc.LoadFromBytes(bytes);
        // What was read must write again without failing.
        (void)doc.StoreToBytes();
    } catch (const platform::ArchiveError&) {
    } catch (const VersionRefused&) {
    }
}

// Clamps before narrowing: 300 becomes 255 instead of wrapping to 44, and -1 becomes 0 instead of
// 255.
std::uint8_t framed(std::int32_t version) {
    return static_cast<std::uint8_t>(std::clamp(version, 0, 255));
}
} // namespace

void fuzzDocuments(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    platform::LoadedVersions versions;
    // The size is tested first, so a short input is never indexed; three bytes beginning with the
    // mark are read as a plain document.
    if (size >= 4 && data[0] == kFuzzVersionsMark) {
        versions = {data[1], data[2], data[3]};
        bytes = bytes.subspan(4);
    }
    readAs<CCompanyDoc>(bytes, versions);
    readAs<CMaterialDoc>(bytes, versions);
    readAs<CMaterialCustDoc>(bytes, versions);
    readAs<CSystemDoc>(bytes, versions);
    readAs<COrderDoc>(bytes, versions);
    readAs<CLibraryDoc>(bytes, versions);
}

std::vector<std::uint8_t> fuzzInput(const platform::LoadedVersions& versions,
                                    std::span<const std::uint8_t> document) {
    std::vector<std::uint8_t> input(4 + document.size());
    input[0] = kFuzzVersionsMark;
    input[1] = framed(versions.system);
    input[2] = framed(versions.material);
    input[3] = framed(versions.order);
    std::copy(document.begin(), document.end(), input.begin() + 4);
    return input;
}
