#include "picturebox.h"

#include "ledcolor.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(int bgr) {
    if (m_backColor == bgr) return;
    m_backColor = bgr;
    update();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_focusTarget) m_focusTarget->setFocus(event->reason());
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(event->rect(), FromBgr(m_backColor));
}
