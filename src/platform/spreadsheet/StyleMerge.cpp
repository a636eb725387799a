/*
 * Adds one style sheet's formats to another and records where each source index went. Number
 * formats, fonts, fills and borders are merged first, because the cell formats refer to them by
 * index and are rewritten with those results before they are compared. The target's own entries
 * keep their places and new ones are appended, so indexes already in use there stay right. The
 * resulting map is what a caller uses to translate the style indexes of copied cells.
 */
#include "platform/spreadsheet/StyleMerge.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "platform/spreadsheet/OpenXml.h"

namespace spreadsheet {

namespace ox = openxml;

namespace {

// Formats up to this id are built in and mean the same everywhere.
constexpr int kFirstCustomNumFmt = 164;

// A null container is let through, since a source without the list leads to no call and a target
// may lack it.
void updateCount(pugi::xml_node container, std::string_view item) {
    if (!container)
        return;
    const auto n = ox::children(container, item).size();
    if (pugi::xml_attribute count = container.attribute("count"))
        count.set_value(static_cast<unsigned long long>(n));
    else
        container.append_attribute("count") = static_cast<unsigned long long>(n);
}

// Appends the source's items that the target lacks; the index of each source
// item in the target.
std::vector<int> mergePool(pugi::xml_node target, pugi::xml_node source, std::string_view container,
                           std::string_view item, const std::function<void(pugi::xml_node)>& adjust = {}) {
    // The result is indexed by source position. With the target holding A and B and the source B
    // and C, B is found at 1, C is appended at 2, and the map is {1, 2}. A source without the
    // container gives an empty map, so indexes into it fall to the default.
    std::vector<int> map;
    const pugi::xml_node from = ox::child(source, container);
    if (!from)
        return map;
    pugi::xml_node into = ox::childInOrder(target, container, ox::kStyleSheetOrder);
    std::vector<std::string> existing;
    for (pugi::xml_node n : ox::children(into, item))
        existing.push_back(ox::text(n));
    // Adjusting works on a scratch copy, so the source style sheet stays as it was.
    pugi::xml_document scratch;
    for (pugi::xml_node n : ox::children(from, item)) {
        pugi::xml_node copy = scratch.append_copy(n);
        if (adjust)
            adjust(copy);
        // The key is taken after `adjust`: two cell formats are equal only once their font, fill
        // and border indexes mean the same lists.
        const std::string key = ox::text(copy);
        const auto found = std::find(existing.begin(), existing.end(), key);
        if (found != existing.end()) {
            map.push_back(static_cast<int>(found - existing.begin()));
        } else {
            into.append_copy(copy);
            // Keeps `existing` in step with the container, so a source item that occurs twice is
            // appended once.
            existing.push_back(key);
            map.push_back(static_cast<int>(existing.size() - 1));
        }
        scratch.remove_child(copy);
    }
    updateCount(into, item);
    return map;
}

std::map<int, int> mergeNumberFormats(pugi::xml_node target, pugi::xml_node source) {
    std::map<int, int> map;
    const pugi::xml_node from = ox::child(source, "numFmts");
    if (!from)
        return map;
    pugi::xml_node into = ox::childInOrder(target, "numFmts", ox::kStyleSheetOrder);
    std::map<std::string, int> byCode;
    // New ids go on from the highest in use: with 164 and 165 taken, the next format text gets
    // 166. With none taken the first is 164.
    int last = kFirstCustomNumFmt - 1;
    for (pugi::xml_node n : ox::children(into, "numFmt")) {
        const int id = n.attribute("numFmtId").as_int();
        byCode.emplace(n.attribute("formatCode").value(), id);
        last = std::max(last, id);
    }
    for (pugi::xml_node n : ox::children(from, "numFmt")) {
        const int id = n.attribute("numFmtId").as_int();
        const std::string code = n.attribute("formatCode").value();
        if (id < kFirstCustomNumFmt) {
            map[id] = id;
        } else if (const auto found = byCode.find(code); found != byCode.end()) {
            map[id] = found->second;
        } else {
            pugi::xml_node added = ox::appendChild(into, "numFmt");
            added.append_attribute("numFmtId") = ++last;
            added.append_attribute("formatCode") = code.c_str();
            byCode.emplace(code, last);
            map[id] = last;
        }
    }
    updateCount(into, "numFmt");
    return map;
}

// An index the map does not cover becomes 0, the first entry of the list.
void remapAttribute(pugi::xml_node node, const char* name, const std::vector<int>& map) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a)
        return;
    const int index = a.as_int();
    a.set_value(index >= 0 && index < static_cast<int>(map.size()) ? map[static_cast<std::size_t>(index)]
                                                                   : 0);
}

} // namespace

int StyleMap::cellXf(int index) const {
    if (identity)
        return index;
    return index >= 0 && index < static_cast<int>(cellXfs.size()) ? cellXfs[static_cast<std::size_t>(index)]
                                                                  : 0;
}

int StyleMap::dxf(int index) const {
    if (identity)
        return index;
    return index >= 0 && index < static_cast<int>(dxfs.size()) ? dxfs[static_cast<std::size_t>(index)] : -1;
}

StyleMap StyleMerge::merge(pugi::xml_node target, pugi::xml_node source) {
    StyleMap result;
    const std::map<int, int> numFmts = mergeNumberFormats(target, source);
    const std::vector<int> fonts = mergePool(target, source, "fonts", "font");
    const std::vector<int> fills = mergePool(target, source, "fills", "fill");
    const std::vector<int> borders = mergePool(target, source, "borders", "border");
    result.cellXfs = mergePool(target, source, "cellXfs", "xf", [&](pugi::xml_node xf) {
        // Custom ids go through the map. A built-in id without an entry, such as 14, stays 14,
        // while an undefined custom id, such as 200, becomes 0.
        if (pugi::xml_attribute a = xf.attribute("numFmtId")) {
            const auto found = numFmts.find(a.as_int());
            a.set_value(found != numFmts.end() ? found->second
                                               : (a.as_int() < kFirstCustomNumFmt ? a.as_int() : 0));
        }
        remapAttribute(xf, "fontId", fonts);
        remapAttribute(xf, "fillId", fills);
        remapAttribute(xf, "borderId", borders);
        if (pugi::xml_attribute a = xf.attribute("xfId"))
            a.set_value(0);
    });
    result.dxfs = mergePool(target, source, "dxfs", "dxf");
    return result;
}

} // namespace spreadsheet
