/*
 * Builds the data folder tree, opens the seven documents kept in it, writes them back on deferred
 * timers or at once, and closes them. CheckAndCreateFolders is the start-up path: it derives the
 * folder paths the other methods rely on, backs up the order file and ends in
 * OpenBrelm2024Documents. The opened documents share m_versions, while the second order document
 * used for a transfer works against m_tempVersions. Once the no-save flag is set, deferred
 * requests and saveDocument write nothing, which keeps an unreadable file as it was found.
 */
#include "documents/DocumentSet.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/files/Files.h"
#include "platform/files/PathNames.h"
#include "platform/process/Exit.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"
#include "records/AppConstants.h"
#include "records/VersionRefused.h"

namespace {

// Order-file backups older than this many seconds are deleted at start.
constexpr std::int64_t kBackupAgeLimit = 691200;

// Strips a whole run of separators of either kind, so "C:\Data\/" becomes "C:\Data". The last
// character is never removed, so a lone "/" stays the root instead of turning into an empty path.
std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

std::string sep() {
    return QDir::separator().toLatin1() == '\\' ? "\\" : "/";
}

} // namespace

DocumentSet::DocumentSet() {
    // The handler captures this. That stays valid because the class cannot be copied and the timer
    // host is a member that dies with it.
    m_timers.setHandler([this](int id) { OnTimer(id); });
}

DocumentSet::~DocumentSet() = default;

std::string DocumentSet::defaultDataFolder() {
    // GenericDataLocation does not contain the application's name, so the folder stays the same
    // whatever name the running program has set. The result has no trailing separator;
    // CheckAndCreateFolders adds it.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::toNativeSeparators(base + "/Brelm2024").toStdString();
}

bool DocumentSet::CheckAndCreateFolders() {
    // A folder set by the caller beforehand wins; the default only fills an empty path.
    if (m_strDataFolder.empty())
        m_strDataFolder = defaultDataFolder();
    // File > Browse may rerun this on a folder that already ends with the
    // separator; one separator between the parts is enough.
    const std::string data = withoutTrailingSeparator(m_strDataFolder);
    struct Folder {
        std::string* path;
        const char* name;
    };
    // Each row ties a path member to its sub-folder name, and the loops below derive, create and
    // terminate the paths from this one table. A new sub-folder needs a row here or its path stays
    // empty.
    const Folder folders[] = {
        {&m_strCompanyPath, "Company"}, {&m_strSystemPath, "System"},     {&m_strLibraryPath, "Library"},
        {&m_strDefLibPath, "DefLib"},   {&m_strMaterialPath, "Material"}, {&m_strCustMatPath, "CustMat"},
        {&m_strOrderPath, "Order"},     {&m_strReportsPath, "Reports"},   {&m_strExcelPath, "Excel"},
        {&m_strArchivePath, "Archive"}, {&m_strBackupPath, "Backup"},     {&m_strDownloadPath, "Download"},
    };
    // The paths are built without the final separator, which is added only after the folders are
    // made: "/d" first gives "/d/Order", later "/d/Order/".
    for (const Folder& f : folders)
        *f.path = data + sep() + f.name;

    // A failure here is not reported: the opening below then starts the
    // documents empty or stops. On a new account the user's data location
    // itself may not exist yet.
    {
        std::error_code ec;
        std::filesystem::create_directories(data, ec);
    }
    platform::files::makeFolder(data);
    for (const Folder& f : folders)
        platform::files::makeFolder(*f.path);

    // From here on the paths end with the separator, and the code below appends bare file names to
    // them.
    m_strDataFolder = data + sep();
    for (const Folder& f : folders)
        *f.path += sep();

    if (onTitleChanged)
        onTitleChanged();

    // Taken before the documents open, so the copy holds the order file as the previous run left
    // it. The dash that starts the time stamp matters: TidyBackupFolder finds backups by the
    // pattern "BrelmOrd-*.dat". A failed copy shows a message but does not stop the start.
    BackupFolderCopy(m_strOrderPath + "BrelmOrd.dat",
                     m_strBackupPath + "BrelmOrd" + platform::formatNow("-%Y-%m-%d-%H%M%S") + ".dat");
    TidyBackupFolder();
    // Must run before the documents open, or a new folder would get an empty default library
    // instead of the shipped one.
    InstallDefaultLibrary();

    return OpenBrelm2024Documents();
}

void DocumentSet::InstallDefaultLibrary() {
    // Only into a folder without a library of its own: the user's or an
    // earlier install's designs are never replaced.
    if (platform::files::findFileNoCase(m_strDefLibPath, "BrelmLib.dat"))
        return;
    // The ":/" prefix names Qt's resource system, so these files are built into the program. One
    // that cannot be opened is skipped, and a failed write is not reported; without a BrelmLib.dat
    // the default library then starts empty.
    const QDir shipped(QStringLiteral(":/deflib"));
    for (const QString& name : shipped.entryList(QDir::Files, QDir::Name)) {
        QFile file(shipped.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The span below only points into this array, so it must stay a named local that outlives
        // the write.
        const QByteArray bytes = file.readAll();
        platform::files::writeFileAtomic(m_strDefLibPath + name.toStdString(),
                                         std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                   static_cast<std::size_t>(bytes.size())));
    }
}

// Reads into a local document and hands it to m_pTempOrderDoc only on success; the failing paths
// reset the member, so a document from an earlier transfer is not mistaken for this one. Callers
// should go by the returned value, because the error text may also be filled when the result is
// StartedEmpty.
DocumentSet::TargetOpen DocumentSet::OpenTemporaryOrderDocument(const std::string& folder,
                                                                bool startEmptyWhenMissing) {
    m_strTempOrderError.clear();
    m_strCurrentArchiveFolder = platform::files::withTrailingSeparator(folder);
    // Copied afresh for each transfer, so a version left by the previous archive does not carry
    // over.
    m_tempVersions = m_versions;
    auto doc = std::make_unique<COrderDoc>(m_tempVersions);
    doc->SetPathName(m_strCurrentArchiveFolder + "BrelmOrd.dat");
    platform::CDocument::OpenResult result;
    try {
        result = doc->Open();
    } catch (const VersionRefused& refused) {
        m_strTempOrderError = refused.what();
        m_pTempOrderDoc.reset();
        return TargetOpen::Newer;
    }
    if (result == platform::CDocument::OpenResult::Ok) {
        m_pTempOrderDoc = std::move(doc);
        return TargetOpen::Opened;
    }
    m_strTempOrderError = doc->lastError();
    // When the caller did not ask for an empty start, a missing file falls through and is reported
    // as Unreadable.
    if (result == platform::CDocument::OpenResult::Missing && startEmptyWhenMissing) {
        m_tempVersions.order = records::kOrderVersion;
        m_pTempOrderDoc = std::make_unique<COrderDoc>(m_tempVersions);
        m_pTempOrderDoc->SetPathName(m_strCurrentArchiveFolder + "BrelmOrd.dat");
        m_pTempOrderDoc->OnNewDocument();
        return TargetOpen::StartedEmpty;
    }
    m_pTempOrderDoc.reset();
    return TargetOpen::Unreadable;
}

// The new file is read while the current order document stays open, and the pointer and folder
// change only after the read has succeeded. A missing file counts as Unreadable here, so switching
// to a folder without an order file never starts an empty one.
DocumentSet::TargetOpen DocumentSet::ReplaceOrderDocument(const std::string& folder) {
    m_strTempOrderError.clear();
    const std::string orderFolder = platform::files::withTrailingSeparator(folder);
    // A refused file leaves the order version of the open file as it was.
    const std::int32_t previousVersion = m_versions.order;
    auto doc = std::make_unique<COrderDoc>(m_versions);
    doc->SetPathName(orderFolder + "BrelmOrd.dat");
    TargetOpen result = TargetOpen::Opened;
    try {
        if (doc->Open() != platform::CDocument::OpenResult::Ok) {
            m_strTempOrderError = doc->lastError();
            result = TargetOpen::Unreadable;
        }
    } catch (const VersionRefused& refused) {
        m_strTempOrderError = refused.what();
        result = TargetOpen::Newer;
    }
    if (result != TargetOpen::Opened) {
        m_versions.order = previousVersion;
        return result;
    }
    // The former document is destroyed here without being written, so its changes must be saved
    // before the call. An order save still pending looks up m_pOrderDoc when its timer fires and
    // therefore writes the new document.
    m_pOrderDoc = std::move(doc);
    m_strOrderPath = orderFolder;
    return TargetOpen::Opened;
}

// Without a temporary document this returns false and shows no message; a message appears only
// when a write was tried and failed. The no-save flag is not consulted, as it guards the seven
// documents of the data folder.
bool DocumentSet::SaveTemporaryOrderDocument() {
    if (!m_pTempOrderDoc)
        return false;
    if (m_pTempOrderDoc->OnSaveDocument())
        return true;
    ui::prompter().message(platform::Format("Cannot write %s file %s (%s).!!!", "Order",
                                            m_pTempOrderDoc->GetPathName().c_str(),
                                            m_pTempOrderDoc->lastError().c_str()));
    return false;
}

// Makes no save of its own, so SaveTemporaryOrderDocument has to come first when the transfer is
// to be kept. Calling it with no temporary document open does nothing.
void DocumentSet::CloseTemporaryOrderDocument() {
    if (m_pTempOrderDoc)
        m_pTempOrderDoc->OnCloseDocument();
    m_pTempOrderDoc.reset();
}

void DocumentSet::TidyBackupFolder() {
    // The limit is 8 days of 86400 seconds. With a clock at 1000000000 it is 999308800, and a
    // backup written at that second or earlier is deleted.
    const std::int64_t limit = static_cast<std::int64_t>(std::time(nullptr)) - kBackupAgeLimit;
    for (const std::string& name : platform::files::listMatching(m_strBackupPath, "BrelmOrd-*.dat")) {
        const std::string path = m_strBackupPath + name;
        const auto written = platform::files::lastWriteTime(path);
        // Age comes from the file's write time, not from the stamp in its name. A backup whose
        // time cannot be read is kept.
        if (written && *written <= limit)
            BackupDeleteFile(path);
    }
}

// A non-zero result is shown to the user and also returned.
std::uint32_t DocumentSet::BackupFolderCopy(const std::string& source, const std::string& target) {
    const std::uint32_t result = platform::files::shellCopy(source, target);
    if (result != 0)
        ui::prompter().message(platform::files::returnValueMessage(result));
    return result;
}

std::uint32_t DocumentSet::BackupDeleteFile(const std::string& path) {
    const std::uint32_t result = platform::files::shellDelete(path);
    if (result != 0)
        ui::prompter().message(platform::files::returnValueMessage(result));
    return result;
}

// Opens one of the seven documents. Ok and Missing both return true, the second with a new empty
// document; Damaged sets the no-save flag and returns false. loadedVersion points to the version
// to set on an empty start, and is null for documents that have none to set.
template <class Doc>
bool DocumentSet::openDocument(std::unique_ptr<Doc>& doc, const std::string& path, const char* what,
                               std::int32_t* loadedVersion, std::int32_t currentVersion) {
    doc = std::make_unique<Doc>(m_versions);
    doc->SetPathName(path);
    platform::CDocument::OpenResult result;
    try {
        result = doc->Open();
    } catch (const VersionRefused& refused) {
        // A file newer than the program ends the process here, whereas the temporary and
        // replacement opens catch the same exception and return Newer.
        ui::prompter().message(refused.what());
        platform::exitProcess(VersionRefused::kExitCode);
    }
    switch (result) {
    case platform::CDocument::OpenResult::Ok:
        return true;
    case platform::CDocument::OpenResult::Missing:
        ui::prompter().message(path + " was not found.");
        // A failed read may have left half a document behind.
        doc = std::make_unique<Doc>(m_versions);
        doc->SetPathName(path);
        doc->OnNewDocument();
        // Files this program writes are of the current version, so the
        // records it reads later (customer materials, library designs) must
        // be read against that, not against an empty file's 0.
        if (loadedVersion)
            *loadedVersion = currentVersion;
        return true;
    case platform::CDocument::OpenResult::Damaged:
        break;
    }
    // The file exists but cannot be read: never overwrite it.
    ui::prompter().message(platform::Format("Cannot read %s file %s (%s). Terminating.!!!", what,
                                            path.c_str(), doc->lastError().c_str()));
    // Nothing in this class clears the flag again, so the other six documents are not written
    // either for the rest of this object's life.
    setNoSave();
    return false;
}

// The order of opening matters: the material version must be known before customer materials are
// read, and each merge step runs right after the documents it needs. The first failure stops the
// sequence, leaving later documents unopened and onDocumentsOpened uncalled.
bool DocumentSet::OpenBrelm2024Documents() {
    if (!openDocument(m_pCompanyDoc, m_strCompanyPath + "BrelmComp.dat", "Company", nullptr, 0))
        return false;
    if (!openDocument(m_pMaterialDoc, m_strMaterialPath + "BrelmMat.dat", "Material", &m_versions.material,
                      records::kMaterialVersion))
        return false;
    if (!openDocument(m_pMaterialCustDoc, m_strCustMatPath + "BrelmMatCu.dat", "Customer Material", nullptr,
                      0))
        return false;
    // Needs both material documents, and does nothing if either is absent.
    ReloadCustomerMatData();
    if (!openDocument(m_pSystemDoc, m_strSystemPath + "BrelmSys.dat", "System", &m_versions.system,
                      records::kSystemVersion))
        return false;
    // Relies on m_versions.system, which is settled only once the system document has been opened.
    UpdateSystemCategoryData();
    if (!openDocument(m_pOrderDoc, m_strOrderPath + "BrelmOrd.dat", "Order", &m_versions.order,
                      records::kOrderVersion))
        return false;
    if (!openDocument(m_pLibraryDoc, m_strLibraryPath + "BrelmLib.dat", "Library", nullptr, 0))
        return false;
    if (!openDocument(m_pDefLibraryDoc, m_strDefLibPath + "BrelmLib.dat", "Library", nullptr, 0))
        return false;
    if (onDocumentsOpened)
        onDocumentsOpened();
    return true;
}

namespace {

// The number a key stands for when it is one written with "%ld", else -1.
long keyNumber(const std::string& key) {
    // Refusing a leading zero keeps two keys from sharing one number: "5001" gives 5001, "05001"
    // gives -1 and "0" gives 0.
    if (key.empty() || key.size() > 10 || (key[0] == '0' && key.size() > 1))
        return -1;
    long n = 0;
    for (char c : key) {
        // A minus sign is refused as well, so -1 can only mean that the key is not a number.
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Keys of `map` numbered from `first` up to `limit` - 1, in number order.
// Walking the map rather than every number keeps a huge counter from a
// damaged file from looping for ever.
template <class Map> std::vector<std::string> keysInRange(const Map& map, long first, long limit) {
    // Sorting on the number puts "5000" before "10000", which text order would reverse. The result
    // holds copies of the keys, so a caller may remove entries from the map while going through
    // it.
    std::vector<std::pair<long, std::string>> found;
    for (const auto& e : map) {
        const long n = keyNumber(e.key);
        if (n >= first && n < limit)
            found.emplace_back(n, e.key);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> keys;
    for (auto& [n, k] : found)
        keys.push_back(std::move(k));
    return keys;
}

// Numbers from here up to the document's next-number counter are customer materials; a counter of
// 5003 covers 5000, 5001 and 5002. Lower numbers are left out of both transfers below.
constexpr long kFirstCustomerMaterial = 5000;

} // namespace

void DocumentSet::ReloadCustomerMatData() {
    if (!m_pMaterialDoc || !m_pMaterialCustDoc)
        return;
    CMaterialDoc& mat = *m_pMaterialDoc;
    CMaterialCustDoc& cust = *m_pMaterialCustDoc;
    // Only a higher customer counter triggers the merge. With equal counters, a customer record
    // that differs from its counterpart is not brought over.
    if (cust.m_nNextCustMaterialNo <= mat.m_nNextCustMaterialNo)
        return;
    // Uses the old material counter, so it must precede the assignment below. With counters of
    // 5001 and 5003, key 5000 is removed here and whichever of 5000 to 5002 the customer map holds
    // are then added.
    for (const std::string& key :
         keysInRange(mat.m_oMaterialMap, kFirstCustomerMaterial, mat.m_nNextCustMaterialNo))
        mat.m_oMaterialMap.RemoveKey(key);
    mat.m_nNextCustMaterialNo = cust.m_nNextCustMaterialNo;
    // Lookup finds each key because the keys were just taken from this same, unchanged map. The
    // records stay in the customer map as well; the transfer asks for their pictures to be moved
    // to the material folder.
    for (const std::string& key :
         keysInRange(cust.m_oMaterialMap, kFirstCustomerMaterial, mat.m_nNextCustMaterialNo))
        mat.m_oMaterialMap.SetAt(key, std::make_unique<CMaterialObject>(*cust.m_oMaterialMap.Lookup(key),
                                                                        m_strCustMatPath, m_strMaterialPath,
                                                                        CMaterialObject::IconTransfer::Move));
}

// The reverse of ReloadCustomerMatData: rebuilds the customer document from the material document.
// It changes pictures and memory only; SaveMaterialCustDocument or SaveOpenDocuments must follow
// to write the file. Afterwards both counters are equal, so a reload has nothing to do.
void DocumentSet::SaveCustomerMatData() {
    if (!m_pMaterialDoc || !m_pMaterialCustDoc)
        return;
    CMaterialDoc& mat = *m_pMaterialDoc;
    CMaterialCustDoc& cust = *m_pMaterialCustDoc;
    // The old pictures go first, since their names are known only from the records that RemoveAll
    // discards.
    for (const auto& e : cust.m_oMaterialMap)
        if (!e.value->m_strPicture.empty())
            platform::files::shellDelete(m_strCustMatPath +
                                         platform::files::cleanFileName(e.value->m_strPicture) + ".bmp");
    cust.m_oMaterialMap.RemoveAll();
    cust.m_nNextCustMaterialNo = mat.m_nNextCustMaterialNo;
    // Pictures are copied, not moved, because the material document still uses them.
    for (const std::string& key :
         keysInRange(mat.m_oMaterialMap, kFirstCustomerMaterial, cust.m_nNextCustMaterialNo))
        cust.m_oMaterialMap.SetAt(
            key, std::make_unique<CMaterialObject>(*mat.m_oMaterialMap.Lookup(key), m_strMaterialPath,
                                                   m_strCustMatPath, CMaterialObject::IconTransfer::Copy));
}

// Gives each member without a category the code of a material from its own list, chosen by
// thickness. Categories already filled are kept, so a second run leaves them alone. The changes
// stay in memory until the system document is saved.
void DocumentSet::UpdateSystemCategoryData() {
    if (!m_pSystemDoc || m_versions.system <= 37 || m_pSystemDoc->m_oSystemMap.empty())
        return;
    for (auto& [key, sys] : m_pSystemDoc->m_oSystemMap) {
        // The references let the loop below write straight into the system record, and the format
        // gives each of the four members its own icon name.
        struct Member {
            std::string& category;
            std::string& icon;
            double total;
            const CSystemObject::MaterialList& list;
            const char* iconFormat;
        };
        Member members[] = {
            {sys->m_strOuterCategory, sys->m_strOuterIcon, double(sys->m_nOuterWidthThk),
             sys->m_oInLenWList_OutPage, "SysOCat%s.bmp"},
            {sys->m_strVentCategory, sys->m_strVentIcon, double(sys->m_nVentWidthThk),
             sys->m_oInLenWList_VntPage, "SysVCat%s.bmp"},
            {sys->m_strTransomeCategory, sys->m_strTransomeIcon, sys->m_dTrnThk, sys->m_oInLenList_TrnPage,
             "SysTCat%s.bmp"},
            {sys->m_strMullionCategory, sys->m_strMullionIcon, sys->m_dMulThk, sys->m_oInLenList_MulPage,
             "SysMCat%s.bmp"},
        };
        for (Member& m : members) {
            if (!m.category.empty())
                continue;
            const double scaled = m.total * 0.9;
            // Thicknesses are whole millimetres; anything out of range matches nothing.
            if (!(scaled > -2.0e9 && scaled < 2.0e9))
                continue;
            // The cast drops the fraction: a thickness of 75 gives 67.5 and a threshold of 67, so
            // a line of 66 is passed over and one of 67 matches. The range test above keeps the
            // cast within 32 bits, and its negated form turns away a NaN too.
            const auto threshold = static_cast<std::int32_t>(scaled);
            const COrderMaterialObject* line = nullptr;
            // The first line that reaches the threshold wins, not the closest. With a threshold of
            // 67, a list of 60, 70, 68 yields 70.
            for (const auto& e : m.list)
                if (e.value->m_nThickness >= threshold) {
                    line = e.value.get();
                    break;
                }
            if (!line)
                continue;
            // The category is set even if no picture is found afterwards. An existing icon name is
            // kept and its file receives the new picture; otherwise key "12" gives "SysOCat12.bmp"
            // for the outer member.
            m.category = line->m_strCode;
            if (m.icon.empty())
                m.icon = platform::Format(m.iconFormat, key.c_str());
            // A picture that cannot be copied leaves the old one; that is all.
            const auto source = platform::files::findFileNoCase(
                m_strMaterialPath, platform::files::cleanFileName(line->m_strPicture) + ".bmp");
            std::error_code ec;
            if (source)
                std::filesystem::copy_file(*source, m_strSystemPath + platform::files::cleanFileName(m.icon),
                                           std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
}

// Nothing is written yet. The document is read when the timer fires, so changes made between the
// request and that moment are saved too.
void DocumentSet::requestSave(int timerId) {
    if (noSave())
        return;
    // Restarting a pending timer coalesces requests made in one command.
    m_timers.SetTimer(timerId, 1);
}

void DocumentSet::OnTimer(int id) {
    // Stopping the timer first makes it fire once per request. It also keeps the same save from
    // starting again while a failure message is on screen.
    m_timers.KillTimer(id);
    switch (id) {
    case kOrderSaveTimer:
        saveDocument(m_pOrderDoc.get(), "Order");
        break;
    case kSystemSaveTimer:
        saveDocument(m_pSystemDoc.get(), "System");
        break;
    case kMaterialSaveTimer:
        saveDocument(m_pMaterialDoc.get(), "Material");
        break;
    // One timer serves both libraries, and the second is still tried when the first fails.
    case kLibrarySaveTimer:
        saveDocument(m_pLibraryDoc.get(), "Library");
        saveDocument(m_pDefLibraryDoc.get(), "Library");
        break;
    case kCustMaterialSaveTimer:
        saveDocument(m_pMaterialCustDoc.get(), "Customer Material");
        break;
    default:
        break;
    }
}

// False means either that nothing was attempted, because of the flag or a null document, or that
// the write failed; only a failed write shows a message.
bool DocumentSet::saveDocument(platform::CDocument* doc, const char* what) {
    if (noSave() || !doc)
        return false;
    if (doc->OnSaveDocument())
        return true;
    ui::prompter().message(platform::Format("Cannot write %s file %s (%s).!!!", what,
                                            doc->GetPathName().c_str(), doc->lastError().c_str()));
    return false;
}

// Writes at once; the company document has no deferred-save timer.
void DocumentSet::SaveCompanyDocument() {
    saveDocument(m_pCompanyDoc.get(), "Company");
}

// The results are ignored on purpose of completeness: one failed write shows its message and the
// remaining documents are still written.
void DocumentSet::SaveOpenDocuments() {
    saveDocument(m_pCompanyDoc.get(), "Company");
    saveDocument(m_pMaterialDoc.get(), "Material");
    saveDocument(m_pMaterialCustDoc.get(), "Customer Material");
    saveDocument(m_pOrderDoc.get(), "Order");
    saveDocument(m_pLibraryDoc.get(), "Library");
    saveDocument(m_pDefLibraryDoc.get(), "Library");
    saveDocument(m_pSystemDoc.get(), "System");
}

// Saves nothing. Each document gets its close call while the others still exist, and only then are
// they released. Null entries are skipped, so a partly completed start-up can be closed as well.
void DocumentSet::CloseOpenDocuments() {
    for (platform::CDocument* doc : std::initializer_list<platform::CDocument*>{
             m_pCompanyDoc.get(), m_pLibraryDoc.get(), m_pDefLibraryDoc.get(), m_pMaterialDoc.get(),
             m_pMaterialCustDoc.get(), m_pOrderDoc.get(), m_pSystemDoc.get()})
        if (doc)
            doc->OnCloseDocument();
    m_pCompanyDoc.reset();
    m_pLibraryDoc.reset();
    m_pDefLibraryDoc.reset();
    m_pMaterialDoc.reset();
    m_pMaterialCustDoc.reset();
    m_pOrderDoc.reset();
    m_pSystemDoc.reset();
    // A save requested for a document that is gone has nothing to write.
    for (int id :
         {kOrderSaveTimer, kSystemSaveTimer, kMaterialSaveTimer, kLibrarySaveTimer, kCustMaterialSaveTimer})
        m_timers.KillTimer(id);
}

void DocumentSet::ExitSequence() {
    if (!noSave()) {
        // Must happen before the save, so that the order file on disk is written with the holder
        // empty.
        if (m_pOrderDoc)
            m_pOrderDoc->m_strLogOnHolder.clear();
        SaveOpenDocuments();
    }
    // Closing runs even when saving is forbidden. It also cancels pending timers, whose documents
    // SaveOpenDocuments has already dealt with when saving is allowed.
    CloseOpenDocuments();
}
