/*
 * Moves rule materials between the picker, the editors' on-screen lists and plain row structs. The
 * add functions append what is picked, the show functions append a stored rule's lines, and the
 * rows-of functions read the list back for RuleNumbering to write. In between, the list itself
 * holds the data as cell text, including hidden columns, so column order has to agree in
 * everything that writes or reads a row. Icons go through the caller's IconHandleList on the way
 * to a row.
 */
#include "databases/RuleMaterialLists.h"

#include <limits>

#include <QLineEdit>
#include <QSize>

#include "app/materials/CMaterialListPicker.h"
#include "platform/text/Text.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/Prompter.h"

namespace databases {

namespace {

// Takes the whole 32-bit range, so the limits applied when a row was added are not checked again
// here. Text that does not parse counts as 0.
std::int32_t integerAt(const ui::CListCtrl& list, int row, int column) {
    // The lists hold only numbers the editors wrote.
    return platform::parseInteger(list.itemText(row, column), std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max())
        .value.value_or(0);
}

// Looks the code up row by row in the picker's complete list and takes the first match. The "0"
// for a code not listed there is a valid cell text, which integerAt later reads back as 0.
std::string thicknessShown(const CMaterialListPicker& picker, const std::string& code) {
    const ui::CListCtrl& all = *picker.list();
    for (int r = 0; r < all.rowCount(); ++r)
        if (all.itemText(r, CMaterialListPicker::kColCode) == code)
            return all.itemText(r, CMaterialListPicker::kColThickness);
    return "0";
}

// Selecting the whole text lets the next typed figure replace the refused one.
void refuse(QLineEdit* edit, const std::string& message) {
    ui::prompter().message(message);
    edit->setFocus();
    edit->selectAll();
}

} // namespace

void addListColumns(ui::CListCtrl& list, const std::vector<ListColumn>& columns) {
    for (const ListColumn& c : columns) {
        // Hiding needs the index that addColumn returns. A hidden column still takes up an index,
        // so the column enums count it as well.
        const int column = list.addColumn(c.heading, c.width);
        if (c.width == 0)
            list.setColumnHidden(column, true);
    }
}

void addPieceColumns(ui::CListCtrl& list) {
    list.setIconSize(QSize(32, 32));
    // The order must match PieceColumn, because pieceRowsOf reads the cells by those indexes. BMP
    // is hidden but carries the picture name back into the rule line.
    addListColumns(list, {{"Material Name", 90}, {"Qty", 45}, {"Desc", 105}, {"BMP", 0}, {"Category", 60}});
}

void addLengthColumns(ui::CListCtrl& list) {
    list.setIconSize(QSize(32, 32));
    // The order must match LengthColumn. Unlike in the pieces list, Category is hidden here too.
    addListColumns(
        list,
        {{"Material Name", 90}, {"Thickness", 45}, {"Desc", 135}, {"BMP", 0}, {"Category", 0}, {"Adj", 30}});
}

bool addPickedPieces(const CMaterialListPicker& picker, ui::CListCtrl& list, QLineEdit* qtyEdit,
                     platform::bitmap::IconHandleList& icons) {
    const auto kind = CMaterialListPicker::Kind::InPieces;
    // A material in length is refused without a trace, the quantity kept.
    if (!picker.acceptsSelected(kind))
        return false;
    // Parsed after the selection check, so a selection of the wrong kind never brings up a message
    // about the quantity. With the range 1 to 100000, an entry of 0 ends the press silently, while
    // 100001 is refused with a message.
    const platform::NumberEntry<std::int32_t> qty =
        platform::parseInteger(platform::toAnsi(qtyEdit->text()), 1, kMaxPieceQty);
    if (!qty) {
        // Below 1 or no number adds nothing and says nothing.
        if (qty.problem == platform::NumberProblem::AboveRange)
            refuse(qtyEdit, qty.message);
        return false;
    }
    // One pick can yield several materials, and each gets the full quantity as typed: a kit of
    // three members with quantity 2 adds three rows of 2.
    for (const CMaterialListPicker::Picked& m : picker.pickFor(kind)) {
        // Inserting at rowCount() appends. A code already in the list gets a second row;
        // quantities are not merged.
        const int at = list.insertRow(list.rowCount(),
                                      {m.code, keyText(*qty.value), m.description, m.picture, m.category});
        list.setRowIcon(at, m.icon);
        if (!m.icon.isNull())
            icons.add(m.icon);
    }
    return true;
}

bool addPickedLengths(const CMaterialListPicker& picker, ui::CListCtrl& list, QLineEdit* adjEdit,
                      platform::bitmap::IconHandleList& icons) {
    const auto kind = CMaterialListPicker::Kind::InLength;
    if (!picker.acceptsSelected(kind))
        return false;
    // An adjustment may be negative or 0, so the range runs to both sides of zero. Any entry that
    // fails is reported, in contrast to addPickedPieces, which passes over some of them silently.
    const platform::NumberEntry<std::int32_t> adj =
        platform::parseInteger(platform::toAnsi(adjEdit->text()), -kMaxAdjustment, kMaxAdjustment);
    if (!adj) {
        refuse(adjEdit, adj.message);
        return false;
    }
    for (const CMaterialListPicker::Picked& m : picker.pickFor(kind)) {
        // The thickness is copied into the row as text at this moment, and the saved rule takes it
        // from there.
        const int at = list.insertRow(list.rowCount(), {m.code, thicknessShown(picker, m.code), m.description,
                                                        m.picture, m.category, keyText(*adj.value)});
        list.setRowIcon(at, m.icon);
        if (!m.icon.isNull())
            icons.add(m.icon);
    }
    return true;
}

std::vector<RuleMaterialRow> pieceRowsOf(const ui::CListCtrl& list) {
    std::vector<RuleMaterialRow> rows;
    // The values fill RuleMaterialRow by position. Four of its five fields are strings, so a
    // swapped pair would still compile and store the wrong texts.
    for (int r = 0; r < list.rowCount(); ++r)
        rows.push_back({list.itemText(r, kPieceCodeColumn), integerAt(list, r, kPieceQtyColumn),
                        list.itemText(r, kPieceDescColumn), list.itemText(r, kPiecePictureColumn),
                        list.itemText(r, kPieceCategoryColumn)});
    return rows;
}

std::vector<LengthMaterialRow> lengthRowsOf(const ui::CListCtrl& list) {
    std::vector<LengthMaterialRow> rows;
    for (int r = 0; r < list.rowCount(); ++r)
        rows.push_back({list.itemText(r, kLengthCodeColumn), integerAt(list, r, kLengthThicknessColumn),
                        list.itemText(r, kLengthDescColumn), list.itemText(r, kLengthPictureColumn),
                        list.itemText(r, kLengthCategoryColumn), integerAt(list, r, kLengthAdjColumn)});
    return rows;
}

// Appends to whatever rows the list already has and does not clear it first. The cells follow the
// layout of addPieceColumns, so an unedited list reads back through pieceRowsOf as the same lines.
void showPieceLines(ui::CListCtrl& list, const platform::RecordMap<COrderMaterialObject>& lines,
                    platform::bitmap::IconHandleList& icons, const std::string& materialFolder) {
    records::forEachInKeyOrder(lines, [&](const std::string&, const COrderMaterialObject& m) {
        const int at = list.insertRow(list.rowCount(), {m.m_strCode, keyText(m.m_nQtyOrLength),
                                                        m.m_strDescription, m.m_strPicture, m.m_strCategory});
        list.setRowIcon(at, icons.load(materialFolder, m.m_strPicture));
    });
}

void showLengthLines(ui::CListCtrl& list, const platform::RecordMap<COrderMaterialObject>& lines,
                     platform::bitmap::IconHandleList& icons, const std::string& materialFolder) {
    records::forEachInKeyOrder(lines, [&](const std::string&, const COrderMaterialObject& m) {
        // The thickness shown is the one stored with the line; the complete material list is not
        // consulted again.
        const int at =
            list.insertRow(list.rowCount(), {m.m_strCode, keyText(m.m_nThickness), m.m_strDescription,
                                             m.m_strPicture, m.m_strCategory, keyText(m.m_nLengthAdj)});
        list.setRowIcon(at, icons.load(materialFolder, m.m_strPicture));
    });
}

// Takes out one row per call. The stored rule keeps its line until the remaining rows are read and
// written back.
void removeSelectedRow(ui::CListCtrl& list) {
    const int row = list.firstSelectedRow();
    if (row >= 0)
        list.removeRow(row);
}

} // namespace databases
