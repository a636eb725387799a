#include <clocale>

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/text/Text.h"

// Every test program runs inside a real QApplication (offscreen under CI) and
// with Qt's test paths, so that nothing a test does can reach the user's own
// settings or data folder.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::restoreNumericLocale();
    return RUN_ALL_TESTS();
}
