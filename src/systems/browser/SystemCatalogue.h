#pragma once

#include <string>
#include <vector>

#include "systems/browser/SystemKinds.h"

class CSystemDoc;

namespace systems {

// The systems of one kind in the system document, as the browser lists and
// changes them. Every change is made in the document at once.
class SystemCatalogue {
public:
    // `systemFolder` holds the system pictures and ends with the separator.
    SystemCatalogue(CSystemDoc& doc, SystemKind kind, std::string systemFolder);

    SystemKind kind() const { return m_kind; }

    // One row per system in key order, the texts in the page's column
    // order with the key first; only the default systems when asked.
    std::vector<std::vector<std::string>> rows(bool defaultsOnly) const;

    // The key the next new system takes: the counter plus one.
    std::string nextKey() const;
    // The picture name a system of the kind takes under `key`.
    std::string pictureNameFor(const std::string& key) const;

    bool contains(const std::string& key) const;
    // The record is gone; the counter and the picture files stay.
    bool remove(const std::string& key);
    // 1 becomes 0, anything else 1.
    bool toggleDefault(const std::string& key);
    // A shopfront system already bears the name (compared exactly).
    bool shopfrontNameInUse(const std::string& name) const;
    // Stores a copy of the system under the next key with the new name and
    // its own picture file (a door copies no picture, its picture name
    // follows from the key); the new key, or empty when `key` is unknown.
    std::string copyAs(const std::string& key, const std::string& newName);

    // The labour values in the rows of the kind's labour mode; the rows the
    // mode does not show are 0.
    LabourValues labourOf(const std::string& key) const;
    // Every listed system takes the values; a door's are cut to whole numbers.
    void setLabour(const std::vector<std::string>& keys, const LabourValues& values);

    // Gives a product system the picture name of its key when its own is
    // empty or not of its kind, as its editor expects; true when it changed.
    // Shopfront and door records are left alone.
    bool fixPictureName(const std::string& key);

private:
    CSystemDoc& m_doc;
    SystemKind m_kind;
    std::string m_strSystemFolder;
};

} // namespace systems
