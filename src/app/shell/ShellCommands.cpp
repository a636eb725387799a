/*
 * Carries out the small menu commands. The two dialog commands copy texts from the company
 * document into a dialog, run it modally and copy them back only on OK; without a company document
 * they return before any dialog appears. The program commands share startConfigured, which takes
 * the program from the profile or a built-in default and reports a failed start.
 */
#include "app/shell/ShellCommands.h"

#include <string>

#include "app/dialogs/CCompanyInfoDlg.h"
#include "app/dialogs/CNotesDlg.h"
#include "app/dialogs/CompanyHeader.h"
#include "documents/DocumentSet.h"
#include "platform/files/PathNames.h"
#include "platform/profile/Profile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompter.h"

namespace shell {

namespace {

// A program that is not installed would otherwise leave the menu command
// doing nothing at all; the message says which setting picks another one.
void startConfigured(const platform::Profile& profile, const char* key, const char* fallback,
                     const char* what) {
    std::string program = profile.value(key);
    // An empty setting counts as no choice: with "Tools/NotePad" empty, "gedit" is started.
    if (program.empty())
        program = fallback;
    if (!ui::prompter().startProgram(program, {}))
        ui::prompter().message(
            platform::Format("Cannot start the %s program \"%s\": it is not installed or cannot be run.\n"
                             "The profile setting \"%s\" chooses the program to start.",
                             what, program.c_str(), key));
}

} // namespace

void OnCompanyinformation(DocumentSet& docs, QWidget* parent) {
    if (!docs.m_pCompanyDoc)
        return;
    CCompanyDoc& company = *docs.m_pCompanyDoc;
    // The dialog edits its own copies, so leaving by any way but OK needs no undo.
    CCompanyInfoDlg dlg(parent);
    dlg.m_strCompanyName = company.m_strCompanyName;
    dlg.m_strAddress = company.m_strAddress;
    dlg.m_strTelephone = company.m_strTelephone;
    dlg.m_strFax = company.m_strFax;
    dlg.m_strEmail = company.m_strEmail;
    if (dlg.DoModal() != ui::IDOK)
        return;
    company.m_strCompanyName = dlg.m_strCompanyName;
    company.m_strAddress = dlg.m_strAddress;
    company.m_strTelephone = dlg.m_strTelephone;
    company.m_strFax = dlg.m_strFax;
    company.m_strEmail = dlg.m_strEmail;
    // Comes after the five assignments because the header is made from the company object, which
    // must already hold the new texts.
    CompanyHeader::Update(company, docs.m_strReportsPath);
}

void OnHelpGeneralNotes(DocumentSet& docs, QWidget* parent) {
    if (!docs.m_pCompanyDoc)
        return;
    CNotesDlg dlg(parent);
    dlg.m_strNotes = docs.m_pCompanyDoc->m_strGeneralNotes;
    if (dlg.DoModal() == ui::IDOK)
        docs.m_pCompanyDoc->m_strGeneralNotes = dlg.m_strNotes;
}

void OnToolsCalculator(const platform::Profile& profile) {
    startConfigured(profile, kCalculatorKey, kDefaultCalculator, "calculator");
}

void OnToolsNotepad(const platform::Profile& profile) {
    startConfigured(profile, kNotepadKey, kDefaultNotepad, "text editor");
}

void OnToolsExcelReport() {
    // The separator is ensured first, so a data folder "/home/data" gives "/home/data/Excel/".
    ui::prompter().openFolder(platform::files::withTrailingSeparator(DocumentSet::defaultDataFolder()) +
                              "Excel/");
}

} // namespace shell
