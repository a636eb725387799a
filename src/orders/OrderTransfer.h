#pragma once

#include <cstdint>
#include <string>
#include <vector>

class COrderDoc;
class DocumentSet;
class QWidget;

// Orders moving between order files: copied within the current file or back
// from an archive, archived, exported to another folder, sent to the switch
// folder. Every target file is the document set's temporary order document;
// a target is written whole before anything changes in the source, so that
// a failed write loses no order.
namespace orders {

// The order file of a folder.
inline constexpr const char* kOrderFile = "BrelmOrd.dat";

// Order files are compared as the Windows program compared them, without
// regard to case; "a//b" and "a/./b" name the same file as "a/b".
bool SameOrderFile(const std::string& a, const std::string& b);

// The number the next order copied into `doc` takes: one more than both its
// last order number and its highest numbered key, so no stored order is ever
// replaced, even where an archive's last number fell behind its keys.
std::int32_t NextTargetNumber(const COrderDoc& doc);

// "Original Order Number = <n> \nLogon id = <id>" before the source's note.
std::string TransferNote(const std::string& sourceNumber, const std::string& logonId,
                         const std::string& sourceNote);

// "Quotation" and "Order" take the suffix (" - Archive", " - Switch"); any
// other status is kept.
std::string MarkedStatus(const std::string& status, const std::string& suffix);

// The folder of the company file's switch path as it is on this machine;
// empty when it names no folder here (another drive, say).
std::string SwitchFolder(const DocumentSet& docs);

// True when the order list's "Send to Switch Folder" must be disabled: the
// switch folder is the data folder's own Order folder.
bool SendDisabled(const DocumentSet& docs);

// "Copy Order": the order `key` of the current file, or of the temporary
// (archive) document when `fromArchive`, copied into the current file under
// its next number with its pictures, and made the current order.
bool CopyOrder(DocumentSet& docs, const std::string& key, bool fromArchive);

// "Archive Orders": the orders, in the order given, copied into the
// temporary (archive) document under their own numbers and written; only then
// removed from the current file with their pictures. False, with every order
// still in place, when the archive could not be written.
bool ArchiveOrders(DocumentSet& docs, const std::vector<std::string>& keys);

// "Export to another Folder", with its questions. True when the orders were
// exported.
bool ExportOrders(DocumentSet& docs, const std::vector<std::string>& keys, QWidget* parent = nullptr);

// "Send to Switch Folder": the order sent to the switch folder, or back to
// the data folder's order file from the switch file. The order list adds the
// transfer note; the item list does not.
bool SendOrderToSwitch(DocumentSet& docs, const std::string& key, bool withTransferNote,
                       QWidget* parent = nullptr);

} // namespace orders
