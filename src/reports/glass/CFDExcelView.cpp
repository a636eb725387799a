/*
 * Puts each folding door both into the view's text and onto a sheet of one workbook. fillReport
 * walks the doors in key order, copies the sheet of the door's style to position 0 and lets
 * DoorLines write rows and cells side by side. If the sheet is missing or cannot be copied,
 * DoorLines gets a null workbook and writes the text alone; if the system's template file cannot
 * be opened, the door is skipped altogether. The workbook is saved once, after the last door, and
 * then opened.
 */
#include "reports/glass/CFDExcelView.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/FrameServices.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/ProductPictures.h"
#include "kernel/StyleRow.h"
#include "platform/files/Files.h"
#include "platform/spreadsheet/CellRef.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"
#include "reports/common/takeoff/TakeOffContext.h"

namespace reports {

namespace {

constexpr const char* kRowMarker = "WindowEnd";

ReportSettings fdExcelSettings() {
    ReportSettings s;
    s.margins = Margins{1080, 720, 720, 720};
    s.header = HeaderSource::None;
    s.footer = FooterStyle::Order;
    s.appendReportNote = false;
    return s;
}

// Compares the stored system name, not the map key, and returns the first match. The system
// document keeps ownership; null means no document or no such system, which DoorLines handles.
const CFoldingDoorSystemObject* systemNamed(const CSystemDoc* systems, const std::string& name) {
    if (!systems)
        return nullptr;
    for (const auto& e : systems->m_oFDSystemMap)
        if (e.value->m_strSystemName == name)
            return e.value.get();
    return nullptr;
}

// The cells of the door's sheet, or nothing when the door has no sheet.
class Cells {
public:
    explicit Cells(spreadsheet::Workbook* book) : m_book(book) {}
    void set(const char* ref, const std::string& text) {
        if (m_book)
            m_book->setCell(0, ref, text);
    }
    // Integer arguments also resolve to this overload, so sizes and counts reach the sheet as
    // numbers rather than text.
    void set(const char* ref, double number) {
        if (m_book)
            m_book->setCell(0, ref, number);
    }
    void set(int row, int column, const std::string& text) {
        if (m_book)
            m_book->setCell(0, spreadsheet::CellRef{row, column}, text);
    }
    void set(int row, int column, double number) {
        if (m_book)
            m_book->setCell(0, spreadsheet::CellRef{row, column}, number);
    }

private:
    // Borrowed from fillReport, never deleted here; null turns each set() into a no-op, which
    // spares DoorLines a test per cell.
    spreadsheet::Workbook* m_book;
};

// The outer frame's side members: cut square, mitred, or mitred at the top
// only, and standing on the cill.
double sideLength(const CFoldingDoorOrderObject& door, const CFoldingDoorSystemObject& s) {
    const double H = door.m_nHeight;
    const auto& out = s.m_oFDoorOutSysPage;
    // The full height stands for "Mitre"; "Square" loses both frame widths and any other style
    // just the bottom one. With height 2100, both widths 60, no adjustments and a cill of 30, the
    // results are 2070 for "Mitre", 1950 for "Square" and 2010 otherwise.
    double side = H;
    if (door.m_strOuterCutting == "Square")
        side = H - out.m_TopWidthThk - out.m_BottomWidthThk + s.m_dHeightCutTopAdj + s.m_dHeightCutBtmAdj;
    else if (door.m_strOuterCutting != "Mitre")
        side = H - out.m_BottomWidthThk + s.m_dHeightCutBtmAdj;
    return side - door.m_nCillThk;
}

std::string doorName(const std::string& key, const CFoldingDoorOrderObject& door) {
    return "Folding Door " + key + " (FD-" + door.m_strStyleCode + ")";
}

} // namespace

CFDExcelView::CFDExcelView(FrameServices& frame, QWidget* parent)
    : CWorkOrderCView(frame, fdExcelSettings(), parent) {}

std::string CFDExcelView::WorkbookFileName(const std::string& orderNo, const std::string& customer) {
    std::string name = "Ord_" + orderNo + "_" + customer + ".xlsx";
    // Windows refuses these in a name too, and the workbook may be copied there.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '<' || c == '>' || c == '"' || c == '|'; }, '_');
    // Cleans the whole name, so characters from the order number and the customer are covered
    // alike. Order 1024 for customer "A|B" has already become "Ord_1024_A_B.xlsx" by this step.
    return platform::files::cleanFileName(name);
}

std::string CFDExcelView::TemplatePath(const std::string& system) const {
    const std::string name = system + ".xlsm";
    // A name that would have to be changed to be a file name is no file of
    // the Reports folder.
    if (system.empty() || platform::files::cleanFileName(name) != name)
        return {};
    // The search ignores case, and a file that is not found gives the same empty path as a refused
    // name, so the caller needs one test for both.
    return platform::files::findFileNoCase(reportsFolder(), name).value_or(std::string());
}

void CFDExcelView::NoteRows(const std::string& note) {
    // Trimming the note as a whole drops a blank note but keeps empty lines in its middle. "Call",
    // an empty line and "Site" make three rows: the first labelled "Order Note", the others "-"
    // with a tab before the text.
    const std::string text = platform::trim(note);
    if (text.empty())
        return;
    std::size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        // For the last line find() returns npos, which min() turns into the text's end; start then
        // becomes size + 1 and ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        // Notes with Windows line ends would otherwise carry a carriage return into the row.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (first)
            report().AddLineAndReplace(kRowMarker, {"Order Note", line}, nullptr,
                                       ReportText::Occurrence::Last);
        else
            report().AddLineAndReplace(kRowMarker, {"-", "\t" + line}, nullptr, ReportText::Occurrence::Last);
        first = false;
        start = end + 1;
    }
}

// Works in two stages. The rows and cells that need only the door come first, then those derived
// from its system, so a door without a system still shows its size, cut style and outer width.
void CFDExcelView::DoorLines(const COrderObject& order, const CFoldingDoorOrderObject& door,
                             const CFoldingDoorSystemObject* system, spreadsheet::Workbook* book) {
    Cells cells(book);
    const std::int32_t W = door.m_nWidth;
    const std::int32_t H = door.m_nHeight;
    const std::int32_t C = door.m_nCillThk;
    cells.set("B1", order.m_strCustomer);
    cells.set("A2", "System:");
    cells.set("B2", door.m_strSystem);
    cells.set("C2", door.m_strColour);
    cells.set("H2", W);
    cells.set("I2", H);
    cells.set("J2", C);

    // A cill thickness of 1 or less is reported as no cill, and the cill row further down uses the
    // same limit.
    Display(platform::Format("FD-%s  :  Qty - %d  :  %d * %d - %s", door.m_strStyleCode.c_str(),
                             door.m_nQuantity, W, H, C > 1 ? "Including Cill" : "No Cill"),
            "Folding Door");
    Display(door.m_strSystem, "System");
    Display(door.m_strOuterCutting, "Outer Cut Style");
    cells.set("D20", door.m_strOuterCutting);
    Display(platform::Format("2 * %.0f", double(W)), "Outer Top / Bottom");
    cells.set("B20", W);
    if (!system) {
        // Without its system the door has no frame, glass or panel sizes.
        addProblem("System Not Found..!!! Ignore the Report..!!!");
        return;
    }
    const CFoldingDoorSystemObject& s = *system;
    const double side = sideLength(door, s);
    Display(platform::Format("2 * %.0f", side), "Outer Left / Right");
    // The cell takes the unrounded length, while the text row shows whole millimetres.
    cells.set("C20", side);
    if (C > 1)
        Display(platform::Format("1 * %d  :  %s", static_cast<std::int32_t>(W + door.m_dCillWidthAdd),
                                 CodeOf(door.m_strCillMaterial).c_str()),
                "Cill");

    kernel::Kernel& k = frame().kernel();
    const bool midRail = door.m_strMidRail == "Yes";
    // Height above the cill; the glass and mid rail sizes below start from this, not from the full
    // height.
    const double H1 = H - C;
    if (midRail) {
        // The door stores the rail's height from the bottom, but the row gives it from the top.
        // With height 2100, cill 30 and the rail at 900 it is 1170 from the frame; a top width of
        // 60 and an overlap of 10 make it 1120 from the stile.
        const double fromFrame = H1 - door.m_dMidRailFromBottom;
        Display(platform::Format("from Top of Frame = %.0f :  from Top of Stile = %.0f", fromFrame,
                                 fromFrame - s.m_oFDoorOutSysPage.m_TopWidthThk + s.m_dTopOverlap),
                "Mid Rail");
    }
    // Bounds the panel loop and the glass count by what the kernel supports; a count of 0 leaves
    // out the panel rows.
    const std::int32_t n =
        std::clamp(kernel::StylePanelCount(door.m_strStyleCode), 0, kernel::kMaxStylePanels);
    const double gw = k.GetFDGlassWidth(door.m_strStyleCode, W, s);
    // Needed with a mid rail too, because the panel height further down derives from the
    // full-height glass and not from the two parts.
    const double gh = k.GetFDGlassHeight(H1, s);
    // Writes one glass size to the text and to the given sheet row. The panes above and below a
    // mid rail share width and count and differ only in height.
    const auto glassLine = [&](const char* label, double height, int row) {
        Display(platform::Format("%d * %.0f * %.0f  :  %s", n, gw, height, door.m_strDoorGlass.c_str()),
                label);
        cells.set(row, 1, door.m_strDoorGlass);
        cells.set(row, 2, gw);
        cells.set(row, 3, height);
        cells.set(row, 4, n);
    };
    if (midRail) {
        // The rail divides the height above the cill: 2070 with the rail at 900 passes 1170 for
        // the top pane and 900 for the bottom one.
        glassLine("Top Panel Glass", k.GetFDGlassTopHeight(H1 - door.m_dMidRailFromBottom, s), 32);
        glassLine("Bottom Panel Glass", k.GetFDGlassBottomHeight(door.m_dMidRailFromBottom, s), 33);
    } else {
        Display(platform::Format("%d * %.0f * %.0f  :  %s", n, gw, gh, door.m_strDoorGlass.c_str()),
                "Panel Glass");
        cells.set("A30", "Glass");
        cells.set("B30", door.m_strDoorGlass);
        cells.set("A31", "");
        cells.set("B32", gw);
        cells.set("C32", gh);
        cells.set("D32", n);
    }
    const double ph = k.GetFDPanelHeight(gh, s);
    for (std::int32_t panel = 1; panel <= n; ++panel) {
        std::string left;
        std::string right;
        // Also fills left and right, so it has to finish before the text and the cells read them.
        const double pw = k.GetFDPanelWidth(door.m_strStyleCode, panel, gw, s, left, right);
        std::string text = platform::Format("%d * %.0f   :   %s - %s", static_cast<std::int32_t>(pw), ph,
                                            left.c_str(), right.c_str());
        if (midRail) {
            // Receive the mid rail's own end labels, which are not shown; passing left and right
            // instead would let this call change the panel labels written below.
            std::string l2;
            std::string r2;
            text += platform::Format("  :  MidRail : %d", static_cast<std::int32_t>(k.GetFDMidRailWidth(
                                                              door.m_strStyleCode, panel, gw, s, l2, r2)));
        }
        Display(text, platform::Format("Panel %d", panel));
        // Panel 1 goes to row 22, panel 2 to row 23 and so on. The width keeps its fraction here,
        // whereas the text drops it.
        cells.set(21 + panel, 2, pw);
        cells.set(21 + panel, 3, ph);
        cells.set(21 + panel, 4, left + " - " + right);
    }
}

void CFDExcelView::fillReport(COrderObject& order) {
    // Cleared before any early return, so savedWorkbook() cannot report the file of an earlier
    // build.
    m_strSaved.clear();
    if (order.m_oFoldingDoorMap.empty()) {
        ui::prompter().message("Order does not have Folding Doors.!!!");
        return;
    }
    DocumentSet& docs = frame().docs();
    loadBlockTemplate();
    const CSystemDoc* systems = docs.m_pSystemDoc.get();
    spreadsheet::Workbook book = spreadsheet::Workbook::createBlank();

    for (std::size_t i : records::keyWalkOrder(order.m_oFoldingDoorMap)) {
        const auto& e = order.m_oFoldingDoorMap.at(i);
        const CFoldingDoorOrderObject& door = *e.value;
        // Used in messages only: TemplatePath returns an empty string on failure, which would tell
        // the user nothing.
        const std::string shownPath = reportsFolder() + door.m_strSystem + ".xlsm";
        const std::string path = TemplatePath(door.m_strSystem);
        const std::optional<spreadsheet::Workbook> templ =
            path.empty() ? std::nullopt : spreadsheet::Workbook::open(path);
        if (!templ) {
            ui::prompter().message("System File " + shownPath +
                                   " not present.!!!\n\nCannot Generate Excel report.!!!");
            // Skips the text block as well as the sheet.
            continue;
        }
        // Only a door whose sheet was copied fills cells: others would
        // overwrite the sheet of the door before it.
        bool copied = false;
        const int sheet = templ->findSheet(door.m_strStyleCode);
        std::string why;
        // copied is assigned inside the second condition, so a missing sheet and a failed copy
        // both leave it false. Cells writes to sheet 0, which is why each door must be filled
        // before the next one's sheet is copied there.
        if (sheet < 0)
            ui::prompter().message("Sheet " + door.m_strStyleCode + " not present in System File " +
                                   shownPath + ".!!!\n\n" + doorName(e.key, door) + " not exported.!!!");
        else if (!(copied = book.copySheet(*templ, sheet, 0, &why)))
            ui::prompter().message("Sheet " + door.m_strStyleCode + " of System File " + shownPath +
                                   " cannot be copied (" + why + ").!!!\n\n" + doorName(e.key, door) +
                                   " not exported.!!!");

        QImage picture = kernel::ProductPictures::Picture(kernel::ProductPictures::GetFDoorBMP(
            door.m_strStyleCode, door.m_strMidRail == "Yes" ? kernel::ProductPictures::kFDMidRailSet
                                                            : kernel::ProductPictures::kFDPlainSet));
        if (door.m_strStyleCode.find('F') != std::string::npos)
            picture = NotAFoldingDoorPicture(picture);
        // When no block is begun, the notes and endBlock are left out together, but DoorLines
        // still runs because the sheet needs its cells.
        const bool block = beginBlock(picture);
        if (block)
            NoteRows(door.m_strNotes);
        DoorLines(order, door, systemNamed(systems, door.m_strSystem), copied ? &book : nullptr);
        if (block)
            endBlock(kProductFirst, kProductFurther);
    }

    const std::string target = platform::files::withTrailingSeparator(docs.m_strExcelPath) +
                               WorkbookFileName(orderNumber(), order.m_strCustomer);
    // On failure m_strSaved stays empty, as its accessor promises.
    if (!book.saveAs(target)) {
        ui::prompter().message("Error exporting xlsx as pdf file.!!!");
        return;
    }
    // Recorded before opening: the file exists even if no program can show it.
    m_strSaved = target;
    if (!ui::prompter().openFile(target))
        ui::prompter().message(target + " is saved; no spreadsheet program could open it.!!!");
}

} // namespace reports
