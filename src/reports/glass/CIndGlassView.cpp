/*
 * Runs one take-off over the order and draws the glass found for an item as a picture block at the
 * WindowEnd marker. fillReport gives the take-off a sink whose beginItem hands the previous item's
 * panes to a callback before emptying itself. The callback pairs them with an ItemRecord, has
 * writeBlock draw them and adds them to the totals. writeBlock reads the panes through m_stores,
 * which points at a local of fillReport, so it may run only while the take-off does.
 */
#include "reports/glass/CIndGlassView.h"

#include <algorithm>

#include <QFont>
#include <QPainter>

#include "app/FrameServices.h"
#include "documents/DocumentLookups.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/ProductPictures.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/COrderObject.h"
#include "records/CSystemDoc.h"
#include "reports/common/takeoff/CachedLookups.h"
#include "reports/common/takeoff/OrderTakeOff.h"

namespace reports {

namespace {

constexpr int kBlockWidth = 710;
constexpr int kLineHeight = 13;
// Equals the number of text lines writeBlock puts at the left, for a design and a product alike,
// so they fit even when there are few panes. A further text line needs a higher minimum.
constexpr int kMinLines = 7;

ReportSettings indGlassSettings() {
    ReportSettings s;
    s.templateName = "IndGlassView";
    s.margins = Margins{720, 2160, 360, 360};
    s.header = HeaderSource::PictureScaled;
    s.footer = FooterStyle::CustomerVersion;
    s.fontHeight = 13;
    return s;
}

// The stores as the take-off fills them, each item's panes handed on when
// the next item begins.
class ItemGlassStores : public GlassStores {
public:
    explicit ItemGlassStores(std::function<void(const GlassStores&)> done) : m_done(std::move(done)) {}
    void beginItem(const TakeOffItem& item) override {
        // The callback reads the panes still held for the previous item, so it must run before
        // clearStores. The first call has no previous item and hands on nothing.
        if (m_started)
            m_done(*this);
        m_started = true;
        // Drops the panes but keeps the problem text, which so gathers over the whole run and is
        // read after it.
        clearStores();
        GlassStores::beginItem(item);
    }

private:
    std::function<void(const GlassStores&)> m_done;
    bool m_started = false;
};

} // namespace

CIndGlassView::CIndGlassView(FrameServices& frame, QWidget* parent)
    : CReportView(frame, indGlassSettings(), parent) {}

CIndGlassView::~CIndGlassView() = default;

void CIndGlassView::resetReport() {
    m_blocks.clear();
    m_dPieces = m_dArea = m_dChargeable = 0;
    // The kernel was built on the lookups, so it goes first.
    m_kernel.reset();
    m_lookups.reset();
}

void CIndGlassView::fillReport(COrderObject& order) {
    ReportText& t = report();
    t.ReplaceString("CNAME", oneLine(order.m_strCustomer));
    t.ReplaceString("CNOTE", oneLine(order.m_strCustomerNote));
    t.ReplaceString("CADDRESS", oneLine(order.m_strAddress));
    t.ReplaceString("CSNOTE", oneLine(order.m_strSupplierNote));

    DocumentSet& docs = frame().docs();
    // The take-off context below dereferences the system document, so without one the report ends
    // here as fatal.
    if (!docs.m_pSystemDoc) {
        setFatal();
        return;
    }
    const std::vector<ItemRecord> items =
        OrderItemRecords(order, docs.m_pSystemDoc.get(), docs.m_strOrderPath);
    m_lookups = std::make_unique<CachedLookups>(frame().lookups());
    m_kernel = std::make_unique<kernel::Kernel>(*m_lookups);
    // An empty hook: messages the kernel sends to it are dropped.
    m_kernel->setMessageHook([](const std::string&) {});
    TakeOffOptions options;
    options.glassReportLabels = true;
    options.productKindLabels = false;
    options.joinedDoorLabels = true;
    // One entry per product line: no split at the mid rail.
    options.fdMidRail = false;
    const TakeOffContext context{*docs.m_pSystemDoc, *m_lookups, *m_kernel, options};
    std::size_t next = 0;
    ItemGlassStores stores([&](const GlassStores& done) {
        if (next >= items.size())
            return;
        // Records and handed-on items are matched by position alone, so the counter moves before
        // the systemFound test. If the first record lacks its system, it gives no block and no
        // totals, and the second item still meets the second record.
        const ItemRecord& item = items[next++];
        if (!item.systemFound)
            return;
        writeBlock(item);
        m_dPieces += done.pieces();
        m_dArea += done.area();
        m_dChargeable += done.chargeableArea();
    });
    m_stores = &stores;
    // A failure does not return early: the pointer is still cleared, the problems are still passed
    // on and CREF is still filled.
    if (!OrderTakeOff(context, stores).TakeOff(order, orderNumber())) {
        ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
        setFatal();
    }
    // The stores are a local, so the pointer must not outlive this call.
    m_stores = nullptr;
    if (!stores.problemText().empty())
        addProblem(stores.problemText());

    // Shows the larger of true and chargeable area: one pane of 500 x 400 with a minimum of 0.3
    // has 0.20 true and 0.30 chargeable, and prints 0.30.
    t.ReplaceString("CREF", platform::Format("%s : Glass %.0f pcs, %.2f sqmt", order.m_strReference.c_str(),
                                             m_dPieces, std::max(m_dArea, m_dChargeable)));
    // The blocks were inserted at WindowEnd, so it can go only after the last of them.
    t.removeMarker("WindowEnd");
    t.removeMarker("ExtMatEnd");
}

void CIndGlassView::writeBlock(const ItemRecord& r) {
    Block block;
    block.lines = {platform::Format("%dW * %dH  -  Qty : %.0f", r.width, r.height, r.quantity),
                   "Sys : " + r.system.substr(0, 45)};
    if (r.kind == 0)
        block.lines.push_back("Ref : " + r.reference + " - Colour : " + r.colour);
    else
        block.lines.push_back("Ref : " + r.title);
    block.lines.push_back("Cill : " + r.cill);
    if (r.kind == 0) {
        const bool vs = r.category == "VS";
        block.lines.push_back((vs ? "SL-2 Glass : " : "FGlass : ") + r.fixedGlass);
        block.lines.push_back((vs ? "SL-1 Glass : " : "VGlass : ") + r.ventGlass);
        block.lines.push_back("DGlass : " + r.doorGlass);
    } else {
        block.lines.push_back("Glass Panel's : ");
        block.lines.push_back(r.glass);
        // Fills the product's text up to the same number of lines as a design's.
        block.lines.push_back("");
    }
    struct PaneLine {
        std::string label, quantity, glass, size;
    };
    std::vector<PaneLine> panes;
    // The stores are a map, so panes come sorted by glass description, and within one glass in the
    // order the take-off gave them.
    for (const auto& [key, store] : m_stores->stores())
        for (const GlassEntry& e : store.entries)
            panes.push_back({platform::Format("%d-%s", e.itemNo, e.label.c_str()),
                             platform::Format("%d", e.quantity), key.substr(0, 21),
                             platform::Format("%d X %d", e.width, e.height)});
    // Three panes still give 7 rows and 91 pixels; nine panes give 9 rows and 117.
    const int rows = std::max(kMinLines, static_cast<int>(panes.size()));
    block.height = rows * kLineHeight;

    QImage image(kBlockWidth, block.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const bool design = r.kind == 0;
    const QImage picture = design ? platform::bitmap::readBitmapFile(r.picturePath)
                                  : kernel::ProductPictures::Picture(r.productPicture);
    int x = 0;
    if (!picture.isNull()) {
        // A design picture of 600 x 480 is drawn at 100 x 80 and the text then starts at 102.
        // Without a picture the text starts at the left edge.
        const double scale = design ? 1.0 / 6 : 0.5;
        const QRect at(0, 0, static_cast<int>(picture.width() * scale),
                       static_cast<int>(picture.height() * scale));
        painter.drawImage(at, picture);
        x = at.width() + 2;
    }
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(kLineHeight - 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Text is clipped to its rectangle, so a long value is cut at its column's edge instead of
    // running into the next.
    const auto text = [&](int left, int right, int line, const std::string& s) {
        painter.drawText(QRect(left, line * kLineHeight, right - left, kLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLocal8Bit(s.c_str()));
    };
    for (std::size_t i = 0; i < block.lines.size(); ++i)
        text(x, 358, static_cast<int>(i), block.lines[i]);
    for (int rule : {359, 417, 464, 615})
        painter.drawLine(rule, 0, rule, block.height);
    for (std::size_t i = 0; i < panes.size(); ++i) {
        const int line = static_cast<int>(i);
        text(360, 416, line, panes[i].label);
        text(435, 463, line, panes[i].quantity);
        text(470, 614, line, panes[i].glass);
        text(620, kBlockWidth, line, panes[i].size);
        block.panes.push_back(panes[i].label + "\t" + panes[i].quantity + "\t" + panes[i].glass + "\t" +
                              panes[i].size);
    }
    // Drawing must be finished before the image is handed on.
    painter.end();
    report().insertPicture("WindowEnd", image);
    m_blocks.push_back(std::move(block));
}

} // namespace reports
