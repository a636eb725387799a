/*
 * Reads or writes the shared head of a product system record field by field, and duplicates a
 * picture file on disk. Neither function reports a result to its caller.
 */
#include "records/ProductSystemCommon.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/files/PathNames.h"

namespace records::productsystem {

void serializeHead(platform::CArchive& ar, bool defaultFlagIsGated, std::int16_t& defaultFlag,
                   std::string& notes, std::string& name, std::string& displayName) {
    const std::int32_t sys = ar.versions().system;
    // At version 48 a gated flag is skipped and the caller's value stays; at 49 it is read.
    if (!defaultFlagIsGated || ar.Above(sys, 48))
        ar.Io(defaultFlag);
    ar.Io(notes);
    ar.Io(name);
    if (ar.Above(sys, 89))
        ar.Io(displayName);
    // Must follow the reads above, since it needs the loaded name; saving leaves an empty display
    // name empty.
    if (ar.IsLoading() && displayName.empty())
        displayName = name;
}

void copyPictureFile(const std::string& folder, const std::string& fromName, const std::string& toName) {
    if (fromName.empty() || toName.empty())
        return;
    const std::string from = platform::files::cleanFileName(fromName);
    const std::string to = platform::files::cleanFileName(toName);
    const std::optional<std::string> source = platform::files::findFileNoCase(folder, from);
    if (!source)
        return;
    const std::filesystem::path target(folder + to);
    std::error_code ec;
    // Two spellings can reach one file, for instance where case is ignored. A target that does not
    // exist yet gives false here, so the copy goes ahead.
    if (std::filesystem::equivalent(*source, target, ec))
        return;
    std::filesystem::copy_file(*source, target, std::filesystem::copy_options::overwrite_existing, ec);
}

} // namespace records::productsystem
