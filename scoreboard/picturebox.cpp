#include "picturebox.h"

#include "ledcolor.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(int bgr) {
    if (m_backColor == bgr) return;
    m_backColor = bgr;
    update();
}

void PictureBox::setFocusColor(int bgr) {
    if (m_focusColor == bgr) return;
    m_focusColor = bgr;
    if (m_focusMarked) update();
}

void PictureBox::SetFocusMarked(bool marked) {
    if (m_focusMarked == marked) return;
    m_focusMarked = marked;
    update();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_focusTarget) m_focusTarget->setFocus(event->reason());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), FromBgr(m_backColor));
    if (!m_focusMarked) return;
    // Faint, so spectators are not distracted: a third of the way from back to focus colour.
    QColor line = FromBgr(m_focusColor);
    const QColor back = FromBgr(m_backColor);
    line.setRgb((line.red() + 2 * back.red()) / 3, (line.green() + 2 * back.green()) / 3,
                (line.blue() + 2 * back.blue()) / 3);
    const int width = std::max(1, height() / 60);
    painter.setPen(QPen(line, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}
