/*
 * Turns the note records of the system document into plain rows and back. NotesListRows reads the
 * map into rows, and StoreNotesRows rebuilds the map and its counter from them, so the original
 * keys do not survive the trip.
 */
#include "databases/NotesRuleRows.h"

#include <memory>

#include "platform/text/Text.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"

namespace databases {

std::vector<ListRow> NotesListRows(const CSystemDoc& doc) {
    std::vector<ListRow> rows;
    records::forEachInKeyOrder(doc.m_oNotesRuleMap, [&](const std::string&, const CNotesObject& n) {
        // The order of the texts must match NotesColumn, because StoreNotesRows picks them out by
        // those indexes.
        rows.push_back({n.m_strNotesRule, n.m_strNotesDesc});
    });
    return rows;
}

bool NotesFieldsComplete(const std::string& rule, const std::string& description) {
    return !rule.empty() && !description.empty();
}

void StoreNotesRows(CSystemDoc& doc, const std::vector<ListRow>& rows) {
    doc.m_oNotesRuleMap.RemoveAll();
    // Restarting the counter with the emptied map closes gaps: notes read from keys 2, 5 and 9
    // come back as 1, 2 and 3.
    doc.m_nNotesRuleCounter = 0;
    for (const ListRow& row : rows) {
        auto note = std::make_unique<CNotesObject>();
        if (row.size() > kNotesRuleColumn)
            note->m_strNotesRule = row[kNotesRuleColumn];
        if (row.size() > kNotesDescColumn)
            note->m_strNotesDesc = row[kNotesDescColumn];
        // Counted before the key is made, so the first key is "1" and the counter ends equal to
        // the last key in use.
        ++doc.m_nNotesRuleCounter;
        doc.m_oNotesRuleMap.SetAt(platform::Format("%ld", static_cast<long>(doc.m_nNotesRuleCounter)),
                                  std::move(note));
    }
}

} // namespace databases
