#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

// Every message box, question, file or folder picker and program start of the
// program goes through the installed prompter, so that tests can answer them
// from a script and see every text that was shown. Texts and paths are
// Windows-1252 bytes, as everywhere else in the program.
//
// File filters are written the class library's way: pairs of description and
// patterns separated by '|', patterns separated by ';', ended by "||", for
// example "CSV Files (*.csv)|*.csv||".
class Prompter {
public:
    virtual ~Prompter() = default;

    // A plain box with OK; the caption is the application's name.
    virtual void message(const std::string& text) = 0;
    // True for Yes.
    virtual bool askYesNo(const std::string& text) = 0;

    // nullopt when cancelled; an empty path is a valid answer that callers
    // must handle.
    virtual std::optional<std::string> pickFolder(const std::string& title,
                                                  const std::string& startFolder) = 0;
    virtual std::optional<std::string> pickOpenFile(const std::string& title, const std::string& startFolder,
                                                    const std::string& filter) = 0;
    // Several files at once; empty when cancelled.
    virtual std::vector<std::string> pickOpenFiles(const std::string& title, const std::string& startFolder,
                                                   const std::string& filter) = 0;
    // startPath is a folder, or a folder and a proposed file name. The first
    // filter's extension is added to a name typed without one, and replacing
    // an existing file is asked first.
    virtual std::optional<std::string> pickSaveFile(const std::string& title, const std::string& startPath,
                                                    const std::string& filter) = 0;

    // Starts a program detached from ours; false when it could not start.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& args) = 0;
    // Shows a folder in the desktop's file manager.
    virtual bool openFolder(const std::string& path) = 0;
    // Opens a file in the desktop's program for its kind (a workbook in the
    // spreadsheet program); false when there is none or it could not start.
    virtual bool openFile(const std::string& path) = 0;
};

// The installed prompter; the Qt one unless another was installed.
Prompter& prompter();
// Installs a prompter that outlives its installation; nullptr restores the Qt one.
void setPrompter(Prompter* prompter);

} // namespace ui
