#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace spreadsheet {

struct CellRef;

// A spreadsheet workbook in the Open XML form (.xlsx, .xlsm), edited in
// memory: sheets copied in from other workbooks, cells set, saved as a plain
// .xlsx. What the program does not touch stays as it was; a workbook written
// here holds no macros, even when its sheets came from a macro-enabled one.
// Texts (sheet names, cell strings) are Windows-1252 bytes, as everywhere in
// the program. Sheets are counted from 0.
class Workbook {
public:
    ~Workbook();
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;

    // A new workbook of one empty sheet, "Sheet1".
    static Workbook createBlank();
    // A workbook file read whole; nullopt with *error set when the file cannot
    // be read or is no workbook (not a zip, a part missing or damaged).
    static std::optional<Workbook> open(const std::string& path, std::string* error = nullptr);
    static std::optional<Workbook> fromBytes(std::span<const std::uint8_t> bytes,
                                             std::string* error = nullptr);

    int sheetCount() const;
    std::vector<std::string> sheetNames() const;
    // The first sheet of exactly that name, or -1.
    int findSheet(const std::string& name) const;

    // Copies sheet `sourceSheet` of `source`, with the formats, texts, merged
    // cells, column widths, formulas, drawings and print settings it uses,
    // into this workbook before sheet `before` (sheetCount() appends). A
    // name taken already gets " (2)", " (3)", ... as spreadsheet programs do.
    // False with *error set when the source's sheet is missing or damaged;
    // this workbook is then unchanged.
    bool copySheet(const Workbook& source, int sourceSheet, int before, std::string* error = nullptr);

    // A cell's value; its format stays. A formula there is replaced by the
    // value. False for a sheet or place that does not exist.
    bool setCell(int sheet, const CellRef& cell, const std::string& text);
    bool setCell(int sheet, const CellRef& cell, double number);
    bool setCell(int sheet, const std::string& ref, const std::string& text);
    bool setCell(int sheet, const std::string& ref, double number);
    // What a cell holds as text (a number as written in the file); nullopt
    // for an empty or missing cell.
    std::optional<std::string> cellText(int sheet, const CellRef& cell) const;

    // The .xlsx bytes, with the first sheet active and formulas marked to be
    // worked out again on opening.
    std::optional<std::vector<std::uint8_t>> toBytes(std::string* error = nullptr) const;
    // Written whole or not at all.
    bool saveAs(const std::string& path, std::string* error = nullptr) const;

private:
    struct Impl;
    explicit Workbook(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

} // namespace spreadsheet
