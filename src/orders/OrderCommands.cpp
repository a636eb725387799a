/*
 * Runs the order dialogs and turns their outcome into a NextStep, so nothing here opens the item
 * list or a quotation itself. A new order gets its number from NextOrderNumber, is filled from the
 * dialog and moves into the order document's map, where it becomes the current order. Loading and
 * viewing share runOrderList. DeleteOrder works on the document without a dialog and also removes
 * the order's pictures from disk. The functions change the open document in memory and do not
 * themselves ask for the order file to be written.
 */
#include "orders/OrderCommands.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "documents/DocumentSet.h"
#include "orders/CLoadOrderDlg.h"
#include "orders/CNewOrderDlg.h"
#include "platform/files/Files.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/KeyWalk.h"

namespace orders {

namespace {

// <order folder><name>.bmp, found as the designer wrote it or in another
// letter case (folders copied from Windows).
void deletePicture(const std::string& orderFolder, const std::string& name) {
    // A window design without a picture has nothing to remove.
    if (name.empty())
        return;
    const std::string file = platform::files::cleanFileName(name) + ".bmp";
    if (const std::optional<std::string> path = platform::files::findFileNoCase(orderFolder, file)) {
        // The error code overload does not throw, so a picture that cannot be removed does not
        // stop the order from being deleted.
        std::error_code ec;
        std::filesystem::remove(*path, ec);
    }
}

NextStep runOrderList(DocumentSet& docs, const kernel::Kernel& kernel, QWidget* parent) {
    CLoadOrderDlg dlg(docs, kernel, CLoadOrderDlg::Mode::Load, parent);
    if (dlg.DoModal() != ui::IDOK)
        return NextStep::Nothing;
    return dlg.mergeChosen() ? NextStep::RunMergeQuotation : NextStep::OpenItemList;
}

} // namespace

// Needs an open order document. With a counter of 41 and "42" free the result is 42; if "42" is
// taken and the highest numeric key is 57, it is 58. The sums are 64-bit, so a counter of
// 2147483647 gives 2147483648 and meets the range check instead of overflowing.
std::optional<std::int32_t> NextOrderNumber(const DocumentSet& docs) {
    const COrderDoc& doc = *docs.m_pOrderDoc;
    std::int64_t next = std::int64_t{doc.m_nLastOrderNo} + 1;
    if (doc.m_oOrderMap.contains(platform::Format("%lld", static_cast<long long>(next)))) {
        std::int64_t highest = doc.m_nLastOrderNo;
        for (const auto& entry : doc.m_oOrderMap)
            if (const std::optional<std::int32_t> n = records::keyWalkNumber(entry.key))
                highest = std::max<std::int64_t>(highest, *n);
        next = highest + 1;
    }
    if (next > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(next);
}

NextStep AddNewWorkOrder(DocumentSet& docs, QWidget* parent) {
    // NextOrderNumber dereferences the order document, so this check has to come first.
    if (!docs.m_pOrderDoc)
        return NextStep::Nothing;
    COrderDoc& doc = *docs.m_pOrderDoc;
    const std::optional<std::int32_t> number = NextOrderNumber(docs);
    if (!number) {
        ui::prompter().message("No further order number is available.!!!");
        return NextStep::Nothing;
    }

    CNewOrderDlg dlg(docs, parent);
    dlg.m_strOrderNo = platform::Format("%d", *number);
    if (dlg.DoModal() != ui::IDOK)
        return NextStep::Nothing;

    // The status chosen in the dialog is not taken: a new order is a quotation.
    auto order = std::make_unique<COrderObject>();
    order->m_strCustomer = dlg.m_strCustomerName;
    order->m_strAddress = dlg.m_strAddress;
    order->m_strTelephone = dlg.m_strTelephone;
    order->m_strDate = dlg.m_strDate;
    order->m_strCustomerNote = dlg.m_strCustomerNote;
    order->m_strSupplierNote = dlg.m_strSupplierNote;
    order->m_strReference = dlg.m_strReference;
    order->m_nWindowCounter = 0;
    // The map takes ownership, and `order` is null from here on.
    doc.m_oOrderMap.SetAt(dlg.m_strOrderNo, std::move(order));
    doc.m_strCurrentOrderNo = dlg.m_strOrderNo;
    doc.m_nLastOrderNo = *number;
    return NextStep::OpenItemList;
}

NextStep LoadWorkOrder(DocumentSet& docs, const kernel::Kernel& kernel, QWidget* parent) {
    return runOrderList(docs, kernel, parent);
}

NextStep ViewWorkOrder(DocumentSet& docs, const kernel::Kernel& kernel, QWidget* parent) {
    if (docs.m_pOrderDoc && !docs.m_pOrderDoc->m_strCurrentOrderNo.empty())
        return NextStep::OpenItemList;
    ui::prompter().message("Load the Order First.!!!");
    // The item list follows whichever way the list was closed with OK.
    return runOrderList(docs, kernel, parent) == NextStep::Nothing ? NextStep::Nothing
                                                                   : NextStep::OpenItemList;
}

NextStep DeleteWorkOrder(DocumentSet& docs, const kernel::Kernel& kernel, QWidget* parent) {
    CLoadOrderDlg dlg(docs, kernel, CLoadOrderDlg::Mode::Delete, parent);
    dlg.DoModal();
    return NextStep::Nothing;
}

bool DeleteOrder(DocumentSet& docs, const std::string& key) {
    if (!docs.m_pOrderDoc)
        return false;
    COrderDoc& doc = *docs.m_pOrderDoc;
    const COrderObject* order = doc.m_oOrderMap.Lookup(key);
    if (!order)
        return false;
    if (doc.m_strCurrentOrderNo == key)
        doc.m_strCurrentOrderNo.clear();
    // `order` points into the map, so its pictures have to be dealt with before RemoveKey drops
    // it.
    for (const auto& entry : order->m_oWindowMap) {
        deletePicture(docs.m_strOrderPath, entry.value->m_strPicture);
        deletePicture(docs.m_strOrderPath, entry.value->m_strOutlinePicture);
    }
    doc.m_oOrderMap.RemoveKey(key);
    return true;
}

} // namespace orders
