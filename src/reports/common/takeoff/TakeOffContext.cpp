/*
 * Splits codes out of "code - description" texts and builds such texts from codes, resolving
 * descriptions and colours through kernel::Lookups.
 */
#include "reports/common/takeoff/TakeOffContext.h"

#include "kernel/Lookups.h"
#include "records/CMaterialObject.h"

namespace reports {

std::string CodeOf(std::string_view text) {
    const std::size_t dash = text.find(" - ");
    // Without a separator dash is npos and the whole text is kept; "AB-12 - Frame" gives "AB-12",
    // since a bare hyphen does not split.
    std::string_view code = text.substr(0, dash);
    const auto first = code.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = code.find_last_not_of(" \t\r\n");
    return std::string(code.substr(first, last - first + 1));
}

std::string DescriptionOf(const kernel::Lookups& lookups, const std::string& code) {
    const CMaterialObject* m = lookups.GetMaterialObject(code);
    return m ? m->m_strDescription : code;
}

std::string ColouredMaterialText(const kernel::Lookups& lookups, const std::string& code,
                                 const std::string& colour) {
    const kernel::ColouredMaterial coloured = lookups.GetColouredMaterial(code, colour);
    const std::string& shown = coloured.code.empty() ? code : coloured.code;
    // The plain description stands in only when the coloured one is absent; one that is present
    // but empty is kept.
    return shown + " - " + coloured.description.value_or(DescriptionOf(lookups, code));
}

} // namespace reports
