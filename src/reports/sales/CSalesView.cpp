/*
 * Prices an order item by item and prints one row for each, with a picture cell. fillReport lists
 * the items first, then runs the take-off, whose item-done callback prices what was gathered and
 * pairs it with the next listed item. The order's additional materials follow as further records,
 * then the whole order is packed and priced once more into m_order. DisplayIndividualWindow prints
 * the records and shows the gap between their sum and the order price as wastage or recovery. A
 * derived report changes this through the virtual methods and the constructor that takes settings.
 */
#include "reports/sales/CSalesView.h"

#include <algorithm>
#include <cstdlib>

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/ProductPictures.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/DateText.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "records/KeyWalk.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/pricing/SortCuttingMaterial.h"
#include "reports/common/takeoff/OrderTakeOff.h"

namespace reports {

namespace {

ReportSettings salesSettings() {
    ReportSettings s;
    s.templateName = "SalesView";
    s.parameterMode = ReportMode::Sales;
    s.pageHeightInches = 9.4;
    s.margins = Margins{720, 2160, 360, 360};
    s.header = HeaderSource::PictureScaled;
    s.footer = FooterStyle::Order;
    s.checkOrderWhenPrinting = true;
    return s;
}

// Empty or non-numeric text gives 0, so a parameter left blank means no adjustment.
double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::string money(double x) {
    return pricing::Money(x);
}

// 255 characters at most, each line break pair made ", ".
std::string oneLineText(const std::string& text) {
    // A pair is replaced by two characters, so the text keeps its length and stays within the 255.
    // The search can resume at the same place, as ", " does not match again.
    std::string t = text.substr(0, 255);
    for (std::size_t at = 0; (at = t.find("\r\n", at)) != std::string::npos;)
        t.replace(at, 2, ", ");
    return t;
}

// Keeps the record texts to 39 characters; shorter text passes unchanged.
std::string clip(const std::string& text) {
    return text.substr(0, 39);
}

// The description of a "code - description" entry.
std::string described(const std::string& entry) {
    // Splits at the first " - ", so "G4 - Clear - Toughened" gives "Clear - Toughened". An entry
    // without the separator is returned whole.
    const auto at = entry.find(" - ");
    return at == std::string::npos ? entry : entry.substr(at + 3);
}

} // namespace

CSalesView::CSalesView(FrameServices& frame, QWidget* parent) : CSalesView(frame, salesSettings(), parent) {}

// Lets a derived report bring its own template, margins and parameter mode while keeping the rest
// of the build.
CSalesView::CSalesView(FrameServices& frame, ReportSettings settings, QWidget* parent)
    : CReportView(frame, std::move(settings), parent) {}

CSalesView::~CSalesView() = default;

// fillReport appends to m_records, and the display adds onto m_itemTotal, so both must start empty
// here or a rebuild would count the order twice. The look-ups go last because the accumulators and
// the kernel were constructed over them.
void CSalesView::resetReport() {
    m_records.clear();
    m_order = OrderPrice{};
    m_itemTotal = 0.0;
    m_chargesTotal = 0.0;
    m_wastage = 0.0;
    m_acc.reset();
    m_kernel.reset();
    m_lookups.reset();
}

double CSalesView::markUp() const {
    return number(parameters().m_strPricePercentage);
}

// Turns the text parameters into numbers and flags. It is computed anew on each call, and the
// display methods call it again for the discount and the dual colour flag.
PricingSettings CSalesView::pricingSettings() const {
    const ReportParameters& p = parameters();
    PricingSettings s;
    s.lengthAdjustment = number(p.m_strLenPriceAdj);
    s.pieceAdjustment = number(p.m_strPiecePriceAdj);
    s.labourAdjustment = number(p.m_strLabourPriceAdj);
    s.glassAdjustment = number(p.m_strGlassPriceAdj);
    s.discount = number(p.m_strAddDiscount);
    s.quarterCuts = p.m_strQuarterCut == "YES";
    s.dualColour = p.m_strDualColour == "YES";
    s.colourOverride = p.m_nColourOverride != 0;
    s.colour = p.m_strColour;
    // Both paint values are zero without a colour override.
    s.minimumPaintCharge = s.colourOverride ? p.m_dMinPaintCharge : 0.0;
    s.paintFraction = s.colourOverride ? p.m_dPaintFraction : 0.0;
    return s;
}

// Fills the header except "CREF", which needs the glass count and is written by fillReport after
// the take-off.
void CSalesView::fillHeader(const COrderObject& order) {
    const ReportParameters& p = parameters();
    ReportText& t = report();
    t.ReplaceString("CNAME", oneLineText(order.m_strCustomer));
    std::string note = oneLineText(order.m_strCustomerNote);
    // Exactly -100 on the glass marks the order as unglazed, and the customer sees that appended
    // to the note.
    if (number(p.m_strGlassPriceAdj) == -100.0)
        note += note.empty() ? "*Unglazed*" : "- *Unglazed* ";
    t.ReplaceString("CNOTE", note);
    t.ReplaceString("CADDRESS", oneLineText(order.m_strAddress));
    std::string date = order.m_strDate;
    if (const auto parsed = platform::parseDate(order.m_strDate))
        date = platform::formatTime(*parsed, "%d-%b-%y");
    // The item count is the sum of the quantities over the five product maps, not the number of
    // entries: two windows with quantities 3 and 1 count as 4.
    std::int64_t quantity = 0;
    const auto add = [&](const auto& map) {
        for (const auto& e : map)
            quantity += e.value->m_nQuantity;
    };
    add(order.m_oWindowMap);
    add(order.m_oFoldingDoorMap);
    add(order.m_oSecGlzMap);
    add(order.m_oVerSldrMap);
    add(order.m_oPatioMap);
    std::string line = platform::Format("Order : %s : %s, #Items : %d", orderNumber().c_str(), date.c_str(),
                                        static_cast<int>(quantity));
    // A one-character supplier note is treated as empty.
    if (order.m_strSupplierNote.size() > 1)
        line = oneLineText(order.m_strSupplierNote) + " - " + line;
    t.ReplaceString("CSNOTE", line);
    t.ReplaceString(
        "RPTNOTE",
        platform::Format("Col : %s, QCut : %s, Adj Len : %.0f, Adj Pc : %.0f, Adj Lab : %.0f, Adj Gl : %.0f",
                         ReportColour(p).c_str(), p.m_strQuarterCut == "YES" ? "Y" : "N",
                         number(p.m_strLenPriceAdj), number(p.m_strPiecePriceAdj),
                         number(p.m_strLabourPriceAdj), number(p.m_strGlassPriceAdj)));
}

// The records of the order's items in the order the take-off meets them.
std::vector<stIndvPriceStruct> CSalesView::itemsOf(const COrderObject& order) const {
    // The callback in fillReport matches these records to the priced items by position alone. The
    // sequence of the five loops and the key walk inside each must therefore stay the same as in
    // the take-off, or prices would land on the wrong items. m_lookups must exist before the call,
    // as the cill look-up uses it.
    const ReportParameters& p = parameters();
    const bool override = p.m_nColourOverride != 0 && !p.m_strColour.empty();
    std::vector<stIndvPriceStruct> items;
    const auto base = [&](const auto& item, std::int16_t kind) {
        stIndvPriceStruct r;
        r.reference = clip(item.m_strReference);
        r.system = clip(item.m_strSystem);
        // The override colour replaces the item's own here, so the printed colour and the cill
        // look-up below both follow it.
        r.colour = clip(override ? p.m_strColour : item.m_strColour);
        r.width = item.m_nWidth;
        r.height = item.m_nHeight;
        r.quantity = item.m_nQuantity;
        r.productKind = kind;
        return r;
    };
    // keyWalkOrder gives positions in the map, not keys, and at(i) takes such a position.
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& e = order.m_oWindowMap.at(i);
        const CT9Object& d = *e.value;
        stIndvPriceStruct r = base(d, 0);
        r.pictureName = clip(d.m_strOutlinePicture);
        // The key is read as a number, which drops leading zeros: key "003" with reference
        // "Kitchen" gives "3 - Kitchen".
        r.title = clip(platform::Format("%d - %s", std::atoi(e.key.c_str()), d.m_strReference.c_str()));
        r.category = clip(frame().lookups().GetSystemCategory(d.m_strSystem));
        r.glass = clip(described(d.m_strDefFixedGlass));
        r.ventGlass = clip(described(d.m_strDefVentGlass));
        // The cill is described in the item's colour. When the look-up has no description, the
        // text after the code in the stored entry is used.
        if (!d.m_strCillMaterial.empty()) {
            const kernel::ColouredMaterial cill =
                m_lookups->GetColouredMaterial(CodeOf(d.m_strCillMaterial), r.colour);
            r.cill = clip(cill.description.value_or(described(d.m_strCillMaterial)));
        }
        items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oFoldingDoorMap)) {
        const auto& d = *order.m_oFoldingDoorMap.at(i).value;
        stIndvPriceStruct r = base(d, 1);
        // From here on the title is the style code, and itemPicture uses the style to find the
        // product's picture.
        r.title = r.style = clip(d.m_strStyleCode);
        r.glass = clip(described(d.m_strDoorGlass));
        // Selects between the mid-rail and the plain picture set in itemPicture.
        r.pictureVariant = d.m_strMidRail == "Yes" ? 1 : 0;
        items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oSecGlzMap)) {
        const auto& d = *order.m_oSecGlzMap.at(i).value;
        stIndvPriceStruct r = base(d, 2);
        r.title = r.style = clip(d.m_strStyleCode);
        r.glass = clip(described(d.m_strDoorGlass));
        items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oVerSldrMap)) {
        const auto& d = *order.m_oVerSldrMap.at(i).value;
        stIndvPriceStruct r = base(d, 3);
        r.title = r.style = clip(d.m_strStyleCode);
        r.glass = clip(described(d.m_strGlass));
        items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oPatioMap)) {
        const auto& d = *order.m_oPatioMap.at(i).value;
        stIndvPriceStruct r = base(d, 4);
        r.title = r.style = clip(d.m_strStyleCode);
        r.glass = clip(described(d.m_strDoorGlass));
        items.push_back(std::move(r));
    }
    return items;
}

// Runs the whole build inside one edit block, so Qt treats the many insertions as a single change
// to the document. The block is closed before the messages are shown.
void CSalesView::fillReport(COrderObject& order) {
    QTextCursor edit(&report().document());
    edit.beginEditBlock();
    m_messages.clear();
    const ReportParameters& p = parameters();
    DocumentSet& docs = frame().docs();
    fillHeader(order);
    report().AddLineAndReplace("WindowEnd", std::vector<std::string>{""});

    const bool override = p.m_nColourOverride != 0 && !p.m_strColour.empty();
    // The accumulators and the kernel are constructed over the look-ups, so these come first.
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    m_kernel->setMessageHook([this](const std::string& text) { m_messages.push_back(text); });
    m_acc = std::make_unique<IndividualAccumulators>(*m_lookups, override ? p.m_strColour : std::string());
    const PricingSettings s = pricingSettings();

    std::vector<stIndvPriceStruct> items = itemsOf(order);
    std::size_t next = 0;
    // Called by the accumulators as the take-off finishes an item. It takes the next listed
    // record, prices what was gathered and stores the parts with the unit price. Calls beyond the
    // end of the list are ignored.
    m_acc->setItemDone([&] {
        if (next >= items.size())
            return;
        stIndvPriceStruct r = items[next++];
        const UnitPrice u = CalculateIndividualWindow(*m_acc, s);
        r.lengthPrice = u.length;
        r.accessoryPrice = u.accessory;
        r.labourPrice = u.labour;
        r.glassPrice = u.glass;
        r.unitPrice = u.unit();
        m_records.push_back(std::move(r));
    });
    // A missing system document does not end the build: the steps below run on the empty
    // accumulators, the edit block is still closed, and the report is marked fatal.
    if (!docs.m_pSystemDoc) {
        setFatal();
    } else {
        TakeOffOptions options;
        options.report = PrintReport::Quotation;
        // Every component, question and attachment is priced here.
        options.quotationFiltering = false;
        options.questionFilters = false;
        options.productFilters = false;
        adjustTakeOff(options);
        const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel, options};
        // After a failure the items priced so far are still printed, with a message telling the
        // user to ignore the report.
        if (!OrderTakeOff(context, *m_acc).TakeOff(order, orderNumber())) {
            m_messages.push_back("System Not Found..!!! Ignore the Report..!!!");
            setFatal();
        }
    }
    // The callback refers to items, next and s, which are locals of this method, while m_acc lives
    // on in the view. Clearing it here keeps it from being called with dead references, and keeps
    // the additional materials below from being taken for an item.
    m_acc->setItemDone({});

    double pieces = 0.0;
    double area = 0.0;
    double chargeable = 0.0;
    for (const auto& e : m_acc->m_glass) {
        const CGlassStorageObject& g = *e.value;
        for (const auto& pane : g.m_aPanes) {
            pieces += pane.m_nQuantity;
            // Pane sizes are in millimetres, so dividing by 1e6 gives square metres: two panes of
            // 1000 by 500 make 1.0.
            area += pane.m_nQuantity * pane.m_nWidth * static_cast<double>(pane.m_nHeight) / 1e6;
        }
        chargeable += pricing::GlassArea(g);
    }
    // Prints the larger of the measured and the priced area, so 1.20 measured against 1.50 priced
    // shows 1.50.
    report().ReplaceString("CREF", platform::Format("%s : Glass %.0f pcs, %.2f sqmt",
                                                    oneLineText(order.m_strReference).c_str(), pieces,
                                                    std::max(area, chargeable)));

    // The order's own materials: one row each, then the bought-in ones as one.
    m_acc->addOrderAdditional(order, 0);
    for (const MaterialRecord& m : CalculateIndividualAdditional(*m_acc, *m_lookups, s)) {
        stIndvPriceStruct r;
        r.title = clip(m.title);
        r.quantity = m.quantity;
        r.unitPrice = m.unitPrice;
        m_records.push_back(std::move(r));
    }
    m_acc->addOrderAdditional(order, 1);
    // An extra below 1.0 gets no row of its own.
    if (const double extra = CalculateIndividualExtra(*m_acc, *m_lookups); extra >= 1.0) {
        stIndvPriceStruct r;
        r.title = "Order Extra Material";
        r.quantity = 1.0;
        r.unitPrice = extra;
        m_records.push_back(std::move(r));
    }

    std::string packing;
    // A packing failure is reported as a message, and the order is priced all the same.
    if (!SortCuttingMaterial(*m_kernel, *m_lookups, m_acc->m_cuts, p.m_strReplacementMaterial, packing))
        m_messages.push_back(packing);
    // Must come before the display, which reads the order's cost and charges from m_order.
    m_order = CalculateOverallCuttingMaterial(*m_acc, s);
    DisplayIndividualWindow(order);
    report().removeMarker("WindowEnd");
    report().removeMarker("ExtMatEnd");
    // Checked after the display, because mark-up and discount are given the same problem text to
    // write to.
    if (!m_acc->m_problems.empty())
        addProblem(m_acc->m_problems);
    if (m_order.closeReport)
        setFatal();
    edit.endEditBlock();
    for (const std::string& message : m_messages)
        ui::prompter().message(message);
}

// A window has its own drawing, stored as a bitmap in the order folder under the record's picture
// name. The other kinds use stock pictures chosen by style, and kind 4, the patio, falls to the
// default.
QImage CSalesView::itemPicture(const stIndvPriceStruct& r) const {
    using kernel::ProductPictures;
    switch (r.productKind) {
    case 0:
        return platform::bitmap::readBitmapFile(frame().docs().m_strOrderPath + r.pictureName + ".bmp");
    case 1:
        return ProductPictures::Picture(ProductPictures::GetFDoorBMP(
            r.style, r.pictureVariant == 1 ? ProductPictures::kFDMidRailSet : ProductPictures::kFDPlainSet));
    case 2:
        return ProductPictures::Picture(ProductPictures::GetSecGlzBMP(r.style, ProductPictures::kSmallSet));
    case 3:
        return ProductPictures::Picture(ProductPictures::GetVerSldrBMP(r.style));
    default:
        return ProductPictures::Picture(ProductPictures::GetPatioBMP(r.style, ProductPictures::kSmallSet));
    }
}

// Virtual productCellWidth lets a derived report change the cell's width without touching the
// drawing.
QImage CSalesView::CopyLineAndReplace(const stIndvPriceStruct& r, const QImage& picture) const {
    return pictureCell(r, picture, productCellWidth());
}

// Draws the picture at the left and the item's text beside it into one image. It uses nothing but
// its arguments.
QImage CSalesView::pictureCell(const stIndvPriceStruct& r, const QImage& picture, double cellWidth) {
    const bool window = r.productKind == 0;
    // A missing work-order picture leaves room for the text all the same.
    const QImage source = picture.isNull() ? QImage(403, 403, QImage::Format_RGB32) : picture;
    // Window drawings shrink to a sixth and stock pictures to a half. A 403 by 403 window drawing
    // becomes 67 by 67; its cell is then 86 high for the text and 267 wide, since 67 + 200 exceeds
    // half of 403.
    const double scale = window ? 1.0 / 6.0 : 0.5;
    const int pw = std::max(1, static_cast<int>(source.width() * scale));
    const int ph = std::max(1, static_cast<int>(source.height() * scale));
    // cellWidth matters for stock pictures only; it is a multiple of the picture's full width, so
    // 200 pixels at 1.7 give 340.
    const int width = window ? source.width() / 2 : static_cast<int>(source.width() * cellWidth);
    // Seven lines of 12 pixels always fit.
    const int height = std::max(ph, 86);
    QImage cell(std::max(width, pw + 200), height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the cell is painted white before anything is drawn
    // on it.
    cell.fill(Qt::white);
    QPainter painter(&cell);
    if (!picture.isNull())
        painter.drawImage(QRect(0, 0, pw, ph), picture);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    painter.setFont(font);
    std::vector<std::string> lines = {
        platform::Format("%dW * %dH  -  Qty : %.0f", r.width, r.height, r.quantity),
        "System : " + r.system,
        "Ref : " + r.title + " - Colour : " + r.colour,
        "Cill : " + r.cill,
    };
    // Windows get three glass lines, making seven in all; the other kinds get two, making six.
    // Category "VS" labels the first two panes as SL-2 and SL-1 instead of fixed and vent glass.
    if (window) {
        const bool vs = r.category == "VS";
        lines.push_back((vs ? "SL-2 Glass : " : "FGlass : ") + r.glass);
        lines.push_back((vs ? "SL-1 Glass : " : "VGlass : ") + r.ventGlass);
        lines.push_back("DGlass : " + r.doorGlass);
    } else {
        lines.push_back("Glass Panel's : ");
        lines.push_back(r.glass);
    }
    const int x = pw + 6;
    // Line i starts at i * 12, so the seventh ends at pixel 84, inside the minimum height of 86.
    for (std::size_t i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(x, static_cast<int>(i) * 12, cell.width() - x, 12),
                         Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(lines[i]));
    // The painter has to let go of the image before it is returned.
    painter.end();
    return cell;
}

// Writes the order-level charges and returns their sum, which the caller sets against the order
// price. emptyCells is the number of blanks between name and amount, so 4 makes a row of six
// cells. The rows go in at "BBDESC", so this must run before that text is replaced.
double CSalesView::writeCharges(int emptyCells) {
    double sum = 0.0;
    const auto charge = [&](const char* name, double amount) {
        std::vector<std::string> cells{name};
        cells.insert(cells.end(), static_cast<std::size_t>(emptyCells), "");
        cells.push_back(money(amount));
        report().AddLineAndReplace("BBDESC", cells);
        sum += amount;
    };
    // With dual colour both charges are listed even when an amount is zero; the paint charge
    // appears just when it is above zero.
    if (pricingSettings().dualColour) {
        charge("Dual Thermal setup charge", m_order.setupCharge);
        charge("Polyamide Rolling charge", m_order.rollingCharge);
    }
    if (m_order.paintCharge > 0.0)
        charge("Min Paint handling charge", m_order.paintCharge);
    return sum;
}

// Gives six cells: the text, two blanks, quantity, price and amount. The unit is not printed here.
std::vector<std::string> CSalesView::externalCells(const std::string& code, const std::string& description,
                                                   const std::string& /*unit*/, std::int32_t quantity,
                                                   double price) const {
    // Under the table's price and amount headings.
    return {code + " - " + description,       "",           "",
            platform::Format("%d", quantity), money(price), money(quantity * price)};
}

// Lists the order's external materials, then the extras met in the take-off, and returns their
// combined value. The rows go through the virtual externalCells, while the sum does not depend on
// how the cells are laid out.
double CSalesView::writeExternal(const COrderObject& order) {
    double total = 0.0;
    const auto line = [&](const std::string& code, const std::string& description, const std::string& unit,
                          std::int32_t quantity, double price) {
        total += quantity * price;
        report().AddLineAndReplace("ExtMatEnd", externalCells(code, description, unit, quantity, price));
    };
    for (const auto& e : order.m_oExtMatMap)
        line(e.value->m_strCode, e.value->m_strDescription, e.value->m_strUnit, e.value->m_nQtyOrLength,
             e.value->m_dPrice);
    for (const ExtraMaterial& m : m_acc->m_extraMaterials)
        line(m.code, m.description, m.unit, m.quantity, m.unitPrice);
    return total;
}

// Prints the records, then the charges, the external materials and the totals. It needs m_records
// and m_order filled, and m_itemTotal at zero.
void CSalesView::DisplayIndividualWindow(const COrderObject& order) {
    ReportText& t = report();
    std::string& problems = m_acc->m_problems;
    const double P = markUp();
    for (stIndvPriceStruct& r : m_records) {
        // Mark-up goes on the unit price before multiplying, so the line value is the shown price
        // times the quantity. It is stored back in the record.
        const double shown = pricing::MarkUp(r.unitPrice, P, problems);
        r.lineValue = r.quantity * shown;
        m_itemTotal += r.lineValue;
        const std::vector<std::string> cells{r.isItem() ? std::string() : r.title, money(shown) + " ",
                                             money(r.quantity), money(r.lineValue) + " "};
        if (r.isItem()) {
            const QImage cell = CopyLineAndReplace(r, itemPicture(r));
            t.AddLineAndReplace("WindowEnd", cells, &cell);
        } else {
            t.AddLineAndReplace("WindowEnd", cells);
        }
    }
    // Charges are added to the sum without mark-up.
    m_chargesTotal = writeCharges(4);
    const double external = writeExternal(order);
    t.ReplaceString("ETOT", money(external));
    t.ReplaceString("GTOT", money(m_itemTotal));

    const double marked = pricing::MarkUp(m_order.cost, P, problems);
    // What the marked-up order price has beyond the printed rows. If it comes to 550 against items
    // of 520 and charges of 10, the 20 left is shown as wastage; at 500 the -30 is shown as a
    // recovery. A gap of up to 1.0 either way prints blank and leaves m_wastage at its reset
    // value.
    const double d = marked - (m_itemTotal + m_chargesTotal);
    if (d > 1.0) {
        t.ReplaceString("BBDESC", "SMALL ORDER WASTAGE");
        t.ReplaceString("BBTOT", money(d));
        m_wastage = d;
    } else if (d < -1.0) {
        t.ReplaceString("BBDESC", "Wastage Recovery");
        t.ReplaceString("BBTOT", "-" + money(-d));
        m_wastage = d;
    } else {
        t.ReplaceString("BBDESC", " ");
        t.ReplaceString("BBTOT", " ");
    }
    t.ReplaceString("TYPE", parameters().m_strQuarterCut == "YES" ? "Quarter Cuts" : "Full BarLengths");
    const double D = pricingSettings().discount;
    // The discount is worked out on the marked-up order price, so wastage or recovery is included
    // in what it applies to.
    const double discount = pricing::DiscountAmount(marked, D, problems);
    t.ReplaceString("DISCP", D > 0.0 ? platform::Format("%.2f %%", D) : " ");
    t.ReplaceString("DDESC", D > 0.0 ? "DISCOUNT" : " ");
    t.ReplaceString("DTOT", discount > 0.0 ? "-" + money(discount) : " ");
    // External materials join after mark-up and discount: a final 990 with externals of 60 gives
    // 1050 on the last line, while "FTOT" stays at 990.
    const double final = marked - discount;
    t.ReplaceString("FTOT", money(final) + " +VAT");
    t.ReplaceString("EXTOT", money(external + final) + " +VAT");
}

} // namespace reports
