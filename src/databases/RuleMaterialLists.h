#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "databases/RuleNumbering.h"
#include "platform/bitmap/IconHandleList.h"

class CMaterialListPicker;
class QLineEdit;

namespace ui {
class CListCtrl;
}

// The lists of materials in pieces and in length that the rule editors fill
// from the complete material list, and read back into rule lines.
namespace databases {

struct ListColumn {
    const char* heading;
    int width;
};

// Columns of width 0 are there for the data they carry and stay hidden.
void addListColumns(ui::CListCtrl& list, const std::vector<ListColumn>& columns);

// "Material Name", "Qty", "Desc", "BMP", "Category".
enum PieceColumn : int {
    kPieceCodeColumn,
    kPieceQtyColumn,
    kPieceDescColumn,
    kPiecePictureColumn,
    kPieceCategoryColumn
};
// "Material Name", "Thickness", "Desc", "BMP", "Category", "Adj".
enum LengthColumn : int {
    kLengthCodeColumn,
    kLengthThicknessColumn,
    kLengthDescColumn,
    kLengthPictureColumn,
    kLengthCategoryColumn,
    kLengthAdjColumn
};
void addPieceColumns(ui::CListCtrl& list);
void addLengthColumns(ui::CListCtrl& list);

// Beyond these a quantity or an adjustment is a typing slip.
inline constexpr std::int32_t kMaxPieceQty = 100000;
inline constexpr std::int32_t kMaxAdjustment = 100000;

// An "in Pieces >>" press: the picker's selection in pieces (a kit's
// members) appended with the quantity of `qtyEdit`. Nothing while the
// quantity is below 1 or no number, or the selection is in length; a
// quantity above the range is refused with its message. True when the press
// went through (the caller then resets its fields).
bool addPickedPieces(const CMaterialListPicker& picker, ui::CListCtrl& list, QLineEdit* qtyEdit,
                     platform::bitmap::IconHandleList& icons);
// An "in Length >>" press: the selection in length appended with its
// thickness as the complete list shows it and the adjustment of `adjEdit`.
// False, with nothing added, while the selection is in pieces or the
// adjustment is no number.
bool addPickedLengths(const CMaterialListPicker& picker, ui::CListCtrl& list, QLineEdit* adjEdit,
                      platform::bitmap::IconHandleList& icons);

std::vector<RuleMaterialRow> pieceRowsOf(const ui::CListCtrl& list);
std::vector<LengthMaterialRow> lengthRowsOf(const ui::CListCtrl& list);

// A rule's lines shown again for "&Select", with their icons from the
// material folder.
void showPieceLines(ui::CListCtrl& list, const platform::RecordMap<COrderMaterialObject>& lines,
                    platform::bitmap::IconHandleList& icons, const std::string& materialFolder);
void showLengthLines(ui::CListCtrl& list, const platform::RecordMap<COrderMaterialObject>& lines,
                     platform::bitmap::IconHandleList& icons, const std::string& materialFolder);

// Removes the selected row, if any ("<< Remove").
void removeSelectedRow(ui::CListCtrl& list);

} // namespace databases
