/*
 * Builds the priced quotation of the current order. fillReport clears the queued messages and
 * calls build, which fills the header, runs one take-off into m_acc, packs the cuts, and hands
 * over to DisplayCuttingMaterial for pricing and printing. The look-ups, kernel and accumulators
 * stay with the view after a build, because the material commands read the cut and piece keys of
 * the last one. Each of those commands edits the order and then calls RefreshReport, so the
 * printed figures follow the change.
 */
#include "reports/quotation/CQuotationView.h"

#include <cstdlib>
#include <map>


#include "app/CommandIds.h"
#include "app/FrameServices.h"
#include "app/materials/MaterialDialogs.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/DateText.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/pricing/SortCuttingMaterial.h"
#include "reports/common/takeoff/OrderTakeOff.h"

namespace reports {

namespace {

ReportSettings quotationSettings() {
    ReportSettings s;
    s.templateName = "QuotView";
    s.parameterMode = ReportMode::Quotation;
    s.pageHeightInches = 9.2;
    s.margins = Margins{720, 2160, 720, 720};
    s.header = HeaderSource::PictureAcross;
    s.footer = FooterStyle::Order;
    s.checkOrderWhenPrinting = true;
    // The handlers of these three are set in registerQuotationCommands, where they also start out
    // disabled.
    s.commands = {ID_UPDATEINTMATERIALS, ID_ADDINTMATERIALS, ID_ADDEXTMATERIALS};
    return s;
}

// Parameters are kept as text. strtod gives 0 for empty or non-numeric text and stops at the first
// character that does not fit, so "12x" counts as 12.
double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::string money(double x) {
    return pricing::Money(x);
}

} // namespace

CQuotationView::CQuotationView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, quotationSettings(), parent) {}

CQuotationView::~CQuotationView() = default;

// The accumulators and the kernel were both built over *m_lookups, so they go before the look-ups
// do. The body is emptied too, so body() does not keep the totals of an earlier order.
void CQuotationView::resetReport() {
    m_acc.reset();
    m_kernel.reset();
    m_lookups.reset();
    m_body = PricedBody{};
}

// The marker names the table the row goes to, and AddLineAndReplace takes it first. The marker
// must still be in the text, so rows for a table have to come before its removeMarker call.
void CQuotationView::row(const std::string& code, const std::string& description, const std::string& quantity,
                         const std::string& unit, const std::string& unitPrice, const std::string& amount,
                         const char* marker) {
    report().AddLineAndReplace(marker, code, description, quantity, unit, unitPrice, amount);
}

void CQuotationView::fillHeader(const COrderObject& order) {
    const ReportParameters& p = parameters();
    ReportText& t = report();
    t.ReplaceString("CNAME", oneLine(order.m_strCustomer));
    t.ReplaceString("CREF", oneLine(order.m_strReference));
    t.ReplaceString("CADDRESS", oneLine(order.m_strAddress));
    // An adjustment of exactly -100 marks the order as unglazed. An empty note becomes
    // "*Unglazed*", and "Call first" becomes "Call first- *Unglazed* ".
    std::string note = oneLine(order.m_strCustomerNote);
    if (number(p.m_strGlassPriceAdj) == -100.0)
        note += note.empty() ? "*Unglazed*" : "- *Unglazed* ";
    t.ReplaceString("CNOTE", note);
    // A date that cannot be parsed is printed as it is stored.
    std::string date = order.m_strDate;
    if (const auto parsed = platform::parseDate(order.m_strDate))
        date = platform::formatTime(*parsed, "%d-%b-%y");
    // Counted with the frame's kernel, since build makes m_kernel only after the header is filled.
    const std::int32_t items = frame().kernel().GetOrderNumOfItems(order);
    std::string orderLine =
        platform::Format("Order : %s : %s, #Items : %d", orderNumber().c_str(), date.c_str(), items);
    // A supplier note of a single character counts as none. A longer one goes in front, as "note -
    // Order : ...".
    if (order.m_strSupplierNote.size() > 1)
        orderLine = oneLine(order.m_strSupplierNote) + " - " + orderLine;
    t.ReplaceString("CSNOTE", oneLine(orderLine));
    // An override needs both the flag and a colour name; with either missing the header says
    // "White". build applies the same test before it gives a colour to the accumulators.
    const std::string colour = p.m_nColourOverride != 0 && !p.m_strColour.empty() ? p.m_strColour : "White";
    // The adjustments are rounded for display here: 7.6 shows as 8, while the pricing reads the
    // text again and uses 7.6.
    t.ReplaceString(
        "RPTNOTE",
        platform::Format("Col : %s, QCut : %s, Adj Len : %.0f, Adj Pc : %.0f, Adj Lab : %.0f, Adj Gl : %.0f",
                         colour.c_str(), p.m_strQuarterCut == "YES" ? "Y" : "N", number(p.m_strLenPriceAdj),
                         number(p.m_strPiecePriceAdj), number(p.m_strLabourPriceAdj),
                         number(p.m_strGlassPriceAdj)));
}

void CQuotationView::fillReport(COrderObject& order) {
    m_messages.clear();
    build(order);
    // Shown once the rows stand.
    for (const std::string& message : m_messages)
        ui::prompter().message(message);
}

// The steps depend on each other: the take-off fills m_acc, packing works on its cuts, and pricing
// reads the result. Problems and the close flag are looked at last, because pricing can still set
// them.
void CQuotationView::build(COrderObject& order) {
    const ReportParameters& p = parameters();
    DocumentSet& docs = frame().docs();
    fillHeader(order);
    report().AddLineAndReplace("MaterialEnd", "", "", "", "", "", "");
    report().setPictureRows(true);

    const bool override = p.m_nColourOverride != 0 && !p.m_strColour.empty();
    // Made afresh for each build and in this order, as the kernel and the accumulators are
    // constructed over the look-ups.
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    // Kernel messages are queued rather than shown, so no prompt interrupts the text while it is
    // half built.
    m_kernel->setMessageHook([this](const std::string& text) { m_messages.push_back(text); });
    m_acc = std::make_unique<PricedAccumulators>(*m_lookups, override ? p.m_strColour : std::string());
    TakeOffOptions options;
    options.report = PrintReport::Quotation;
    options.quotationFiltering = p.m_nQuotationFiltering != 0;
    // Without the system document there is nothing to take off against, so the build ends with
    // just the header and a blank row.
    if (!docs.m_pSystemDoc) {
        setFatal();
        return;
    }
    const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel, options};
    // A failed take-off does not end the build. Whatever was gathered is still packed, priced and
    // printed, with the queued message telling the user to ignore it.
    if (!OrderTakeOff(context, *m_acc).TakeOff(order, orderNumber())) {
        m_messages.push_back("System Not Found..!!! Ignore the Report..!!!");
        setFatal();
    }

    std::string packing;
    // When packing fails, its text is queued as a message and pricing goes on; the report is not
    // made fatal for that alone.
    if (!SortCuttingMaterial(*m_kernel, *m_lookups, m_acc->m_cuts, p.m_strReplacementMaterial, packing))
        m_messages.push_back(packing);

    DisplayCuttingMaterial(order);
    if (!m_acc->m_problems.empty())
        addProblem(m_acc->m_problems);
    if (m_body.closeReport)
        setFatal();
}

// The supplier's code replaces our own only when the parameter asks for it and the row has a real
// one; "*" counts as no code. The picture is handed over before row adds the line. Descriptions
// are cut to 30 characters, and a "Door" row shows "*" in place of its unit price.
void CQuotationView::DisplayColumns(const PricedRow& r, bool picture) {
    const bool supplier =
        parameters().m_strSupplierCode == "YES" && !r.supplierCode.empty() && r.supplierCode != "*";
    if (picture && report().pictureRows())
        report().holdPicture(platform::bitmap::readBitmapFile(r.picturePath));
    row(supplier ? r.supplierCode : r.code, r.description.substr(0, 30), money(r.quantity), r.unit,
        r.code == "Door" ? "*" : money(r.unitPrice), money(r.amount));
}

// Prices the accumulators into m_body, then prints table by table. Rows of one table appear in the
// order they are added, so the sequence of calls below is the layout of the report.
void CQuotationView::DisplayCuttingMaterial(const COrderObject& order) {
    const ReportParameters& p = parameters();
    PricingSettings s;
    std::string ignored;
    s.lengthAdjustment = number(p.m_strLenPriceAdj);
    s.pieceAdjustment = number(p.m_strPiecePriceAdj);
    s.labourAdjustment = number(p.m_strLabourPriceAdj);
    s.glassAdjustment = number(p.m_strGlassPriceAdj);
    s.discount = number(p.m_strAddDiscount);
    s.quarterCuts = p.m_strQuarterCut == "YES";
    s.dualColour = p.m_strDualColour == "YES";
    s.colourOverride = p.m_nColourOverride != 0;
    s.colour = p.m_strColour;
    // The minimum paint charge applies just with a colour override; otherwise it is passed as
    // zero.
    s.minimumPaintCharge = s.colourOverride ? p.m_dMinPaintCharge : 0.0;
    s.paintFraction = p.m_dPaintFraction;
    m_body = PriceAccumulators(*m_acc, *m_lookups, s);
    ReportText& t = report();

    for (const PricedRow& r : m_body.lengthRows)
        DisplayColumns(r, true);
    // Picture rows are turned off around the blank, charge and total rows and on again for the
    // accessories and pieces. DisplayColumns checks the same switch before it reads a bitmap.
    t.setPictureRows(false);
    row("", "", "", "", "", "");
    for (const PricedRow& r : m_body.chargeRows)
        row("", r.description, "", "", "", money(r.amount));
    row("", "", "", "", "", "");
    row("", "Material Length Total", "", "", "", money(m_body.materialLengthTotal));
    row("", "", "", "", "", "");
    t.setPictureRows(true);
    for (const PricedRow& r : m_body.accessoryRows)
        DisplayColumns(r, true);
    for (const PricedRow& r : m_body.pieceRows)
        DisplayColumns(r, true);
    t.setPictureRows(false);
    row("", "", "", "", "", "");
    row("", "Accessory Total", "", "", "", money(m_body.accessoryTotal));
    row("", "", "", "", "", "");
    row("", "", "", "", "Total", money(m_body.materialTotal));

    for (const PricedRow& r : m_body.labourRows)
        row(r.code, r.description, money(r.quantity), r.unit, money(r.unitPrice), money(r.amount),
            "LabourEnd");
    row("", "", "", "", "Total", money(m_body.labourTotal), "LabourEnd");
    for (const PricedRow& r : m_body.glassRows)
        row(r.code, r.description, money(r.quantity), r.unit, money(r.unitPrice), money(r.amount),
            "GlassEnd");
    row("", "", "", "", "Total", money(m_body.glassTotal), "GlassEnd");

    t.ReplaceString("GTOTAL", money(m_body.grandTotal) + " +VAT");
    // These markers go once their last rows are in. The external and extra rows below use markers
    // of their own, which are removed after them.
    t.removeMarker("MaterialEnd");
    t.removeMarker("LabourEnd");
    t.removeMarker("GlassEnd");
    t.ReplaceString("DISCP", money(s.discount));
    t.ReplaceString("DTOTAL", money(m_body.discountAmount));
    t.ReplaceString("FTOTAL", money(m_body.finalTotal) + " +VAT");

    // Bought in for the order: no adjustment, no discount.
    double external = 0.0;
    // A quantity of 3 at 12.50 adds 37.50 to external.
    for (const auto& e : order.m_oExtMatMap) {
        const COrderMaterialObject& m = *e.value;
        const double amount = m.m_nQtyOrLength * m.m_dPrice;
        external += amount;
        row(m.m_strCode, m.m_strDescription, platform::Format("%d", m.m_nQtyOrLength), m.m_strUnit,
            money(m.m_dPrice), money(amount), "ExtMatEnd");
    }
    // Extra materials gathered during the take-off join the same table and the same sum.
    for (const ExtraMaterial& m : m_acc->m_extraMaterials) {
        const double amount = m.quantity * m.unitPrice;
        external += amount;
        row(m.code, m.description, platform::Format("%d", m.quantity), m.unit, money(m.unitPrice),
            money(amount), "ExtMatEnd");
    }
    // With no external value both total rows are left out. Otherwise a final total of 1000 and
    // externals of 37.50 give 1037.50; m_body.finalTotal itself is not changed.
    if (external != 0.0) {
        row("", "", "", "", "Total", money(external), "ExtMatEnd");
        row("", "EXT + FINAL TOTAL (Excluding VAT)", "", "", "", money(m_body.finalTotal + external),
            "ExtMatEnd");
    }
    t.removeMarker("ExtMatEnd");

    // Extra materials in length, summed by code in the order first met.
    std::vector<std::pair<std::string, std::pair<std::string, long>>> extra;
    // Entries with a zero flag are skipped. A linear search keeps the first-met order that a
    // sorted map would lose: A 1200, B 500, A 800 prints A 2000, then B 500. The description is
    // that of the first entry, and the rows carry no price.
    for (const auto& e : order.m_oAddInLenMap) {
        const COrderMaterialObject& m = *e.value;
        if (m.m_nExtFlag == 0)
            continue;
        auto it =
            std::find_if(extra.begin(), extra.end(), [&](const auto& x) { return x.first == m.m_strCode; });
        if (it == extra.end())
            extra.push_back({m.m_strCode, {m.m_strDescription, m.m_nQtyOrLength}});
        else
            it->second.second += m.m_nQtyOrLength;
    }
    for (const auto& [code, entry] : extra)
        row(code, entry.first.substr(0, 30), platform::Format("%ld", entry.second), "", "", "",
            "ExtraMaterialEnd");
    t.removeMarker("ExtraMaterialEnd");
}

// Copies the cut and piece keys out of the last build, so the lists do not depend on m_acc, which
// the refresh replaces. Before a first build both lists are empty.
void CQuotationView::OnUpdateIntMaterials() {
    COrderObject* order = currentOrder();
    if (!order)
        return;
    std::vector<std::string> cuts;
    std::vector<std::string> pieces;
    if (m_acc) {
        for (const auto& e : m_acc->m_cuts)
            cuts.push_back(e.key);
        for (const auto& e : m_acc->m_pieces)
            pieces.push_back(e.key);
    }
    OpenUpdateMaterials(frame().docs(), *order, std::move(cuts), std::move(pieces), this);
    RefreshReport();
}

// With no current order nothing opens and the report is not rebuilt.
void CQuotationView::OnAddIntMaterials() {
    if (COrderObject* order = currentOrder()) {
        OpenOrderAdditionalMaterials(frame().docs(), *order, this);
        RefreshReport();
    }
}

void CQuotationView::OnAddExtMaterials() {
    if (COrderObject* order = currentOrder()) {
        OpenExternalMaterials(frame().docs(), *order, this);
        RefreshReport();
    }
}

} // namespace reports
