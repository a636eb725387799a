#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spreadsheet {

// A cell's place on its sheet, counted from 1 as the A1 notation does.
struct CellRef {
    static constexpr int kMaxRow = 1048576;
    static constexpr int kMaxColumn = 16384; // "XFD"

    int row = 0;
    int column = 0;

    // "B20" (letters in either case, "$" marks allowed); nullopt for anything
    // else and for places outside a sheet.
    static std::optional<CellRef> parse(std::string_view ref);
    static std::string columnName(int column);
    bool valid() const { return row >= 1 && row <= kMaxRow && column >= 1 && column <= kMaxColumn; }
    std::string text() const { return columnName(column) + std::to_string(row); }
};

} // namespace spreadsheet
