/*
 * Copies orders between the open order document and a temporary one that stands for an archive, an
 * export folder or the switch folder. Export and send follow one path: choose the folder, open the
 * target, check its log-on holder, copy under new numbers, write and close the target, then mark
 * the source orders. Archiving instead keeps the numbers and removes the originals. In these three
 * the target is written before the source changes, so a failed write leaves the source orders in
 * place. CopyOrder works the other way, adding a copy to the open document from itself or from an
 * archive.
 */
#include "orders/OrderTransfer.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/dialogs/CLogonIdDlg.h"
#include "app/dialogs/CReferenceDlg.h"
#include "documents/DocumentSet.h"
#include "orders/OrderCommands.h"
#include "platform/files/Files.h"
#include "platform/files/PathNames.h"
#include "platform/text/DateText.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/KeyWalk.h"

namespace orders {

namespace {

// Empty when no order document is open.
std::string currentOrderFile(const DocumentSet& docs) {
    return docs.m_pOrderDoc ? docs.m_pOrderDoc->GetPathName() : std::string();
}

// The temporary document for the target, or a message and false.
bool openTarget(DocumentSet& docs, const std::string& folder, bool startEmptyWhenMissing) {
    // An empty folder comes, for instance, from a switch folder that is not set up, and is refused
    // before any document is opened.
    if (folder.empty()) {
        ui::prompter().message("Cannot open Archive Order file.!!!");
        return false;
    }
    switch (docs.OpenTemporaryOrderDocument(folder, startEmptyWhenMissing)) {
    case DocumentSet::TargetOpen::Opened:
    case DocumentSet::TargetOpen::StartedEmpty:
        return true;
    case DocumentSet::TargetOpen::Newer:
        ui::prompter().message(docs.temporaryOrderError());
        return false;
    // Leaves the switch for the general message below, while the Newer case has already explained
    // itself and returned.
    case DocumentSet::TargetOpen::Unreadable:
        break;
    }
    ui::prompter().message("Cannot open Archive Order file.!!!");
    return false;
}

// Another user's id recorded in the target refuses the transfer.
bool holderAllows(DocumentSet& docs, const std::string& logonId) {
    // Needs the temporary document to be open. On refusal it also closes that document, so the
    // caller can simply return false.
    const std::string holder = docs.m_pTempOrderDoc->m_strLogOnHolder;
    if (holder.empty() || holder == logonId)
        return true;
    ui::prompter().message(platform::Format("User %s logged in !!!", holder.c_str()));
    docs.CloseTemporaryOrderDocument();
    return false;
}

// Copies `order` into the target under the target's next number.
void copyIntoTarget(DocumentSet& docs, const COrderObject& order, const std::string& sourceKey,
                    const std::string& logonId, bool withTransferNote) {
    COrderDoc& target = *docs.m_pTempOrderDoc;
    // The number is stored back as the target's counter below, so several orders copied in a row
    // get consecutive numbers: 13, then 14, then 15.
    const std::int32_t number = NextTargetNumber(target);
    // The constructor is given both folders, that of the open orders and that of the target, along
    // with the order's new number.
    auto copy =
        std::make_unique<COrderObject>(order, number, docs.m_strOrderPath, docs.m_strCurrentArchiveFolder);
    if (withTransferNote)
        copy->m_strReportNote = TransferNote(sourceKey, logonId, order.m_strReportNote);
    const std::string key = platform::Format("%d", number);
    target.m_oOrderMap.SetAt(key, std::move(copy));
    target.m_strCurrentOrderNo = key;
    target.m_nLastOrderNo = number;
}

// Writes and drops the target; the caller changes its source only after a
// successful write.
bool finishTarget(DocumentSet& docs) {
    const bool written = docs.SaveTemporaryOrderDocument();
    // Closed whether or not the write succeeded, so a failed transfer leaves no temporary document
    // open.
    docs.CloseTemporaryOrderDocument();
    return written;
}

// Keys no longer in the open document are skipped. The change is made in memory only.
void markStatuses(DocumentSet& docs, const std::vector<std::string>& keys, const std::string& suffix) {
    for (const std::string& key : keys)
        if (COrderObject* order = docs.m_pOrderDoc->m_oOrderMap.Lookup(key))
            order->m_strStatus = MarkedStatus(order->m_strStatus, suffix);
}

// The export's target folder, with the log-on id it is entered with.
struct ExportTarget {
    std::string folder;
    // Stays empty for a new folder, where no id is asked for.
    std::string logonId;
    // Lets ExportOrders skip the holder check, as a folder just made has no earlier user.
    bool newFolder = false;
};

// No value means that nothing has been opened or copied yet, so the caller can stop there. Needs
// an open order document, whose holder is passed to the log-on question.
std::optional<ExportTarget> askExportTarget(DocumentSet& docs, QWidget* parent) {
    ExportTarget target;
    if (ui::prompter().askYesNo("Do you want to create new folder ?")) {
        CReferenceDlg dlg(parent);
        dlg.m_strPrompt = "Folder Reference";
        if (dlg.DoModal() != ui::IDOK || dlg.m_strReference.empty())
            return std::nullopt;
        // A typed reference names a folder: no separators, no climbing out.
        target.folder = docs.m_strArchivePath + platform::files::cleanFileName(dlg.m_strReference) +
                        platform::formatNow("-%d%b%Y-%H%M%S");
        if (!platform::files::makeFolder(target.folder)) {
            ui::prompter().message("Cannot create folder " + target.folder + ".!!!");
            return std::nullopt;
        }
        ui::prompter().message("Path created : " + target.folder);
        target.newFolder = true;
        return target;
    }
    const std::optional<std::string> picked =
        ui::prompter().pickFolder("Export Orders", docs.m_strArchivePath);
    if (!picked)
        return std::nullopt;
    if (picked->empty()) {
        ui::prompter().message("No Data Folder selected.!!!");
        return std::nullopt;
    }
    target.folder = *picked;
    // Exporting into the open order file itself would have the same file open twice, once as
    // source and once as target.
    if (SameOrderFile(platform::files::withTrailingSeparator(target.folder) + kOrderFile,
                 currentOrderFile(docs))) {
        ui::prompter().message("Order file same as currently open Orders file.!!");
        return std::nullopt;
    }
    const std::optional<std::string> id = AskLogonId(docs.m_pOrderDoc->m_strLogOnHolder, parent);
    if (!id)
        return std::nullopt;
    target.logonId = *id;
    return target;
}

} // namespace

// Compares the text of the paths without looking at the disk, ignoring letter case and resolving
// dots: "/data/Order/../Order/a.dat" and "/DATA/order/A.DAT" both become "/DATA/ORDER/A.DAT". A
// trailing separator counts as a difference, so callers comparing folders add one to both sides.
// Links are not followed.
bool SameOrderFile(const std::string& a, const std::string& b) {
    const auto normal = [](const std::string& p) {
        return platform::toUpper(std::filesystem::path(p).lexically_normal().generic_string());
    };
    return normal(a) == normal(b);
}

// Unlike NextOrderNumber, looks at the keys every time and not just when the counter's next number
// is taken. A counter of 10 with keys 3 and 12 gives 13; a counter of 20 with the same keys gives
// 21. Keys that are not numbers are passed over.
std::int32_t NextTargetNumber(const COrderDoc& doc) {
    std::int64_t highest = doc.m_nLastOrderNo;
    for (const auto& entry : doc.m_oOrderMap)
        if (const std::optional<std::int32_t> n = records::keyWalkNumber(entry.key))
            highest = std::max<std::int64_t>(highest, *n);
    return static_cast<std::int32_t>(std::min<std::int64_t>(highest + 1, INT32_MAX));
}

// Puts the origin of a transferred order in front of its report note. copyIntoTarget stores the
// result in the copy, and the source order keeps its own note.
std::string TransferNote(const std::string& sourceNumber, const std::string& logonId,
                         const std::string& sourceNote) {
    return "Original Order Number = " + sourceNumber + " \n" + "Logon id = " + logonId + sourceNote;
}

std::string MarkedStatus(const std::string& status, const std::string& suffix) {
    // Only the two plain statuses take a suffix, so marks do not pile up: "Order" becomes "Order -
    // Switch", and a later export leaves that as it is.
    if (status == "Quotation" || status == "Order")
        return status + suffix;
    return status;
}

// May be empty, at least when there is no company document, so callers test for that before
// comparing or opening.
std::string SwitchFolder(const DocumentSet& docs) {
    if (!docs.m_pCompanyDoc)
        return {};
    return platform::files::mapStoredPath(docs.m_pCompanyDoc->m_strSwitchOrderFolder, docs.m_strDataFolder);
}

// True when the switch folder is the default order folder itself, where sending would have no
// other file to go to. With no switch folder the answer is false.
bool SendDisabled(const DocumentSet& docs) {
    const std::string folder = SwitchFolder(docs);
    return !folder.empty() &&
           SameOrderFile(platform::files::withTrailingSeparator(folder),
                    platform::files::withTrailingSeparator(docs.m_strDataFolder) + "Order/");
}

bool CopyOrder(DocumentSet& docs, const std::string& key, bool fromArchive) {
    if (!docs.m_pOrderDoc)
        return false;
    const COrderDoc* source = fromArchive ? docs.m_pTempOrderDoc.get() : docs.m_pOrderDoc.get();
    const COrderObject* order = source ? source->m_oOrderMap.Lookup(key) : nullptr;
    if (!order)
        return false;
    // The number comes from the open document even when the order comes from an archive, because
    // that is where the copy is stored.
    const std::optional<std::int32_t> number = NextOrderNumber(docs);
    if (!number) {
        ui::prompter().message("No further order number is available.!!!");
        return false;
    }
    const std::string& from = fromArchive ? docs.m_strCurrentArchiveFolder : docs.m_strOrderPath;
    COrderDoc& doc = *docs.m_pOrderDoc;
    const std::string newKey = platform::Format("%d", *number);
    // The copy is complete before SetAt is entered, so `order` is still valid while it is read,
    // even when source and destination are the same map.
    doc.m_oOrderMap.SetAt(newKey, std::make_unique<COrderObject>(*order, *number, from, docs.m_strOrderPath));
    doc.m_strCurrentOrderNo = newKey;
    doc.m_nLastOrderNo = *number;
    ui::prompter().message("Order Copy Complete.!!!");
    return true;
}

// Needs both the open and the temporary document. Each order keeps its number as its key in the
// archive, where SetAt uses that same key. Keys that are missing or not numeric are skipped and
// are not deleted afterwards.
bool ArchiveOrders(DocumentSet& docs, const std::vector<std::string>& keys) {
    if (!docs.m_pOrderDoc || !docs.m_pTempOrderDoc)
        return false;
    COrderDoc& archive = *docs.m_pTempOrderDoc;
    std::vector<std::string> copied;
    for (const std::string& key : keys) {
        const COrderObject* order = docs.m_pOrderDoc->m_oOrderMap.Lookup(key);
        const std::optional<std::int32_t> number = records::keyWalkNumber(key);
        if (!order || !number)
            continue;
        archive.m_oOrderMap.SetAt(key, std::make_unique<COrderObject>(*order, *number, docs.m_strOrderPath,
                                                                      docs.m_strCurrentArchiveFolder));
        archive.m_strCurrentOrderNo = key;
        archive.m_nLastOrderNo = *number;
        copied.push_back(key);
    }
    // The archive has to be on disk before any original is removed, since DeleteOrder also deletes
    // the pictures in the order folder.
    if (!docs.SaveTemporaryOrderDocument()) {
        // The orders stay where they were; the archive keeps none of them, so
        // a later save of it cannot hold them twice.
        for (const std::string& key : copied)
            archive.m_oOrderMap.RemoveKey(key);
        return false;
    }
    // Goes through the keys that were really copied, not all those asked for.
    for (const std::string& key : copied)
        DeleteOrder(docs, key);
    return true;
}

// The originals stay in the open document and only their status changes. Keys that are not found
// are passed over and do not make the export fail.
bool ExportOrders(DocumentSet& docs, const std::vector<std::string>& keys, QWidget* parent) {
    if (!docs.m_pOrderDoc)
        return false;
    const std::optional<ExportTarget> target = askExportTarget(docs, parent);
    if (!target)
        return false;
    if (!openTarget(docs, target->folder, /*startEmptyWhenMissing=*/true))
        return false;
    // A refusal has already closed the target inside holderAllows.
    if (!target->newFolder && !holderAllows(docs, target->logonId))
        return false;
    for (const std::string& key : keys)
        if (const COrderObject* order = docs.m_pOrderDoc->m_oOrderMap.Lookup(key))
            copyIntoTarget(docs, *order, key, target->logonId, /*withTransferNote=*/true);
    if (!finishTarget(docs))
        return false;
    // Reached only after a successful write, so an order is not marked as exported when its copy
    // was lost.
    markStatuses(docs, keys, " - Archive");
    return true;
}

// Works in both directions: from the switch file to the default order folder, and from any other
// file to the switch folder. A missing target file is not created, so sending needs an order file
// already there.
bool SendOrderToSwitch(DocumentSet& docs, const std::string& key, bool withTransferNote, QWidget* parent) {
    if (!docs.m_pOrderDoc)
        return false;
    const COrderObject* order = docs.m_pOrderDoc->m_oOrderMap.Lookup(key);
    if (!order)
        return false;
    const std::string switchFolder = SwitchFolder(docs);
    std::string folder;
    std::string logonId;
    // The empty test comes first, so that a missing switch folder is not turned into a path and
    // compared.
    if (!switchFolder.empty() &&
        SameOrderFile(platform::files::withTrailingSeparator(switchFolder) + kOrderFile, currentOrderFile(docs))) {
        // From the switch file the order goes home, with no id to ask.
        folder = platform::files::withTrailingSeparator(docs.m_strDataFolder) + "Order/";
    } else {
        const std::optional<std::string> id = AskLogonId(docs.m_pOrderDoc->m_strLogOnHolder, parent);
        if (!id)
            return false;
        logonId = *id;
        // May be empty, in which case openTarget gives the message and refuses.
        folder = switchFolder;
    }
    // The order of the two calls matters, because holderAllows reads the temporary document that
    // openTarget opens. On the way home the id is empty, so any holder recorded in the default
    // file refuses the order.
    if (!openTarget(docs, folder, /*startEmptyWhenMissing=*/false) || !holderAllows(docs, logonId))
        return false;
    copyIntoTarget(docs, *order, key, logonId, withTransferNote);
    if (!finishTarget(docs))
        return false;
    markStatuses(docs, {key}, " - Switch");
    return true;
}

} // namespace orders
