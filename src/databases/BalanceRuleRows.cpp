/*
 * Converts balance rules between the system document's map and the text rows a list control shows.
 * BalanceListRows turns the map into rows for loading, BalanceRowTexts makes one row from the
 * entry fields, and StoreBalanceRows rebuilds the map from the rows. Both row makers write cells
 * in the order of BalanceColumn, and storing reads them back by those same indexes, so the three
 * must change together.
 */
#include "databases/BalanceRuleRows.h"

#include <memory>

#include "databases/NumberText.h"
#include "platform/text/Text.h"
#include "records/CMaterialDoc.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"

namespace databases {

namespace {

// Two decimals is also the precision that gets stored, because rules are rebuilt from these texts:
// 1250.456 becomes "1250.46" and is read back as 1250.46.
std::string numberText(double value) {
    return platform::Format("%.2f", value);
}

// The rows hold only numbers the dialog wrote.
double cellNumber(const ListRow& row, int column) {
    // A row too short for the column, or a text that does not parse, gives 0 instead of failing.
    return static_cast<std::size_t>(column) < row.size() ? parseNumberText(row[column]).value_or(0.0) : 0.0;
}

std::string cellText(const ListRow& row, int column) {
    return static_cast<std::size_t>(column) < row.size() ? row[column] : std::string();
}

} // namespace

std::vector<ListRow> BalanceListRows(const CSystemDoc& doc) {
    std::vector<ListRow> rows;
    records::forEachInKeyOrder(doc.m_oBalanceRuleMap, [&](const std::string&, const CBalanceRuleObject& r) {
        rows.push_back({r.m_strBalanceRule, r.m_strBalanceMat, numberText(r.m_dMinLength),
                        numberText(r.m_dMaxLength), numberText(r.m_dMinWeight), numberText(r.m_dMaxWeight)});
    });
    return rows;
}

ListRow BalanceRowTexts(const BalanceFields& f) {
    return {f.rule,
            f.material,
            numberText(f.minLength),
            numberText(f.maxLength),
            numberText(f.minWeight),
            numberText(f.maxWeight)};
}

// Zero counts as not filled in, which matches the "0" the dialog puts into its number fields when
// it clears them.
bool BalanceFieldsComplete(const BalanceFields& f) {
    return !f.rule.empty() && !f.material.empty() && f.minLength > 0.0 && f.maxLength > 0.0 &&
           f.minWeight > 0.0 && f.maxWeight > 0.0;
}

void StoreBalanceRows(CSystemDoc& doc, const std::vector<ListRow>& rows) {
    // The map is emptied and the counter set back together, so that new keys start at "1" again
    // and no old rule survives beside them.
    doc.m_oBalanceRuleMap.RemoveAll();
    doc.m_nBalanceRuleCounter = 0;
    for (const ListRow& row : rows) {
        auto rule = std::make_unique<CBalanceRuleObject>();
        rule->m_strBalanceRule = cellText(row, kBalanceRuleColumn);
        rule->m_strBalanceMat = cellText(row, kBalanceMaterialColumn);
        rule->m_dMinLength = cellNumber(row, kBalanceMinLengthColumn);
        rule->m_dMaxLength = cellNumber(row, kBalanceMaxLengthColumn);
        rule->m_dMinWeight = cellNumber(row, kBalanceMinWeightColumn);
        rule->m_dMaxWeight = cellNumber(row, kBalanceMaxWeightColumn);
        // Raised before the key is formed: the first row gets "1", and after three rows the
        // counter stands at 3, the last key used.
        ++doc.m_nBalanceRuleCounter;
        doc.m_oBalanceRuleMap.SetAt(platform::Format("%ld", static_cast<long>(doc.m_nBalanceRuleCounter)),
                                    std::move(rule));
    }
}

std::vector<std::string> BalanceMaterialChoices(const CMaterialDoc& materials) {
    std::vector<std::string> choices;
    records::forEachInKeyOrder(materials.m_oMaterialMap, [&](const std::string&, const CMaterialObject& m) {
        // Both tests must hold. A material with code "B12" and description "Lead weight" is
        // offered as "B12 - Lead weight", the same text a rule keeps as its material.
        if (m.m_nAccessory != 0 && platform::compareNoCase(m.m_strSortCategory, "Balance") == 0)
            choices.push_back(m.m_strCode + " - " + m.m_strDescription);
    });
    return choices;
}

} // namespace databases
