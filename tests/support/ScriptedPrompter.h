#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Prompter.h"

namespace testsupport {

// A prompter for tests: it records every prompt and answers from a script of
// expectations, consumed in order. A prompt that does not match the next
// expectation, or comes when none is left, fails the running test and gets a
// safe answer: the message is dropped, the question answered No, the picker
// cancelled, the program not started. A mismatch leaves the expectation in
// place for the prompts that follow.
class ScriptedPrompter : public ui::Prompter {
public:
    enum class Kind { Message, YesNo, Folder, OpenFile, OpenFiles, SaveFile, Start, OpenFolder, OpenWith };

    struct Prompt {
        Kind kind;
        // The message or question; a picker's title; the program started;
        // the folder or file opened.
        std::string text;
        // Where a picker started.
        std::string folder = {};
        // A file picker's filter.
        std::string filter = {};
        // The arguments of a started program.
        std::vector<std::string> args = {};
    };

    // Messages and questions must match exactly; pickers match by kind.
    void expectMessage(std::string text);
    // For messages that end in something the system words (an error text).
    void expectMessageStartingWith(std::string prefix);
    void expectYesNo(std::string text, bool answer);
    void expectFolder(std::optional<std::string> answer);
    void expectOpenFile(std::optional<std::string> answer);
    void expectOpenFiles(std::vector<std::string> answer);
    void expectSaveFile(std::optional<std::string> answer);
    void expectStart(std::string program, bool started = true);
    void expectOpenFolder(std::string path);
    // A file opened with the desktop's program; `opened` is the answer.
    void expectOpenWith(std::string path, bool opened = true);

    // Every prompt in the order it came, matched or not.
    const std::vector<Prompt>& shown() const { return m_shown; }
    // Fails the test for every expectation left, then forgets them.
    void verifyAllConsumed();

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::optional<std::string> pickFolder(const std::string& title, const std::string& startFolder) override;
    std::optional<std::string> pickOpenFile(const std::string& title, const std::string& startFolder,
                                            const std::string& filter) override;
    std::vector<std::string> pickOpenFiles(const std::string& title, const std::string& startFolder,
                                           const std::string& filter) override;
    std::optional<std::string> pickSaveFile(const std::string& title, const std::string& startPath,
                                            const std::string& filter) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& args) override;
    bool openFolder(const std::string& path) override;
    bool openFile(const std::string& path) override;

private:
    struct Expectation {
        Kind kind;
        std::string text; // matched for messages, questions, programs, folders and files
        bool answer = false;
        std::optional<std::string> path = {};
        std::vector<std::string> paths = {};
        bool prefixOnly = false;
    };

    // Records the prompt and takes the matching expectation, or reports the
    // mismatch and returns nullopt.
    std::optional<Expectation> take(Prompt prompt);

    std::deque<Expectation> m_expected;
    std::vector<Prompt> m_shown;
};

} // namespace testsupport
