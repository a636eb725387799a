#include "fuzz/DocumentFuzz.h"

#include <span>

#include "platform/archive/CArchive.h"
#include "records/CCompanyDoc.h"
#include "records/CLibraryDoc.h"
#include "records/CMaterialCustDoc.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "records/CSystemDoc.h"
#include "records/VersionRefused.h"

namespace {
template <class Doc>
void readAs(std::span<const std::uint8_t> bytes) {
    platform::LoadedVersions versions;
    Doc doc(versions);
    try {
        doc.LoadFromBytes(bytes);
        // What was read must write again without failing.
        (void)doc.StoreToBytes();
    } catch (const platform::ArchiveError&) {
    } catch (const VersionRefused&) {
    }
}
} // namespace

void fuzzDocuments(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    readAs<CCompanyDoc>(bytes);
    readAs<CMaterialDoc>(bytes);
    readAs<CMaterialCustDoc>(bytes);
    readAs<CSystemDoc>(bytes);
    readAs<COrderDoc>(bytes);
    readAs<CLibraryDoc>(bytes);
}
