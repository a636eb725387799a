/*
 * Draws a picture in code and shows it centred in the main frame's MDI area. A file-wide switch
 * decides whether it may appear and a guarded pointer tracks the single window, so
 * EnableSplashScreen has to be called before the frame's start-up asks for it. Later calls only
 * show or hide that window, and an event filter on the area keeps it centred.
 */
#include "app/shell/CSplashWnd.h"

#include <QFontMetrics>

#include <QEvent>
#include <QFont>
#include <QLinearGradient>
#include <QMdiArea>
#include <QPainter>

#include "app/shell/CMainFrame.h"

namespace {

bool s_enabled = true;
// Cleared by Qt when the window goes with its frame.
QPointer<CSplashWnd> s_window;

} // namespace

void CSplashWnd::EnableSplashScreen(bool enable) {
    s_enabled = enable;
}

bool CSplashWnd::isSplashScreenEnabled() {
    return s_enabled;
}

CSplashWnd* CSplashWnd::current() {
    return s_window.data();
}

// Does nothing if a splash window already exists or the frame has no MDI area. The pointer is set
// only once the picture proves usable, so current() never returns a rejected window.
void CSplashWnd::ShowSplashScreen(CMainFrame* frame) {
    if (!s_enabled || s_window || !frame || !frame->mdiArea())
        return;
    auto* wnd = new CSplashWnd(frame->mdiArea());
    if (wnd->m_bitmap.isNull()) {
        delete wnd;
        return;
    }
    s_window = wnd;
    wnd->centre();
    wnd->show();
    wnd->raise();
    // Paints at once instead of waiting for the event loop, which start-up code may not have
    // reached yet.
    wnd->repaint();
}

void CSplashWnd::SplashScreenOnTop(bool show) {
    CSplashWnd* wnd = s_window.data();
    if (!wnd)
        return;
    if (show) {
        wnd->show();
        // On top of any report still open, as a window owned by the frame is.
        wnd->raise();
        wnd->repaint();
    } else {
        wnd->hide();
    }
}

CSplashWnd::CSplashWnd(QWidget* area) : QWidget(area), m_bitmap(picture()) {
    setObjectName(QStringLiteral("SplashWnd"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_bitmap.size());
    // The frame is maximised after the window appears, and the area changes
    // size with the bars; stay in the middle of it.
    area->installEventFilter(this);
}

void CSplashWnd::centre() {
    if (QWidget* area = parentWidget())
        move((area->width() - width()) / 2, (area->height() - height()) / 2);
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centre();
    // The event is only observed; passing it to the base class lets the area handle its own
    // resize.
    return QWidget::eventFilter(watched, event);
}

// The fixed size equals the picture's, so drawing it covers every pixel, as WA_OpaquePaintEvent
// requires.
void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, m_bitmap);
}

QImage CSplashWnd::picture() {
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x14, 0x2d, 0x4c));
    sky.setColorAt(1, QColor(0x6d, 0x9b, 0xc3));
    p.fillRect(img.rect(), sky);

    // A four-pane casement: frame, mullion and transom, with a glint on each
    // pane.
    const QRect outer(300, 48, 180, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xf2, 0xf2));
    p.drawRect(outer);
    const int bar = 12;
    // Three bars and two panes fill each direction: (180 - 36) / 2 = 72 wide and (220 - 36) / 2 =
    // 92 high. The second column starts at 300 + 12 + 84 = 396 and ends 12 short of the frame's
    // right edge at 480.
    const int paneW = (outer.width() - 3 * bar) / 2;
    const int paneH = (outer.height() - 3 * bar) / 2;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const QRect pane(outer.left() + bar + col * (paneW + bar),
                             outer.top() + bar + row * (paneH + bar), paneW, paneH);
            QLinearGradient glass(pane.topLeft(), pane.bottomRight());
            glass.setColorAt(0, QColor(0xb3, 0xd9, 0xf2));
            glass.setColorAt(1, QColor(0x4a, 0x86, 0xb8));
            p.setBrush(glass);
            p.drawRect(pane);
            p.setPen(QPen(QColor(255, 255, 255, 150), 3));
            p.drawLine(pane.left() + 10, pane.top() + 30, pane.left() + 30, pane.top() + 10);
            p.setPen(Qt::NoPen);
        }
    }

    QFont title;
    title.setBold(true);
    title.setItalic(true);
    // Fonts differ between machines: shrink the title until it fits beside
    // the window drawing.
    for (int size = 44; size > 12; size -= 2) {
        title.setPixelSize(size);
        if (QFontMetrics(title).horizontalAdvance(QStringLiteral("Brelm2024")) <= 255)
            break;
    }
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(30, 90, 260, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brelm2024"));
    QFont sub;
    sub.setPixelSize(16);
    p.setFont(sub);
    p.setPen(QColor(0xdc, 0xe8, 0xf4));
    p.drawText(QRect(32, 150, 260, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Windows, doors and glazing\nestimating and production"));
    return img;
}
