/*
 * Builds a small macro-enabled workbook in memory and reads workbooks back for tests.
 * templateWorkbook assembles the XML parts as strings, tied together by relationship ids,
 * shared-string indexes and style indexes, and zips them into a byte vector that writeBytes can
 * put on disk. Reading goes two ways: zipEntries and zipEntryText look at the raw archive, while
 * readWithOpenpyxl runs a Python script in a child process and parses the JSON it prints. The
 * interpreter is looked up once per process and shared with haveOpenpyxl.
 */
#include "support/WorkbookFixtures.h"

#include <fstream>

#include <QBuffer>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace testsupport {

namespace {

// Run with python -c, so sys.argv[1] is the workbook path. Apart from the sheet list and the vba
// flag, the entries are maps keyed by sheet title. Empty cells are skipped, and a formula comes
// back as its text, such as "=B20*2", not its cached value. A font reads "Calibri|0|0": name,
// bold, italic. Merged ranges and tables are sorted to give tests a stable order.
const char* const kReader = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = {"sheets": wb.sheetnames, "vba": wb.vba_archive is not None, "cells": {}, "fonts": {},
       "formats": {}, "merged": {}, "widthA": {}, "printArea": {}, "tables": {}}
for ws in wb.worksheets:
    cells, fonts, formats = {}, {}, {}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            cells[c.coordinate] = c.value
            fonts[c.coordinate] = "%s|%d|%d" % (c.font.name, bool(c.font.b), bool(c.font.i))
            formats[c.coordinate] = c.number_format
    out["cells"][ws.title] = cells
    out["fonts"][ws.title] = fonts
    out["formats"][ws.title] = formats
    out["merged"][ws.title] = sorted(str(r) for r in ws.merged_cells.ranges)
    out["widthA"][ws.title] = ws.column_dimensions["A"].width
    area = ws.print_area
    out["printArea"][ws.title] = ",".join(area) if isinstance(area, (list, tuple)) else area
    out["tables"][ws.title] = sorted("%s %s" % (name, t if isinstance(t, str) else t.ref) for name, t in ws.tables.items())
print(json.dumps(out))
)PY";

std::string xmlHeader() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
}

// Every sheet gets a title in A5 merged to D5, "Outer" in A20, a formula in E20 and a number in
// F20. Only index 0 adds the F40 and G40 headers and the table reference. Indexes 0, 1 and 2 take
// their titles from shared strings 0, 2 and 3.
std::string sheetXml(int index) {
    // Shared strings: 0 and 1 are the first sheet's title and "Outer", each
    // further sheet's title follows.
    const int title = index == 0 ? 0 : index + 1;
    // The s attributes index cellXfs in stylesXml: 1 is the bold font, 2 the 0.000 format, which
    // shows F20 as 1.500. The F40 and G40 texts must equal the column names in table1.xml, since
    // Excel expects a table's header cells to match them.
    return xmlHeader() +
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<dimension ref=\"A1:F20\"/>"
           "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
           "<sheetFormatPr defaultRowHeight=\"15\"/>"
           "<cols><col min=\"1\" max=\"1\" width=\"25\" customWidth=\"1\"/></cols>"
           "<sheetData>"
           "<row r=\"5\"><c r=\"A5\" s=\"1\" t=\"s\"><v>" +
           std::to_string(title) +
           "</v></c></row>"
           "<row r=\"20\"><c r=\"A20\" t=\"s\"><v>1</v></c><c r=\"E20\"><f>B20*2</f><v>0</v></c>"
           "<c r=\"F20\" s=\"2\"><v>1.5</v></c></row>" +
           (index == 0 ? "<row r=\"40\"><c r=\"F40\" t=\"inlineStr\"><is><t>Part</t></is></c>"
                         "<c r=\"G40\" t=\"inlineStr\"><is><t>Qty</t></is></c></row>"
                       : "") +
           "</sheetData>"
           "<mergeCells count=\"1\"><mergeCell ref=\"A5:D5\"/></mergeCells>"
           "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
           "footer=\"0.3\"/>" +
           (index == 0 ? "<tableParts count=\"1\"><tablePart r:id=\"rId1\"/></tableParts>" : "") +
           "</worksheet>";
}

// The sheets rely on the order of the cellXfs entries: a new one anywhere but at the end shifts
// their style numbers. Custom number formats start at id 164, and the first two fills are reserved
// as none and gray125. boldFont goes in unescaped, so it must hold no XML special characters.
std::string stylesXml(const std::string& boldFont) {
    return xmlHeader() +
           "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"0.000\"/></numFmts>"
           "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
           "<font><b/><sz val=\"14\"/><name val=\"" +
           boldFont +
           "\"/></font></fonts>"
           "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
           "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
           "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
           "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
           "borderId=\"0\"/></cellStyleXfs>"
           "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
           "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
           "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
           "applyNumberFormat=\"1\"/>"
           "</cellXfs>"
           "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
           "</styleSheet>";
}

// The zip must be open for writing, and the entry is closed here because QuaZip writes one entry
// at a time.
void addEntry(QuaZip& zip, const std::string& name, const std::string& bytes) {
    QuaZipFile file(&zip);
    file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromStdString(name)));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
}

QString pythonWithOpenpyxl() {
    // Initialised on the first call only, so the trial runs happen once and a negative result, the
    // empty string, is kept as well.
    static const QString found = [] {
        for (const QString& candidate : {QStringLiteral("/usr/bin/python3"),
                                         QStandardPaths::findExecutable(QStringLiteral("python3"))}) {
            if (candidate.isEmpty())
                continue;
            QProcess p;
            p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
            // A missing program, a run past 30 seconds, a crash and a failed import all move on to
            // the next candidate.
            if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return found;
}

} // namespace

// Sheet names are used as XML text, as attribute values and inside a quoted reference, so pass
// names without XML special characters or apostrophes.
std::vector<std::uint8_t> templateWorkbook(const std::vector<std::string>& sheetNames,
                                           const std::string& boldFont) {
    std::string types =
        xmlHeader() +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>"
        "<Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.ms-excel.sheet.macroEnabled.main+xml\"/>"
        "<Override PartName=\"/xl/tables/table1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    std::string sheets;
    std::string names;
    std::string rels = xmlHeader() +
                       "<Relationships "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const std::string relNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::string strings;
    // One pass builds five strings that must agree: sheet i has rId, sheetId and file number i +
    // 1, but localSheetId i, which counts from zero. The first sheet is thus rId1 in sheet1.xml
    // with localSheetId 0.
    for (std::size_t i = 0; i < sheetNames.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        types += "<Override PartName=\"/xl/worksheets/sheet" + n +
                 ".xml\" ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        sheets += "<sheet name=\"" + sheetNames[i] + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        names += "<definedName name=\"_xlnm.Print_Area\" localSheetId=\"" + std::to_string(i) + "\">'" +
                 sheetNames[i] + "'!$A$1:$F$40</definedName>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + relNs +
                "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        // sheetXml counts on "Outer" sitting right after the first title: for sheets A and B the
        // list is "Sheet A", "Outer", "Sheet B".
        strings += "<si><t>Sheet " + sheetNames[i] + "</t></si>";
        if (i == 0)
            strings += "<si><t>Outer</t></si>";
    }
    types += "</Types>";
    // Ids from 100 up stay clear of the sheets' rId1, rId2 and so on while there are fewer than
    // 100 sheets.
    rels += "<Relationship Id=\"rId100\" Type=\"" + relNs +
            "styles\" Target=\"styles.xml\"/>"
            "<Relationship Id=\"rId101\" Type=\"" +
            relNs +
            "sharedStrings\" Target=\"sharedStrings.xml\"/>"
            "<Relationship Id=\"rId102\" Type=\"http://schemas.microsoft.com/office/2006/relationships/"
            "vbaProject\" Target=\"vbaProject.bin\"/></Relationships>";
    const std::string workbook =
        xmlHeader() +
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<workbookPr codeName=\"ThisWorkbook\"/><bookViews><workbookView activeTab=\"0\"/>"
        "</bookViews><sheets>" +
        sheets + "</sheets><definedNames>" + names + "</definedNames><calcPr calcId=\"191029\"/></workbook>";
    const std::size_t count = sheetNames.size() + 1;
    const std::string shared =
        xmlHeader() + "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
        std::to_string(count) + "\" uniqueCount=\"" + std::to_string(count) + "\">" + strings + "</sst>";

    QByteArray data;
    QBuffer buffer(&data);
    {
        QuaZip zip(&buffer);
        zip.open(QuaZip::mdCreate);
        addEntry(zip, "[Content_Types].xml", types);
        // Relationship ids are local to the part that owns them, so this rId1 does not clash with
        // the first sheet's or the table's.
        addEntry(zip, "_rels/.rels",
                 xmlHeader() +
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"" +
                     relNs + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
        addEntry(zip, "xl/workbook.xml", workbook);
        addEntry(zip, "xl/_rels/workbook.xml.rels", rels);
        addEntry(zip, "xl/styles.xml", stylesXml(boldFont));
        addEntry(zip, "xl/sharedStrings.xml", shared);
        // The explicit length takes in the literal's closing null: 4 bytes, 25 characters of text
        // and the null make 30.
        addEntry(zip, "xl/vbaProject.bin", std::string("\xD0\xCF\x11\xE0 not a real macro project", 30));
        for (std::size_t i = 0; i < sheetNames.size(); ++i)
            addEntry(zip, "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml",
                     sheetXml(static_cast<int>(i)));
        // The table hangs on the first sheet, through the rId1 that sheetXml names in tableParts;
        // the target path is relative to xl/worksheets.
        if (!sheetNames.empty()) {
            addEntry(
                zip, "xl/worksheets/_rels/sheet1.xml.rels",
                xmlHeader() +
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\"" +
                    relNs + "table\" Target=\"../tables/table1.xml\"/></Relationships>");
            addEntry(
                zip, "xl/tables/table1.xml",
                xmlHeader() +
                    "<table xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" id=\"1\" "
                    "name=\"Parts\" displayName=\"Parts\" ref=\"F40:G42\"><autoFilter ref=\"F40:G42\"/>"
                    "<tableColumns count=\"2\"><tableColumn id=\"1\" name=\"Part\"/>"
                    "<tableColumn id=\"2\" name=\"Qty\"/></tableColumns>"
                    "<tableStyleInfo name=\"TableStyleMedium2\" showRowStripes=\"1\"/></table>");
        }
        // Closing writes the archive's central directory, so data is complete only after this.
        zip.close();
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

// Replaces an existing file. The folder must exist: otherwise the stream fails to open and the
// result is false.
bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool haveOpenpyxl() {
    return !pythonWithOpenpyxl().isEmpty();
}

// Gives nullopt when no interpreter has openpyxl, an empty object when the script fails or its
// output does not parse, and the script's result otherwise. failure may be null and is written
// only when the run itself fails; after a timeout its text may be empty.
std::optional<QJsonObject> readWithOpenpyxl(const std::string& path, std::string* failure) {
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(kReader), QString::fromStdString(path)});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (failure)
            *failure = p.readAllStandardError().toStdString();
        return QJsonObject();
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Names come in archive order; a file that cannot be opened gives an empty list.
std::vector<std::string> zipEntries(const std::string& path) {
    std::vector<std::string> names;
    QuaZip zip(QString::fromStdString(path));
    if (!zip.open(QuaZip::mdUnzip))
        return names;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile())
        names.push_back(zip.getCurrentFileName().toStdString());
    return names;
}

// An empty result can mean an unreadable archive, a missing entry or an entry with no content;
// zipEntries shows whether the entry exists.
std::string zipEntryText(const std::string& path, const std::string& entry) {
    QuaZip zip(QString::fromStdString(path));
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QString::fromStdString(entry)))
        return {};
    // Reads whichever entry is current in zip, so setCurrentFile has to come first.
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace testsupport
