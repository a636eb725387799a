#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/archive/LoadedVersions.h"
#include "platform/ui/TimerHost.h"
#include "records/CCompanyDoc.h"
#include "records/CLibraryDoc.h"
#include "records/CMaterialCustDoc.h"
#include "records/CMaterialDoc.h"
#include "records/COrderDoc.h"
#include "records/CSystemDoc.h"

// The data folder, its sub-folders and the seven documents, with the save
// requests and the no-save flag. The main frame owns one and offers its
// operations under the same names; tests and benchmarks use it without a
// window.
class DocumentSet {
public:
    // Timer ids of the deferred saves; the main frame's own timers use others.
    enum TimerId : int {
        kOrderSaveTimer = 57,
        kSystemSaveTimer = 59,
        kMaterialSaveTimer = 61,
        kLibrarySaveTimer = 63,
        kCustMaterialSaveTimer = 67,
    };

    DocumentSet();
    ~DocumentSet();
    DocumentSet(const DocumentSet&) = delete;
    DocumentSet& operator=(const DocumentSet&) = delete;

    // The folder a run starts on: Brelm2024 under the user's data location.
    static std::string defaultDataFolder();

    // Folders, order-file backup, tidy and the opening of the seven
    // documents. False when start-up must end the program (the no-save flag
    // is then set and the message shown).
    bool CheckAndCreateFolders();
    bool OpenBrelm2024Documents();
    // The starter default library, into a default-library folder that holds
    // no library file.
    void InstallDefaultLibrary();
    void ReloadCustomerMatData();
    void SaveCustomerMatData();
    void UpdateSystemCategoryData();

    void SaveCompanyDocument();
    void SaveMaterialDocument() { requestSave(kMaterialSaveTimer); }
    void SaveMaterialCustDocument() { requestSave(kCustMaterialSaveTimer); }
    void SaveSystemDocument() { requestSave(kSystemSaveTimer); }
    void SaveLibraryDocument() { requestSave(kLibrarySaveTimer); }
    void SaveOrderDocument() { requestSave(kOrderSaveTimer); }
    void SaveOpenDocuments();
    void CloseOpenDocuments();
    // Unless saving is forbidden: clear the log-on holder and save all seven;
    // then close them.
    void ExitSequence();

    void TidyBackupFolder();
    // Shell copy and delete; a failure shows "Return Value : %X".
    std::uint32_t BackupFolderCopy(const std::string& source, const std::string& target);
    std::uint32_t BackupDeleteFile(const std::string& path);

    // The second order document: the archive, export or switch target of one
    // transfer, on <folder>BrelmOrd.dat. A file that exists but cannot be
    // read is never started empty (it would be overwritten), and a file newer
    // than the program refuses the transfer instead of ending the program.
    enum class TargetOpen { Opened, StartedEmpty, Unreadable, Newer };
    TargetOpen OpenTemporaryOrderDocument(const std::string& folder, bool startEmptyWhenMissing);
    // Writes the temporary document; a failure is reported and returns false.
    bool SaveTemporaryOrderDocument();
    void CloseTemporaryOrderDocument();
    // The order document replaced by the order file of `folder`, which becomes
    // the order folder. Anything but Opened leaves the documents as they were.
    TargetOpen ReplaceOrderDocument(const std::string& folder);
    // Writes the order document now, not at the next deferred save; a
    // failure is reported and returns false.
    bool WriteOrderDocument() { return saveDocument(m_pOrderDoc.get(), "Order"); }
    // Why the last OpenTemporaryOrderDocument or ReplaceOrderDocument failed.
    const std::string& temporaryOrderError() const { return m_strTempOrderError; }

    bool noSave() const { return m_nNoSave != 0; }
    void setNoSave() { m_nNoSave = 1; }

    // Runs a pending deferred save now (tests, and the timers themselves).
    void OnTimer(int id);
    ui::TimerHost& timers() { return m_timers; }

    // The seven documents; null before the first start-up and after closing.
    std::unique_ptr<CCompanyDoc> m_pCompanyDoc;
    std::unique_ptr<CMaterialDoc> m_pMaterialDoc;
    std::unique_ptr<CMaterialCustDoc> m_pMaterialCustDoc;
    std::unique_ptr<COrderDoc> m_pOrderDoc;
    std::unique_ptr<CLibraryDoc> m_pLibraryDoc;
    std::unique_ptr<CLibraryDoc> m_pDefLibraryDoc;
    std::unique_ptr<CSystemDoc> m_pSystemDoc;

    platform::LoadedVersions m_versions;

    std::unique_ptr<COrderDoc> m_pTempOrderDoc;
    // The folder of the temporary order document's file, with the separator.
    std::string m_strCurrentArchiveFolder;
    // The temporary document's own versions, so that reading an archive of
    // another version changes nothing for the documents of the data folder.
    platform::LoadedVersions m_tempVersions;

    // Each folder path ends with the separator after start-up.
    std::string m_strDataFolder;
    std::string m_strCompanyPath;
    std::string m_strSystemPath;
    std::string m_strLibraryPath;
    std::string m_strDefLibPath;
    std::string m_strMaterialPath;
    std::string m_strCustMatPath;
    std::string m_strOrderPath;
    std::string m_strReportsPath;
    std::string m_strExcelPath;
    std::string m_strArchivePath;
    std::string m_strBackupPath;
    std::string m_strDownloadPath;

    // Called after the seven documents are open, to start the main frame's
    // start-up checks (timer 55); and when the title must be rewritten.
    std::function<void()> onDocumentsOpened;
    std::function<void()> onTitleChanged;

private:
    void requestSave(int timerId);
    // Writes one document; a failure is reported, never taken for success.
    bool saveDocument(platform::CDocument* doc, const char* what);
    template <class Doc>
    bool openDocument(std::unique_ptr<Doc>& doc, const std::string& path, const char* what,
                      std::int32_t* loadedVersion, std::int32_t currentVersion);

    std::int32_t m_nNoSave = 0;
    std::string m_strTempOrderError;
    ui::TimerHost m_timers;
};
