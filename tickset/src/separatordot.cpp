/*
 * Paints a circle at a fractional pixel position inside a widget that can only sit on whole
 * pixels. Setting the twips rectangle works out both the covering widget geometry and the circle
 * within it, which painting then uses.
 */
#include "separatordot.h"

#include "ledcolor.h"
#include "twips.h"

#include <QPainter>

#include <cmath>

namespace Tickset {

SeparatorDot::SeparatorDot(const QString& name, int index, QWidget* parent)
    : QWidget(parent), m_index(index) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void SeparatorDot::setFillColor(int bgr) {
    if (bgr == m_fillColor) return;
    m_fillColor = bgr;
    update();
}

void SeparatorDot::SetTwipsRect(const QRectF& twips) {
    if (twips == m_twips) return;
    m_twips = twips;
    const double perPixel = TwipsPerPixel();
    const QRectF exact(twips.left() / perPixel, twips.top() / perPixel, twips.width() / perPixel,
                       twips.height() / perPixel);
    // QRect corners are inclusive, hence the -1: a circle from 2.4 to 5.2 covers pixels 2 to 5 and
    // starts at 0.4 inside the widget.
    const QRect covering(
        QPoint(int(std::floor(exact.left())), int(std::floor(exact.top()))),
        QPoint(int(std::ceil(exact.right())) - 1, int(std::ceil(exact.bottom())) - 1));
    m_circle = exact.translated(-covering.topLeft());
    setGeometry(covering);
    // The circle can shift within unchanged geometry, which alone would cause no repaint.
    update();
}

void SeparatorDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FromBgr(m_fillColor));
    painter.drawEllipse(m_circle);
}

} // namespace Tickset
