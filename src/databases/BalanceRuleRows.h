#pragma once

#include <string>
#include <vector>

#include "databases/RowListEditing.h"

class CMaterialDoc;
class CSystemDoc;

// The balance rule list as the balance dialog holds it: one row per rule,
// the lengths and weights written "%.2f".
namespace databases {

enum BalanceColumn : int {
    kBalanceRuleColumn,
    kBalanceMaterialColumn,
    kBalanceMinLengthColumn,
    kBalanceMaxLengthColumn,
    kBalanceMinWeightColumn,
    kBalanceMaxWeightColumn,
    kBalanceColumns,
};

// The dialog's fields.
struct BalanceFields {
    std::string rule;
    std::string material; // "code - description"
    double minLength = 0.0;
    double maxLength = 0.0;
    double minWeight = 0.0;
    double maxWeight = 0.0;
};

// The map's rules in key order.
std::vector<ListRow> BalanceListRows(const CSystemDoc& doc);
ListRow BalanceRowTexts(const BalanceFields& fields);
// What Add needs: a name, a material and four numbers above 0.
bool BalanceFieldsComplete(const BalanceFields& fields);

// Replaces every balance rule with one per row, keyed "1".."n" in row order,
// the numbers read back from the row's texts.
void StoreBalanceRows(CSystemDoc& doc, const std::vector<ListRow>& rows);

// "code - description" of every material in key order whose sort category
// is "Balance" in any case and that is an accessory.
std::vector<std::string> BalanceMaterialChoices(const CMaterialDoc& materials);

} // namespace databases
