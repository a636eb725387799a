#include <cstdlib>

#include <QGuiApplication>

#include "fuzz/RtfFuzz.h"

// Laying text out needs fonts, and fonts need an application. Qt's warnings
// about damaged pictures would only slow the run down.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzRtf(data, size);
    return 0;
}
