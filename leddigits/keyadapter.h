#pragma once

#include <QtCore/qnamespace.h>

class QKeyEvent;
class QMouseEvent;

// The one place where Qt's key and mouse events become the events the LED controls and the
// Tickset controls raise to their hosts, so every control reports the same codes.

// One key as the program's handlers see it: a key-down with a Windows-style virtual key code
// and shift state, then (when the key types a Latin-1 character) a key-press with its code.
struct KeyStroke {
    int KeyCode = 0;  // Left 37, Up 38, Right 39, Down 40, Enter 13, letters 65-90, F1 112 ...
    int Shift = 0;    // 1 Shift, 2 Ctrl, 4 Alt
    int KeyAscii = 0; // 1 to 255, or 0 when the key types no character
};

int VirtualKeyCode(int qtKey, int nativeVirtualKey = 0);
KeyStroke TranslateKey(const QKeyEvent& event);
// The Shift argument of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt, added together.
int KeyShiftState(Qt::KeyboardModifiers modifiers);

// One mouse event as the handlers see it. X and Y are twips from the control's top-left corner.
struct MouseStroke {
    int Button = 0; // 1 left, 2 right, 4 middle
    int Shift = 0;  // as KeyShiftState
    float X = 0;
    float Y = 0;
};

// The Button argument of mouse events: 1 left, 2 right, 4 middle, added together.
int MouseButtonState(Qt::MouseButtons buttons);
// A press or release names the button that changed; a move names every button held.
MouseStroke TranslateMouse(const QMouseEvent& event);
