/*
 * Draws a circle, oval or rounded outline from stored colours and a border width; the setters ask
 * for a repaint only when a change can be seen, and the painting reads the state afresh.
 */
#include "shape.h"

#include "ledcolor.h"

#include <QPainter>

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
    // Clicks pass through to whatever lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setFillColor(int bgr) {
    if (m_fillColor == bgr) return;
    m_fillColor = bgr;
    if (Filled()) update();
}

void Shape::setBorderColor(int bgr) {
    if (m_borderColor == bgr) return;
    m_borderColor = bgr;
    if (m_borderWidth > 0) update();
}

void Shape::setBorderWidth(int pixels) {
    pixels = std::max(0, pixels);
    if (m_borderWidth == pixels) return;
    m_borderWidth = pixels;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so half its width is taken off each side: a border of 4 insets
    // the box by 2 and stays inside the widget.
    const qreal inset = m_borderWidth / 2.0;
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (m_kind == Kind::Circle) {
        const qreal d = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    }
    p.setPen(m_borderWidth > 0 ? QPen(FromBgr(m_borderColor), m_borderWidth) : QPen(Qt::NoPen));
    p.setBrush(Filled() ? QBrush(FromBgr(m_fillColor)) : QBrush(Qt::NoBrush));
    if (m_kind == Kind::RoundedRectangle) {
        const qreal radius = std::min(box.width(), box.height()) / 6.0;
        p.drawRoundedRect(box, radius, radius);
    } else {
        p.drawEllipse(box);
    }
}
