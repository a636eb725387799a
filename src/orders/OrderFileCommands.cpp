/*
 * Carries out the commands that work on whole order files: the log-on check, archiving, copying
 * from an archive, changing to another order folder, backup and restore. They share the document
 * set reached through FrameServices, in which one order document is open and a second, temporary
 * one stands for an archive. The log-on holder stored in an order file marks who has it open:
 * switchOrderFile expects the caller to have cleared it in the file being left and records the new
 * one in the file being entered. Where going on is not possible, endWithoutSaving closes the main
 * frame with saving forbidden.
 */
#include "orders/OrderFileCommands.h"

#include <filesystem>
#include <optional>
#include <string>

#include <QWidget>

#include "app/FrameServices.h"
#include "app/dialogs/CLogonIdDlg.h"
#include "app/dialogs/CReferenceDlg.h"
#include "app/dialogs/CSwitchOrderPathDlg.h"
#include "documents/DocumentSet.h"
#include "orders/CLoadOrderDlg.h"
#include "orders/OrderTransfer.h"
#include "platform/files/Files.h"
#include "platform/files/PathNames.h"
#include "platform/text/DateText.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"

namespace orders {

namespace {

// The result ends in a slash, so kOrderFile can be appended directly.
std::string defaultOrderFolder(const DocumentSet& docs) {
    return platform::files::withTrailingSeparator(docs.m_strDataFolder) + "Order/";
}

// Empty when no order document is open, which SameOrderFile then finds different from any real
// file path.
std::string openOrderFile(const DocumentSet& docs) {
    return docs.m_pOrderDoc ? docs.m_pOrderDoc->GetPathName() : std::string();
}

// The program ends without saving anything.
void endWithoutSaving(FrameServices& frame) {
    // Saving has to be forbidden before the close, because closing the frame starts the exit
    // sequence that would otherwise save.
    frame.docs().setNoSave();
    frame.window()->close();
}

// A holder other than `logonId` refuses the file.
bool holderRefuses(FrameServices& frame, const std::string& logonId) {
    // Needs an open order document. An empty holder admits everyone; an empty `logonId` is refused
    // by any recorded holder. True means that the program is already closing, so the caller must
    // do nothing more with the file.
    const std::string& holder = frame.docs().m_pOrderDoc->m_strLogOnHolder;
    if (holder.empty() || holder == logonId)
        return false;
    ui::prompter().message(platform::Format("User %s logged in !!!", holder.c_str()));
    endWithoutSaving(frame);
    return true;
}

// Leaves the open order file (its holder already cleared) for the file of
// `folder`, held by `logonId` (empty for the default folder).
void switchOrderFile(FrameServices& frame, const std::string& folder, const std::string& logonId) {
    DocumentSet& docs = frame.docs();
    // An order file that could not be written is not left: what was typed
    // into it would be lost with it.
    if (!docs.WriteOrderDocument())
        return;
    // From here the former order document is given up, so a failure below ends the program instead
    // of returning to it.
    const DocumentSet::TargetOpen opened = docs.ReplaceOrderDocument(folder);
    if (opened != DocumentSet::TargetOpen::Opened) {
        // A file of the Newer kind gets its own explanation first, then the general message as
        // well.
        if (opened == DocumentSet::TargetOpen::Newer)
            ui::prompter().message(docs.temporaryOrderError());
        ui::prompter().message("Cannot switch to that Order file.!!!");
        endWithoutSaving(frame);
        return;
    }
    if (holderRefuses(frame, logonId))
        return;
    // The id is written out at once, so that the file on disk names its holder while it is in use
    // here.
    docs.m_pOrderDoc->m_strLogOnHolder = logonId;
    docs.WriteOrderDocument();
    if (docs.onTitleChanged)
        docs.onTitleChanged();
}

// A folder chosen in the picker, or nullopt after its message.
std::optional<std::string> pickArchiveFolder(DocumentSet& docs, const std::string& title) {
    const std::optional<std::string> picked = ui::prompter().pickFolder(title, docs.m_strArchivePath);
    // A cancelled picker gives no value and ends silently; an empty choice gives the message.
    // Callers stop in both cases.
    if (!picked)
        return std::nullopt;
    if (picked->empty()) {
        ui::prompter().message("No Data Folder selected, Current path will be used.!!!");
        return std::nullopt;
    }
    return platform::files::withTrailingSeparator(*picked);
}

// Pairs of description and pattern separated by bars, with a double bar at the end.
constexpr const char* kAllFiles = "All Files (*.*)|*.*||";

} // namespace

// The id is only compared with the recorded holder; nothing here stores it in the order file.
// Without an open order document any id is accepted.
void CheckLogOnId(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    const std::optional<std::string> id = AskLogonId({}, frame.window());
    if (!id) {
        endWithoutSaving(frame);
        return;
    }
    if (docs.m_pOrderDoc)
        holderRefuses(frame, *id);
}

void OnOrdersmanagementArchiveSelectedOrders(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    CReferenceDlg reference(frame.window());
    reference.m_strPrompt = "Folder Reference";
    if (reference.DoModal() != ui::IDOK || reference.m_strReference.empty())
        return;
    // A typed reference names a folder: no separators, no climbing out.
    const std::string folder = docs.m_strArchivePath +
                               platform::files::cleanFileName(reference.m_strReference) +
                               platform::formatNow("-%d%b%Y-%H%M%S");
    // The time stamp in the name runs down to the second, so archiving twice under one reference
    // normally gives two folders. If the folder cannot be made, no document is opened and the
    // result counts as Unreadable, which leads into the same failure branch.
    const bool made = platform::files::makeFolder(folder);
    if (made)
        ui::prompter().message("Path created : " + folder);
    const DocumentSet::TargetOpen opened =
        made ? docs.OpenTemporaryOrderDocument(folder, /*startEmptyWhenMissing=*/true)
             : DocumentSet::TargetOpen::Unreadable;
    if (opened != DocumentSet::TargetOpen::StartedEmpty && opened != DocumentSet::TargetOpen::Opened) {
        ui::prompter().message("Cannot create archive order file. Terminating.!!!");
        endWithoutSaving(frame);
        return;
    }
    {
        // The block destroys the list before the temporary document it works with is closed.
        CLoadOrderDlg list(docs, frame.kernel(), CLoadOrderDlg::Mode::ArchiveSelected, frame.window());
        list.DoModal();
    }
    // Each "Archive Orders" already wrote the archive before removing the
    // orders; this writes it once more for an archive left empty.
    docs.SaveTemporaryOrderDocument();
    docs.CloseTemporaryOrderDocument();
    // Saving is not forbidden here, unlike in the failure branch, so the exit sequence can write
    // the order file without the archived orders.
    frame.window()->close();
}

void OnOrdersManagementCopyOrderFromArchive(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    const std::optional<std::string> folder = pickArchiveFolder(docs, "Copy Order from Archive");
    if (!folder)
        return;
    // Stops the open order file from being opened a second time as its own archive.
    if (SameOrderFile(*folder + kOrderFile, openOrderFile(docs))) {
        ui::prompter().message("Archive file same as currently open Orders file.!!");
        return;
    }
    // A folder without an order file is refused here, since an archive started empty would have
    // nothing to copy.
    if (docs.OpenTemporaryOrderDocument(*folder, /*startEmptyWhenMissing=*/false) !=
        DocumentSet::TargetOpen::Opened) {
        ui::prompter().message("Cannot open Archive Order file.!!!");
        return;
    }
    {
        CLoadOrderDlg list(docs, frame.kernel(), CLoadOrderDlg::Mode::CopyFromArchive, frame.window());
        list.DoModal();
    }
    docs.CloseTemporaryOrderDocument();
}

// Stores the path as the dialog returns it, in the company document in memory. SwitchFolder maps
// it to a folder when it is needed.
void OnOrdersManagementSetSwitchOrderFolderPath(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    if (!docs.m_pCompanyDoc)
        return;
    CSwitchOrderPathDlg dlg(frame.window());
    dlg.m_strSwitchPath = docs.m_pCompanyDoc->m_strSwitchOrderFolder;
    dlg.m_strDefaultOrderFolder = defaultOrderFolder(docs);
    if (dlg.DoModal() == ui::IDOK)
        docs.m_pCompanyDoc->m_strSwitchOrderFolder = dlg.m_strSwitchPath;
}

// Works as a toggle: from the default order file it goes to the switch folder, and from any other
// file back to the default one. Going back asks for no id and passes an empty one, so a holder
// recorded in the default file refuses the change.
void OnOrdersManagementSwtichOrderFolder(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    if (!docs.m_pOrderDoc)
        return;
    if (!SameOrderFile(openOrderFile(docs), defaultOrderFolder(docs) + kOrderFile)) {
        docs.m_pOrderDoc->m_strLogOnHolder.clear();
        switchOrderFile(frame, defaultOrderFolder(docs), {});
        return;
    }
    // Asked before the holder is cleared, so that cancelling leaves the open file as it was.
    const std::optional<std::string> id = AskLogonId(docs.m_pOrderDoc->m_strLogOnHolder, frame.window());
    if (!id)
        return;
    docs.m_pOrderDoc->m_strLogOnHolder.clear();
    // A stored path that names no folder here cannot be read.
    const std::string switchFolder = SwitchFolder(docs);
    // An empty folder is passed on empty, without a separator that would make it look like a path.
    switchOrderFile(
        frame, switchFolder.empty() ? std::string() : platform::files::withTrailingSeparator(switchFolder),
        *id);
}

void OnOrdersManagementSelectDifferentOrderFolder(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    if (!docs.m_pOrderDoc)
        return;
    const std::optional<std::string> id = AskLogonId(docs.m_pOrderDoc->m_strLogOnHolder, frame.window());
    if (!id)
        return;
    const std::optional<std::string> folder = pickArchiveFolder(docs, "Select Different Order Folder");
    if (!folder)
        return;
    if (SameOrderFile(*folder + kOrderFile, openOrderFile(docs))) {
        ui::prompter().message("Order file same as currently open Orders file.!!");
        return;
    }
    // Checked before the open file is left, because a failed switch inside switchOrderFile ends
    // the program.
    if (!platform::files::fileExists(*folder + kOrderFile)) {
        ui::prompter().message("Order file does not exists.!!");
        return;
    }
    // Every way of backing out lies above this line, so up to here the open document still names
    // its holder.
    docs.m_pOrderDoc->m_strLogOnHolder.clear();
    switchOrderFile(frame, *folder, *id);
}

void OnOrdersManagementBackupFolders(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    docs.BackupFolderCopy(docs.m_strOrderPath + "*.*",
                          docs.m_strBackupPath + "Order" + platform::formatNow("-%d%b-%H%M%S"));
}

void OnOrdersManagementOpenBackupFolderPath(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    // Despite the function's name, the picked files are deleted, one call for each. An empty
    // selection does nothing.
    for (const std::string& file :
         ui::prompter().pickOpenFiles("Delete Backups", docs.m_strBackupPath, kAllFiles))
        docs.BackupDeleteFile(file);
}

void OnOrdersManagementRestoreOrderFile(FrameServices& frame) {
    DocumentSet& docs = frame.docs();
    const std::vector<std::string> picked =
        ui::prompter().pickOpenFiles("Restore Order File", docs.m_strBackupPath, kAllFiles);
    if (picked.empty() || !docs.m_pOrderDoc)
        return;
    // Only the first picked file is used, even when several are selected.
    const std::string& backup = picked.front();
    // A file that is no order file would leave the next start with nothing
    // to open: refuse it before anything changes.
    {
        // The trial load gets its own copy of the loaded versions, which keeps m_versions of the
        // running set out of it.
        platform::LoadedVersions versions = docs.m_versions;
        COrderDoc check(versions);
        check.SetPathName(backup);
        std::string reason;
        bool readable = false;
        // Opening can fail by its result or by an exception; both leave `readable` false and end
        // in the same message with their reason.
        try {
            readable = check.Open() == platform::CDocument::OpenResult::Ok;
            reason = check.lastError();
        } catch (const std::exception& e) {
            reason = e.what();
        }
        if (!readable) {
            ui::prompter().message(
                platform::Format("Cannot read Order file %s (%s).!!!", backup.c_str(), reason.c_str()));
            return;
        }
    }
    const std::string orderFile = docs.m_strOrderPath + kOrderFile;
    // The order of these steps matters. The open documents are saved and closed first, then the
    // backup is copied over the order file. Saving is forbidden last, so that the exit sequence
    // does not write over the restored file.
    docs.m_pOrderDoc->m_strLogOnHolder.clear();
    docs.SaveOpenDocuments();
    docs.CloseOpenDocuments();
    docs.BackupFolderCopy(backup, orderFile);
    endWithoutSaving(frame);
}

} // namespace orders
