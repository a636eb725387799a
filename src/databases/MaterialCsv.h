#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CMaterialDoc;
class CMaterialObject;

// The comma-separated exchange file of the material database: the export of
// every material and the import of a price list, without widgets, so that
// the dialog, the tests and the benchmark share one reading of the format.
//
// Texts are Windows-1252 bytes and pass through unchanged. A field holding a
// comma, a double quote, CR or LF is written in double quotes with its quotes
// doubled, and read back the same way, so that a kit description ("Kit, C1,
// C2") survives a round trip; every other field is written bare, as the
// format always had it. Lines end with CR LF; reading takes LF alone as well.
namespace databases {

// The import modes of the "Update Type : " box.
enum class ImportMode { Add, Update, Short };

// "UPDATE..." is Update, "ADD..." is Add, anything else Short.
ImportMode ImportModeFromText(std::string_view modeText);

// The header line, CR LF included.
std::string MaterialExportHeader();

// Puts "*" in place of each empty code, description, sort category, supplier
// code, supplier name, internal category, unit and display category.
void CheckAndFixMaterialObjData(CMaterialObject& material);

// One material's line, CR LF included: the 27 fields, then one group of
// colour, code, description and price per colour variant in key order.
void AppendMaterialLine(std::string& out, const CMaterialObject& material);

// The whole file: the header, then every material in key order, each first
// given its "*" texts (the records keep them).
std::string ExportMaterials(CMaterialDoc& doc);

// A field as the export writes it.
std::string CsvField(std::string_view text);

// Splits comma-separated text into records of fields. A quoted field may
// hold commas, doubled quotes and line ends; a quote inside a bare field is
// kept as it stands.
class CsvReader {
public:
    explicit CsvReader(std::string_view text) : m_text(text) {}

    // The next record and the line it starts on (from 1); false at the end.
    bool next(std::vector<std::string>& fields, int& line);

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
};

struct ImportResult {
    struct RefusedLine {
        int line;
        std::string code;
        std::string reason;
    };

    // The messages the import shows as it goes, in order: a new code that is
    // too long for the editor, and the category, quantity and bar-length
    // checks, each with the code at its end.
    std::vector<std::string> messages;
    // Lines left out whole: too few fields, a field that is not a number or
    // out of its range, colour fields not in fours.
    std::vector<RefusedLine> refused;
    int added = 0;
    int updated = 0;
    // Lines whose code no material has, in the modes that only update.
    int skipped = 0;
};

// Reads the file's lines after the first into the material document. Each
// line is checked as a whole before anything is applied, so a refused line
// changes nothing; the good lines are applied. `writeNewIcon` is called with
// the picture name of each material the import adds ("MAT%ld"), to write its
// default icon.
ImportResult ImportMaterials(CMaterialDoc& doc, std::string_view fileText, ImportMode mode,
                             const std::function<void(const std::string& picture)>& writeNewIcon);

// The closing message listing the refused lines; empty when none was.
std::string RefusedLinesMessage(const ImportResult& result);

} // namespace databases
