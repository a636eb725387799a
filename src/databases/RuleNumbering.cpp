/*
 * Rewrites a rule's material lines from editor rows, and joins their codes for display. Both
 * writers clear the map and restart the caller's counter, so the map and its counter must be
 * passed as a pair that belongs together.
 */
#include "databases/RuleNumbering.h"

namespace databases {

void writePieceLines(platform::RecordMap<COrderMaterialObject>& lines, std::int32_t& lastNo,
                     const std::vector<RuleMaterialRow>& rows) {
    lines.RemoveAll();
    // Lines, unlike rules and categories, are renumbered at each write. Three rows get the keys
    // "1" to "3"; after one is removed, the next write gives "1" and "2" and leaves lastNo at 2.
    lastNo = 0;
    for (const RuleMaterialRow& row : rows) {
        auto line = std::make_unique<COrderMaterialObject>();
        line->m_strCode = row.code;
        line->m_nQtyOrLength = row.quantity;
        line->m_strDescription = row.description;
        line->m_strPicture = row.picture;
        line->m_strCategory = row.category;
        lines.SetAt(keyText(++lastNo), std::move(line));
    }
}

void writeLengthLines(platform::RecordMap<COrderMaterialObject>& lines, std::int32_t& lastNo,
                      const std::vector<LengthMaterialRow>& rows) {
    lines.RemoveAll();
    lastNo = 0;
    for (const LengthMaterialRow& row : rows) {
        // m_nQtyOrLength is not set for a line in length and keeps the value a new object has; in
        // writePieceLines the same holds for m_nThickness and m_nLengthAdj.
        auto line = std::make_unique<COrderMaterialObject>();
        line->m_strCode = row.code;
        line->m_nThickness = row.thickness;
        line->m_strDescription = row.description;
        line->m_strPicture = row.picture;
        line->m_strCategory = row.category;
        line->m_nLengthAdj = row.adjustment;
        lines.SetAt(keyText(++lastNo), std::move(line));
    }
}

std::string joinedCodes(const platform::RecordMap<COrderMaterialObject>& lines) {
    std::string codes;
    records::forEachInKeyOrder(lines, [&codes](const std::string&, const COrderMaterialObject& m) {
        // The separator depends on the text so far, so "A" and "B" give "A, B" with no comma in
        // front.
        codes += (codes.empty() ? "" : ", ") + m.m_strCode;
    });
    return codes;
}

} // namespace databases
