/*
 * Turns Qt key and mouse events into plain structs of numeric codes. A key code is sought in a
 * fixed order: the keypad table when the keypad modifier is set, then the X11 keypad keysyms, then
 * the ranges of letters, digits and function keys, and last the table of named keys. Zero means
 * that no code was found, and it is what makes one step hand over to the next. Shift and button
 * states are sums of bits, and mouse positions are converted from pixels to twips.
 */
#include "keyadapter.h"

#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Windows virtual key codes of the keys that are not letters or digits.
struct KeyPair {
    int qtKey;
    int virtualKey;
};

constexpr KeyPair NamedKeys[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    // Punctuation, as on a US keyboard; shifted symbols share their key's code.
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
    {Qt::Key_ParenRight, 48},
    {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
};

// Keypad keys arrive with the keypad modifier and the key of the character they type.
constexpr KeyPair KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// X11 keysyms of the keypad digits XK_KP_0 to XK_KP_9.
constexpr int X11KeypadZero = 0xFFB0;

constexpr int VirtualKeypadZero = 96;

// Returns the code of the first matching row. Neither table holds the code 0, so a result of 0 can
// only mean that the key is not listed.
int Lookup(const KeyPair* begin, const KeyPair* end, int qtKey) {
    for (const KeyPair* p = begin; p != end; ++p)
        if (p->qtKey == qtKey) return p->virtualKey;
    return 0;
}

// The character a key types, when it is exactly one Latin-1 character; Windows types none
// for Delete, where some platforms deliver DEL.
int CharacterCode(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() == 1 && event.key() != Qt::Key_Delete) {
        const int code = text.at(0).unicode();
        // A character beyond Latin-1, such as the euro sign with code 8364, fails this test and
        // ends up as 0.
        if (code >= 1 && code <= 255) return code;
    }
    // Enter, Backspace and Escape still type their control characters when the event brings no
    // text along. Text that is present but out of range does not get this fallback.
    if (text.isEmpty()) {
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Escape:
            return 27;
        default:
            break;
        }
    }
    return 0;
}

} // namespace

// Shift and Alt held together give 1 + 4 = 5; other modifiers, such as the keypad one, add
// nothing.
int KeyShiftState(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

int VirtualKeyCode(int qtKey, int nativeVirtualKey) {
    // Tested before the Qt key, because a keypad digit would otherwise be taken for the one in the
    // top row. Keysym 0xFFB7 gives 96 + 7 = 103, where the top row 7 gives 55.
    if (nativeVirtualKey >= X11KeypadZero && nativeVirtualKey <= X11KeypadZero + 9)
        return VirtualKeypadZero + (nativeVirtualKey - X11KeypadZero);
    // Qt numbers the keys within each of these ranges consecutively, so an offset is enough: Key_C
    // gives 65 + 2 = 67, and Key_F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    return Lookup(std::begin(NamedKeys), std::end(NamedKeys), qtKey);
}

KeyStroke TranslateKey(const QKeyEvent& event) {
    KeyStroke stroke;
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            stroke.KeyCode = VirtualKeypadZero + (key - Qt::Key_0);
        else
            stroke.KeyCode = Lookup(std::begin(KeypadKeys), std::end(KeypadKeys), key);
    }
    // Reached with 0 by ordinary keys and by keypad keys missing from the keypad table. Keypad
    // Enter, for one, gets its 13 here from the named keys.
    if (stroke.KeyCode == 0)
        stroke.KeyCode = VirtualKeyCode(key, static_cast<int>(event.nativeVirtualKey()));
    stroke.Shift = KeyShiftState(event.modifiers());
    stroke.KeyAscii = CharacterCode(event);
    return stroke;
}

int MouseButtonState(Qt::MouseButtons buttons) {
    int state = 0;
    if (buttons & Qt::LeftButton) state |= 1;
    if (buttons & Qt::RightButton) state |= 2;
    if (buttons & Qt::MiddleButton) state |= 4;
    return state;
}

MouseStroke TranslateMouse(const QMouseEvent& event) {
    MouseStroke stroke;
    // Qt reports no single button for a move, so the set of held buttons is read instead: left and
    // right held give 1 + 2 = 3.
    stroke.Button =
        MouseButtonState(event.type() == QEvent::MouseMove ? event.buttons() : event.button());
    stroke.Shift = KeyShiftState(event.modifiers());
    const QPointF p = event.position();
    stroke.X = float(PixelsToTwips(p.x()));
    stroke.Y = float(PixelsToTwips(p.y()));
    return stroke;
}
