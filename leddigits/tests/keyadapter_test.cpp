/*
 * Checks how Qt key and mouse events become the numeric codes that the controls' handlers receive,
 * first through the translating functions alone and then through a live Lumiseg whose signals are
 * logged in order. A key gives a code, a shift mask and a character, and the character decides
 * whether a key-press follows the key-down. The last test covers the log messages written when a
 * property value is refused.
 */
#include "keyadapter.h"
#include "logcapture.h"
#include "lumiseg.h"
#include "numberled.h"
#include "qtprinters.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The key is a plain int rather than Qt::Key, so the table can also hold values that are no key,
// such as 0 and -5.
struct VirtualKeyCase {
    int qtKey;
    int virtualKey;
};

// Letters and digits map to their own character codes, so A is 65 and 9 is 57. Return and Enter
// share 13, and a key without a code gives 0.
constexpr VirtualKeyCase VirtualKeyCases[] = {
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_A, 65},
    {Qt::Key_M, 77},
    {Qt::Key_Z, 90},
    {Qt::Key_0, 48},
    {Qt::Key_9, 57},
    {Qt::Key_F1, 112},
    {Qt::Key_F12, 123},
    {Qt::Key_Delete, 46},
    {Qt::Key_Insert, 45},
    {Qt::Key_Home, 36},
    {Qt::Key_End, 35},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_unknown, 0},
    {Qt::Key_VolumeUp, 0},
    {0, 0},
    {-5, 0},
    {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},
};

} // namespace

TEST(KeyAdapter, VirtualKeyCodes) {
    for (const VirtualKeyCase& c : VirtualKeyCases)
        EXPECT_EQ(VirtualKeyCode(c.qtKey), c.virtualKey) << "Qt key 0x" << std::hex << c.qtKey;
}

TEST(KeyAdapter, KeypadDigitsByNativeKeyOrModifier) {
    // X11 delivers XK_KP_5 as the native key.
    EXPECT_EQ(VirtualKeyCode(Qt::Key_5, 0xFFB5), 101);
    // No native key is given here, so the keypad modifier alone must select the keypad range: 96 +
    // 7 = 103, where the top-row 7 would give 55. The modifier must not leak into the shift mask.
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"));
    const KeyStroke stroke = TranslateKey(keypad);
    EXPECT_EQ(stroke.KeyCode, 103);
    EXPECT_EQ(stroke.KeyAscii, '7');
    EXPECT_EQ(stroke.Shift, 0);
}

TEST(KeyAdapter, TranslatesOneEvent) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        KeyStroke expected;
    };
    // Expected values stand in the order code, shift mask, character. Shift adds 1, Ctrl 2 and Alt
    // 4, so all three give 7. Enter and Backspace must yield 13 and 8 even with empty text, while
    // Delete yields no character although its text holds 0x7F.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, QString(), {37, 0, 0}},
        {Qt::Key_S, Qt::NoModifier, QStringLiteral("s"), {83, 0, 's'}},
        {Qt::Key_S, Qt::ShiftModifier, QStringLiteral("S"), {83, 1, 'S'}},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), {67, 2, 3}},
        {Qt::Key_X, Qt::AltModifier, QString(), {88, 4, 0}},
        {Qt::Key_7,
         Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
         QString(),
         {55, 7, 0}},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), {13, 0, 13}},
        {Qt::Key_Enter, Qt::KeypadModifier, QString(), {13, 0, 13}},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), {27, 0, 27}},
        {Qt::Key_Backspace, Qt::NoModifier, QString(), {8, 0, 8}},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), {46, 0, 0}},
        // Platforms report a modifier key's own press without its modifier; Qt adds it.
        {Qt::Key_Shift, Qt::NoModifier, QString(), {16, 1, 0}},
        {Qt::Key_Control, Qt::NoModifier, QString(), {17, 2, 0}},
        {Qt::Key_Adiaeresis, Qt::NoModifier, QString(QChar(0xE4)), {0, 0, 0xE4}},
        // Outside Latin-1, or more than one character: no key-press.
        {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), {0, 0, 0}},
        {Qt::Key_A, Qt::NoModifier, QStringLiteral("ab"), {65, 0, 0}},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        const KeyStroke got = TranslateKey(event);
        SCOPED_TRACE(c.key);
        EXPECT_EQ(got.KeyCode, c.expected.KeyCode);
        EXPECT_EQ(got.Shift, c.expected.Shift);
        EXPECT_EQ(got.KeyAscii, c.expected.KeyAscii);
    }
}

// The handlers rely on the key-down coming before the key-press of the same key.
class DigitKeys : public ::testing::Test {
protected:
    // All three signals write to one list, so a test compares the order between different signals
    // and not just how often each one came.
    void SetUp() override {
        QObject::connect(&digit, &Lumiseg::KeyDown, [this](int code, int shift) {
            log << QStringLiteral("down %1 %2").arg(code).arg(shift);
        });
        QObject::connect(&digit, &Lumiseg::KeyPress,
                         [this](int ascii) { log << QStringLiteral("press %1").arg(ascii); });
        QObject::connect(&digit, &Lumiseg::KeyUp, [this](int code, int shift) {
            log << QStringLiteral("up %1 %2").arg(code).arg(shift);
        });
    }

    Lumiseg digit;
    QStringList log;
};

TEST_F(DigitKeys, AcceptsTheFocus) {
    EXPECT_EQ(digit.focusPolicy(), Qt::StrongFocus);
}

TEST_F(DigitKeys, ArrowGivesKeyDownOnly) {
    QTest::keyClick(&digit, Qt::Key_Left);
    QTest::keyClick(&digit, Qt::Key_Down);
    // An arrow key carries no character, so no press stands between its down and up.
    EXPECT_EQ(log, QStringList({"down 37 0", "up 37 0", "down 40 0", "up 40 0"}));
}

TEST_F(DigitKeys, LettersAndDigitsGiveDownThenPress) {
    QTest::keyClick(&digit, Qt::Key_S);
    // QTest wraps the key in a press and release of Shift itself, hence the extra 16 lines around
    // it. The two S strokes share code 83 but differ in character: 115 for s, 83 for S.
    QTest::keyClick(&digit, 'S', Qt::ShiftModifier);
    QTest::keyClick(&digit, Qt::Key_4);
    EXPECT_EQ(log,
              QStringList({"down 83 0", "press 115", "up 83 0", "down 16 1", "down 83 1",
                           "press 83", "up 83 1", "up 16 0", "down 52 0", "press 52", "up 52 0"}));
}

TEST_F(DigitKeys, ControlKeysTypeTheirCodes) {
    QTest::keyClick(&digit, Qt::Key_Return);
    QTest::keyClick(&digit, Qt::Key_Escape);
    QTest::keyClick(&digit, Qt::Key_Backspace);
    EXPECT_EQ(log, QStringList({"down 13 0", "press 13", "up 13 0", "down 27 0", "press 27",
                                "up 27 0", "down 8 0", "press 8", "up 8 0"}));
}

TEST_F(DigitKeys, ShiftAloneIsKeyDown16) {
    QSignalSpy presses(&digit, &Lumiseg::KeyPress);
    QSignalSpy downs(&digit, &Lumiseg::KeyDown);
    // Pressed without a release, so the spies see the key-down alone. The mask is already 1
    // although Shift is the very key going down.
    QTest::keyPress(&digit, Qt::Key_Shift);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 16);
    EXPECT_EQ(downs.at(0).at(1).toInt(), 1);
    EXPECT_EQ(presses.count(), 0);
}

TEST_F(DigitKeys, AutoRepeatRepeatsKeyDownsOnly) {
    // The final true marks both events as auto-repeat. A held key may arrive as release and press
    // pairs; the release must be swallowed, or the handlers would see the key come up while it is
    // still held.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&digit, &release);
    QCoreApplication::sendEvent(&digit, &press);
    EXPECT_EQ(log, QStringList({"down 38 0"}));
    // An ignored key event would travel on to the parent widget, so the control has to accept it.
    EXPECT_TRUE(press.isAccepted());
}

TEST(MouseAdapter, ButtonsShiftAndTwipsAsTheHandlersSeeThem) {
    // The two coordinates differ, so swapped axes would fail. At 15 twips a pixel they become 60
    // and 150.
    const QPointF at(4, 10);
    // Buttons are bits: left 1, right 2, middle 4. Left and middle held during a move therefore
    // give 5, and Ctrl with Alt gives a shift mask of 2 + 4 = 6. A button outside these three
    // gives 0.
    const struct {
        const char* what;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        int wantButton;
        int wantShift;
    } cases[] = {
        {"left press", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, 1, 0},
        {"right press with Shift", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton,
         Qt::ShiftModifier, 2, 1},
        {"middle release with Ctrl+Alt", QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton,
         Qt::ControlModifier | Qt::AltModifier, 4, 6},
        // A press names the button that changed, not the others held.
        {"right press while left held",
         QEvent::MouseButtonPress,
         Qt::RightButton,
         Qt::LeftButton | Qt::RightButton,
         {},
         2,
         0},
        // A move names every button held.
        {"move holding left and middle",
         QEvent::MouseMove,
         Qt::NoButton,
         Qt::LeftButton | Qt::MiddleButton,
         {},
         5,
         0},
        {"move holding nothing", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {}, 0, 0},
        {"back button", QEvent::MouseButtonPress, Qt::BackButton, Qt::BackButton, {}, 0, 0},
    };
    for (const auto& c : cases) {
        // For a release the held set no longer contains the button, so the result has to come from
        // the button that changed.
        const QMouseEvent event(c.type, at, at, c.button, c.held, c.modifiers);
        const MouseStroke m = TranslateMouse(event);
        EXPECT_EQ(m.Button, c.wantButton) << c.what;
        EXPECT_EQ(m.Shift, c.wantShift) << c.what;
        EXPECT_FLOAT_EQ(m.X, float(PixelsToTwips(4))) << c.what;
        EXPECT_FLOAT_EQ(m.Y, float(PixelsToTwips(10))) << c.what;
    }
}

TEST(LedDigitsLog, RefusedValuesAreLoggedWithTheirReason) {
    // Has to exist before the first refused value, since it collects only what is logged during
    // its lifetime and also turns the category's debug messages on.
    LogCapture log("tallymat.leddigits");
    Lumiseg digit;
    NumberLED group;
    digit.setProperty("Caption", 12);
    digit.setProperty("LEDType", 7);
    group.setProperty("Size", 0);
    group.setProperty("PaddingI", -5);
    // The refused values must leave the defaults in place, for the single digit and the group
    // alike.
    EXPECT_EQ(digit.Caption(), 0);
    EXPECT_EQ(digit.LEDType(), 0);
    EXPECT_EQ(group.Size(), 45);
    EXPECT_EQ(group.PaddingI(), 90);
    const QStringList lines = log.Lines();
    // An assertion that stops the test, because the checks below index the list and would run past
    // its end if a message were absent.
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("Caption 12 ignored: not one digit")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("LEDType 7 ignored")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("Size 0 ignored: outside 1 to 32767")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains("PaddingI -5 ignored: negative")) << lines[3].toStdString();
    EXPECT_TRUE(lines[0].startsWith("debug: ")) << "a routine refusal is a debug message";
}
