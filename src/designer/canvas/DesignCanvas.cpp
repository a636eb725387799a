/*
 * Shows a draw list in a widget of fixed size, asking the source for a new list at every repaint,
 * and turns mouse presses into signals in widget pixels.
 */
#include "designer/canvas/DesignCanvas.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "designer/canvas/DesignRenderer.h"
#include "designer/model/DrawingScale.h"

DesignCanvas::DesignCanvas(QWidget* parent) : QWidget(parent) {
    setFixedSize(designer::kDrawAreaLeft * 2 + designer::kDrawAreaWidth,
                 designer::kDrawAreaTop * 2 + designer::kDrawAreaHeight);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DesignCanvas::setSource(Source source) {
    m_source = std::move(source);
    // Only the change of source schedules a repaint here; when the design behind the source
    // changes, the owner has to call update().
    update();
}

void DesignCanvas::paintEvent(QPaintEvent*) {
    // Calling an empty std::function would throw.
    if (!m_source)
        return;
    QPainter painter(this);
    designer::paintDrawList(painter, m_source());
}

void DesignCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        emit leftPressed(point);
    else if (event->button() == Qt::RightButton)
        emit rightPressed(point);
}

void DesignCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt's own handling would report the second click as one more press.
    if (event->button() == Qt::LeftButton)
        emit leftDoubleClicked(event->position().toPoint());
}
