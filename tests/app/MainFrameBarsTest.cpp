/*
 * Starts the real main frame on an empty temporary folder and checks its menus, two toolbars and
 * status bar through the Qt objects a user would see. The fixture queues the first-start answers,
 * creates the frame, and after each test destroys it and requires that every queued answer was
 * used. The menu and toolbar tests walk the live actions instead of a fixed table, so an added
 * menu item is checked without editing the test, while the toolbar sizes are pinned.
 */
#include <map>
#include <memory>
#include <set>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include "app/shell/CMainFrame.h"
#include "support/FirstStart.h"
#include "support/ScopedDialogDriver.h"
#include "support/ScopedPrompter.h"
#include "support/ScriptedPrompter.h"

namespace {

// The real main frame, started on an empty temporary data folder.
class MainFrameBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        MainFrameOptions options;
        options.dataFolder = tmp.path().toStdString() + "/data";
        options.lockPath = tmp.path().toStdString() + "/lock";
        // The answers must be queued before the frame is built, because creating it is what uses
        // them up.
        testsupport::expectFirstStart(prompter, driver, options.dataFolder);
        frame = std::make_unique<CMainFrame>(options);
        ASSERT_TRUE(frame->OnCreate());
    }
    // setNoSave() has to come while the frame still exists. The leftover checks come last, so
    // anything asked during destruction is counted too.
    void TearDown() override {
        frame->docs().setNoSave();
        frame.reset();
        prompter.verifyAllConsumed();
        EXPECT_TRUE(driver.pendingScripts().empty());
    }

    static QList<QAction*> buttons(const QToolBar* bar) {
        QList<QAction*> out;
        for (QAction* a : bar->actions())
            if (!a->isSeparator())
                out << a;
        return out;
    }

    // Members are destroyed in reverse order, so the frame goes before the driver and prompter,
    // and the folder goes last.
    QTemporaryDir tmp;
    testsupport::ScriptedPrompter prompter;
    testsupport::ScopedPrompter installPrompter{prompter};
    testsupport::ScopedDialogDriver driver;
    std::unique_ptr<CMainFrame> frame;
};

// The character after the single '&', lower case; 0 without one.
QChar accessKey(const QString& text) {
    // "E&xit" gives 'x'. A text that ends in '&' has nothing after it and gives the null
    // character, like a text without one.
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

TEST_F(MainFrameBarsTest, EveryMenuItemHasItsOwnAccessKeyAndTheTipsReadWithoutIt) {
    std::set<QChar> barKeys;
    for (QAction* top : frame->menuBar()->actions()) {
        const QChar key = accessKey(top->text());
        EXPECT_FALSE(key.isNull()) << top->text().toStdString();
        EXPECT_TRUE(barKeys.insert(key).second) << "repeated on the menu bar: " << top->text().toStdString();
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        // A fresh set for each menu: a letter may recur in another menu, but not within one.
        // Lower-casing makes "&Save" and "&step" clash.
        std::set<QChar> keys;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const std::string text = item->text().toStdString();
            const QChar itemKey = accessKey(item->text());
            EXPECT_FALSE(itemKey.isNull()) << text;
            EXPECT_TRUE(keys.insert(itemKey).second)
                << "repeated in " << top->text().toStdString() << ": " << text;
            QString plain = item->text();
            plain.remove(u'&');
            EXPECT_EQ(item->toolTip(), plain) << text;
            EXPECT_EQ(item->statusTip(), plain) << text;
        }
    }
    EXPECT_EQ(frame->action(CMainFrame::ID_APP_EXIT)->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(frame->action(CMainFrame::ID_REPORTS_QUOTATION)->text(), "&Quotation Report");
}

TEST_F(MainFrameBarsTest, EveryToolbarButtonHasAPictogramOfItsOwn) {
    ASSERT_EQ(buttons(frame->topToolBar()).size(), 21);
    ASSERT_EQ(buttons(frame->reportToolBar()).size(), 13);
    std::map<QString, QString> seen; // picture bytes -> tip
    for (const QToolBar* bar : {frame->topToolBar(), frame->reportToolBar()}) {
        for (QAction* a : buttons(bar)) {
            const std::string tip = a->toolTip().toStdString();
            ASSERT_FALSE(a->icon().isNull()) << tip;
            EXPECT_FALSE(a->toolTip().isEmpty());
            // One fixed pixel format makes the alpha test meaningful and the raw bytes of two
            // pictures comparable.
            const QImage picture = a->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
            // This must stop the test, since the loops below read 24 by 24 pixels.
            ASSERT_EQ(picture.size(), QSize(24, 24)) << tip;
            // A pictogram, not a filled tile: it leaves some of its square clear
            // and is drawn in more than a colour or two.
            int clear = 0;
            std::set<QRgb> colours;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    const QRgb px = picture.pixel(x, y);
                    if (qAlpha(px) == 0)
                        ++clear;
                    else
                        colours.insert(px);
                }
            // The square has 576 pixels, so more than one row's worth must be fully clear.
            EXPECT_GT(clear, 24) << tip;
            EXPECT_GT(colours.size(), 8u) << tip;
            // The explicit length keeps zero bytes, and Latin-1 maps each byte to one character,
            // so different pictures give different keys.
            const QString bytes = QString::fromLatin1(reinterpret_cast<const char*>(picture.constBits()),
                                                      picture.sizeInBytes());
            // emplace leaves an earlier entry in place, so on a clash the iterator names the
            // button that had the picture first.
            const auto [it, added] = seen.emplace(bytes, a->toolTip());
            EXPECT_TRUE(added) << tip << " looks like " << it->second.toStdString();
        }
    }
}

TEST_F(MainFrameBarsTest, ReadyReturnsWhenNoCommandIsHighlighted) {
    QStatusBar* bar = frame->statusBar();
    EXPECT_EQ(bar->currentMessage(), "Ready");
    // The second round shows that "Ready" still comes back after a tip has already replaced it
    // once.
    for (int round = 0; round < 2; ++round) {
        // What a menu does on hovering an item and on leaving it.
        QAction* item = frame->action(CMainFrame::ID_MATERIALDATABASE);
        item->showStatusText(frame.get());
        EXPECT_EQ(bar->currentMessage(), "Material Database");
        QStatusTipEvent left{QString()};
        QCoreApplication::sendEvent(frame.get(), &left);
        EXPECT_EQ(bar->currentMessage(), "Ready") << "round " << round;
    }
    // Clearing the bar directly sends no status tip event, so this is a second way back to
    // "Ready".
    bar->clearMessage();
    EXPECT_EQ(bar->currentMessage(), "Ready");
}

} // namespace
