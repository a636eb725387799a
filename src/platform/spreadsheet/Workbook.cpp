/*
 * Creates, reads and edits a spreadsheet workbook held as a zip package of XML parts. A part is
 * parsed when first asked for, and from then on its parsed document stands in for the package's
 * bytes, also when the workbook is written. Copying a sheet settles the styles first, then
 * rebuilds the cells on the new indexes, takes along the parts the sheet refers to and enters it
 * in the workbook's list. Setting a cell finds or creates it in row and column order and replaces
 * its value.
 */
#include "platform/spreadsheet/Workbook.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include <QString>

#include "platform/files/Files.h"
#include "platform/spreadsheet/CellRef.h"
#include "platform/spreadsheet/OpenXml.h"
#include "platform/spreadsheet/StyleMerge.h"
#include "platform/spreadsheet/ZipPackage.h"

namespace spreadsheet {

namespace ox = openxml;

namespace {

// Compared with QString lengths, so it counts UTF-16 code units and not the bytes of the UTF-8
// name in the part.
constexpr std::size_t kMaxSheetName = 31;

// A null `error` is allowed: the caller then learns only that the call failed.
void setError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// "xl/media/image1.png" gives "png" and "_rels/.rels" gives "rels", both without the dot. A dot in
// a folder name does not count, so "a.b/c" gives "", the same as a name with no dot at all.
std::string extensionOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    const std::size_t dot = part.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string()
                                                                                   : part.substr(dot + 1);
}

// The part names here, the targets in the relationship texts and the names under which createBlank
// stores the parts must agree; a part renamed in one place alone would no longer be found.
const char* const kBlankContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
    R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
    R"(</Types>)";

const char* const kBlankRootRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

// The sheet's r:id must be an Id in kBlankWorkbookRels, since sheetPart goes from the one to the
// other.
const char* const kBlankWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<bookViews><workbookView activeTab="0"/></bookViews>)"
    R"(<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets>)"
    R"(<calcPr calcId="0" fullCalcOnLoad="1"/>)"
    R"(</workbook>)";

const char* const kBlankWorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

const char* const kBlankSheet =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
    R"(<sheetViews><sheetView workbookViewId="0"/></sheetViews>)"
    R"(<sheetFormatPr defaultRowHeight="15"/>)"
    R"(<sheetData/>)"
    R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)"
    R"(</worksheet>)";

// Index 0 of the cell formats is what a cell without a style uses and where StyleMap sends an
// index it cannot place. Spreadsheet programs reserve the first two fills for "none" and
// "gray125", so these have to stay in front.
const char* const kBlankStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
    R"(<dxfs count="0"/>)"
    R"(</styleSheet>)";

// to_chars writes the shortest text that reads back as the same double, with a '.' whatever the
// locale: 0.1 gives "0.1". The number must be finite, since an infinity would come out as "inf";
// setCell sees to that.
std::string formatNumber(double value) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Excel's rule for a copy's name: "Name (2)", "Name (3)", ..., the name cut
// so that the whole stays within 31 characters.
QString numberedName(const QString& name, int n) {
    // For n = 2 the suffix takes 4 characters and leaves 27 for the name; for n = 10 it takes 5
    // and leaves 26.
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    return name.left(static_cast<qsizetype>(kMaxSheetName) - suffix.size()) + suffix;
}

} // namespace

// The parts and the bookkeeping behind a Workbook. Most look-ups answer with a null node or an
// empty string when something is missing, and pugixml lets a null node be asked for children and
// attributes, so a check can stand at the end of a chain. The content types part is the exception:
// it is dereferenced unchecked and must be there from the start.
struct Workbook::Impl {
    ZipPackage package;
    // Parsed parts; they replace the package's bytes when the workbook is
    // written.
    mutable std::map<std::string, std::unique_ptr<pugi::xml_document>> docs;
    std::string workbookPart;
    // The styles are still the blank workbook's: the first sheet copied in
    // brings its workbook's styles (and theme) whole.
    bool blankStyles = false;
    // Per source style sheet (by its bytes), where its indexes went.
    std::vector<std::pair<std::vector<std::uint8_t>, StyleMap>> styleMaps;
    // The tables the copied sheets brought.
    unsigned lastTableId = 0;
    std::set<std::string> tableNames;

    // A part may be in `docs` alone: copied sheets and rebuilt relationship parts are not put into
    // `package`.
    bool exists(const std::string& part) const { return docs.count(part) || package.contains(part); }

    // Parses at first use and keeps the result, which is why `docs` is mutable. The pointer stays
    // good while other parts are parsed, since a map does not move its entries. Replacing a part's
    // entry, as styleMapFor does with the styles, ends the nodes taken from the old document. Null
    // means the part is absent or does not parse.
    pugi::xml_document* doc(const std::string& part) const {
        if (const auto it = docs.find(part); it != docs.end())
            return it->second.get();
        const std::vector<std::uint8_t>* bytes = package.find(part);
        if (!bytes)
            return nullptr;
        auto parsed = ox::parse(*bytes);
        if (!parsed)
            return nullptr;
        return docs.emplace(part, std::move(parsed)).first->second.get();
    }
    // The bytes of a part as they would be written.
    std::optional<std::vector<std::uint8_t>> bytes(const std::string& part) const {
        // The parsed form comes first: edits are made there, and the package's bytes are out of
        // date from then on.
        if (const auto it = docs.find(part); it != docs.end())
            return ox::serialize(*it->second);
        if (const std::vector<std::uint8_t>* b = package.find(part))
            return *b;
        return std::nullopt;
    }

    pugi::xml_node workbook() const {
        pugi::xml_document* d = doc(workbookPart);
        return d ? d->document_element() : pugi::xml_node();
    }
    std::vector<pugi::xml_node> sheetElements() const {
        return ox::children(ox::child(workbook(), "sheets"), "sheet");
    }
    // Null when `part` has no relationships part, so a loop over the result finds nothing.
    pugi::xml_node relationships(const std::string& part) const {
        pugi::xml_document* d = doc(ox::relsPartOf(part));
        return d ? d->document_element() : pugi::xml_node();
    }
    pugi::xml_node relationship(const std::string& part, std::string_view id) const {
        for (pugi::xml_node r : ox::children(relationships(part), "Relationship"))
            if (id == r.attribute("Id").value())
                return r;
        return {};
    }
    // The first relationship of `part` of that type, resolved.
    std::string relatedPart(const std::string& part, std::string_view type) const {
        // External targets lie outside the package and have no part to name, so they are passed
        // over. With "" as `part`, as in fromBytes, this reads the relationships of the package
        // itself.
        for (pugi::xml_node r : ox::children(relationships(part), "Relationship"))
            if (ox::isRelationshipType(r.attribute("Type").value(), type) &&
                std::string_view(r.attribute("TargetMode").value()) != "External")
                return ox::resolveTarget(part, r.attribute("Target").value());
        return {};
    }
    // The position leads to the sheet's element, its r:id to a relationship of the workbook part,
    // and the Target to the name. In a blank workbook index 0 gives "rId1", then
    // "worksheets/sheet1.xml", then "xl/worksheets/sheet1.xml". The number in a part's name
    // therefore says nothing about the sheet's position.
    std::string sheetPart(int index) const {
        const std::vector<pugi::xml_node> sheets = sheetElements();
        if (index < 0 || index >= static_cast<int>(sheets.size()))
            return {};
        const pugi::xml_node r =
            relationship(workbookPart, ox::relationshipId(sheets[std::size_t(index)]).value());
        return r ? ox::resolveTarget(workbookPart, r.attribute("Target").value()) : std::string();
    }
    // Null also for a sheet of another kind, such as a chart sheet, whose root is not "worksheet";
    // setting a cell there fails instead of writing rows into it.
    pugi::xml_node sheetRoot(int index) const {
        const std::string part = sheetPart(index);
        pugi::xml_document* d = part.empty() ? nullptr : doc(part);
        return d && ox::isNamed(d->document_element(), "worksheet") ? d->document_element()
                                                                    : pugi::xml_node();
    }

    // An Override for the part itself wins over the Default of its extension. Override names begin
    // with a '/', which substr(1) takes off before comparing; the test for an empty name keeps
    // substr from throwing.
    std::string contentType(const std::string& part) const {
        const pugi::xml_node types = doc(ox::kContentTypesPart)->document_element();
        for (pugi::xml_node o : ox::children(types, "Override")) {
            const std::string_view name = o.attribute("PartName").value();
            if (!name.empty() && ox::equalNoCase(name.substr(1), part))
                return o.attribute("ContentType").value();
        }
        const std::string ext = extensionOf(part);
        for (pugi::xml_node d : ox::children(types, "Default"))
            if (ox::equalNoCase(d.attribute("Extension").value(), ext))
                return d.attribute("ContentType").value();
        return {};
    }
    bool hasOverride(const std::string& part) const {
        for (pugi::xml_node o : ox::children(doc(ox::kContentTypesPart)->document_element(), "Override")) {
            const std::string_view name = o.attribute("PartName").value();
            if (!name.empty() && ox::equalNoCase(name.substr(1), part))
                return true;
        }
        return false;
    }
    // The content type a part copied from `source` keeps.
    void takeContentType(const Impl& source, const std::string& sourcePart, const std::string& part) {
        const std::string type = source.contentType(sourcePart);
        if (type.empty())
            return;
        pugi::xml_node types = doc(ox::kContentTypesPart)->document_element();
        // A part typed by name needs an entry under its new name. One typed by extension needs a
        // Default for that extension, and one is enough: the second copied "png" finds the entry
        // of the first and adds nothing.
        if (source.hasOverride(sourcePart)) {
            pugi::xml_node o = ox::appendChild(types, "Override");
            o.append_attribute("PartName") = ("/" + part).c_str();
            o.append_attribute("ContentType") = type.c_str();
            return;
        }
        const std::string ext = extensionOf(part);
        for (pugi::xml_node d : ox::children(types, "Default"))
            if (ox::equalNoCase(d.attribute("Extension").value(), ext))
                return;
        // Defaults come before overrides, as programs write them.
        pugi::xml_node first = ox::child(types, "Override");
        pugi::xml_node d = first ? types.insert_child_before(ox::nameLike(types, "Default").c_str(), first)
                                 : ox::appendChild(types, "Default");
        d.append_attribute("Extension") = ext.c_str();
        d.append_attribute("ContentType") = type.c_str();
    }

    // "xl/worksheets/sheet3.xml" for a stem "xl/worksheets/sheet" and ".xml".
    std::string freePartName(const std::string& stem, const std::string& ext) const {
        // Numbers are tried from 1, so gaps are filled: with sheet1 and sheet3 taken the answer is
        // sheet2. A relationships part left under a name rules it out too, as the new part would
        // inherit those relationships. The name is not reserved: a part must be stored under it
        // before the next call.
        for (int n = 1;; ++n) {
            const std::string name = stem + std::to_string(n) + ext;
            if (!exists(name) && !exists(ox::relsPartOf(name)))
                return name;
        }
    }
    std::string freeRelationshipId(const std::string& part) const {
        // Ids have to be unique within one relationships part, so "rId1" may well occur again in
        // another.
        for (int n = 1;; ++n) {
            const std::string id = "rId" + std::to_string(n);
            if (!relationship(part, id))
                return id;
        }
    }
    // `part` must have a relationships part already, as none is made here. The callers pass the
    // workbook part, for which createBlank and fromBytes make sure of it.
    pugi::xml_node addRelationship(const std::string& part, std::string_view type,
                                   const std::string& target) {
        pugi::xml_node rels = relationships(part);
        const std::string id = freeRelationshipId(part);
        pugi::xml_node r = ox::appendChild(rels, "Relationship");
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = std::string(type).c_str();
        r.append_attribute("Target") = target.c_str();
        return r;
    }

    // A part of `source` and what it refers to, copied under new names; the
    // name of the copy, or "" when the source has no such part. `copied`
    // keeps the parts one sheet copy has taken already.
    std::string copyPart(const Impl& source, const std::string& sourcePart,
                         std::map<std::string, std::string>& copied) {
        // A part reached twice, such as an image used by two drawings, is copied once and both
        // places point to that copy.
        if (const auto it = copied.find(sourcePart); it != copied.end())
            return it->second;
        const auto data = source.bytes(sourcePart);
        if (!data)
            return {};
        // "xl/drawings/drawing3.xml" loses "xml", then the dot, then the digits, and freePartName
        // numbers the stem "xl/drawings/drawing" anew. If the digits stayed, the copies would be
        // called drawing31, drawing32 and so on.
        std::string stem = sourcePart.substr(0, sourcePart.size() - extensionOf(sourcePart).size());
        std::string ext;
        if (!extensionOf(sourcePart).empty()) {
            stem.pop_back();
            ext = "." + extensionOf(sourcePart);
        }
        while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9')
            stem.pop_back();
        const std::string part = freePartName(stem, ext);
        // Entered before the relationships are followed: parts may refer back to each other, and
        // this entry is what ends the recursion. The bytes are stored before that step as well, or
        // freePartName could hand the same name to a part copied further down.
        copied.emplace(sourcePart, part);
        package.put(part, *data);
        takeContentType(source, sourcePart, part);
        if (source.contentType(sourcePart) == ox::kTableType)
            renameTable(part);
        copyRelationships(source, sourcePart, part, copied);
        return part;
    }

    // A table's id and name must be its own in the whole workbook, and the
    // same template sheet may be copied twice.
    void renameTable(const std::string& part) {
        pugi::xml_document* table = doc(part);
        if (!table || !ox::isNamed(table->document_element(), "table"))
            return;
        pugi::xml_node root = table->document_element();
        const auto setAttribute = [&root](const char* name, const std::string& value) {
            if (pugi::xml_attribute a = root.attribute(name))
                a.set_value(value.c_str());
            else
                root.append_attribute(name) = value.c_str();
        };
        setAttribute("id", std::to_string(++lastTableId));
        const std::string name = root.attribute("displayName").value();
        std::string unique = name;
        // With "Sales" taken the tries are "Sales_2", "Sales_3" and so on. They are tested against
        // the names given out so far, so a copied table really called "Sales_2" pushes the next
        // copy of "Sales" on to "Sales_3".
        for (int n = 2; tableNames.count(unique); ++n)
            unique = name + "_" + std::to_string(n);
        tableNames.insert(unique);
        setAttribute("name", unique);
        setAttribute("displayName", unique);
    }

    void copyRelationships(const Impl& source, const std::string& sourcePart, const std::string& part,
                           std::map<std::string, std::string>& copied) {
        const pugi::xml_node from = source.relationships(sourcePart);
        if (!from)
            return;
        auto rels = std::make_unique<pugi::xml_document>();
        // The element is copied whole and then trimmed, which keeps the Ids. The copied part's own
        // XML refers to its relationships by Id, so new Ids would break those references.
        pugi::xml_node root = rels->append_copy(from);
        // The loop runs over a list made beforehand, so removing an element does not disturb it.
        for (pugi::xml_node r : ox::children(root, "Relationship")) {
            if (std::string_view(r.attribute("TargetMode").value()) == "External")
                continue;
            // A pivot table lives on caches the workbook holds; without them
            // it would only damage the copy.
            const std::string target = ox::resolveTarget(sourcePart, r.attribute("Target").value());
            const std::string copy = ox::isRelationshipType(r.attribute("Type").value(), "pivotTable")
                                         ? std::string()
                                         : copyPart(source, target, copied);
            // A relationship whose part was not copied has to go, as it would point to nothing.
            // The others get a target from the package root: the leading '/' makes it hold
            // whatever folder the copy lies in.
            if (copy.empty())
                root.remove_child(r);
            else
                r.attribute("Target").set_value(("/" + copy).c_str());
        }
        docs[ox::relsPartOf(part)] = std::move(rels);
    }

    // Tells where the style indexes of `source` go in this workbook, bringing its styles in when
    // they are not known yet. A blank workbook takes the style sheet whole and keeps the indexes;
    // otherwise the two are merged. False means a style sheet that does not parse or has another
    // root element.
    bool styleMapFor(const Impl& source, StyleMap& map, std::string* error) {
        const std::string part = source.relatedPart(source.workbookPart, ox::kStyles);
        const auto data = part.empty() ? std::nullopt : source.bytes(part);
        if (!data) {
            map = {}; // every index becomes the default style
            return true;
        }
        // Equal style sheets have equal indexes, whichever workbook they came from, so the earlier
        // map is used again. It stays right because later merges append to our lists and move
        // nothing in them.
        for (const auto& [bytes, known] : styleMaps)
            if (bytes == *data) {
                map = known;
                return true;
            }
        pugi::xml_document* from = source.doc(part);
        // Checked before this workbook is touched, which is what lets copySheet give up without
        // leaving traces.
        if (!from || !ox::isNamed(from->document_element(), "styleSheet")) {
            setError(error, "damaged styles " + part);
            return false;
        }
        const std::string stylesPart = relatedPart(workbookPart, ox::kStyles);
        // The copied sheet's indexes refer to the list taken over here, hence the identity map.
        // The flag is cleared at once, since a second replacement would pull the formats from
        // under the sheet just copied.
        if (blankStyles) {
            auto copy = std::make_unique<pugi::xml_document>();
            copy->reset(*from);
            docs[stylesPart] = std::move(copy);
            takeTheme(source);
            blankStyles = false;
            map = {};
            map.identity = true;
        } else {
            map = StyleMerge::merge(doc(stylesPart)->document_element(), from->document_element());
        }
        styleMaps.emplace_back(*data, map);
        return true;
    }

    // The theme that the first copied workbook's colours and fonts refer to.
    void takeTheme(const Impl& source) {
        const std::string theme = source.relatedPart(source.workbookPart, ox::kTheme);
        // A theme already present is kept, so there is at most the one relationship of this type
        // from here.
        if (theme.empty() || !relatedPart(workbookPart, ox::kTheme).empty())
            return;
        const auto data = source.bytes(theme);
        if (!data)
            return;
        const std::string part = freePartName("xl/theme/theme", ".xml");
        package.put(part, *data);
        // The part, its content type and its relationship belong together: without the type or the
        // relationship other programs would not recognise the part as the workbook's theme.
        pugi::xml_node o = ox::appendChild(doc(ox::kContentTypesPart)->document_element(), "Override");
        o.append_attribute("PartName") = ("/" + part).c_str();
        o.append_attribute("ContentType") = ox::kThemeType;
        addRelationship(workbookPart, ox::relationshipType(ox::kTheme), "/" + part);
    }

    // The position in the list is the index a shared string cell holds. The nodes point into the
    // source's parsed document, so the list is good only as long as that document is. A source
    // without shared strings gives an empty list.
    std::vector<pugi::xml_node> sharedStrings(const Impl& source) const {
        const std::string part = source.relatedPart(source.workbookPart, ox::kSharedStrings);
        pugi::xml_document* d = part.empty() ? nullptr : source.doc(part);
        return d ? ox::children(d->document_element(), "si") : std::vector<pugi::xml_node>{};
    }

    // Rebuilds the sheet `root` (copied from `source`) on our style indexes
    // and without the source's shared strings.
    void adoptCells(pugi::xml_node root, const Impl& source, const StyleMap& map) {
        // `root` has to belong to the copy, since the walk changes it in place; `strings` still
        // belongs to the source.
        const std::vector<pugi::xml_node> strings = sharedStrings(source);
        // Walked without recursion: a damaged file may nest without end.
        pugi::xml_node n = root.first_child();
        while (n) {
            const std::string_view name =
                n.type() == pugi::node_element ? ox::localName(n) : std::string_view();
            if (name == "c") {
                if (pugi::xml_attribute s = n.attribute("s"))
                    s.set_value(map.cellXf(s.as_int()));
                // The cell's value is an index into the source's string table, which does not come
                // along, so the text itself has to move into the cell.
                if (std::string_view(n.attribute("t").value()) == "s")
                    inlineString(n, strings);
                else if (ox::child(n, "f"))
                    dropCachedResult(n);
            } else if (name == "row" || name == "col") {
                // A row names its format in `s`, a column range in `style`; both are indexes into
                // the same list as a cell's.
                if (pugi::xml_attribute s = n.attribute(name == "row" ? "s" : "style"))
                    s.set_value(map.cellXf(s.as_int()));
            } else if (name == "cfRule") {
                // Differential formats have no default to fall back on, so a rule whose format is
                // unknown keeps its condition and loses the index.
                if (pugi::xml_attribute d = n.attribute("dxfId")) {
                    const int to = map.dxf(d.as_int());
                    if (to < 0)
                        n.remove_attribute(d);
                    else
                        d.set_value(to);
                }
            } else if (name == "sheetView") {
                // The mark tells which sheet was selected in the source; toBytes settles that anew
                // for this workbook.
                n.remove_attribute("tabSelected");
            }
            // A cell's insides are its own; everything else may hold more.
            if (!name.empty() && name != "c" && n.first_child()) {
                n = n.first_child();
                continue;
            }
            // Climbs until a node has a next sibling, then steps across to it. The climb stops at
            // the root, and the null node set there ends the walk.
            while (n != root && !n.next_sibling())
                n = n.parent();
            n = n == root ? pugi::xml_node() : n.next_sibling();
        }
    }

    // The cells the program sets feed the template's formulas, so what a
    // formula showed in the template is stale; without it every spreadsheet
    // program works the formula out on opening.
    static void dropCachedResult(pugi::xml_node cell) {
        // The type goes with the result, as t="str" would describe a value that is no longer
        // there. The formula itself stays.
        while (pugi::xml_node v = ox::child(cell, "v"))
            cell.remove_child(v);
        cell.remove_attribute("t");
    }

    // Turns a cell that holds an index into one that holds the text. Index 2 copies the children
    // of the third `si`, be it plain text or formatted runs, so formatting inside the text
    // survives. A missing value counts as -1 and, like an index past the end, gives an empty text.
    static void inlineString(pugi::xml_node cell, const std::vector<pugi::xml_node>& strings) {
        const pugi::xml_node v = ox::child(cell, "v");
        const long index = v ? std::strtol(v.text().get(), nullptr, 10) : -1;
        if (v)
            cell.remove_child(v);
        cell.attribute("t").set_value("inlineStr");
        // The schema puts extLst last in a cell, so the new element goes in front of it.
        const pugi::xml_node ext = ox::child(cell, "extLst");
        const std::string name = ox::nameLike(cell, "is");
        pugi::xml_node is =
            ext ? cell.insert_child_before(name.c_str(), ext) : cell.append_child(name.c_str());
        if (index >= 0 && index < static_cast<long>(strings.size()))
            for (pugi::xml_node part = strings[std::size_t(index)].first_child(); part;
                 part = part.next_sibling())
                is.append_copy(part);
        else
            ox::appendChild(is, "t");
    }

    // Spreadsheet programs treat sheet names that differ in case alone as the same, hence the
    // folded comparison. With "Data" present, "data" becomes "data (2)", or "data (3)" if that is
    // taken too.
    QString uniqueSheetName(const QString& name) const {
        const auto taken = [this](const QString& candidate) {
            for (pugi::xml_node s : sheetElements())
                if (QString::fromUtf8(s.attribute("name").value()).compare(candidate, Qt::CaseInsensitive) ==
                    0)
                    return true;
            return false;
        };
        if (!taken(name))
            return name;
        for (int n = 2;; ++n)
            if (!taken(numberedName(name, n)))
                return numberedName(name, n);
    }

    // Names local to a sheet move with it; names local to the sheets after
    // the insertion point keep pointing at theirs.
    void moveDefinedNames(const Impl& source, int sourceSheet, int before, const std::string& oldName,
                          const std::string& newName) {
        // localSheetId is a position in the sheet list, not a sheetId. A sheet inserted at 1
        // leaves a name with 0 alone and moves 1 and 2 to 2 and 3. The shift comes before the new
        // names are added, or those would be moved as well.
        pugi::xml_node book = workbook();
        if (pugi::xml_node names = ox::child(book, "definedNames"))
            for (pugi::xml_node n : ox::children(names, "definedName"))
                if (pugi::xml_attribute local = n.attribute("localSheetId");
                    local && local.as_int() >= before)
                    local.set_value(local.as_int() + 1);
        const pugi::xml_node from = ox::child(source.workbook(), "definedNames");
        for (pugi::xml_node n : ox::children(from, "definedName")) {
            const pugi::xml_attribute local = n.attribute("localSheetId");
            // Names that hold for the whole workbook have no localSheetId and are left behind.
            if (!local || local.as_int() != sourceSheet)
                continue;
            pugi::xml_node names = ox::childInOrder(book, "definedNames", ox::kWorkbookOrder);
            pugi::xml_node copy = names.append_copy(n);
            copy.attribute("localSheetId").set_value(before);
            if (oldName != newName) {
                std::string formula = copy.text().get();
                // The search goes on behind the inserted text, so it moves forward whatever the
                // new name contains and is bound to end.
                const auto replaceAll = [&formula](const std::string& from, const std::string& to) {
                    for (std::size_t at = formula.find(from); at != std::string::npos;
                         at = formula.find(from, at + to.size()))
                        formula.replace(at, from.size(), to);
                };
                const std::string quoted = "'" + newName + "'!";
                replaceAll("'" + oldName + "'!", quoted);
                // The old name may stand without quotes; the new one is quoted because it can
                // contain a space. "Data!$A$1" becomes "'Data (2)'!$A$1".
                if (formula.rfind(oldName + "!", 0) == 0)
                    formula.replace(0, oldName.size() + 1, quoted);
                copy.text().set(formula.c_str());
            }
        }
    }

    pugi::xml_node cellNode(int sheet, const CellRef& ref, bool create);
};

namespace {

int rowNumber(pugi::xml_node row) {
    return row.attribute("r").as_int();
}

// A reference that cannot be read gives 0. Columns count from 1, so it comes before the real ones.
int columnNumber(pugi::xml_node cell) {
    const auto ref = CellRef::parse(cell.attribute("r").value());
    return ref ? ref->column : 0;
}

// Rows and cells may leave their place implied by their order; the look-ups
// below need it written.
void numberRowsAndCells(pugi::xml_node sheetData) {
    // A row without a number after row 3 becomes 4, and a cell without a reference after column 2
    // gets column 3; the first of each starts at 1. Numbers already present are kept and set the
    // count for what follows.
    int rowNo = 0;
    for (pugi::xml_node row : ox::children(sheetData, "row")) {
        rowNo = row.attribute("r") ? rowNumber(row) : rowNo + 1;
        if (!row.attribute("r"))
            row.append_attribute("r") = rowNo;
        int col = 0;
        for (pugi::xml_node c : ox::children(row, "c")) {
            col = c.attribute("r") ? columnNumber(c) : col + 1;
            if (!c.attribute("r"))
                c.append_attribute("r") = CellRef{rowNo, col}.text().c_str();
        }
    }
}

// The style a new cell takes: its row's when the row has one, else its
// column's.
int inheritedStyle(pugi::xml_node root, pugi::xml_node row, int column) {
    // A row's format is in force only with customFormat set; `s` alone does not count. Column
    // ranges include both ends, so min 2 and max 4 cover the columns 2, 3 and 4. The result 0 is
    // the default format.
    if (row.attribute("customFormat").as_bool() && row.attribute("s"))
        return row.attribute("s").as_int();
    for (pugi::xml_node col : ox::children(ox::child(root, "cols"), "col"))
        if (column >= col.attribute("min").as_int() && column <= col.attribute("max").as_int())
            return col.attribute("style").as_int();
    return 0;
}

// Grows the used range that the sheet states: "B2:C5" with a new cell at E3 becomes "B2:E5". The
// element is optional, so a sheet without it is left that way.
void widenDimension(pugi::xml_node root, const CellRef& cell) {
    pugi::xml_node dimension = ox::child(root, "dimension");
    if (!dimension)
        return;
    const std::string ref = dimension.attribute("ref").value();
    const std::size_t colon = ref.find(':');
    auto first = CellRef::parse(ref.substr(0, colon));
    auto last = colon == std::string::npos ? first : CellRef::parse(ref.substr(colon + 1));
    // A range that cannot be read cannot be widened, so the new cell alone takes its place.
    if (!first || !last) {
        dimension.attribute("ref").set_value(cell.text().c_str());
        return;
    }
    first->row = std::min(first->row, cell.row);
    first->column = std::min(first->column, cell.column);
    last->row = std::max(last->row, cell.row);
    last->column = std::max(last->column, cell.column);
    // A range of a single cell is written "A1", not "A1:A1".
    const std::string widened = first->row == last->row && first->column == last->column
                                    ? first->text()
                                    : first->text() + ":" + last->text();
    dimension.attribute("ref").set_value(widened.c_str());
}

} // namespace

// Finds a cell or, with `create`, makes the missing row and cell at their sorted places. Null
// means no worksheet at that index, an invalid reference or, without `create`, no such cell. Even
// a plain look-up may write out implied row and cell numbers in the parsed sheet.
pugi::xml_node Workbook::Impl::cellNode(int sheet, const CellRef& ref, bool create) {
    const pugi::xml_node root = sheetRoot(sheet);
    if (!root || !ref.valid())
        return {};
    pugi::xml_node data =
        create ? ox::childInOrder(root, "sheetData", ox::kWorksheetOrder) : ox::child(root, "sheetData");
    if (!data)
        return {};
    numberRowsAndCells(data);
    pugi::xml_node row;
    // Rows are expected in ascending order, so the first larger number shows that the wanted row
    // is missing and where it belongs. With rows 1, 3 and 7 and row 5 wanted, the loop stops at 7
    // and the new row goes before it. Cells within the row work the same way.
    pugi::xml_node rowAfter;
    for (pugi::xml_node r : ox::children(data, "row")) {
        if (rowNumber(r) == ref.row) {
            row = r;
            break;
        }
        if (rowNumber(r) > ref.row) {
            rowAfter = r;
            break;
        }
    }
    if (!row) {
        if (!create)
            return {};
        const std::string name = ox::nameLike(data, "row");
        row = rowAfter ? data.insert_child_before(name.c_str(), rowAfter) : data.append_child(name.c_str());
        row.append_attribute("r") = ref.row;
    }
    pugi::xml_node cellAfter;
    for (pugi::xml_node c : ox::children(row, "c")) {
        if (columnNumber(c) == ref.column)
            return c;
        if (columnNumber(c) > ref.column) {
            cellAfter = c;
            break;
        }
    }
    if (!create)
        return {};
    const std::string name = ox::nameLike(row, "c");
    pugi::xml_node cell =
        cellAfter ? row.insert_child_before(name.c_str(), cellAfter) : row.append_child(name.c_str());
    cell.append_attribute("r") = ref.text().c_str();
    // A cell's own format takes the place of its row's or column's, so a new cell without this
    // would lose their look. 0 is the default and needs no attribute.
    if (const int style = inheritedStyle(root, row, ref.column))
        cell.append_attribute("s") = style;
    widenDimension(root, ref);
    return cell;
}

Workbook::Workbook(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defaulted here, after Impl is defined, because destroying a unique_ptr needs the complete type.
Workbook::~Workbook() = default;
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

Workbook Workbook::createBlank() {
    auto impl = std::make_unique<Impl>();
    impl->package.put(ox::kContentTypesPart, bytesOf(kBlankContentTypes));
    impl->package.put(ox::kRootRelsPart, bytesOf(kBlankRootRels));
    impl->package.put("xl/workbook.xml", bytesOf(kBlankWorkbook));
    impl->package.put("xl/_rels/workbook.xml.rels", bytesOf(kBlankWorkbookRels));
    impl->package.put("xl/worksheets/sheet1.xml", bytesOf(kBlankSheet));
    impl->package.put("xl/styles.xml", bytesOf(kBlankStyles));
    impl->workbookPart = "xl/workbook.xml";
    // Set for blank workbooks alone: one read from bytes keeps its own styles and has others
    // merged into them.
    impl->blankStyles = true;
    return Workbook(std::move(impl));
}

std::optional<Workbook> Workbook::open(const std::string& path, std::string* error) {
    const auto data = platform::files::readFile(path, error);
    if (!data)
        return std::nullopt;
    // fromBytes knows no path, so its reason is caught here and the path put in front.
    std::string why;
    auto book = fromBytes(*data, &why);
    if (!book)
        setError(error, path + ": " + why);
    return book;
}

std::optional<Workbook> Workbook::fromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    auto package = ZipPackage::read(bytes, error);
    if (!package)
        return std::nullopt;
    auto impl = std::make_unique<Impl>();
    impl->package = std::move(*package);
    // The rest of the class leans on these checks: contentType and others dereference the content
    // types unasked, and addRelationship needs the workbook's relationships part. The error is
    // reported and no Workbook made if either is missing.
    pugi::xml_document* types = impl->doc(ox::kContentTypesPart);
    if (!types || !ox::isNamed(types->document_element(), "Types")) {
        setError(error, "no content types");
        return std::nullopt;
    }
    // The workbook part may have another name or folder than in a blank workbook; the package's
    // relationships tell which it is.
    impl->workbookPart = impl->relatedPart("", ox::kOfficeDocument);
    const pugi::xml_node book = impl->workbookPart.empty() ? pugi::xml_node() : impl->workbook();
    if (!ox::isNamed(book, "workbook")) {
        setError(error, "no workbook part");
        return std::nullopt;
    }
    if (!ox::child(book, "sheets") || !impl->relationships(impl->workbookPart)) {
        setError(error, "damaged workbook part");
        return std::nullopt;
    }
    return Workbook(std::move(impl));
}

int Workbook::sheetCount() const {
    return static_cast<int>(m_impl->sheetElements().size());
}

std::vector<std::string> Workbook::sheetNames() const {
    std::vector<std::string> names;
    for (pugi::xml_node s : m_impl->sheetElements())
        names.push_back(ox::fromXmlText(s.attribute("name").value()));
    return names;
}

// The comparison is exact, unlike the one in uniqueSheetName: "data" does not find "Data". Names
// are converted from UTF-8 first, so `name` is expected in Windows-1252. -1 means no such sheet.
int Workbook::findSheet(const std::string& name) const {
    const std::vector<std::string> names = sheetNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The order of steps matters. adoptCells needs the style map, the sheet element needs the Id of
// the new relationship, and the defined names need the final position and name, so they come last.
bool Workbook::copySheet(const Workbook& source, int sourceSheet, int before, std::string* error) {
    const Impl& src = *source.m_impl;
    const std::vector<pugi::xml_node> sourceSheets = src.sheetElements();
    if (sourceSheet < 0 || sourceSheet >= static_cast<int>(sourceSheets.size())) {
        setError(error, "no such sheet");
        return false;
    }
    const pugi::xml_node sheetElement = sourceSheets[std::size_t(sourceSheet)];
    const pugi::xml_node sourceRel =
        src.relationship(src.workbookPart, ox::relationshipId(sheetElement).value());
    const std::string sourcePart =
        sourceRel ? ox::resolveTarget(src.workbookPart, sourceRel.attribute("Target").value())
                  : std::string();
    pugi::xml_document* sheet = sourcePart.empty() ? nullptr : src.doc(sourcePart);
    if (!sheet) {
        setError(error, "damaged sheet " + ox::fromXmlText(sheetElement.attribute("name").value()));
        return false;
    }
    Impl& self = *m_impl;
    // The only step that can fail, and it fails before it changes anything.
    StyleMap styles;
    if (!self.styleMapFor(src, styles, error))
        return false;
    // The cells are rebuilt on a deep copy, so the source's sheet keeps its own indexes and can be
    // copied again.
    auto copy = std::make_unique<pugi::xml_document>();
    copy->reset(*sheet);
    self.adoptCells(copy->document_element(), src, styles);

    const std::string part = self.freePartName("xl/worksheets/sheet", ".xml");
    // A part that refers back to the sheet finds it here and is pointed to the copy, instead of
    // copying the sheet a second time.
    std::map<std::string, std::string> copied{{sourcePart, part}};
    self.docs[part] = std::move(copy);
    {
        // Only a type stated for the source part by name is taken over. A Default for the
        // extension "xml" need not say that the part is a worksheet, so the worksheet type is
        // written instead.
        const std::string type = src.hasOverride(sourcePart) ? src.contentType(sourcePart) : std::string();
        pugi::xml_node o = ox::appendChild(self.doc(ox::kContentTypesPart)->document_element(), "Override");
        o.append_attribute("PartName") = ("/" + part).c_str();
        o.append_attribute("ContentType") = type.empty() ? ox::kWorksheetType : type.c_str();
    }
    self.copyRelationships(src, sourcePart, part, copied);
    const pugi::xml_node rel =
        self.addRelationship(self.workbookPart, sourceRel.attribute("Type").value(), "/" + part);

    const std::string oldName = sheetElement.attribute("name").value();
    const std::string name = self.uniqueSheetName(QString::fromUtf8(oldName.c_str())).toStdString();
    pugi::xml_node sheets = ox::child(self.workbook(), "sheets");
    const std::vector<pugi::xml_node> existing = ox::children(sheets, "sheet");
    // With 3 sheets present, -1 becomes 0 and 99 becomes 3, which appends.
    before = std::clamp(before, 0, static_cast<int>(existing.size()));
    const std::string elementName = ox::nameLike(sheets, "sheet");
    pugi::xml_node added =
        before < static_cast<int>(existing.size())
            ? sheets.insert_child_before(elementName.c_str(), existing[std::size_t(before)])
            : sheets.append_child(elementName.c_str());
    unsigned sheetId = 0;
    // A sheetId has to be unique but need not follow the order of the sheets: with 1 and 4 in use
    // the new one is 5.
    for (pugi::xml_node s : existing)
        sheetId = std::max(sheetId, s.attribute("sheetId").as_uint());
    added.append_attribute("name") = name.c_str();
    added.append_attribute("sheetId") = sheetId + 1;
    // A hidden sheet stays hidden in the copy; without a state in the source none is written.
    if (const char* state = sheetElement.attribute("state").value(); *state)
        added.append_attribute("state") = state;
    added.append_attribute("r:id") = rel.attribute("Id").value();
    // The attribute above is written with the prefix "r", so the workbook element must declare it,
    // even if it uses another prefix for the same namespace.
    if (!self.workbook().attribute("xmlns:r"))
        self.workbook().append_attribute("xmlns:r") = ox::kRelNs;
    self.moveDefinedNames(src, sourceSheet, before, oldName, name);
    return true;
}

namespace {

// The cell emptied of its value, keeping its place and format, and a new
// value element `local` of type `type` ("" for a number) in its place.
pugi::xml_node newValue(pugi::xml_node cell, std::string_view local, const char* type) {
    // Formula, value and inline text all go, or an old formula would overrule the new value at the
    // next calculation. The type goes too, as it describes the old content.
    for (const char* name : {"f", "v", "is"})
        while (pugi::xml_node n = ox::child(cell, name))
            cell.remove_child(n);
    cell.remove_attribute("t");
    if (*type)
        cell.append_attribute("t") = type;
    const std::string name = ox::nameLike(cell, local);
    const pugi::xml_node ext = ox::child(cell, "extLst");
    return ext ? cell.insert_child_before(name.c_str(), ext) : cell.append_child(name.c_str());
}

} // namespace

// Text is stored as text whatever it looks like: "=A1" does not become a formula, nor "12" a
// number. False means that cellNode could neither find nor make the cell.
bool Workbook::setCell(int sheet, const CellRef& ref, const std::string& text) {
    pugi::xml_node cell = m_impl->cellNode(sheet, ref, true);
    if (!cell)
        return false;
    pugi::xml_node is = newValue(cell, "is", "inlineStr");
    pugi::xml_node t = ox::appendChild(is, "t");
    const std::string value = ox::toXmlText(text);
    // Without this mark, programs may drop spaces at the ends of the text or fold its line breaks.
    if (!value.empty() &&
        (value.front() == ' ' || value.back() == ' ' || value.find('\n') != std::string::npos))
        t.append_attribute("xml:space") = "preserve";
    t.text().set(value.c_str());
    return true;
}

bool Workbook::setCell(int sheet, const CellRef& ref, double number) {
    pugi::xml_node cell = m_impl->cellNode(sheet, ref, true);
    if (!cell)
        return false;
    // A cell has no number form for infinity or NaN, so these are stored as the error value #NUM!
    // with the error type. Finite numbers carry no type, which means a number.
    const bool finite = std::isfinite(number);
    pugi::xml_node v = newValue(cell, "v", finite ? "" : "e");
    v.text().set(finite ? formatNumber(number).c_str() : "#NUM!");
    return true;
}

// A reference that does not parse gives false and leaves the sheet as it is.
bool Workbook::setCell(int sheet, const std::string& ref, const std::string& text) {
    const auto cell = CellRef::parse(ref);
    return cell && setCell(sheet, *cell, text);
}

bool Workbook::setCell(int sheet, const std::string& ref, double number) {
    const auto cell = CellRef::parse(ref);
    return cell && setCell(sheet, *cell, number);
}

// No value is given for a missing cell or one without content, such as a formula whose result was
// dropped. A cell set to "" gives an empty text instead.
std::optional<std::string> Workbook::cellText(int sheet, const CellRef& ref) const {
    const pugi::xml_node cell = m_impl->cellNode(sheet, ref, false);
    if (!cell)
        return std::nullopt;
    const std::string_view type = cell.attribute("t").value();
    if (type == "inlineStr") {
        std::string text;
        // Other children, such as phonetic hints, are passed over.
        const pugi::xml_node is = ox::child(cell, "is");
        // Plain text, or runs of formatted text.
        for (pugi::xml_node n = is.first_child(); n; n = n.next_sibling())
            if (ox::isNamed(n, "t"))
                text += n.text().get();
            else if (ox::isNamed(n, "r"))
                text += ox::child(n, "t").text().get();
        return ox::fromXmlText(text);
    }
    const pugi::xml_node v = ox::child(cell, "v");
    if (!v)
        return std::nullopt;
    // The text comes as it stands in the part, without the cell's number format: 1.5 set through
    // setCell reads "1.5".
    return ox::fromXmlText(v.text().get());
}

std::optional<std::vector<std::uint8_t>> Workbook::toBytes(std::string* error) const {
    // Const for the caller, yet the view and calculation settings below are changed in the parsed
    // parts. Repeating these steps gives the same result, so a workbook can be written, edited
    // further and written again.
    Impl& self = *m_impl;
    pugi::xml_node book = self.workbook();
    if (!book) {
        setError(error, "no workbook part");
        return std::nullopt;
    }
    // The first sheet is the one shown, and the only one selected.
    pugi::xml_node views = ox::childInOrder(book, "bookViews", ox::kWorkbookOrder);
    pugi::xml_node view = ox::child(views, "workbookView");
    if (!view)
        view = ox::appendChild(views, "workbookView");
    for (const char* name : {"activeTab", "firstSheet"})
        if (pugi::xml_attribute a = view.attribute(name))
            a.set_value(0);
    if (!view.attribute("activeTab"))
        view.append_attribute("activeTab") = 0;
    for (int i = 0; i < sheetCount(); ++i) {
        const pugi::xml_node root = self.sheetRoot(i);
        // A sheet may have several views. Taking the mark off before setting it keeps the
        // attribute from appearing twice, which would not be well-formed XML.
        for (pugi::xml_node v : ox::children(ox::child(root, "sheetViews"), "sheetView")) {
            v.remove_attribute("tabSelected");
            if (i == 0)
                v.append_attribute("tabSelected") = 1;
        }
    }
    // Cells the program set feed the template's formulas: they are worked
    // out again when the workbook is opened.
    pugi::xml_node calc = ox::childInOrder(book, "calcPr", ox::kWorkbookOrder);
    if (pugi::xml_attribute a = calc.attribute("fullCalcOnLoad"))
        a.set_value(1);
    else
        calc.append_attribute("fullCalcOnLoad") = 1;

    ZipPackage out;
    // The names the package knows come first, each with its parsed form if there is one. The
    // second loop adds the parts that live in `docs` alone, and its test skips those already
    // written.
    for (const std::string& name : self.package.names())
        out.put(name, *self.bytes(name));
    for (const auto& [name, doc] : self.docs)
        if (!out.contains(name))
            out.put(name, ox::serialize(*doc));
    return out.write(error);
}

bool Workbook::saveAs(const std::string& path, std::string* error) const {
    // If packing fails the file at `path` is not touched.
    const auto bytes = toBytes(error);
    return bytes && platform::files::writeFileAtomic(path, *bytes, error);
}

} // namespace spreadsheet
