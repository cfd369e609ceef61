#pragma once

#include "tickset/tickset_export.h"

#include <QWidget>

#include <memory>

namespace Tickset {

// The surface of a Tickset control: turns the input that reaches the control itself into the
// events its host handles. Button and Shift are bit sets (1 left / Shift, 2 right / Ctrl,
// 4 middle / Alt); X and Y are twips from the control's top-left corner. A key gives KeyDown
// with its virtual key code, then KeyPress when it types a character from 1 to 255.
class TICKSET_EXPORT ControlSurface : public QWidget {
    Q_OBJECT

public:
    explicit ControlSurface(QWidget* parent = nullptr);
    ~ControlSurface() override;

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Room for state the surface may need later without changing the class's size.
    class Private;
    std::unique_ptr<Private> d_surface;
};

} // namespace Tickset
