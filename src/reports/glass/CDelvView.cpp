#include "reports/glass/CDelvView.h"

#include <algorithm>
#include <cstdlib>

#include "app/FrameServices.h"
#include "documents/DocumentSet.h"
#include "kernel/Kernel.h"
#include "kernel/ProductPictures.h"
#include "platform/bitmap/BitmapFiles.h"
#include "platform/text/Format.h"
#include "platform/ui/Prompter.h"
#include "records/CDoorOrderObject.h"
#include "records/CFoldingDoorOrderObject.h"
#include "records/COrderObject.h"
#include "records/CPatioOrderObject.h"
#include "records/CSecGlzOrderObject.h"
#include "records/CSystemDoc.h"
#include "records/CSystemObject.h"
#include "records/CT9Object.h"
#include "records/CVerSldrOrderObject.h"
#include "records/KeyWalk.h"
#include "reports/common/ItemPictureCell.h"

namespace reports {

namespace {

ReportSettings delvSettings() {
    ReportSettings s;
    s.templateName = "DelvView";
    s.margins = Margins{720, 2160, 360, 360};
    s.header = HeaderSource::PictureScaled;
    s.footer = FooterStyle::CustomerVersion;
    s.fontHeight = 12;
    return s;
}

std::string descriptionOf(const std::string& entry) {
    const auto at = entry.find(" - ");
    return at == std::string::npos ? std::string() : entry.substr(at + 3);
}

template <class Product> CDelvView::Item productItem(const Product& p, int kind, int picture) {
    CDelvView::Item r;
    r.productPicture = picture;
    r.title = p.m_strStyleCode;
    r.system = p.m_strSystem;
    r.colour = p.m_strColour;
    r.cill = p.m_strCillMaterial;
    r.width = p.m_nWidth;
    r.height = p.m_nHeight;
    r.quantity = p.m_nQuantity;
    r.kind = kind;
    return r;
}

} // namespace

CDelvView::CDelvView(FrameServices& frame, QWidget* parent) : CReportView(frame, delvSettings(), parent) {}

std::vector<std::string> CDelvView::pictureLines(const Item& r) {
    std::vector<std::string> lines = {
        platform::Format("%dW * %dH  -  Qty : %.0f", r.width, r.height, r.quantity), "System : " + r.system,
        "Ref : " + r.title, "Cill : " + r.cill};
    if (r.kind == 0) {
        const bool vs = r.category == "VS";
        lines.push_back((vs ? "SL-2 Glass : " : "FGlass : ") + r.fixedGlass);
        lines.push_back((vs ? "SL-1 Glass : " : "VGlass : ") + r.ventGlass);
        lines.push_back("DGlass : " + r.doorGlass);
    } else {
        lines.push_back("Glass Panel's : ");
        lines.push_back(r.glass);
    }
    return lines;
}

void CDelvView::fillReport(COrderObject& order) {
    ReportText& t = report();
    t.ReplaceString("CNAME", oneLine(order.m_strCustomer));
    t.ReplaceString("CREF", oneLine(order.m_strReference));
    t.ReplaceString("CNOTE", oneLine(order.m_strCustomerNote));
    t.ReplaceString("CADDRESS", oneLine(order.m_strAddress));
    std::string items = platform::Format("#Items : %d", frame().kernel().GetOrderNumOfItems(order));
    if (order.m_strSupplierNote.size() > 1)
        items = order.m_strSupplierNote + ", " + items;
    t.ReplaceString("CSNOTE", oneLine(items));
    t.AddLineAndReplace("WindowEnd", {"", "", "", "", "", ""});
    CalculateIndividualWindow(order);
    DisplayIndividualWindow();
    t.removeMarker("WindowEnd");
}

void CDelvView::CalculateIndividualWindow(COrderObject& order) {
    const CSystemDoc* systems = frame().docs().m_pSystemDoc.get();
    const std::string folder = frame().docs().m_strOrderPath;
    for (std::size_t i : records::keyWalkOrder(order.m_oWindowMap)) {
        const auto& e = order.m_oWindowMap.at(i);
        const CT9Object& d = *e.value;
        Item r;
        const CSystemObject* system = nullptr;
        if (systems)
            for (const auto& s : systems->m_oSystemMap)
                if (s.value->m_strSystemName == d.m_strSystem) {
                    system = s.value.get();
                    break;
                }
        if (!system) {
            ui::prompter().message("System Not Found..!!! Ignore the Report..!!!");
            setFatal();
        } else {
            r.category = system->m_strCategory;
        }
        bool fixed = false;
        bool vent = false;
        const CDoorOrderObject* door = nullptr;
        const auto panes = static_cast<std::size_t>(std::clamp(d.m_nPaneCount, 0, 900));
        for (std::size_t p = 0; p < panes; ++p) {
            const auto pane = d.m_oFrozenPanes[p];
            const auto type = pane.paneType();
            if (pane.ventFlag() == 1) {
                vent = vent || (type != records::kPaneVentDummyMembers &&
                                type != records::kPaneVentRebateChangerDummy);
                continue;
            }
            if (type == records::kPaneDoor && !door) {
                for (const auto& de : d.m_oDoorList)
                    if (de.value->m_strDoorNo == std::to_string(pane.paneNumber())) {
                        door = de.value.get();
                        break;
                    }
            }
            fixed = fixed || (type != records::kPaneDummyCasement && type != records::kPaneDoor &&
                              type != records::kPaneBrickWork);
        }
        if (fixed)
            r.fixedGlass = descriptionOf(d.m_strDefFixedGlass);
        if (vent)
            r.ventGlass = descriptionOf(d.m_strDefVentGlass);
        if (door)
            r.doorGlass = descriptionOf(door->m_strGlass);
        r.cill = descriptionOf(d.m_strCillMaterial);
        r.picturePath = folder + d.m_strOutlinePicture + ".bmp";
        r.title = platform::Format("%d - %s", std::atoi(e.key.c_str()), d.m_strReference.c_str());
        r.system = d.m_strSystem;
        r.colour = d.m_strColour;
        r.width = d.m_nWidth;
        r.height = d.m_nHeight;
        r.quantity = d.m_nQuantity;
        m_items.push_back(std::move(r));
    }
    using kernel::ProductPictures;
    for (std::size_t i : records::keyWalkOrder(order.m_oFoldingDoorMap)) {
        const auto& p = *order.m_oFoldingDoorMap.at(i).value;
        const auto set =
            p.m_strMidRail == "Yes" ? ProductPictures::kFDMidRailSet : ProductPictures::kFDPlainSet;
        Item r = productItem(p, 1, ProductPictures::GetFDoorBMP(p.m_strStyleCode, set));
        r.glass = p.m_strDoorGlass;
        m_items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oSecGlzMap)) {
        const auto& p = *order.m_oSecGlzMap.at(i).value;
        Item r =
            productItem(p, 2, ProductPictures::GetSecGlzBMP(p.m_strStyleCode, ProductPictures::kSmallSet));
        r.glass = p.m_strDoorGlass;
        m_items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oVerSldrMap)) {
        const auto& p = *order.m_oVerSldrMap.at(i).value;
        Item r = productItem(p, 3, ProductPictures::GetVerSldrBMP(p.m_strStyleCode));
        r.glass = p.m_strGlass;
        m_items.push_back(std::move(r));
    }
    for (std::size_t i : records::keyWalkOrder(order.m_oPatioMap)) {
        const auto& p = *order.m_oPatioMap.at(i).value;
        Item r =
            productItem(p, 4, ProductPictures::GetPatioBMP(p.m_strStyleCode, ProductPictures::kSmallSet));
        r.glass = p.m_strDoorGlass;
        m_items.push_back(std::move(r));
    }
}

void CDelvView::DisplayIndividualWindow() {
    for (const Item& r : m_items) {
        const bool design = r.kind == 0;
        const QImage picture = design ? platform::bitmap::readBitmapFile(r.picturePath)
                                      : kernel::ProductPictures::Picture(r.productPicture);
        const QImage cell =
            ItemPictureCell(picture, design ? 1.0 / 6 : 0.5, design ? 0.5 : 1.75, pictureLines(r), 12);
        report().AddLineAndReplace("WindowEnd", {"", platform::Format("%.0f", r.quantity), "", "", "", ""},
                                   &cell);
    }
}

} // namespace reports
