/*
 * Converts between A1 references and row and column numbers, with letters read as base 26 digits
 * that run from 1 to 26 and have no zero.
 */
#include "platform/spreadsheet/CellRef.h"

namespace spreadsheet {

std::optional<CellRef> CellRef::parse(std::string_view ref) {
    std::size_t i = 0;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    CellRef cell;
    const std::size_t lettersStart = i;
    // The letter and digit limits keep the sums within int; what is left over fails the final
    // check. "XFD" gives (24 * 26 + 6) * 26 + 4 = 16384.
    for (; i < ref.size() && i - lettersStart < 4; ++i) {
        const char c = ref[i];
        if (c >= 'a' && c <= 'z')
            cell.column = cell.column * 26 + (c - 'a' + 1);
        else if (c >= 'A' && c <= 'Z')
            cell.column = cell.column * 26 + (c - 'A' + 1);
        else
            break;
    }
    if (i == lettersStart)
        return std::nullopt;
    if (i < ref.size() && ref[i] == '$')
        ++i;
    const std::size_t digitsStart = i;
    for (; i < ref.size() && i - digitsStart < 8; ++i) {
        if (ref[i] < '0' || ref[i] > '9')
            return std::nullopt;
        cell.row = cell.row * 10 + (ref[i] - '0');
    }
    if (i != ref.size() || i == digitsStart || ref[digitsStart] == '0' || !cell.valid())
        return std::nullopt;
    return cell;
}

std::string CellRef::columnName(int column) {
    std::string name;
    // Subtracting 1 first makes up for the missing zero: 28 gives 'B', then 1 gives 'A', so "AB".
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

} // namespace spreadsheet
