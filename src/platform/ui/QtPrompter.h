#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/ui/Prompter.h"

namespace ui {

// The prompter of the running program: Qt's message boxes, Qt's own
// (non-native) file dialogs, detached processes and the desktop's file manager.
class QtPrompter : public Prompter {
public:
    // Boxes and pickers are modal to this window (usually the main frame).
    void setParentWidget(QWidget* parent) { m_parent = parent; }
    QWidget* parentWidget() const { return m_parent; }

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

    // "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*||" as Qt name filters:
    // "CSV Files (*.csv)", "All Files (*)". "*.*" becomes "*" because on this
    // system it would leave out every name without a dot.
    static QStringList nameFilters(const std::string& filter);
    // The first filter's extension ("csv"), or empty when it has none.
    static QString defaultSuffix(const std::string& filter);
    // The least width of a message box with this title, so that the title
    // bar shows the title whole beside the window's icon and close box.
    static int minimumBoxWidth(const QString& title);

private:
    QPointer<QWidget> m_parent;
};

// The one Qt prompter, installed unless a test replaced it.
QtPrompter& qtPrompter();

} // namespace ui
