/*
 * Lists and edits the systems of one product kind, whose records have a different type and map for
 * each kind. The methods pass a generic lambda to withSystems, which calls it with the right map
 * and counter; differences between record types are settled at compile time by if constexpr or by
 * the overloads of labourFields. Those overloads tie the rows of the labour dialog to record
 * fields, for reading in labourOf and for writing in setLabour. Nothing is cached, so a call sees
 * the document as it stands.
 */
#include "systems/browser/SystemCatalogue.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/text/Format.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"

namespace systems {

namespace {

// Calls f(map, counter) with the kind's map of records and its counter.
template <class F> decltype(auto) withSystems(CSystemDoc& doc, SystemKind kind, F&& f) {
    // With decltype(auto) all the returns must deduce the same type, so f has to give one result
    // type for all six maps. Patio leaves the switch for the last return, which gives the function
    // a result on every path.
    switch (kind) {
    case SystemKind::Shopfront:
        return f(doc.m_oSystemMap, doc.m_nSystemCounter);
    case SystemKind::Door:
        return f(doc.m_oDoorSystemMap, doc.m_nDoorSystemCounter);
    case SystemKind::FoldingDoor:
        return f(doc.m_oFDSystemMap, doc.m_nFDSystemCounter);
    case SystemKind::SecGlz:
        return f(doc.m_oSGSystemMap, doc.m_nSGSystemCounter);
    case SystemKind::VerSldr:
        return f(doc.m_oVSSystemMap, doc.m_nVSSystemCounter);
    case SystemKind::Patio:
        break;
    }
    return f(doc.m_oPatioSystemMap, doc.m_nPatioSystemCounter);
}

const char* fixTypeText(std::int16_t fixType) {
    return fixType == 0 ? "Direct Fix" : "Timber Fix";
}

const char* casementTypeText(std::int16_t type) {
    switch (type) {
    case 0:
        return "Cashment";
    case 1:
        return "Tilt & Turn";
    case 2:
        return "Pivot";
    case 3:
        return "Top Swing";
    default:
        return "";
    }
}

// The texts must stay in the order of the kind's columns in systemPageTable: eight for a
// shopfront, with category, fix type and casement type before the notes, and five for the others.
template <class T> std::vector<std::string> rowOf(const std::string& key, const T& s) {
    std::vector<std::string> row = {key, s.m_nDefault ? "Y" : "N", s.m_strSystemName, s.m_strDisplayName};
    if constexpr (std::is_same_v<T, CSystemObject>) {
        row.push_back(s.m_strCategory);
        row.push_back(fixTypeText(s.m_nFixType));
        row.push_back(casementTypeText(s.m_nCasementType));
    }
    row.push_back(s.m_strNotes);
    return row;
}

// The record fields behind the labour rows, in row order.
std::vector<double*> labourFields(CSystemObject& s) {
    // The positions must match labourLabels(1). There are eleven, exactly kLabourCount; one more
    // would make labourOf and setLabour index past the end of LabourValues. The pointers lead into
    // the record and are good only while it exists.
    return {&s.m_dOuterLabour, &s.m_dVentLabour, &s.m_dDummyVentLabour, &s.m_dRCLabour,
            &s.m_dPTLabour,    &s.m_dBdLabour,   &s.m_dFGBdLabour,      &s.m_dMulLabour,
            &s.m_dTrnLabour,   &s.m_dCillLabour, &s.m_dZTRCLabour};
}
std::vector<double*> labourFields(CFoldingDoorSystemObject& s) {
    return {&s.m_dOuterLabour, &s.m_dCillLabour, &s.m_dPanelLabour, &s.m_dSLLabour,
            &s.m_dLLabour,     &s.m_dELabour,    &s.m_dDLLabour,    &s.m_dMLLabour};
}
// One order serves both slider kinds, just as modes 4 and 6 share one list of labels.
template <class T> std::vector<double*> sliderLabourFields(T& s) {
    return {&s.m_dOuterLabour, &s.m_dCillLabour, &s.m_dPanelLabour, &s.m_dILabour,
            &s.m_dLLabour,     &s.m_dI2Labour,   &s.m_dMLLabour};
}
std::vector<double*> labourFields(CSecGlzSystemObject& s) {
    return sliderLabourFields(s);
}
std::vector<double*> labourFields(CPatioSystemObject& s) {
    return sliderLabourFields(s);
}
// Panel comes before cill here, the reverse of the other sliders, to agree with the labels of mode
// 5.
std::vector<double*> labourFields(CVerSldrSystemObject& s) {
    return {&s.m_dOuterLabour, &s.m_dPanelLabour, &s.m_dCillLabour};
}
// A door keeps its labour as whole numbers, so the pointer type differs and setLabour has to
// convert through wholeLabour.
std::vector<std::int32_t*> labourFields(CDoorSystemObject& s) {
    return {&s.m_nSingleDoorLabour, &s.m_nSingleDoorMidRailLabour, &s.m_nDoubleDoorLabour,
            &s.m_nDoubleDoorMidRailLabour};
}

// A whole-number labour: the fraction cut off, the value kept within the
// field so that a huge entry cannot wrap round.
std::int32_t wholeLabour(double value) {
    if (!std::isfinite(value))
        return 0;
    const double cut = std::trunc(value);
    // The limits are tested while the value is still a double, because converting one that is out
    // of range to an integer is undefined in C++. So 12.9 gives 12, -12.9 gives -12 and 3000000000
    // gives 2147483647.
    if (cut >= 2147483647.0)
        return 2147483647;
    if (cut <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<std::int32_t>(cut);
}

template <class T>
std::unique_ptr<T> copyForKey(const T& s, const std::string& newKey, const std::string& folder) {
    // A door record is copied as it is; the other types have a copying constructor that also takes
    // the new key and the picture folder.
    if constexpr (std::is_same_v<T, CDoorSystemObject>) {
        (void)newKey;
        (void)folder;
        return std::make_unique<T>(s);
    } else {
        return std::make_unique<T>(s, newKey, folder);
    }
}

} // namespace

SystemCatalogue::SystemCatalogue(CSystemDoc& doc, SystemKind kind, std::string systemFolder)
    : m_doc(doc), m_kind(kind), m_strSystemFolder(std::move(systemFolder)) {}

std::vector<std::vector<std::string>> SystemCatalogue::rows(bool defaultsOnly) const {
    std::vector<std::vector<std::string>> result;
    withSystems(m_doc, m_kind, [&](auto& map, std::int32_t&) {
        records::forEachInKeyOrder(map, [&](const std::string& key, const auto& s) {
            // This return leaves the lambda for one record only; the walk goes on with the next
            // key.
            if (defaultsOnly && s.m_nDefault == 0)
                return;
            result.push_back(rowOf(key, s));
        });
    });
    return result;
}

std::string SystemCatalogue::nextKey() const {
    // The lambda returns the counter by value, so asking for the key does not use it up. A counter
    // of 41 gives "42" however often this is called, until copyAs raises it.
    const std::int32_t counter = withSystems(m_doc, m_kind, [](auto&, std::int32_t& c) { return c; });
    return platform::Format("%ld", static_cast<long>(counter) + 1);
}

std::string SystemCatalogue::pictureNameFor(const std::string& key) const {
    return systemPageTable(m_kind).picturePrefix + key + ".bmp";
}

bool SystemCatalogue::contains(const std::string& key) const {
    return withSystems(m_doc, m_kind, [&](auto& map, std::int32_t&) { return map.contains(key); });
}

bool SystemCatalogue::remove(const std::string& key) {
    return withSystems(m_doc, m_kind, [&](auto& map, std::int32_t&) { return map.RemoveKey(key); });
}

bool SystemCatalogue::toggleDefault(const std::string& key) {
    return withSystems(m_doc, m_kind, [&](auto& map, std::int32_t&) {
        auto* s = map.Lookup(key);
        if (!s)
            return false;
        s->m_nDefault = s->m_nDefault == 1 ? 0 : 1;
        return true;
    });
}

bool SystemCatalogue::shopfrontNameInUse(const std::string& name) const {
    // Searches the shopfront map whatever kind the catalogue was made for.
    for (const auto& e : m_doc.m_oSystemMap)
        if (e.value->m_strSystemName == name)
            return true;
    return false;
}

std::string SystemCatalogue::copyAs(const std::string& key, const std::string& newName) {
    const std::string newKey = nextKey();
    const bool copied = withSystems(m_doc, m_kind, [&](auto& map, std::int32_t& counter) {
        const auto* source = map.Lookup(key);
        // At INT32_MAX the increment below would overflow, so the copy is refused and the caller
        // gets an empty key, as for an unknown source.
        if (!source || counter == INT32_MAX)
            return false;
        auto copy = copyForKey(*source, newKey, m_strSystemFolder);
        copy->m_strSystemName = newName;
        // Only record types that have an m_strKey member compile this assignment; for the others
        // the key exists just as the map's key.
        if constexpr (requires { copy->m_strKey; })
            copy->m_strKey = newKey;
        map.SetAt(newKey, std::move(copy));
        // Raised only once the copy is stored, so a refused copy uses up no key. From a counter of
        // 41 the copy lies under "42", the counter becomes 42 and the next key is "43".
        counter += 1;
        return true;
    });
    return copied ? newKey : std::string();
}

LabourValues SystemCatalogue::labourOf(const std::string& key) const {
    // Starts at zero, so an unknown key gives all zeros, as do the rows beyond the kind's own
    // fields.
    LabourValues values{};
    withSystems(m_doc, m_kind, [&](auto& map, std::int32_t&) {
        auto* s = map.Lookup(key);
        if (!s)
            return;
        const auto fields = labourFields(*s);
        for (std::size_t i = 0; i < fields.size(); ++i)
            values[i] = static_cast<double>(*fields[i]);
    });
    return values;
}

void SystemCatalogue::setLabour(const std::vector<std::string>& keys, const LabourValues& values) {
    withSystems(m_doc, m_kind, [&](auto& map, std::int32_t&) {
        for (const std::string& key : keys) {
            auto* s = map.Lookup(key);
            // A key without a record is passed over and the remaining keys still get their values.
            if (!s)
                continue;
            const auto fields = labourFields(*s);
            // The kind's field count sets the limit: a vertical slider takes values 0 to 2 and
            // ignores the rest.
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if constexpr (std::is_same_v<std::decay_t<decltype(*s)>, CDoorSystemObject>)
                    *fields[i] = wholeLabour(values[i]);
                else
                    *fields[i] = values[i];
            }
            // The Z-transom design's fixed-glass bead is priced as the plain one.
            if constexpr (std::is_same_v<std::decay_t<decltype(*s)>, CSystemObject>)
                s->m_dZTFGBdLabour = s->m_dFGBdLabour;
        }
    });
}

bool SystemCatalogue::fixPictureName(const std::string& key) {
    return withSystems(m_doc, m_kind, [&](auto& map, std::int32_t&) {
        auto* s = map.Lookup(key);
        if constexpr (std::is_same_v<std::decay_t<decltype(*s)>, CSystemObject> ||
                      std::is_same_v<std::decay_t<decltype(*s)>, CDoorSystemObject>) {
            return false;
        } else {
            if (!s)
                return false;
            const std::string prefix = systemPageTable(m_kind).picturePrefix;
            // Looking for the prefix at position 0 only tests how the name begins, not which key
            // it carries. For a patio system under key "8", "PSysPic3.bmp" is kept, while
            // "SGSysPic4.bmp" becomes "PSysPic8.bmp".
            if (!s->m_strPicture.empty() && s->m_strPicture.rfind(prefix, 0) == 0)
                return false;
            s->m_strPicture = pictureNameFor(key);
            return true;
        }
    });
}

} // namespace systems
