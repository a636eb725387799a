#pragma once

#include <functional>

#include <QPoint>
#include <QWidget>

#include "designer/canvas/DesignDrawList.h"

// The designer's drawing surface. It sits at the dialog's client origin, so
// that its own pixels are the dialog client pixels every design stores, and
// draws the list its source builds on every repaint. Mouse actions are
// reported in the same pixels; a double click is reported once, never also
// as a second press.
class DesignCanvas : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<designer::DrawList()>;

    explicit DesignCanvas(QWidget* parent = nullptr);

    void setSource(Source source);

signals:
    void leftPressed(QPoint point);
    void leftDoubleClicked(QPoint point);
    void rightPressed(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Source m_source;
};
