#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

// What the workbook code needs of the Open XML package conventions: the part
// and relationship names, and element look-ups by local name, since a
// workbook may write its elements with or without a namespace prefix.
namespace spreadsheet::openxml {

inline constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kContentTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";
inline constexpr const char* kContentTypesPart = "[Content_Types].xml";
inline constexpr const char* kRootRelsPart = "_rels/.rels";

// Relationship types by their last segment (the transitional and the strict
// form share it).
inline constexpr const char* kOfficeDocument = "officeDocument";
inline constexpr const char* kWorksheet = "worksheet";
inline constexpr const char* kStyles = "styles";
inline constexpr const char* kSharedStrings = "sharedStrings";
inline constexpr const char* kTheme = "theme";
std::string relationshipType(std::string_view lastSegment);
bool isRelationshipType(std::string_view type, std::string_view lastSegment);

// The plain workbook, as opposed to the macro-enabled one.
inline constexpr const char* kWorkbookType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
inline constexpr const char* kWorksheetType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
inline constexpr const char* kStylesType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
inline constexpr const char* kTableType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml";
inline constexpr const char* kThemeType = "application/vnd.openxmlformats-officedocument.theme+xml";
inline constexpr const char* kRelsType = "application/vnd.openxmlformats-package.relationships+xml";

// The element orders the schema requires, for inserting a missing element.
extern const std::vector<std::string_view> kWorkbookOrder;
extern const std::vector<std::string_view> kWorksheetOrder;
extern const std::vector<std::string_view> kStyleSheetOrder;

// Names of the package's parts: '/'-separated, without a leading '/'.
std::string folderOf(const std::string& part);
// The relationships part of `part` ("" for the package itself).
std::string relsPartOf(const std::string& part);
// A relationship target seen from `part`: relative to its folder, or
// absolute with a leading '/'. Empty for a target climbing out of the package.
std::string resolveTarget(const std::string& part, std::string_view target);

std::string_view localName(pugi::xml_node node);
std::string_view localName(pugi::xml_attribute attribute);
bool isNamed(pugi::xml_node node, std::string_view local);
pugi::xml_node child(pugi::xml_node parent, std::string_view local);
std::vector<pugi::xml_node> children(pugi::xml_node parent, std::string_view local);
// The element's name for `local` with the prefix `parent` uses.
std::string nameLike(pugi::xml_node parent, std::string_view local);
pugi::xml_node appendChild(pugi::xml_node parent, std::string_view local);
// The existing child or a new one at its place in `order`.
pugi::xml_node childInOrder(pugi::xml_node parent, std::string_view local,
                            const std::vector<std::string_view>& order);
// The relationship id attribute (r:id, whatever the prefix).
pugi::xml_attribute relationshipId(pugi::xml_node node);

std::unique_ptr<pugi::xml_document> parse(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> serialize(const pugi::xml_document& doc);
// The node as one text, for telling equal nodes apart.
std::string text(pugi::xml_node node);

// Windows-1252 text as XML text (UTF-8, without the control characters XML
// refuses), and back.
std::string toXmlText(std::string_view ansi);
std::string fromXmlText(std::string_view utf8);

// ASCII case folded equality (part names and extensions compare so).
bool equalNoCase(std::string_view a, std::string_view b);

} // namespace spreadsheet::openxml
