#include "tickset/controlsurface.h"

#include "keyadapter.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Tickset {

namespace {

int ButtonBits(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= 1;
    if (buttons & Qt::RightButton) bits |= 2;
    if (buttons & Qt::MiddleButton) bits |= 4;
    return bits;
}

int ShiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= 1;
    if (modifiers & Qt::ControlModifier) bits |= 2;
    if (modifiers & Qt::AltModifier) bits |= 4;
    return bits;
}

float Twips(double pixels) {
    return float(PixelsToTwips(pixels));
}

} // namespace

ControlSurface::ControlSurface(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Hosts hear of pointer moves with no button held, too.
    setMouseTracking(true);
}

ControlSurface::~ControlSurface() = default;

void ControlSurface::keyPressEvent(QKeyEvent* event) {
    const KeyStroke stroke = TranslateKey(*event);
    emit KeyDown(stroke.KeyCode, stroke.Shift);
    if (stroke.KeyAscii != 0) emit KeyPress(stroke.KeyAscii);
    event->accept();
}

void ControlSurface::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // A held key repeats its key-down, not its release.
    if (event->isAutoRepeat()) return;
    const KeyStroke stroke = TranslateKey(*event);
    emit KeyUp(stroke.KeyCode, stroke.Shift);
}

void ControlSurface::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit MouseDown(ButtonBits(event->button()), ShiftBits(event->modifiers()), Twips(p.x()),
                   Twips(p.y()));
    event->accept();
}

void ControlSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit MouseMove(ButtonBits(event->buttons()), ShiftBits(event->modifiers()), Twips(p.x()),
                   Twips(p.y()));
    event->accept();
}

void ControlSurface::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    emit MouseUp(ButtonBits(event->button()), ShiftBits(event->modifiers()), Twips(p.x()),
                 Twips(p.y()));
    // A click is a left press released over the control.
    if (event->button() == Qt::LeftButton && rect().contains(p.toPoint())) emit Click();
    event->accept();
}

void ControlSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DblClick();
    event->accept();
}

} // namespace Tickset
