#pragma once

class DocumentSet;
class QWidget;

namespace platform {
class Profile;
}

// The main frame's small commands: Company Information, Help > General Notes
// and the Tools menu.
namespace shell {

// Profile keys of the programs the Tools menu starts, and what runs when the
// profile names none.
inline constexpr const char* kCalculatorKey = "Tools/Calculator";
inline constexpr const char* kNotepadKey = "Tools/NotePad";
inline constexpr const char* kDefaultCalculator = "gnome-calculator";
inline constexpr const char* kDefaultNotepad = "gedit";

// The company's details in CCompanyInfoDlg; after OK they are stored in the
// company document (written at its next save) and the report header picture
// is redrawn or, without a company name, removed. Cancel changes nothing.
void OnCompanyinformation(DocumentSet& docs, QWidget* parent);
// The company's general notes in CNotesDlg; OK stores them (written at the
// company document's next save).
void OnHelpGeneralNotes(DocumentSet& docs, QWidget* parent);

// Start the configured program; when it cannot start, a message names it
// and the profile setting that chooses it.
void OnToolsCalculator(const platform::Profile& profile);
void OnToolsNotepad(const platform::Profile& profile);
// Opens the default data folder's Excel folder, whichever data folder is open.
void OnToolsExcelReport();

} // namespace shell
