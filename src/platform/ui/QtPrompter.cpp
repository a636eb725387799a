/*
 * Answers the program's prompts with Qt message boxes, file dialogs and desktop services,
 * converting between Windows-1252 bytes and QString at each call. The four pickers share
 * runFileDialog, which returns nullopt on cancel and otherwise the selected paths. Filter strings
 * go through nameFilters, and defaultSuffix works on its output, so the suffix added to a saved
 * name agrees with the first filter the dialog offers.
 */
#include "platform/ui/QtPrompter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "platform/text/Text.h"

namespace ui {

namespace {

QString caption() {
    return QApplication::applicationDisplayName();
}

std::vector<std::string> toAnsiList(const QStringList& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& s : list)
        out.push_back(platform::toAnsi(s));
    return out;
}

// The dialogs of one kind differ only in file mode and filters.
std::optional<QStringList> runFileDialog(QWidget* parent, const std::string& title, const std::string& start,
                                         const std::string& filter, QFileDialog::FileMode mode,
                                         QFileDialog::AcceptMode accept) {
    QFileDialog dialog(parent, platform::fromAnsi(title), platform::fromAnsi(start));
    // Keeps to Qt's own widget dialog instead of the platform's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    if (mode == QFileDialog::Directory) {
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        // An empty list leaves the dialog's own default filter in place.
        const QStringList filters = QtPrompter::nameFilters(filter);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
    }
    if (accept == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(QtPrompter::defaultSuffix(filter));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles();
}

// Room the window manager's title bar needs beside the title: the window
// icon and the close box, with their margins.
constexpr int kTitleBarExtras = 140;

// A box sized to its text alone cuts a short message's title to "Br...";
// a spacer under the contents keeps the box as wide as its title bar needs.
void fitTitle(QMessageBox& box) {
    // The spacer goes in a new last row across all columns with zero height, so it adds width but
    // no content. A layout that is not a grid is left as it is.
    const int width = QtPrompter::minimumBoxWidth(box.windowTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
}

} // namespace

int QtPrompter::minimumBoxWidth(const QString& title) {
    // Qt cannot measure the window manager's title, so the font of Qt's own sub-window title bars,
    // made bold, serves as an estimate. A title 60 pixels wide gives 60 + 140 = 200.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtras;
}

QtPrompter& qtPrompter() {
    // Built on the first call and shared by all callers.
    static QtPrompter instance;
    return instance;
}

void QtPrompter::message(const std::string& text) {
    // The program's messages report what went wrong or what it refused.
    QMessageBox box(QMessageBox::Warning, caption(), platform::fromAnsi(text), QMessageBox::Ok, m_parent);
    fitTitle(box);
    box.exec();
}

bool QtPrompter::askYesNo(const std::string& text) {
    QMessageBox box(QMessageBox::Question, caption(), platform::fromAnsi(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close box answer No, never Yes.
    box.setEscapeButton(QMessageBox::No);
    fitTitle(box);
    return box.exec() == QMessageBox::Yes;
}

// An accepted dialog with no selection gives an empty path here, whereas pickOpenFile and
// pickSaveFile treat that case as cancelled.
std::optional<std::string> QtPrompter::pickFolder(const std::string& title, const std::string& startFolder) {
    const auto picked =
        runFileDialog(m_parent, title, startFolder, {}, QFileDialog::Directory, QFileDialog::AcceptOpen);
    if (!picked)
        return std::nullopt;
    return picked->isEmpty() ? std::string() : platform::toAnsi(picked->first());
}

std::optional<std::string> QtPrompter::pickOpenFile(const std::string& title, const std::string& startFolder,
                                                    const std::string& filter) {
    const auto picked = runFileDialog(m_parent, title, startFolder, filter, QFileDialog::ExistingFile,
                                      QFileDialog::AcceptOpen);
    if (!picked || picked->isEmpty())
        return std::nullopt;
    return platform::toAnsi(picked->first());
}

std::vector<std::string> QtPrompter::pickOpenFiles(const std::string& title, const std::string& startFolder,
                                                   const std::string& filter) {
    const auto picked = runFileDialog(m_parent, title, startFolder, filter, QFileDialog::ExistingFiles,
                                      QFileDialog::AcceptOpen);
    return picked ? toAnsiList(*picked) : std::vector<std::string>{};
}

std::optional<std::string> QtPrompter::pickSaveFile(const std::string& title, const std::string& startPath,
                                                    const std::string& filter) {
    // AnyFile allows a name that does not exist yet.
    const auto picked =
        runFileDialog(m_parent, title, startPath, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave);
    if (!picked || picked->isEmpty())
        return std::nullopt;
    return platform::toAnsi(picked->first());
}

bool QtPrompter::startProgram(const std::string& program, const std::vector<std::string>& args) {
    QStringList qtArgs;
    // Each argument stays a separate list entry, so one containing spaces reaches the program
    // whole.
    for (const std::string& a : args)
        qtArgs << platform::fromAnsi(a);
    return QProcess::startDetached(platform::fromAnsi(program), qtArgs);
}

bool QtPrompter::openFolder(const std::string& path) {
    // fromLocalFile builds a proper file URL, so characters such as '#' in the path are not read
    // as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(platform::fromAnsi(path)));
}

bool QtPrompter::openFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(platform::fromAnsi(path)));
}

// Turns description and pattern pairs into Qt's "description (patterns)" form. "CSV Files
// (*.csv)|*.csv||" splits into "CSV Files (*.csv)", "*.csv" and two empty parts; the first pair
// gives "CSV Files (*.csv)" and the empty description at index 2 ends the loop. An empty string
// splits into one part, which has no partner, so the result is empty.
QStringList QtPrompter::nameFilters(const std::string& filter) {
    const QStringList parts = platform::fromAnsi(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (description.isEmpty())
            break; // the "||" that ends the list
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            // As a wildcard "*.*" requires a dot in the name, so "*" is used to match files
            // without an extension too.
            if (!pattern.isEmpty())
                patterns << (pattern == u"*.*" ? QStringLiteral("*") : pattern);
        }
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        // Qt takes the patterns from the last bracket of the text, so the
        // description's own bracket (usually a copy of the patterns) is
        // replaced by the patterns that really apply.
        if (description.endsWith(u')')) {
            const qsizetype open = description.lastIndexOf(u'(');
            if (open >= 0)
                description = description.left(open).trimmed();
        }
        // A description that was nothing but its bracket, such as "(*.csv)", is now empty, so the
        // patterns stand in and give "*.csv (*.csv)".
        if (description.isEmpty())
            description = patterns.join(u' ');
        out << description + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return out;
}

// Takes the first pattern of the first filter. From "Books (*.xls *.xlsx)" the text after the last
// bracket, less the closing one, is "*.xls *.xlsx"; its first word is "*.xls" and the suffix
// "xls". "*.tar.gz" would give "tar.gz".
QString QtPrompter::defaultSuffix(const std::string& filter) {
    const QStringList filters = nameFilters(filter);
    if (filters.isEmpty())
        return {};
    const QString& first = filters.first();
    const qsizetype open = first.lastIndexOf(u'(');
    const QString pattern = first.mid(open + 1).chopped(1).section(u' ', 0, 0);
    if (!pattern.startsWith(QStringLiteral("*.")))
        return {};
    const QString suffix = pattern.mid(2);
    // A suffix that still holds a wildcard, as in "*.xl?", cannot be added to a file name
    // literally, so none is given.
    if (suffix.isEmpty() || suffix.contains(u'*') || suffix.contains(u'?') || suffix.contains(u'['))
        return {};
    return suffix;
}

} // namespace ui
