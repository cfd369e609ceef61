#include "colorswatch.h"

#include "ledcolor.h"

#include <QPainter>

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void ColorSwatch::setBackColor(int bgr) {
    bgr &= 0xFFFFFF;
    if (bgr == m_backColor) return;
    m_backColor = bgr;
    emit BackColorChanged(bgr);
    update();
}

QSize ColorSwatch::sizeHint() const {
    return QSize(48, 26);
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), FromBgr(m_backColor));
    }
    QFrame::paintEvent(event);
}
