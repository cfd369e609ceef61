#pragma once

#include <QtCore/qnamespace.h>

class QKeyEvent;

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
