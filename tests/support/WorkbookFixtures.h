#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QJsonObject>

namespace testsupport {

// A macro-enabled template workbook written part by part from the file
// layout (not by the program's own workbook code), with one sheet per name.
// Each sheet holds, as a workshop template would:
// - A5 "Sheet <name>" as a shared string in a bold font (`boldFont` names
//   it; cell format 1), merged over A5:D5;
// - A20 "Outer" (shared) and E20 the formula "B20*2", with a stale cached 0;
// - F20 the number 1.5 in the custom number format "0.000" (cell format 2);
// - column A 25 wide, and a print area local to the sheet;
// - on the first sheet only, a table "Parts" over F40:G42.
// The workbook also carries a macro project and its relationship.
std::vector<std::uint8_t> templateWorkbook(const std::vector<std::string>& sheetNames,
                                           const std::string& boldFont = "Arial");

bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// The workbook as an independent reader sees it, through python3's openpyxl:
// {"sheets": [names], "vba": bool, "cells": {sheet: {ref: value}},
//  "fonts": {sheet: {ref: "name|bold|italic"}}, "formats": {sheet: {ref: format}},
//  "merged": {sheet: [ranges]}, "widthA": {sheet: width}, "printArea": {sheet: area},
//  "tables": {sheet: ["name range"]}}
// Numbers come as JSON numbers, formulas as "=...". nullopt when no python3
// with openpyxl is installed; *failure says why reading failed otherwise.
bool haveOpenpyxl();
std::optional<QJsonObject> readWithOpenpyxl(const std::string& path, std::string* failure = nullptr);

// The names of the zip's entries and the text of one of them.
std::vector<std::string> zipEntries(const std::string& path);
std::string zipEntryText(const std::string& path, const std::string& entry);

} // namespace testsupport
