/*
 * Builds a work order with one block per item, each block a copy of a template filled in at its
 * markers. fillReport makes the lookups, kernel and accumulators, then walks the windows and four
 * product types; an item goes through beginBlock, header rows, m_acc->beginItem, the take-off, the
 * component and material rows, and endBlock. The row methods write into the block opened last, so
 * blocks can't be interleaved. endBlock notes where the item ended and its lines per page, and
 * buildPageTable later turns these notes into page breaks.
 */
#include "reports/production/CWorkOrderCView.h"

#include <algorithm>

#include <QPainter>
#include <QTextDocument>

#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/ProductPictures.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/files/Files.h"
#include "platform/richtext/RtfReader.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/CFoldingDoorSystemObject.h"
#include "records/COrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CPatioSystemObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSecGlzSystemObject.h"
#include "records/CSystemDoc.h"
#include "records/CT9Object.h"
#include "records/CVerSldrOrderObject.h"
#include "records/CVerSldrSystemObject.h"
#include "records/KeyWalk.h"
#include "reports/common/ReportTemplates.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/ProductTakeOff.h"
#include "reports/common/takeoff/WindowTakeOff.h"
#include "reports/production/WorkOrderAccumulators.h"
#include "reports/production/WorkOrderText.h"

namespace reports {

namespace {

// These are placeholders in the block template: rows are added at the first and the item's picture
// goes in at the second.
constexpr const char* kRowMarker = "WindowEnd";
constexpr const char* kPictureMarker = "WOPIC";

ReportSettings workOrderSettings() {
    ReportSettings s;
    s.commands = {ID_PDFSAVE};
    s.parameterMode = ReportMode::Production;
    s.margins = Margins{1080, 720, 720, 720};
    s.header = HeaderSource::OwnLine;
    s.footer = FooterStyle::Order;
    return s;
}

// Returns the first system of that name, or null. The typed null gives both returns the same type,
// which auto needs. The pointer is borrowed from the map.
template <class Map> auto systemNamed(const Map& systems, const std::string& name) {
    decltype(systems.begin()->value.get()) found = nullptr;
    for (const auto& e : systems)
        if (e.value->m_strSystemName == name)
            return e.value.get();
    return found;
}

// A value of 1 still counts as none: 0 and 1 give "No Cill", 2 gives "Including Cill".
const char* cillText(std::int32_t cill) {
    return cill > 1 ? "Including Cill" : "No Cill";
}

} // namespace

CWorkOrderCView::CWorkOrderCView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, workOrderSettings(), parent) {}

CWorkOrderCView::CWorkOrderCView(FrameServices& frame, ReportSettings settings, QWidget* parent)
    : CReportView(frame, std::move(settings), parent) {}

CWorkOrderCView::~CWorkOrderCView() = default;

// The current order may have changed since the view opened.
COrderObject* CWorkOrderCView::reportOrder() {
    if (readOrderNumber().empty()) {
        ui::prompter().message("Load the Order First.!!!");
        setFatal();
        return nullptr;
    }
    return currentOrder();
}

// m_acc and m_kernel were built on *m_lookups and go before it. The item ends must be cleared too,
// since their positions belong to the old document text and would add breaks for items no longer
// there.
void CWorkOrderCView::resetReport() {
    m_acc.reset();
    m_kernel.reset();
    m_lookups.reset();
    m_itemEnds.clear();
    m_strHeader.clear();
}

// Doubles the width and writes the note in the right half: a 200 by 100 picture becomes 400 by
// 100, with the text starting at x 203, y 45. A null picture comes back unchanged, so the block
// simply has none.
QImage CWorkOrderCView::NotAFoldingDoorPicture(const QImage& picture) {
    if (picture.isNull())
        return picture;
    QImage wide(picture.width() * 2, picture.height(), QImage::Format_RGB32);
    wide.fill(Qt::white);
    QPainter p(&wide);
    p.drawImage(1, 0, picture);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPixelSize(24); // 18 points on a 96 dpi screen
    p.setFont(font);
    p.setPen(Qt::black);
    const int x = picture.width() + 3;
    const int y = static_cast<int>(picture.height() * 0.45);
    p.drawText(QRect(x, y, wide.width() - x, wide.height() - y), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Not a Folding Door"));
    p.end();
    return wide;
}

// Writes one table row per line of text. The label stands beside the first line and "-" beside the
// rest; an empty label gives a first row with a single cell. Occurrence::Last aims at the marker
// of the newest block.
void CWorkOrderCView::DisplayLine(const std::string& marker, const std::string& text,
                                  const std::string& label) {
    const std::vector<std::string> lines = RowLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The conditional yields a temporary string, whose life the const reference extends to the
        // end of the loop pass.
        const std::string& cellLabel = i == 0 ? label : std::string("-");
        if (cellLabel.empty())
            report().AddLineAndReplace(marker, {lines[i]}, nullptr, ReportText::Occurrence::Last);
        else
            report().AddLineAndReplace(marker, {cellLabel, lines[i]}, nullptr, ReportText::Occurrence::Last);
    }
}

// Drops empty text, so optional notes and answers take no row. Callers that want an empty row call
// DisplayLine directly or pass a single blank.
void CWorkOrderCView::Display(const std::string& text, const std::string& label) {
    if (!text.empty())
        DisplayLine(kRowMarker, text, label);
}

// Looks for the template without regard to case, once the templates are installed. If it is absent
// or can't be read, m_template stays null, beginBlock then refuses the items and no blocks appear.
void CWorkOrderCView::loadBlockTemplate() {
    installReportTemplates(frame().docs().m_strReportsPath);
    const auto path = platform::files::findFileNoCase(reportsFolder(), "WOConcise.rtf");
    // Read once: every item gets its copy of the same text.
    m_template.reset();
    if (path) {
        auto read = std::make_unique<QTextDocument>();
        if (richtext::readRtfFile(*path, *read).ok)
            m_template = std::move(read);
    }
}

// False means there is no template and nothing was appended; the caller must then skip the item,
// endBlock included. Without a picture the marker stays until endBlock removes it.
bool CWorkOrderCView::beginBlock(const QImage& picture) {
    if (!m_template)
        return false;
    report().appendTemplate(*m_template);
    if (!picture.isNull())
        report().insertPicture(kPictureMarker, picture, ReportText::Occurrence::Last);
    return true;
}

void CWorkOrderCView::endBlock(int firstPageLines, int furtherPageLines) {
    // Blocks of reports that take nothing off have no messages of the take-off.
    if (m_acc) {
        const std::vector<std::string>& messages = m_acc->messages();
        m_messages.insert(m_messages.end(), messages.begin(), messages.end());
    }
    DisplayLine(kRowMarker, "\n", "");
    // Both markers must be gone before the next block is appended, and before the position is
    // taken: removing text afterwards would leave the recorded end too far on.
    report().removeMarker(kPictureMarker);
    report().removeMarker(kRowMarker);
    m_itemEnds.push_back(ItemEnd{report().document().characterCount() - 1, firstPageLines, furtherPageLines});
}

void CWorkOrderCView::answerRows(const platform::StringMap& answers) {
    for (const auto& [question, answer] : answers)
        if (!answer.empty())
            Display(answer, question);
}

// Uses what the take-off put into m_acc, so it must follow beginItem and the calculation.
void CWorkOrderCView::componentRows() {
    for (const WorkOrderAccumulators::Row& row : m_acc->rows()) {
        const std::string text = JoinEntries(row.entries, EntryIndent(row.label));
        // A spacer row stands even with nothing beside its label.
        if (!row.open && text.empty())
            DisplayLine(kRowMarker, text, row.label);
        else
            Display(text, row.label);
    }
}

// Lists the materials without their cut lengths. A missing description is replaced by a blank,
// since Display would drop the row and the material's key with it.
void CWorkOrderCView::windowMaterialRows() {
    for (const auto& e : m_acc->m_itemCuts)
        if (e.value->m_nOverrideCutting == 0)
            Display(e.value->m_strDescription.empty() ? std::string(" ") : e.value->m_strDescription, e.key);
}

// Unlike the window rows, this also lists the cut lengths, ten to a line: 23 cuts give lines of
// 10, 10 and 3. Materials with override cutting are left out.
void CWorkOrderCView::productMaterialRows() {
    DisplayLine(kRowMarker, " ", "");
    for (const auto& e : m_acc->m_itemCuts) {
        const CCuttingObject& m = *e.value;
        if (m.m_nOverrideCutting != 0)
            continue;
        Display(m.m_strDescription.empty() ? std::string(" ") : m.m_strDescription, e.key);
        const std::vector<std::int32_t>& cuts = m.m_aCutLengths;
        for (std::size_t i = 0; i < cuts.size(); i += 10) {
            std::string line;
            // The separator goes before each length but the line's first, so no line starts or
            // ends with a comma.
            for (std::size_t j = i; j < std::min(cuts.size(), i + 10); ++j)
                line += (j > i ? ",   " : "") + platform::Format("%d", cuts[j]);
            Display(line, "  ");
        }
    }
    DisplayLine(kRowMarker, " ", "");
}

// Gives a null image for an empty name or a file that isn't found, on which the callers fall back
// to a built-in picture.
QImage CWorkOrderCView::systemPicture(const std::string& name) const {
    if (name.empty())
        return {};
    const std::string folder = platform::files::withTrailingSeparator(frame().docs().m_strSystemPath);
    const auto path = platform::files::findFileNoCase(folder, name);
    return path ? platform::bitmap::readBitmapFile(*path) : QImage();
}

void CWorkOrderCView::fillReport(COrderObject& order) {
    const ReportParameters& p = parameters();
    DocumentSet& docs = frame().docs();
    m_messages.clear();

    m_strHeader = platform::Format("Customer : %s", order.m_strCustomer.c_str());
    if (!order.m_strReference.empty())
        m_strHeader += platform::Format(",   Ref : %s", order.m_strReference.c_str());
    if (!order.m_strCustomerNote.empty())
        m_strHeader += platform::Format(",   Note : %s", order.m_strCustomerNote.c_str());

    loadBlockTemplate();

    const bool override = p.m_nColourOverride != 0 && !p.m_strColour.empty();
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    m_kernel->setMessageHook([this](const std::string& text) { m_messages.push_back(text); });
    m_acc = std::make_unique<WorkOrderAccumulators>(*m_lookups, override ? p.m_strColour : std::string());
    if (!docs.m_pSystemDoc) {
        setFatal();
        return;
    }
    const CSystemDoc& systems = *docs.m_pSystemDoc;
    const TakeOffContext context{systems, *m_lookups, *m_kernel, WorkOrderTakeOffOptions()};
    // Both take-offs write into the same m_acc, so beginItem is called ahead of each calculation
    // to tell the accumulators which item follows.
    WindowTakeOff windows(context, *m_acc);
    ProductTakeOff products(context, *m_acc);
    const std::string orderFolder = platform::files::withTrailingSeparator(docs.m_strOrderPath);

    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& e = order.m_oWindowMap.at(i);
        const CT9Object& d = *e.value;
        QImage picture;
        // The picture is optional: with no name or no file the block is still printed, without
        // one. The name is cleaned before the extension is added.
        if (!d.m_strPicture.empty())
            if (const auto file = platform::files::findFileNoCase(
                    orderFolder, platform::files::cleanFileName(d.m_strPicture) + ".bmp"))
                picture = platform::bitmap::readBitmapFile(*file);
        if (!beginBlock(picture))
            continue;
        Display(d.m_strOrderNotes, "Order Note");
        answerRows(d.m_oGenAnsList);
        DisplayLine(kRowMarker, " ", "");
        m_acc->beginItem(TakeOffItemOf(d, orderNumber(), e.key));
        // If the take-off fails, the block keeps its notes and answers, a message is queued, and
        // endBlock still runs to clear the markers and record the end.
        if (windows.CalculateSFWindow(d, std::atoi(e.key.c_str()))) {
            componentRows();
            windowMaterialRows();
        } else {
            m_messages.push_back("System Not Found..!!! Ignore the Report..!!!");
        }
        endBlock(kWindowFirst, kWindowFurther);
    }

    const auto header = [this](const std::string& label, const std::string& text, const std::string& system) {
        Display(text, label);
        Display(system, "System");
    };
    for (std::size_t i : records::keyWalkOrder(order.m_oFoldingDoorMap)) {
        const auto& e = order.m_oFoldingDoorMap.at(i);
        const CFoldingDoorOrderObject& item = *e.value;
        const CFoldingDoorSystemObject* s = systemNamed(systems.m_oFDSystemMap, item.m_strSystem);
        // The system's own picture for this style comes first; the built-in one stands in when the
        // system, the style entry or the file is lacking.
        const std::string* name = s ? s->m_oStylePictureMap.Lookup(item.m_strStyleCode) : nullptr;
        QImage picture = name ? systemPicture(*name) : QImage();
        if (picture.isNull())
            picture = kernel::ProductPictures::Picture(kernel::ProductPictures::GetFDoorBMP(
                item.m_strStyleCode, item.m_strMidRail == "Yes" ? kernel::ProductPictures::kFDMidRailSet
                                                                : kernel::ProductPictures::kFDPlainSet));
        // This comes after the fallback so that the note is put on whichever picture was chosen.
        // An F anywhere in the style code triggers it.
        if (item.m_strStyleCode.find('F') != std::string::npos)
            picture = NotAFoldingDoorPicture(picture);
        if (!beginBlock(picture))
            continue;
        Display(item.m_strNotes, "Order Note");
        header("Folding Door",
               platform::Format("FD-%s  :  Qty - %d  :  %d * %d - %s", item.m_strStyleCode.c_str(),
                                item.m_nQuantity, item.m_nWidth, item.m_nHeight, cillText(item.m_nCillThk)),
               item.m_strSystem);
        m_acc->beginItem(TakeOffItemOf(item, orderNumber(), e.key));
        // No message is queued here when a product's take-off fails; the block then closes without
        // component and material rows.
        if (products.CalculateFoldingDoor(item)) {
            componentRows();
            productMaterialRows();
        }
        endBlock(kProductFirst, kProductFurther);
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oSecGlzMap)) {
        const auto& e = order.m_oSecGlzMap.at(i);
        const CSecGlzOrderObject& item = *e.value;
        const CSecGlzSystemObject* s = systemNamed(systems.m_oSGSystemMap, item.m_strSystem);
        const std::string* name = s ? s->m_oStylePictureMap.Lookup(item.m_strStyleCode) : nullptr;
        QImage picture = name ? systemPicture(*name) : QImage();
        if (picture.isNull())
            picture = kernel::ProductPictures::Picture(kernel::ProductPictures::GetSecGlzBMP(
                item.m_strStyleCode, kernel::ProductPictures::kWideSet));
        if (!beginBlock(picture))
            continue;
        Display(item.m_strNotes, "Order Note");
        header("Horizontal Slider",
               platform::Format("SG-%s  :  Qty - %d  :  %d * %d - %s", item.m_strStyleCode.c_str(),
                                item.m_nQuantity, item.m_nWidth, item.m_nHeight, cillText(item.m_nCillThk)),
               item.m_strSystem);
        m_acc->beginItem(TakeOffItemOf(item, orderNumber(), e.key));
        if (products.CalculateSecGlz(item)) {
            componentRows();
            productMaterialRows();
        }
        endBlock(kProductFirst, kProductFurther);
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oVerSldrMap)) {
        const auto& e = order.m_oVerSldrMap.at(i);
        const CVerSldrOrderObject& item = *e.value;
        const CVerSldrSystemObject* s = systemNamed(systems.m_oVSSystemMap, item.m_strSystem);
        // There is one picture per system here, not one per style; the style code matters to the
        // picture only in the fallback.
        QImage picture = s ? systemPicture(s->m_strWOPicture) : QImage();
        if (picture.isNull())
            picture =
                kernel::ProductPictures::Picture(kernel::ProductPictures::GetVerSldrBMP(item.m_strStyleCode));
        if (!beginBlock(picture))
            continue;
        Display(item.m_strNotes, "Order Note");
        header("Vertical Slider",
               platform::Format("%s  :  Qty - %d  :  %d * %d - %s,  Drop : %d", item.m_strStyleCode.c_str(),
                                item.m_nQuantity, item.m_nWidth, item.m_nHeight, cillText(item.m_nCillThk),
                                item.m_nDrop),
               item.m_strSystem);
        m_acc->beginItem(TakeOffItemOf(item, orderNumber(), e.key));
        // Unlike the other product calculations, this one also takes the item's number, read from
        // its key.
        if (products.CalculateVerSldr(item, std::atoi(e.key.c_str()))) {
            componentRows();
            productMaterialRows();
        }
        endBlock(kVerSldrFirst, kVerSldrFurther);
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oPatioMap)) {
        const auto& e = order.m_oPatioMap.at(i);
        const CPatioOrderObject& item = *e.value;
        const CPatioSystemObject* s = systemNamed(systems.m_oPatioSystemMap, item.m_strSystem);
        const std::string* name = s ? s->m_oStylePictureMap.Lookup(item.m_strStyleCode) : nullptr;
        QImage picture = name ? systemPicture(*name) : QImage();
        if (picture.isNull())
            picture = kernel::ProductPictures::Picture(
                kernel::ProductPictures::GetPatioBMP(item.m_strStyleCode, kernel::ProductPictures::kWideSet));
        if (!beginBlock(picture))
            continue;
        Display(item.m_strNotes, "Order Note");
        // The patio block is headed "Patio", not as the sliders are.
        header("Patio",
               platform::Format("P-%s  :  Qty - %d  :  %d * %d - %s", item.m_strStyleCode.c_str(),
                                item.m_nQuantity, item.m_nWidth, item.m_nHeight, cillText(item.m_nCillThk)),
               item.m_strSystem);
        m_acc->beginItem(TakeOffItemOf(item, orderNumber(), e.key));
        if (products.CalculatePatio(item)) {
            componentRows();
            productMaterialRows();
        }
        endBlock(kProductFirst, kProductFurther);
    }

    // The work order shows no problem text: a material it cannot find is
    // missing from its rows, which the quotation of the same order reports.
    for (const std::string& message : m_messages)
        ui::prompter().message(message);
}

// Breaks pages in two passes: first by the line counts kept per item, then by height. It reads the
// laid-out document, so it must run after fillReport has recorded the item ends.
PageTable CWorkOrderCView::buildPageTable() {
    const QTextDocument& doc = *document();
    const std::vector<TextLine> lines = RowLines(laidOutLines());
    const std::vector<int> starts = LineStarts(lines);
    std::vector<WorkOrderItemLines> items;
    for (const ItemEnd& end : m_itemEnds) {
        // Finds the first line starting at or after the item's end; its index is how many lines
        // begin before that end. With starts 0, 40, 90 and 130, an end of 90 gives 2 and 95 gives
        // 3. lower_bound needs the starts in ascending order.
        const auto at = std::lower_bound(starts.begin(), starts.end(), end.position);
        items.push_back(WorkOrderItemLines{static_cast<int>(at - starts.begin()), end.firstPageLines,
                                           end.furtherPageLines});
    }
    const PageTable byLines = PagesByLineCounts(starts, doc.characterCount() - 1, items);
    // A page of many lines may be taller than the paper: it breaks there too.
    const double dpi = documentDpi(doc);
    // The body height is in inches and the document's height in its own units, so the dpi brings
    // both to one scale.
    return SplitTallPages(byLines, lines, doc.size().height(), pageBodyInches() * dpi);
}

} // namespace reports
