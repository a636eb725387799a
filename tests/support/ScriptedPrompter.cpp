/*
 * Plays the user's part in a test by matching each prompt against a queue of expectations. The
 * expect methods append to the queue, while the overridden prompt methods pack their arguments
 * into a Prompt and pass it to take, which logs it, compares it with the front entry and hands
 * that entry over on a match. Each answering method then turns the entry, or its absence, into its
 * own return type. Since only the front is compared, expectations must be queued in the order the
 * prompts will come.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <utility>

#include "platform/text/Text.h"

namespace testsupport {

namespace {

using Kind = ScriptedPrompter::Kind;

// The kinds left out are the four pickers, whose titles are not compared.
bool matchesText(Kind kind) {
    return kind == Kind::Message || kind == Kind::YesNo || kind == Kind::Start || kind == Kind::OpenFolder ||
           kind == Kind::OpenWith;
}

// Test output is UTF-8; the prompts are Windows-1252.
std::string describe(Kind kind, const std::string& text, bool prefixOnly = false) {
    // In the order of Kind.
    static const char* const names[] = {"message",          "yes/no question",   "folder picker",
                                        "open-file picker", "open-files picker", "save-file picker",
                                        "program start",    "folder opening",    "file opening"};
    // The enum value is the index, so a new Kind needs a name at the same position, or the lookup
    // reads the wrong entry or runs past the end.
    const char* what = names[static_cast<int>(kind)];
    return std::string(what) + (prefixOnly ? " starting with" : "") + " \"" +
           platform::fromAnsi(text).toStdString() + "\"";
}

} // namespace

void ScriptedPrompter::expectMessage(std::string text) {
    m_expected.push_back({Kind::Message, std::move(text)});
}

void ScriptedPrompter::expectMessageStartingWith(std::string prefix) {
    Expectation e{Kind::Message, std::move(prefix)};
    e.prefixOnly = true;
    m_expected.push_back(std::move(e));
}

void ScriptedPrompter::expectYesNo(std::string text, bool answer) {
    m_expected.push_back({Kind::YesNo, std::move(text), answer});
}

// A nullopt answer scripts a user who cancels; the text stays empty because the title is not
// checked.
void ScriptedPrompter::expectFolder(std::optional<std::string> answer) {
    m_expected.push_back({Kind::Folder, {}, false, std::move(answer)});
}

void ScriptedPrompter::expectOpenFile(std::optional<std::string> answer) {
    m_expected.push_back({Kind::OpenFile, {}, false, std::move(answer)});
}

void ScriptedPrompter::expectOpenFiles(std::vector<std::string> answer) {
    m_expected.push_back({Kind::OpenFiles, {}, false, std::nullopt, std::move(answer)});
}

void ScriptedPrompter::expectSaveFile(std::optional<std::string> answer) {
    m_expected.push_back({Kind::SaveFile, {}, false, std::move(answer)});
}

void ScriptedPrompter::expectStart(std::string program, bool started) {
    m_expected.push_back({Kind::Start, std::move(program), started});
}

// The true here is not read: openFolder reports success on any match.
void ScriptedPrompter::expectOpenFolder(std::string path) {
    m_expected.push_back({Kind::OpenFolder, std::move(path), true});
}

void ScriptedPrompter::expectOpenWith(std::string path, bool opened) {
    m_expected.push_back({Kind::OpenWith, std::move(path), opened});
}

void ScriptedPrompter::verifyAllConsumed() {
    for (const Expectation& e : m_expected)
        ADD_FAILURE() << "Expected " << describe(e.kind, e.text, e.prefixOnly) << " never came";
    // Emptied so that a second call does not report the same leftovers.
    m_expected.clear();
}

std::optional<ScriptedPrompter::Expectation> ScriptedPrompter::take(Prompt prompt) {
    // Logged before any check, so shown() also has the prompts that fail. The reference below
    // stays valid because nothing more is added before the return.
    m_shown.push_back(std::move(prompt));
    const Prompt& p = m_shown.back();
    if (m_expected.empty()) {
        // ADD_FAILURE is non-fatal, so the caller still gets an answer and the code under test
        // runs on.
        ADD_FAILURE() << "Unexpected " << describe(p.kind, p.text) << "; no prompt was expected";
        return std::nullopt;
    }
    const Expectation& next = m_expected.front();
    // With prefixOnly, an expected "Error: " accepts "Error: disk full"; without it the whole text
    // must be equal.
    const bool textMatches =
        !matchesText(p.kind) || (next.prefixOnly ? p.text.starts_with(next.text) : p.text == next.text);
    if (next.kind != p.kind || !textMatches) {
        ADD_FAILURE() << "Unexpected " << describe(p.kind, p.text) << "; expected "
                      << describe(next.kind, next.text, next.prefixOnly);
        return std::nullopt;
    }
    // Moved out before pop_front destroys the element; next must not be used after this.
    Expectation taken = std::move(m_expected.front());
    m_expected.pop_front();
    return taken;
}

void ScriptedPrompter::message(const std::string& text) {
    take({Kind::Message, text});
}

bool ScriptedPrompter::askYesNo(const std::string& text) {
    const auto e = take({Kind::YesNo, text});
    return e && e->answer;
}

std::optional<std::string> ScriptedPrompter::pickFolder(const std::string& title,
                                                        const std::string& startFolder) {
    const auto e = take({Kind::Folder, title, startFolder});
    // Null both for a failed match and for a scripted cancel, but only the failed match fails the
    // test.
    return e ? e->path : std::nullopt;
}

std::optional<std::string> ScriptedPrompter::pickOpenFile(const std::string& title,
                                                          const std::string& startFolder,
                                                          const std::string& filter) {
    const auto e = take({Kind::OpenFile, title, startFolder, filter});
    return e ? e->path : std::nullopt;
}

std::vector<std::string> ScriptedPrompter::pickOpenFiles(const std::string& title,
                                                         const std::string& startFolder,
                                                         const std::string& filter) {
    const auto e = take({Kind::OpenFiles, title, startFolder, filter});
    return e ? e->paths : std::vector<std::string>{};
}

std::optional<std::string> ScriptedPrompter::pickSaveFile(const std::string& title,
                                                          const std::string& startPath,
                                                          const std::string& filter) {
    const auto e = take({Kind::SaveFile, title, startPath, filter});
    return e ? e->path : std::nullopt;
}

// The arguments are recorded for shown() but play no part in the match.
bool ScriptedPrompter::startProgram(const std::string& program, const std::vector<std::string>& args) {
    const auto e = take({Kind::Start, program, {}, {}, args});
    return e && e->answer;
}

bool ScriptedPrompter::openFolder(const std::string& path) {
    const auto e = take({Kind::OpenFolder, path});
    return e.has_value();
}

bool ScriptedPrompter::openFile(const std::string& path) {
    const auto e = take({Kind::OpenWith, path});
    return e && e->answer;
}

} // namespace testsupport
