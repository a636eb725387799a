/*
 * Helpers for reading and changing the XML parts of an Open XML workbook. Part names and
 * relationship targets are worked out as plain strings, while elements are matched by local name,
 * so a file may use whatever namespace prefix it likes. New elements take over their parent's
 * prefix and can be placed by the order lists that open the code. A part goes from bytes to a
 * document through parse and back through serialize, and cell text passes through the two ANSI
 * conversions.
 */
#include "platform/spreadsheet/OpenXml.h"

#include <algorithm>
#include <sstream>

#include <QString>

#include "platform/text/Ansi.h"

namespace spreadsheet::openxml {

// The order of child elements in the schema, which childInOrder uses as ranks. An entry in the
// wrong place would make it insert elements where a strict reader rejects them.
const std::vector<std::string_view> kWorkbookOrder = {"fileVersion",    "fileSharing",
                                                      "workbookPr",     "workbookProtection",
                                                      "bookViews",      "sheets",
                                                      "functionGroups", "externalReferences",
                                                      "definedNames",   "calcPr",
                                                      "oleSize",        "customWorkbookViews",
                                                      "pivotCaches",    "smartTagPr",
                                                      "smartTagTypes",  "webPublishing",
                                                      "fileRecoveryPr", "webPublishObjects",
                                                      "extLst"};

const std::vector<std::string_view> kWorksheetOrder = {"sheetPr",
                                                       "dimension",
                                                       "sheetViews",
                                                       "sheetFormatPr",
                                                       "cols",
                                                       "sheetData",
                                                       "sheetCalcPr",
                                                       "sheetProtection",
                                                       "protectedRanges",
                                                       "scenarios",
                                                       "autoFilter",
                                                       "sortState",
                                                       "dataConsolidate",
                                                       "customSheetViews",
                                                       "mergeCells",
                                                       "phoneticPr",
                                                       "conditionalFormatting",
                                                       "dataValidations",
                                                       "hyperlinks",
                                                       "printOptions",
                                                       "pageMargins",
                                                       "pageSetup",
                                                       "headerFooter",
                                                       "rowBreaks",
                                                       "colBreaks",
                                                       "customProperties",
                                                       "cellWatches",
                                                       "ignoredErrors",
                                                       "smartTags",
                                                       "drawing",
                                                       "legacyDrawing",
                                                       "legacyDrawingHF",
                                                       "picture",
                                                       "oleObjects",
                                                       "controls",
                                                       "webPublishItems",
                                                       "tableParts",
                                                       "extLst"};

const std::vector<std::string_view> kStyleSheetOrder = {"numFmts",      "fonts",   "fills",      "borders",
                                                        "cellStyleXfs", "cellXfs", "cellStyles", "dxfs",
                                                        "tableStyles",  "colors",  "extLst"};

std::string relationshipType(std::string_view lastSegment) {
    std::string type = kRelNs;
    type += '/';
    type += lastSegment;
    return type;
}

// Compares just what follows the last slash, because the transitional and strict forms of the
// format use different namespaces before it. A type without a slash does not match.
bool isRelationshipType(std::string_view type, std::string_view lastSegment) {
    const std::size_t slash = type.rfind('/');
    return slash != std::string_view::npos && type.substr(slash + 1) == lastSegment;
}

// Keeps the trailing slash, so a file name can be appended directly: "xl/workbook.xml" gives
// "xl/", and a part at the root gives an empty string.
std::string folderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// The relationships of a part lie in a _rels folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels". An empty name stands for the package itself.
std::string relsPartOf(const std::string& part) {
    if (part.empty())
        return kRootRelsPart;
    const std::size_t slash = part.rfind('/');
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folderOf(part) + "_rels/" + file + ".rels";
}

// A target with a leading slash counts from the package root, others from the folder of the part
// that names them. From "xl/worksheets/sheet1.xml", the target "../drawings/drawing1.xml" resolves
// to "xl/drawings/drawing1.xml". The result has no leading slash.
std::string resolveTarget(const std::string& part, std::string_view target) {
    std::string path;
    if (!target.empty() && target.front() == '/')
        path = std::string(target.substr(1));
    else
        path = folderOf(part) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        // The last segment has no slash after it, so its end is the end of the path; start then
        // moves past the size and the loop ends.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, slash - start);
        if (segment == "..") {
            // A path that climbs above the package root names no part, and the empty result says
            // so.
            if (segments.empty())
                return {};
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string resolved;
    for (const std::string& s : segments)
        resolved += (resolved.empty() ? "" : "/") + s;
    return resolved;
}

std::string_view localName(pugi::xml_node node) {
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view localName(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The type check leaves out text, comments and other nodes that are not elements.
bool isNamed(pugi::xml_node node, std::string_view local) {
    return node.type() == pugi::node_element && localName(node) == local;
}

pugi::xml_node child(pugi::xml_node parent, std::string_view local) {
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
        if (isNamed(n, local))
            return n;
    return {};
}

// The handles are collected before the caller sees them, so it can insert or remove siblings while
// going through the result.
std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
        if (isNamed(n, local))
            found.push_back(n);
    return found;
}

// Copies the parent's prefix, colon included, so that the new element falls in the same namespace:
// under "x:row", "c" becomes "x:c". Without a prefix the local name is used as it is.
std::string nameLike(pugi::xml_node parent, std::string_view local) {
    const std::string_view name = parent.name();
    const std::size_t colon = name.find(':');
    std::string result =
        colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
    result += local;
    return result;
}

pugi::xml_node appendChild(pugi::xml_node parent, std::string_view local) {
    return parent.append_child(nameLike(parent, local).c_str());
}

// Returns the existing child wherever it stands, or inserts a new one before the first sibling
// that ranks after it. In a worksheet with sheetData (5) and pageMargins (20), a new mergeCells
// (14) goes before pageMargins.
pugi::xml_node childInOrder(pugi::xml_node parent, std::string_view local,
                            const std::vector<std::string_view>& order) {
    if (pugi::xml_node existing = child(parent, local))
        return existing;
    // A name missing from the list ranks as order.size().
    const auto rank = [&order](std::string_view name) {
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), name) - order.begin());
    };
    const std::size_t own = rank(local);
    const std::string name = nameLike(parent, local);
    // Unlisted siblings are passed over, since their rank says nothing about their place. If local
    // itself is unlisted, no sibling can rank between it and the end, and it is appended.
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && rank(localName(n)) > own && rank(localName(n)) < order.size())
            return parent.insert_child_before(name.c_str(), n);
    return parent.append_child(name.c_str());
}

// Finds the attribute by its ":id" ending because the prefix is up to the file. The colon matters:
// "r:id" matches, while a plain "id" or "sheetId" does not.
pugi::xml_attribute relationshipId(pugi::xml_node node) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (name.size() > 3 && name.substr(name.size() - 3) == ":id")
            return a;
    }
    return {};
}

// Gives null for malformed XML and for input without a root element. load_buffer works on its own
// copy, so the bytes need not outlive the call.
std::unique_ptr<pugi::xml_document> parse(const std::vector<std::uint8_t>& bytes) {
    auto doc = std::make_unique<pugi::xml_document>();
    // By default pugixml drops text made of white space alone. The extra flag keeps it where it is
    // an element's sole content, so a cell text of one space survives.
    const pugi::xml_parse_result result = doc->load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result || !doc->document_element())
        return nullptr;
    return doc;
}

namespace {

// Collects the output in memory; pugixml may call write several times for one node, so each piece
// is appended.
struct ByteWriter : pugi::xml_writer {
    std::vector<std::uint8_t> bytes;
    void write(const void* data, std::size_t size) override {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    }
};

} // namespace

std::vector<std::uint8_t> serialize(const pugi::xml_document& doc) {
    ByteWriter writer;
    // The declaration is ours: the parsed one may name an encoding the
    // bytes no longer have.
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    writer.bytes.assign(declaration.begin(), declaration.end());
    // Top-level nodes are printed one by one so that a parsed declaration can be left out. Raw
    // format adds no indentation or line breaks, which could otherwise end up as content.
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() != pugi::node_declaration)
            n.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.bytes;
}

// Gives the node's markup with its tags and children, not merely the characters inside it.
std::string text(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

std::string toXmlText(std::string_view ansi) {
    std::string utf8 = platform::fromAnsi(ansi).toStdString();
    // XML 1.0 has no place for control characters other than tab and the
    // line ends, not even escaped.
    std::erase_if(utf8, [](char c) {
        // Working on single bytes is sound in UTF-8: the bytes of a multi-byte character are all
        // 0x80 or above, so none is taken for a control character. The cast keeps them from
        // comparing as negative where char is signed.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && u != '\t' && u != '\n' && u != '\r';
    });
    return utf8;
}

// The length is passed along because a string_view need not end in a null.
std::string fromXmlText(std::string_view utf8) {
    return platform::toAnsi(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Folds the letters A to Z alone, whatever the locale; other bytes must match exactly. The size
// test comes first because std::equal would otherwise read past the end of a shorter b.
bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

} // namespace spreadsheet::openxml
