/*
 * Lists the report templates with the words they must carry, and puts missing ones into the
 * Reports folder from copies built into the program as Qt resources. Installing walks the file
 * names of that list plus the header picture, looks for each in the folder and fetches the bytes
 * just for those that are absent. The placeholder and marker lists play no part in installing;
 * they describe what the report code expects to find in a template.
 */
#include "reports/common/ReportTemplates.h"

#include <QFile>

#include "platform/files/Files.h"

namespace reports {

// The list is built on the first call and kept, so the reference and the views into string
// literals stay good for the whole run.
const std::vector<TemplateSpec>& reportTemplates() {
    // Rows are six cells wide, as the reports' row writer fills them; the
    // work order writes a label and a text, the labels stand two to a row and
    // the individual detail report's item rows are seven cells.
    static const std::vector<TemplateSpec> specs = {
        {"QuotView.rtf",
         {"CNAME", "CREF", "CNOTE", "CADDRESS", "CSNOTE", "RPTNOTE", "GTOTAL", "DISCP", "DTOTAL", "FTOTAL"},
         {{"MaterialEnd", 6}, {"LabourEnd", 6}, {"GlassEnd", 6}, {"ExtMatEnd", 6}, {"ExtraMaterialEnd", 6}},
         {}},
        {"MQuotView.rtf",
         {"GTOTAL", "DISCP", "DTOTAL", "FTOTAL"},
         {{"MaterialEnd", 6}, {"LabourEnd", 6}, {"GlassEnd", 6}, {"ExtMatEnd", 6}, {"ExtraMaterialEnd", 6}},
         {}},
        {"SalesView.rtf",
         {"CNAME", "CREF", "CNOTE", "CADDRESS", "CSNOTE", "RPTNOTE", "BBTOT", "TYPE", "DISCP", "DDESC",
          "DTOT", "FTOT", "EXTOT", "ETOT", "GTOT"},
         {{"WindowEnd", 6}, {"BBDESC", 6}, {"ExtMatEnd", 6}},
         {}},
        {"IndQuotView.rtf",
         {"CNAME", "CREF", "CNOTE", "CADDRESS", "CSNOTE", "RPTNOTE", "BBTOT", "TYPE", "DISCP", "DDESC",
          "DTOT", "FTOT", "EXTOT", "ETOT", "ETOT", "GTOT", "PTOT", "LBTOT", "GLTOT"},
         {{"WindowEnd", 7}, {"BBDESC", 6}, {"ExtMatEnd", 6}},
         {}},
        {"WOConcise.rtf", {}, {{"WindowEnd", 2}}, {"WOPIC"}},
        {"GlassView.rtf", {"CNAME", "CREF", "CNOTE", "CADDRESS"}, {{"GlassEnd", 6}}, {}},
        {"IndGlassView.rtf",
         {"CNAME", "CREF", "CNOTE", "CADDRESS", "CSNOTE"},
         {{"WindowEnd", 6}, {"ExtMatEnd", 6}},
         {}},
        {"GgianView.rtf", {}, {{"GlassEnd", 6}}, {"WOPIC"}},
        {"GlassLabelView.rtf", {}, {{"LABEL", 2}, {"LABEL", 2}, {"WindowEnd", 2}}, {}},
        {"DelvView.rtf", {"CNAME", "CREF", "CNOTE", "CADDRESS", "CSNOTE"}, {{"WindowEnd", 6}}, {}},
        {"UValueView.rtf", {}, {{"WindowEnd", 6}, {"UVEnd", 6}}, {"WOPIC"}},
        {"UValuePicView.rtf", {}, {{"WindowEnd", 6}, {"UVEnd", 6}}, {"WOPIC"}},
        {"IndUValueView.rtf",
         {"CNAME", "CREF", "CNOTE", "CADDRESS", "CSNOTE", "TOTUWIN"},
         {{"WindowEnd", 6}},
         {}},
    };
    return specs;
}

std::string shippedReportFile(std::string_view fileName) {
    // The ":/" prefix leads into the program's resources. Their names are matched with letter
    // case, unlike those in the Reports folder.
    QFile file(QStringLiteral(":/reports/") +
               QString::fromLatin1(fileName.data(), qsizetype(fileName.size())));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The length is passed along because a picture's bytes may hold zeros, at which a plain C
    // string would end.
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

bool installReportTemplates(const std::string& reportsFolder, std::string* error) {
    // A folder that is missing is not created, and `error` is left as it was.
    if (reportsFolder.empty() || !platform::files::folderExists(reportsFolder))
        return false;
    std::vector<std::string_view> names;
    for (const TemplateSpec& spec : reportTemplates())
        names.push_back(spec.fileName);
    names.push_back(kHeaderPictureName);
    bool ok = true;
    for (std::string_view name : names) {
        const std::string file(name);
        // On a file system that tells letter case apart, writing without this look-up would put a
        // second copy beside a file named in other case.
        if (platform::files::findFileNoCase(reportsFolder, file))
            continue;
        const std::string bytes = shippedReportFile(name);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        // No bytes counts as a failure and writes nothing; an empty file would be taken for an
        // installed template on the next run. `error` is not set here in that case.
        if (bytes.empty() ||
            !platform::files::writeFileAtomic(platform::files::withTrailingSeparator(reportsFolder) + file,
                                              {data, bytes.size()}, error))
            ok = false;
    }
    return ok;
}

} // namespace reports
