#include "reports/common/takeoff/TakeOffContext.h"

namespace reports {

std::string CodeOf(std::string_view text) {
    const std::size_t dash = text.find(" - ");
    std::string_view code = text.substr(0, dash);
    const auto first = code.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = code.find_last_not_of(" \t\r\n");
    return std::string(code.substr(first, last - first + 1));
}

} // namespace reports
