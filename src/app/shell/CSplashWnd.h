#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class CMainFrame;

// The picture behind the report windows. It lives on the main frame's MDI
// area, centred, exactly as large as its picture, and stays until the frame
// goes. At most one exists in the program.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 317;

    // May the window be created at all (not when started for embedding or
    // automation). Set once at start-up, before the frame exists.
    static void EnableSplashScreen(bool enable);
    static bool isSplashScreenEnabled();
    // Creates and shows the window on `frame` when enabled and none exists.
    static void ShowSplashScreen(CMainFrame* frame);
    // Shows or hides the existing window; without one nothing happens.
    static void SplashScreenOnTop(bool show);
    // The one window, or null.
    static CSplashWnd* current();

    // Our own artwork for the window, kWidth x kHeight.
    static QImage picture();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CSplashWnd(QWidget* area);
    void centre();

    QImage m_bitmap;
};
