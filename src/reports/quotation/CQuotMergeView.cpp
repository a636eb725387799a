/*
 * Prices several chosen orders together as one quotation. prepareReport checks the choice and asks
 * for the parameters on a blank order; fillReport then takes off each merged order into one shared
 * set of accumulators, sorts the cuts, and has DisplayCuttingMaterial price the sum and write the
 * tables. Lookups, kernel, accumulators and priced body are members that live until resetReport.
 * Messages raised on the way are gathered and shown at the end of the build.
 */
#include "reports/quotation/CQuotMergeView.h"

#include <algorithm>
#include <cstdlib>

#include <QTextCursor>
#include <QTextDocument>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/DateText.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderDoc.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "reports/common/pricing/PriceFormulas.h"
#include "reports/common/pricing/SortCuttingMaterial.h"
#include "reports/common/takeoff/OrderTakeOff.h"

namespace reports {

namespace {

ReportSettings mergeSettings() {
    ReportSettings s;
    s.templateName = "MQuotView";
    s.parameterMode = ReportMode::Quotation;
    s.pageHeightInches = 9.2;
    s.margins = Margins{720, 2160, 720, 720};
    s.header = HeaderSource::PictureAcross;
    s.footer = FooterStyle::None;
    s.checkOrderWhenPrinting = false;
    s.appendReportNote = false;
    return s;
}

// Text that does not start with a number gives 0, so an adjustment left empty counts as 0; "12abc"
// gives 12.
double number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

std::string money(double x) {
    return pricing::Money(x);
}

} // namespace

// Only the quotation filtering varies with the caller. Options not set here keep the defaults of
// TakeOffOptions, so a new option there applies to merged quotations as well unless it is set
// here.
TakeOffOptions MergedTakeOffOptions(bool quotationFiltering) {
    TakeOffOptions o;
    o.report = PrintReport::Quotation;
    o.quotationFiltering = quotationFiltering;
    o.outerAdditionalLabour = false;
    o.fhlmOuterMitreInsert = false;
    o.memberLineAdjustment = false;
    o.transomInsertForLmStyles = false;
    o.zTransomNtList = false;
    o.dummyCasementWithMembers = false;
    o.zTransomFixedGlass = false;
    o.additionalRow = "Dummy";
    o.rulesByAdditionalRow = true;
    o.questionFilters = false;
    o.trickleVentAsExtra = false;
    o.productFilters = false;
    o.vsBalance = false;
    o.fdStyleLenCategory = false;
    o.fdMidRail = false;
    o.paneBeadWidths = false;
    o.patioFixedGlassHeight = false;
    return o;
}

CQuotMergeView::CQuotMergeView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, mergeSettings(), parent) {}

CQuotMergeView::~CQuotMergeView() = default;

// Has to run before reportOrder can return an order, as it creates m_paramOrder. With no order
// document or no chosen orders it tells the user and returns false without asking for parameters.
bool CQuotMergeView::prepareReport() {
    DocumentSet& docs = frame().docs();
    if (!docs.m_pOrderDoc || docs.m_pOrderDoc->m_nMergeCount < 1) {
        ui::prompter().message("Select the Orders to Merge.!!!");
        return false;
    }
    // The dialog starts from its defaults on an order of its own, which goes
    // with the view: the merged orders keep their stored choices.
    m_paramOrder = std::make_unique<COrderObject>();
    setParameters(AskReportParameters(docs, *m_paramOrder, ReportMode::Quotation, this));
    return true;
}

// Returns the blank order behind the parameter dialog, not one of the merged orders; fillReport
// ignores it and reads the merge list itself.
COrderObject* CQuotMergeView::reportOrder() {
    const DocumentSet& docs = frame().docs();
    if (!docs.m_pOrderDoc || docs.m_pOrderDoc->m_nMergeCount < 1)
        return nullptr;
    return m_paramOrder.get();
}

// The accumulators and the kernel were built on *m_lookups, so they are released before it.
void CQuotMergeView::resetReport() {
    m_acc.reset();
    m_kernel.reset();
    m_lookups.reset();
    m_body = PricedBody{};
    m_strMerged.clear();
}

// m_strMerged already starts with "No : ", so orders 101 and 102 on page 1 read "Merged Orders No
// : 101, 102 :   Page : 1", followed by the date at the time of the call.
std::string CQuotMergeView::ownFooterText(int page) const {
    return platform::Format("   Merged Orders %s :   Page : %d : %s", m_strMerged.c_str(), page,
                            platform::formatNow("%B %d %Y").c_str());
}

// Resolves the chosen numbers in merge-list order and rebuilds m_strMerged from those found. The
// order document must exist, as it is used unchecked. The returned pointers belong to the
// document's order map and are valid only while the orders stay in it. A number chosen twice is
// returned twice and so counted twice.
std::vector<const COrderObject*> CQuotMergeView::mergedOrderList() {
    const COrderDoc& doc = *frame().docs().m_pOrderDoc;
    std::vector<const COrderObject*> orders;
    std::string missing;
    m_strMerged = "No : ";
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge loop
    // bound; at most 100 entries are read.
    const auto count = static_cast<std::size_t>(std::clamp(doc.m_nMergeCount, 0, 100));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& no = doc.m_strMergeList[i];
        const COrderObject* order = doc.m_oOrderMap.Lookup(no);
        // An order deleted since it was chosen is left out and named.
        if (!order) {
            addProblem("\nMerged order not found : " + no + "\n");
            continue;
        }
        if (!orders.empty())
            m_strMerged += ", ";
        m_strMerged += no;
        orders.push_back(order);
    }
    return orders;
}

void CQuotMergeView::fillReport(COrderObject& /*parameters*/) {
    QTextCursor edit(&report().document());
    // Groups all edits of the build into one operation on the document; the matching endEditBlock
    // comes before the prompts, so no message box stands open over a half-edited text.
    edit.beginEditBlock();
    m_messages.clear();
    const ReportParameters& p = parameters();
    DocumentSet& docs = frame().docs();
    report().AddLineAndReplace("MaterialEnd", "", "", "", "", "", "");

    // The flag alone is not enough here: with an empty colour the orders keep their own stored
    // colours.
    const bool override = p.m_nColourOverride != 0 && !p.m_strColour.empty();
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    // Kernel messages are collected during the take-off, so that a prompt does not interrupt it.
    m_kernel->setMessageHook([this](const std::string& text) { m_messages.push_back(text); });
    m_acc = std::make_unique<PricedAccumulators>(*m_lookups, override ? p.m_strColour : std::string());
    const std::vector<const COrderObject*> orders = mergedOrderList();
    if (docs.m_pSystemDoc) {
        const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel,
                                     MergedTakeOffOptions(p.m_nQuotationFiltering != 0)};
        bool systemsFound = true;
        const COrderDoc& doc = *docs.m_pOrderDoc;
        for (const COrderObject* order : orders) {
            // Each order in its own stored override colour, unless the report
            // sets one for all.
            if (!override)
                m_acc->setOverrideColour(order->m_nColourOverride != 0 ? order->m_strColour : std::string());
            // The list holds only pointers, so the order's number is found again by comparing
            // addresses in the map.
            std::string no;
            for (const auto& e : doc.m_oOrderMap)
                if (e.value.get() == order)
                    no = e.key;
            // Every order adds to the same accumulators, which is what merges them. A failed order
            // does not stop the loop: the others are still taken off, and the message below
            // appears once however many failed.
            if (!OrderTakeOff(context, *m_acc).TakeOff(*order, no))
                systemsFound = false;
        }
        // Clears the last order's colour, which would otherwise still be set when the accumulators
        // are sorted and priced.
        if (!override)
            m_acc->setOverrideColour({});
        if (!systemsFound) {
            m_messages.push_back("System Not Found..!!! Ignore the Report..!!!");
            setFatal();
        }
    } else {
        // Without a system document nothing is taken off, yet sorting and display still run on the
        // empty accumulators, so the template's markers and total fields are still dealt with.
        setFatal();
    }
    std::string packing;
    // Sorts the cuts before DisplayCuttingMaterial prices the same accumulators. On failure
    // `packing` holds the text to show, and the build goes on.
    if (!SortCuttingMaterial(*m_kernel, *m_lookups, m_acc->m_cuts, p.m_strReplacementMaterial, packing))
        m_messages.push_back(packing);
    DisplayCuttingMaterial(orders);
    if (!m_acc->m_problems.empty())
        addProblem(m_acc->m_problems);
    // closeReport comes from the pricing inside DisplayCuttingMaterial, so it can be tested only
    // after that call.
    if (m_body.closeReport)
        setFatal();
    edit.endEditBlock();
    for (const std::string& message : m_messages)
        ui::prompter().message(message);
}

// `marker` names the table the row goes to; a table's rows must all be written before its marker
// is removed.
void CQuotMergeView::row(const std::string& code, const std::string& description, const std::string& quantity,
                         const std::string& unit, const std::string& unitPrice, const std::string& amount,
                         const char* marker) {
    report().AddLineAndReplace(marker, code, description, quantity, unit, unitPrice, amount);
}

// The supplier's code is printed only when the parameter is "YES" and the row has one other than
// "*". Lookups and the "Door" test go by the row's own code, whichever is printed.
void CQuotMergeView::materialRow(const PricedRow& r) {
    const bool supplier =
        parameters().m_strSupplierCode == "YES" && !r.supplierCode.empty() && r.supplierCode != "*";
    std::string description = r.description;
    // Packs of a sage-match material carry their piece count in full.
    if (const CAddMatPcObject* pieces = m_acc->m_pieces.Lookup(r.code); pieces && pieces->m_nSageMatch != 0)
        description = pieces->m_strDescription + platform::Format(" - %d units", pieces->m_nTotal);
    else
        description = description.substr(0, 30);
    // The picture is held before row() adds the line it belongs to.
    if (report().pictureRows())
        report().holdPicture(platform::bitmap::readBitmapFile(r.picturePath));
    // A door shows "*" for its unit price, while its amount is printed as usual.
    row(supplier ? r.supplierCode : r.code, description, money(r.quantity), r.unit,
        r.code == "Door" ? "*" : money(r.unitPrice), money(r.amount));
}

// Prices the accumulators once into m_body and writes the tables from it: materials, labour,
// glass, then the orders' external and extra materials. Each marker is removed after the last row
// of its table.
void CQuotMergeView::DisplayCuttingMaterial(const std::vector<const COrderObject*>& orders) {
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
    // The minimum paint charge applies only with a colour override set for the whole report;
    // otherwise it is 0.
    s.minimumPaintCharge = s.colourOverride ? p.m_dMinPaintCharge : 0.0;
    s.paintFraction = p.m_dPaintFraction;
    m_body = PriceAccumulators(*m_acc, *m_lookups, s);
    ReportText& t = report();

    // Picture rows are switched on only around material rows, so blank rows and totals are written
    // without them.
    t.setPictureRows(true);
    for (const PricedRow& r : m_body.lengthRows)
        materialRow(r);
    t.setPictureRows(false);
    // The length total includes the charges, which get rows of their own further down, so they are
    // taken off here. A total of 1080 with charges of 80 prints as 1000.
    double charges = 0.0;
    for (const PricedRow& r : m_body.chargeRows)
        charges += r.amount;
    row("", "", "", "", "", "");
    row("", "Material Length Total", "", "", "", money(m_body.materialLengthTotal - charges));
    row("", "", "", "", "", "");
    t.setPictureRows(true);
    for (const PricedRow& r : m_body.accessoryRows)
        materialRow(r);
    for (const PricedRow& r : m_body.pieceRows)
        materialRow(r);
    t.setPictureRows(false);
    row("", "", "", "", "", "");
    row("", "Accessory Total", "", "", "", money(m_body.accessoryTotal));
    row("", "", "", "", "", "");
    // Charges after the accessories, over every length row.
    for (const PricedRow& r : m_body.chargeRows)
        row("", r.description, "", "", "", money(r.amount));
    row("", "", "", "", "Total", money(m_body.materialTotal));

    for (const PricedRow& r : m_body.labourRows)
        row(r.code, r.description, money(r.quantity), r.unit, money(r.unitPrice), money(r.amount),
            "LabourEnd");
    row("", "", "", "", "Total", money(m_body.labourTotal), "LabourEnd");
    for (const PricedRow& r : m_body.glassRows)
        row(r.code, r.description, money(r.quantity), r.unit, money(r.unitPrice), money(r.amount),
            "GlassEnd");
    row("", "", "", "", "Total", money(m_body.glassTotal), "GlassEnd");

    t.ReplaceString("GTOTAL", money(m_body.grandTotal));
    t.removeMarker("MaterialEnd");
    t.removeMarker("LabourEnd");
    t.removeMarker("GlassEnd");
    // DISCP shows the discount as set in the parameters, DTOTAL the amount that pricing made of
    // it.
    t.ReplaceString("DISCP", money(s.discount));
    t.ReplaceString("DTOTAL", money(m_body.discountAmount));
    t.ReplaceString("FTOTAL", money(m_body.finalTotal));

    // External materials bypass PriceAccumulators, so neither the adjustments nor the discount
    // touch them: 3 at 12.50 adds 37.50. The same material in two orders gets two rows.
    double external = 0.0;
    for (const COrderObject* order : orders) {
        for (const auto& e : order->m_oExtMatMap) {
            const COrderMaterialObject& m = *e.value;
            const double amount = m.m_nQtyOrLength * m.m_dPrice;
            external += amount;
            row(m.m_strCode, m.m_strDescription, platform::Format("%d", m.m_nQtyOrLength), m.m_strUnit,
                money(m.m_dPrice), money(amount), "ExtMatEnd");
        }
    }
    row("", "", "", "", "Total", money(external), "ExtMatEnd");
    // FTOTAL above leaves the external materials out; this row is where the two are added.
    row("", "EXT + FINAL TOTAL (Excluding VAT)", "", "", "", money(m_body.finalTotal + external),
        "ExtMatEnd");
    t.removeMarker("ExtMatEnd");

    // Sums the flagged additional lengths per code within one order, so 2000 and 3500 of one code
    // print as 5500. The list starts anew for each order, so a code used in two orders gives two
    // rows. A vector with a linear search keeps the codes in the order they are met, and the first
    // description stands for the code.
    for (const COrderObject* order : orders) {
        std::vector<std::pair<std::string, std::pair<std::string, long>>> extra;
        for (const auto& e : order->m_oAddInLenMap) {
            const COrderMaterialObject& m = *e.value;
            if (m.m_nExtFlag == 0)
                continue;
            auto it = std::find_if(extra.begin(), extra.end(),
                                   [&](const auto& x) { return x.first == m.m_strCode; });
            if (it == extra.end())
                extra.push_back({m.m_strCode, {m.m_strDescription, m.m_nQtyOrLength}});
            else
                it->second.second += m.m_nQtyOrLength;
        }
        // These rows carry a quantity but no price, and no total in this method includes them.
        for (const auto& [code, entry] : extra)
            row(code, entry.first.substr(0, 30), platform::Format("%ld", entry.second), "", "", "",
                "ExtraMaterialEnd");
    }
    t.removeMarker("ExtraMaterialEnd");
}

} // namespace reports
