/*
 * Turns the material database into CSV text and reads such text back into it. Export writes a
 * heading line, then one line per material in key order, with the colour variants as groups of
 * four fields at the end. Import reads records through CsvReader, finds the material by its code
 * and, depending on the mode, updates prices, rewrites the full record or adds a new one. A full
 * line is first read into a scratch record, so a refused line leaves the document as it was.
 * Refusals, warnings and counts are gathered in one ImportResult.
 */
#include "databases/MaterialCsv.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

#include "databases/MaterialNumbers.h"
#include "databases/NumberText.h"
#include "platform/text/Text.h"
#include "records/CMaterialDoc.h"
#include "records/CMaterialObject.h"
#include "records/KeyWalk.h"

namespace databases {

namespace {

// A full line has these 27 fields and then colour groups of four, so 31 fields carry one colour
// and 35 carry two. A short line needs its own four.
constexpr std::size_t kMaterialFields = 27;
constexpr std::size_t kColourFields = 4;
constexpr std::size_t kShortFields = 4;

// The position here is the field index: readFullRow and AppendMaterialLine must keep the same
// order. The texts also name the field in refusal messages, while the import itself does not
// compare headings.
constexpr std::array<const char*, kMaterialFields> kHeadings = {"Code",
                                                                "Description",
                                                                "Surcharge Category",
                                                                "Supplier Code",
                                                                "Supplier Name",
                                                                "Brelm Category",
                                                                "Overide Cutting order",
                                                                "Overide Quater",
                                                                "Material in Pieces",
                                                                "Qty",
                                                                "Markup",
                                                                "Thickness",
                                                                "BarLength",
                                                                "Weight Per Metre",
                                                                "ExtPerimeter",
                                                                "Packing Per Metre",
                                                                "Thermal Per Metre",
                                                                "Setup Charge",
                                                                "Rolling Charge",
                                                                "Mill Finish CP",
                                                                "CP",
                                                                "SP",
                                                                "Unit",
                                                                "Paint Surcharge",
                                                                "Accessory",
                                                                "Sage Match",
                                                                "Display Category"};

// Compared exactly, letter case included, so "glass" is not accepted for "Glass".
constexpr std::array<std::string_view, 12> kInternalCategories = {
    "General",        "Outer", "Transome", "Mullion", "Vent",   "Bead",
    "Rebate Changer", "Cill",  "Glass",    "Add On",  "Handle", "Hinge"};

// Largest amount a size or price field takes; far above any real price list,
// low enough that "%.2f" stays a short number.
constexpr double kMaxAmount = 1e9;

// A fixed notation of a huge value does not fit the 64 characters: 1e300 alone has 301 digits
// before the point. to_chars then reports an error and the slower Format takes over.
void appendFixed(std::string& out, double value, int decimals) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec == std::errc())
        out.append(buf, end);
    else
        out += platform::Format("%.*f", decimals, value);
}

void appendInt(std::string& out, long value) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec; // a long always fits
    out.append(buf, end);
}

// Quotes a field only if it holds a comma, a quote or a line end, and doubles the quotes inside.
// The text 6" bar, long is written as "6"" bar, long", which CsvReader turns back into the same
// text.
void appendField(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Strips blanks and tabs only. The result is a view into the caller's text and must not outlive
// it.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Fifteen digits keep the limits out of exponent form: 1e9 prints as 1000000000, where plain %g
// would give 1e+09.
std::string numberRange(double low, double high) {
    return platform::Format("%.15g", low) + " to " + platform::Format("%.15g", high);
}

// Reads the fields of one line into values, refusing the line at its first
// bad field; nothing reaches a record until the whole line has been read.
class FieldReader {
public:
    // Keeps a reference, so the fields must outlive the reader. The number methods index without a
    // bounds check; the caller tests the field count first.
    explicit FieldReader(const std::vector<std::string>& fields) : m_fields(fields) {}

    // Both limits are allowed values and must fit Int, since the cast at the end relies on them. A
    // bad field gives 0 and reading goes on; ok() tells afterwards that the values must not be
    // used.
    template <class Int> Int integer(std::size_t index, long long low, long long high) {
        const std::optional<long long> value = parseIntegerText(m_fields[index]);
        if (!value || *value < low || *value > high) {
            fail(index, "a whole number from " + numberRange(double(low), double(high)));
            return 0;
        }
        return static_cast<Int>(*value);
    }
    std::int16_t flag(std::size_t index) { return integer<std::int16_t>(index, 0, 1); }
    double amount(std::size_t index) {
        const std::optional<double> value = parseNumberText(m_fields[index]);
        if (!value || *value < 0.0 || *value > kMaxAmount) {
            fail(index, "a number from " + numberRange(0.0, kMaxAmount));
            return 0.0;
        }
        return *value;
    }

    // Only the first reason is kept, so the message names the leftmost bad field when fields are
    // read in order.
    void refuse(std::string reason) {
        if (m_reason.empty())
            m_reason = std::move(reason);
    }
    bool ok() const { return m_reason.empty(); }
    const std::string& reason() const { return m_reason; }

private:
    // Valid only for the 27 headed fields, as the index also picks the heading.
    void fail(std::size_t index, const std::string& wanted) {
        refuse("\"" + std::string(kHeadings[index]) + "\" is \"" + std::string(trimmed(m_fields[index])) +
               "\", it must be " + wanted);
    }

    const std::vector<std::string>& m_fields;
    std::string m_reason;
};

// A full line, read whole.
struct MaterialRow {
    // A scratch record for the values of the line. It never enters the document itself;
    // applyFullRow copies from it.
    std::unique_ptr<CMaterialObject> values = std::make_unique<CMaterialObject>();
    std::vector<CMaterialColourObject> colours;
};

// Gives a row only if every field was good; otherwise the reason is set and nothing is returned.
// Texts are taken as they stand, without trimming.
std::optional<MaterialRow> readFullRow(const std::vector<std::string>& f, std::string& reason) {
    // Must come first, as the fixed indexes below depend on it.
    if (f.size() < kMaterialFields) {
        reason = platform::Format("%zu fields, a material needs %zu", f.size(), kMaterialFields);
        return std::nullopt;
    }
    FieldReader r(f);
    MaterialRow row;
    CMaterialObject& m = *row.values;
    m.m_strCode = f[0];
    m.m_strDescription = f[1];
    m.m_strSortCategory = f[2];
    m.m_strSupplierCode = f[3];
    m.m_strSupplierName = f[4];
    m.m_strInternalCategory = f[5];
    m.m_nOverrideCutting = r.flag(6);
    m.m_nOverrideQuarterCuts = r.flag(7);
    m.m_nInPieces = r.flag(8);
    m.m_nQuantity = r.integer<std::int32_t>(9, 0, std::numeric_limits<std::int32_t>::max());
    // Markup is a whole number from 0 to 99, so 100 refuses the line.
    m.m_nMarkup = r.integer<std::int32_t>(10, 0, 99);
    // The order follows the headings: entry 0 is field 11, "Thickness", and entry 10 is field 21,
    // "SP". Moving an entry would put amounts into the wrong members without an error.
    double* const amounts[] = {&m.m_dThickness,    &m.m_dBarLength,       &m.m_dWeightPerMetre,
                               &m.m_dExtPerimeter, &m.m_dPackingPerMetre, &m.m_dThermalPerMetre,
                               &m.m_dSetupCharge,  &m.m_dRollingCharge,   &m.m_dMillCostPrice,
                               &m.m_dCostPrice,    &m.m_dSellingPrice};
    for (std::size_t i = 0; i < std::size(amounts); ++i)
        *amounts[i] = r.amount(11 + i);
    m.m_strUnit = f[22];
    m.m_nPaintSurcharge = r.flag(23);
    m.m_nAccessory = r.flag(24);
    m.m_nSageMatch = r.flag(25);
    m.m_strDisplayCategory = f[26];

    // Spreadsheets pad short rows with empty cells: a group left wholly empty
    // is no variant, a group cut short is a damaged line.
    for (std::size_t at = kMaterialFields; at < f.size() && r.ok(); at += kColourFields) {
        // The last group may be short. With 33 fields the groups start at 27 and 31, and the
        // second ends at 33 with two fields; if either holds text, the line is refused with field
        // 32 named, counted from 1.
        const std::size_t end = std::min(f.size(), at + kColourFields);
        bool empty = true;
        for (std::size_t i = at; i < end; ++i)
            empty = empty && trimmed(f[i]).empty();
        if (empty)
            continue;
        if (end - at < kColourFields) {
            r.refuse(
                platform::Format("the colour fields from field %zu are not a full group of four (Colour, "
                                 "Code, Desc, SP)",
                                 at + 1));
            break;
        }
        CMaterialColourObject colour;
        colour.m_strColour = f[at];
        colour.m_strCode = f[at + 1];
        colour.m_strDescription = f[at + 2];
        const std::optional<double> price = parseNumberText(f[at + 3]);
        if (!price || *price < 0.0 || *price > kMaxAmount)
            r.refuse("the SP of colour \"" + f[at] + "\" is \"" + std::string(trimmed(f[at + 3])) +
                     "\", it must be a number from " + numberRange(0.0, kMaxAmount));
        // After a refusal the price is 0 only to keep the code going; the whole row is dropped
        // below.
        colour.m_dSellingPrice = price.value_or(0.0);
        row.colours.push_back(std::move(colour));
    }
    if (!r.ok()) {
        reason = r.reason();
        return std::nullopt;
    }
    return row;
}

// The step checks of a full line, each with its message and the code.
bool checkMaterial(const CMaterialObject& m, std::vector<std::string>& messages) {
    bool good = true;
    bool known = false;
    for (const std::string_view c : kInternalCategories)
        known = known || m.m_strInternalCategory == c;
    if (!known) {
        messages.push_back("Error in Material Category for code = " + m.m_strCode);
        good = false;
    }
    // A material in pieces needs a quantity of at least 1, and one sold by length a bar length of
    // at least 1.0. The two tests exclude each other, as the flag is 0 or 1.
    if (m.m_nInPieces == 1 && m.m_nQuantity < 1) {
        messages.push_back("Error in Material Qty for code = " + m.m_strCode);
        good = false;
    }
    if (m.m_nInPieces == 0 && m.m_dBarLength < 1.0) {
        messages.push_back("Error in Material BarLength for code = " + m.m_strCode);
        good = false;
    }
    return good;
}

// Overwrites every value the file carries and leaves the rest of the record, such as its picture,
// untouched. The colours are moved out of the row, so a row can be applied only once.
void applyFullRow(CMaterialObject& target, MaterialRow& row) {
    const CMaterialObject& s = *row.values;
    target.m_strCode = s.m_strCode;
    target.m_strDescription = s.m_strDescription;
    target.m_strSortCategory = s.m_strSortCategory;
    target.m_strSupplierCode = s.m_strSupplierCode;
    target.m_strSupplierName = s.m_strSupplierName;
    target.m_strInternalCategory = s.m_strInternalCategory;
    target.m_nOverrideCutting = s.m_nOverrideCutting;
    target.m_nOverrideQuarterCuts = s.m_nOverrideQuarterCuts;
    target.m_nInPieces = s.m_nInPieces;
    target.m_nQuantity = s.m_nQuantity;
    target.m_nMarkup = s.m_nMarkup;
    target.m_dThickness = s.m_dThickness;
    target.m_dBarLength = s.m_dBarLength;
    target.m_dWeightPerMetre = s.m_dWeightPerMetre;
    target.m_dExtPerimeter = s.m_dExtPerimeter;
    target.m_dPackingPerMetre = s.m_dPackingPerMetre;
    target.m_dThermalPerMetre = s.m_dThermalPerMetre;
    target.m_dSetupCharge = s.m_dSetupCharge;
    target.m_dRollingCharge = s.m_dRollingCharge;
    target.m_dMillCostPrice = s.m_dMillCostPrice;
    target.m_dCostPrice = s.m_dCostPrice;
    target.m_dSellingPrice = s.m_dSellingPrice;
    target.m_strUnit = s.m_strUnit;
    target.m_nPaintSurcharge = s.m_nPaintSurcharge;
    target.m_nAccessory = s.m_nAccessory;
    target.m_nSageMatch = s.m_nSageMatch;
    target.m_strDisplayCategory = s.m_strDisplayCategory;

    // The old variants are replaced, not merged: a line without colours leaves the material with
    // none. Resetting the counter makes the new keys start at "1" again.
    if (!target.m_oColourMap.empty()) {
        target.m_oColourMap.RemoveAll();
        target.m_nColourCounter = 0;
    }
    for (CMaterialColourObject& c : row.colours) {
        ++target.m_nColourCounter;
        target.m_oColourMap.SetAt(std::to_string(target.m_nColourCounter),
                                  std::make_unique<CMaterialColourObject>(std::move(c)));
    }
}

} // namespace

// Only the start of the text counts, in capitals. Whatever else is given, the empty text included,
// means the short price update.
ImportMode ImportModeFromText(std::string_view modeText) {
    if (modeText.starts_with("UPDATE"))
        return ImportMode::Update;
    if (modeText.starts_with("ADD"))
        return ImportMode::Add;
    return ImportMode::Short;
}

std::string MaterialExportHeader() {
    std::string header;
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        if (i)
            header += ',';
        header += kHeadings[i];
    }
    // The heading always offers seven colour groups, however many a material has, which makes 27 +
    // 28 = 55 columns.
    for (int i = 0; i < 7; ++i)
        header += ",Colour,Code,Desc,SP";
    header += "\r\n";
    return header;
}

// Changes the record itself, putting "*" into each of these eight texts that is empty. Colour
// texts are not touched.
void CheckAndFixMaterialObjData(CMaterialObject& m) {
    for (std::string* text :
         {&m.m_strCode, &m.m_strDescription, &m.m_strSortCategory, &m.m_strSupplierCode, &m.m_strSupplierName,
          &m.m_strInternalCategory, &m.m_strDisplayCategory, &m.m_strUnit})
        if (text->empty())
            *text = "*";
}

std::string CsvField(std::string_view text) {
    std::string out;
    appendField(out, text);
    return out;
}

// Writes one line in the field order of kHeadings, which readFullRow expects back. Amounts get two
// decimals and colour prices six.
void AppendMaterialLine(std::string& out, const CMaterialObject& m) {
    for (const std::string* text : {&m.m_strCode, &m.m_strDescription, &m.m_strSortCategory,
                                    &m.m_strSupplierCode, &m.m_strSupplierName, &m.m_strInternalCategory}) {
        appendField(out, *text);
        out += ',';
    }
    for (const std::int16_t flag : {m.m_nOverrideCutting, m.m_nOverrideQuarterCuts, m.m_nInPieces}) {
        appendInt(out, flag);
        out += ',';
    }
    appendInt(out, m.m_nQuantity);
    out += ',';
    appendInt(out, m.m_nMarkup);
    // From here on the comma goes before the value, because the markup above was written without
    // one. Flags 0, 0, 1, quantity 5, markup 20 and thickness 1.5 read 0,0,1,5,20,1.50.
    for (const double amount : {m.m_dThickness, m.m_dBarLength, m.m_dWeightPerMetre, m.m_dExtPerimeter,
                                m.m_dPackingPerMetre, m.m_dThermalPerMetre, m.m_dSetupCharge,
                                m.m_dRollingCharge, m.m_dMillCostPrice, m.m_dCostPrice, m.m_dSellingPrice}) {
        out += ',';
        appendFixed(out, amount, 2);
    }
    out += ',';
    appendField(out, m.m_strUnit);
    for (const std::int16_t flag : {m.m_nPaintSurcharge, m.m_nAccessory, m.m_nSageMatch}) {
        out += ',';
        appendInt(out, flag);
    }
    out += ',';
    appendField(out, m.m_strDisplayCategory);
    records::forEachInKeyOrder(m.m_oColourMap, [&out](const std::string&, const CMaterialColourObject& c) {
        out += ',';
        appendField(out, c.m_strColour);
        out += ',';
        appendField(out, c.m_strCode);
        out += ',';
        appendField(out, c.m_strDescription);
        out += ',';
        appendFixed(out, c.m_dSellingPrice, 6);
    });
    out += "\r\n";
}

// Takes the document as non-const because exporting also fills in empty texts in the records.
std::string ExportMaterials(CMaterialDoc& doc) {
    std::string out = MaterialExportHeader();
    out.reserve(out.size() + doc.m_oMaterialMap.size() * 400);
    // The walk hands out the records themselves: the "*" texts belong in the
    // record, as the database keeps them.
    records::forEachInKeyOrder(doc.m_oMaterialMap, [&out](const std::string&, CMaterialObject& m) {
        CheckAndFixMaterialObjData(m);
        AppendMaterialLine(out, m);
    });
    return out;
}

// Reads one record into fields and sets line to the line it starts on, which can differ from where
// it ends if a quoted field holds line ends. The input A,"x, ""y""",3 gives A, then x, "y", then
// 3. At the end of the text it clears fields and returns false; a last line without a line end is
// still returned.
bool CsvReader::next(std::vector<std::string>& fields, int& line) {
    if (m_pos >= m_text.size()) {
        fields.clear();
        return false;
    }
    line = m_line;
    // The strings of the last record are reused: an import reads tens of
    // thousands of lines of the same shape.
    std::size_t count = 0;
    // Growing the vector can move its strings, so an earlier field pointer is invalid after this
    // call. That is why each use assigns the result to field.
    const auto newField = [&fields, &count]() -> std::string& {
        if (count == fields.size())
            fields.emplace_back();
        std::string& f = fields[count++];
        f.clear();
        return f;
    };
    // Zero means no line end, so the result also serves as a condition. The position must be
    // inside the text, which callers test first.
    const auto endOfLine = [this](std::size_t at) {
        // CR LF, LF or a lone CR; returns its length.
        if (m_text[at] == '\n')
            return std::size_t(1);
        if (m_text[at] == '\r')
            return (at + 1 < m_text.size() && m_text[at + 1] == '\n') ? std::size_t(2) : std::size_t(1);
        return std::size_t(0);
    };
    std::string* field = &newField();
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        // A quote opens a quoted field only at the very start of the field. If the closing quote
        // is missing, the field runs to the end of the text.
        if (c == '"' && field->empty()) {
            // A quoted field runs to the quote that is not doubled; line ends
            // inside it belong to the text but still count as lines.
            ++m_pos;
            while (m_pos < m_text.size()) {
                const char q = m_text[m_pos];
                if (q == '"') {
                    if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == '"') {
                        *field += '"';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                // Only LF is counted, so a CR LF inside quotes adds one line and not two.
                if (q == '\n')
                    ++m_line;
                *field += q;
                ++m_pos;
            }
            // Anything between the closing quote and the next comma is kept.
            while (m_pos < m_text.size() && m_text[m_pos] != ',' && !endOfLine(m_pos))
                *field += m_text[m_pos++];
            // The comma or line end that stopped the run is left for the outer loop to handle.
            continue;
        }
        if (c == ',') {
            field = &newField();
            ++m_pos;
            continue;
        }
        if (const std::size_t eol = endOfLine(m_pos)) {
            m_pos += eol;
            ++m_line;
            break;
        }
        // The plain run up to the next comma, quote or line end in one go.
        std::size_t stop = m_pos + 1;
        // A quote inside a plain field does not stop the run and stays as text, as in 6" bar.
        while (stop < m_text.size() && m_text[stop] != ',' && m_text[stop] != '\r' && m_text[stop] != '\n')
            ++stop;
        field->append(m_text.substr(m_pos, stop - m_pos));
        m_pos = stop;
    }
    // Drops strings left over from a longer record. A blank line after a full one must come out as
    // exactly one field, which the import tests for.
    fields.resize(count);
    return true;
}

// Handles the lines one by one, so a refused line does not stop those after it and earlier changes
// stay. The map of codes stands in for a search and is kept up to date as materials are added. The
// icon callback runs only for added materials and may be empty.
ImportResult ImportMaterials(CMaterialDoc& doc, std::string_view text, ImportMode mode,
                             const std::function<void(const std::string& picture)>& writeNewIcon) {
    ImportResult result;

    // The first material in key order with each code; CheckCode's answer,
    // without walking the whole map for every line.
    std::unordered_map<std::string, std::string> keyOfCode;
    keyOfCode.reserve(doc.m_oMaterialMap.size() * 2);
    records::forEachInKeyOrder(doc.m_oMaterialMap,
                               [&keyOfCode](const std::string& key, const CMaterialObject& m) {
                                   // try_emplace leaves an existing entry alone, so when two
                                   // materials share a code the first in key order is the one
                                   // updated.
                                   keyOfCode.try_emplace(m.m_strCode, key);
                               });

    CsvReader reader(text);
    std::vector<std::string> fields;
    int line = 0;
    bool header = true;
    while (reader.next(fields, line)) {
        // The first record is dropped whatever it holds, so a file without a heading line loses
        // its first material.
        if (header) {
            header = false;
            continue;
        }
        if (fields.size() == 1 && trimmed(fields[0]).empty())
            continue; // a blank line
        // Refers to the reader's reused string, so it holds only until the next record is read.
        const std::string& code = fields[0];
        const auto found = keyOfCode.find(code);
        CMaterialObject* existing =
            found == keyOfCode.end() ? nullptr : doc.m_oMaterialMap.Lookup(found->second);
        const auto refuse = [&](std::string reason) {
            result.refused.push_back({line, code, std::move(reason)});
        };

        if (mode == ImportMode::Short) {
            // Fields after the fourth are ignored. A line AB12,10.50,15.00,S1 sets cost 10.50,
            // selling price 15.00 and supplier code S1.
            if (fields.size() < kShortFields) {
                refuse(platform::Format("%zu fields, the short update needs %zu (Code,CP,SP,SCode)",
                                        fields.size(), kShortFields));
                continue;
            }
            const std::optional<double> cost = parseNumberText(fields[1]);
            const std::optional<double> selling = parseNumberText(fields[2]);
            const auto bad = [](const std::optional<double>& v) { return !v || *v < 0.0 || *v > kMaxAmount; };
            // Prices are tested before the code is looked at, so a bad price on an unknown code is
            // refused and not counted as skipped. CP is named first if both are bad.
            if (bad(cost) || bad(selling)) {
                refuse(std::string(bad(cost) ? "\"CP\" is \"" + std::string(trimmed(fields[1]))
                                             : "\"SP\" is \"" + std::string(trimmed(fields[2]))) +
                       "\", it must be a number from " + numberRange(0.0, kMaxAmount));
                continue;
            }
            if (!existing) {
                ++result.skipped;
                continue;
            }
            existing->m_strCode = code;
            existing->m_dCostPrice = *cost;
            existing->m_dSellingPrice = *selling;
            existing->m_strSupplierCode = fields[3];
            ++result.updated;
            continue;
        }

        std::string reason;
        // Also read for codes that will be skipped, so a damaged line is reported in either full
        // mode.
        std::optional<MaterialRow> row = readFullRow(fields, reason);
        if (!row) {
            refuse(std::move(reason));
            continue;
        }
        if (existing) {
            applyFullRow(*existing, *row);
            // For a material already in the database the checks only warn.
            checkMaterial(*existing, result.messages);
            ++result.updated;
            continue;
        }
        // The plain update never creates materials; an unknown code is only counted.
        if (mode != ImportMode::Add) {
            ++result.skipped;
            continue;
        }
        // A code of 13 or more characters gets a warning but may still be added.
        if (code.size() > 12)
            result.messages.push_back(code +
                                      "Code length too long.!!! \nYou will not be able to update this from "
                                      "Material Dialog.");
        // For a new material the checks do block. Such a line shows up only through its messages,
        // not among the refused lines or the counts.
        if (!checkMaterial(*row->values, result.messages))
            continue;
        // Asked for only once the line has passed, so rejected lines use up no number.
        const std::optional<std::int32_t> number = NextFreeMaterialNumber(doc);
        if (!number) {
            refuse("the material numbers are used up");
            continue;
        }
        // The number is both the map key and part of the picture name: 57 gives key "57" and
        // picture "MAT57".
        const std::string key = platform::Format("%ld", static_cast<long>(*number));
        auto material = std::make_unique<CMaterialObject>();
        material->m_strPicture = "MAT" + key;
        if (writeNewIcon)
            writeNewIcon(material->m_strPicture);
        applyFullRow(*material, *row);
        doc.m_oMaterialMap.SetAt(key, std::move(material));
        // The counter moves on with the stored material, so the next line starts its search after
        // this number.
        doc.m_nNextMaterialNo = *number + 1;
        // Lets a later line with the same code update this material instead of adding a second
        // one.
        keyOfCode.try_emplace(code, key);
        ++result.added;
    }
    return result;
}

// Returns an empty text if no line was refused, which callers can take as nothing to show. At most
// 40 lines are listed: with 45 refused, the text ends in "... and 5 more."
std::string RefusedLinesMessage(const ImportResult& result) {
    if (result.refused.empty())
        return {};
    constexpr std::size_t kListed = 40;
    std::string text = platform::Format("%zu line(s) of the file were not imported and changed nothing:",
                                        result.refused.size());
    for (std::size_t i = 0; i < result.refused.size() && i < kListed; ++i) {
        const ImportResult::RefusedLine& r = result.refused[i];
        text += platform::Format("\nLine %d", r.line);
        // A long code is cut to 40 characters so that a damaged line cannot swell the message.
        if (!r.code.empty())
            text += " (" + r.code.substr(0, 40) + ")";
        text += ": " + r.reason + ".";
    }
    if (result.refused.size() > kListed)
        text += platform::Format("\n... and %zu more.", result.refused.size() - kListed);
    return text;
}

} // namespace databases
