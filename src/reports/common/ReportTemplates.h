#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reports {

// What a shipped template must carry for its report: each placeholder as
// often as the report fills it, each row marker in a table row of the
// number of cells the report writes, each picture marker once.
struct TemplateSpec {
    struct RowMarker {
        std::string_view word;
        int cells;
    };
    std::string_view fileName;
    std::vector<std::string_view> placeholders; // a word twice when it is filled twice
    std::vector<RowMarker> rowMarkers;
    std::vector<std::string_view> pictureMarkers;
};

// The thirteen report templates.
const std::vector<TemplateSpec>& reportTemplates();

// The header picture drawn above the reports when the company has none.
inline constexpr std::string_view kHeaderPictureName = "Header.bmp";

// Puts every shipped template and the header picture into the Reports
// folder where it is missing. A file already there, changed by the user or
// copied from Windows in other letter case, is left as it is. False when a
// copy could not be written (the others are still tried).
bool installReportTemplates(const std::string& reportsFolder, std::string* error = nullptr);

// The shipped bytes of a template or of the header picture (empty for an
// unknown name).
std::string shippedReportFile(std::string_view fileName);

} // namespace reports
