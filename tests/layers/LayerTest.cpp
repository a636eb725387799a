// Keeps the folders of src/ in their layers: a folder includes only folders
// below it, and the folders without widgets include no widget header. The
// order below is the one the README's "Where the code lives" explains.

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Bottom to top. A file belongs to the longest prefix that matches its path
// under src/; it may include its own layer and the layers before it.
const std::vector<std::vector<std::string>> kLayers = {
    {"platform/"},
    {"records/"},
    {"kernel/"},
    {"documents/"},
    {"designer/model/", "designer/operations/"},
    {"app/dialogs/", "app/materials/", "app/CommandIds.h", "app/FrameServices.h"},
    {"designer/canvas/", "designer/dialogs/"},
    {"orders/"},
    {"reports/"},
    {"databases/", "systems/"},
    {"app/shell/"},
    {"main.cpp"},
};

// Folders that tests and benchmarks drive without a window.
const std::vector<std::string> kWidgetFree = {"records/", "kernel/", "documents/", "designer/model/",
                                              "designer/operations/"};

// Widget headers by name; any header of the QtWidgets module counts too.
const std::set<std::string> kWidgetHeaders = {
    "QWidget",        "QDialog",         "QMainWindow",  "QApplication", "QMessageBox",
    "QFileDialog",    "QAbstractButton", "QPushButton",  "QLabel",       "QLineEdit",
    "QComboBox",      "QTreeWidget",     "QListWidget",  "QTableWidget", "QMdiArea",
    "QMdiSubWindow",  "QMenu",           "QToolBar",     "QStatusBar",   "QTextEdit",
    "QPlainTextEdit", "QCheckBox",       "QRadioButton", "QSpinBox",     "QScrollArea",
    "QGroupBox",      "QTabWidget",      "QTextBrowser", "QPrintDialog", "QPrintPreviewDialog",
};

bool isWidgetHeader(const std::string& header) {
    return kWidgetHeaders.count(header) != 0 || header.rfind("QtWidgets/", 0) == 0 ||
           header.rfind("QWidgets/", 0) == 0;
}

// -1 for a path in no layer.
int layerOf(const std::string& path) {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < kLayers.size(); ++i)
        for (const std::string& prefix : kLayers[i])
            if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > bestLength) {
                best = static_cast<int>(i);
                bestLength = prefix.size();
            }
    return best;
}

bool isWidgetFree(const std::string& path) {
    for (const std::string& prefix : kWidgetFree)
        if (path.compare(0, prefix.size(), prefix) == 0)
            return true;
    return false;
}

struct Include {
    std::string header;
    bool angled;
    int line;
};

std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::size_t i = text.find_first_not_of(" \t");
        if (i == std::string::npos || text[i] != '#')
            continue;
        i = text.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || text.compare(i, 7, "include") != 0)
            continue;
        i = text.find_first_of("<\"", i + 7);
        if (i == std::string::npos)
            continue;
        const char close = text[i] == '<' ? '>' : '"';
        const std::size_t end = text.find(close, i + 1);
        if (end == std::string::npos)
            continue;
        found.push_back({text.substr(i + 1, end - i - 1), text[i] == '<', line});
    }
    return found;
}

// Generated form headers ("ui_X.h") and headers of the folder's own kind are
// not paths under src/.
bool isSourcePath(const std::string& header) {
    return header.find('/') != std::string::npos && header.rfind("ui_", 0) != 0;
}

const fs::path kSource = fs::path(BRELM_SOURCE_DIR) / "src";

std::vector<std::string> sourceFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(fs::relative(entry.path(), kSource).generic_string());
    }
    return files;
}

} // namespace

TEST(Layers, EveryFileOfSrcBelongsToALayer) {
    for (const std::string& file : sourceFiles())
        EXPECT_GE(layerOf(file), 0) << file << " is in no layer: add its folder to the table and the README";
}

TEST(Layers, NoFolderIncludesAFolderAboveIt) {
    for (const std::string& file : sourceFiles()) {
        const int own = layerOf(file);
        for (const Include& inc : includesOf(kSource / file)) {
            if (inc.angled || !isSourcePath(inc.header))
                continue;
            const int target = layerOf(inc.header);
            EXPECT_GE(target, 0) << file << ":" << inc.line << " includes " << inc.header << ", in no layer";
            EXPECT_LE(target, own) << file << ":" << inc.line << " includes " << inc.header
                                   << ", which is above it";
        }
    }
}

TEST(Layers, WidgetFreeFoldersIncludeNoWidgets) {
    for (const std::string& file : sourceFiles()) {
        if (!isWidgetFree(file))
            continue;
        for (const Include& inc : includesOf(kSource / file)) {
            if (inc.angled)
                EXPECT_FALSE(isWidgetHeader(inc.header))
                    << file << ":" << inc.line << " includes <" << inc.header << ">";
            else
                EXPECT_TRUE(inc.header.rfind("platform/ui/", 0) != 0 ||
                            inc.header == "platform/ui/Prompter.h" || inc.header == "platform/ui/TimerHost.h")
                    << file << ":" << inc.line << " includes " << inc.header;
        }
    }
}

// The table above must catch what it is for: a file placed in the wrong
// folder shows up.
TEST(Layers, TheTableOrdersTheFoldersAsTheShapeDoes) {
    EXPECT_LT(layerOf("documents/DocumentSet.h"), layerOf("app/materials/CMaterialListPicker.h"));
    EXPECT_LT(layerOf("designer/model/DesignGrid.h"), layerOf("designer/dialogs/CT9QADlg.h"));
    EXPECT_LT(layerOf("app/FrameServices.h"), layerOf("orders/OrderCommands.h"));
    EXPECT_LT(layerOf("orders/OrderCommands.h"), layerOf("app/shell/CMainFrame.h"));
    EXPECT_EQ(layerOf("app/Unknown.h"), -1);
}
