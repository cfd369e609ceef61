/*
 * Turns Qt key and mouse events into the control's own signals, with codes and positions supplied
 * by the key adapter. The handlers accept their events, so these do not travel on to the parent
 * widget. Signals go out synchronously, in the order the handlers emit them.
 */
#include "tickset/controlsurface.h"

#include "keyadapter.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Tickset {

class ControlSurface::Private {};

ControlSurface::ControlSurface(QWidget* parent)
    : QWidget(parent), d_surface(std::make_unique<Private>()) {
    setFocusPolicy(Qt::StrongFocus);
    // Hosts hear of pointer moves with no button held, too.
    setMouseTracking(true);
}

ControlSurface::~ControlSurface() = default;

void ControlSurface::keyPressEvent(QKeyEvent* event) {
    const KeyStroke stroke = TranslateKey(*event);
    emit KeyDown(stroke.KeyCode, stroke.Shift);
    // A key without a character code raises KeyDown alone; otherwise KeyPress follows KeyDown,
    // also on each auto-repeat.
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
    const MouseStroke m = TranslateMouse(*event);
    emit MouseDown(m.Button, m.Shift, m.X, m.Y);
    event->accept();
}

void ControlSurface::mouseMoveEvent(QMouseEvent* event) {
    const MouseStroke m = TranslateMouse(*event);
    emit MouseMove(m.Button, m.Shift, m.X, m.Y);
    event->accept();
}

void ControlSurface::mouseReleaseEvent(QMouseEvent* event) {
    const MouseStroke m = TranslateMouse(*event);
    emit MouseUp(m.Button, m.Shift, m.X, m.Y);
    // A click is a left press released over the control.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
    event->accept();
}

// Qt delivers this in place of the second press, so a left double click raises MouseDown, MouseUp,
// Click, DblClick, MouseUp, Click.
void ControlSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit DblClick();
    event->accept();
}

} // namespace Tickset
