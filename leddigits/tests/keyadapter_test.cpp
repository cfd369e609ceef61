#include "keyadapter.h"
#include "lumiseg.h"
#include "qtprinters.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct VirtualKeyCase {
    int qtKey;
    int virtualKey;
};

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
    EXPECT_EQ(log, QStringList({"down 37 0", "up 37 0", "down 40 0", "up 40 0"}));
}

TEST_F(DigitKeys, LettersAndDigitsGiveDownThenPress) {
    QTest::keyClick(&digit, Qt::Key_S);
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
    QTest::keyPress(&digit, Qt::Key_Shift);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).toInt(), 16);
    EXPECT_EQ(downs.at(0).at(1).toInt(), 1);
    EXPECT_EQ(presses.count(), 0);
}

TEST_F(DigitKeys, AutoRepeatRepeatsKeyDownsOnly) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&digit, &release);
    QCoreApplication::sendEvent(&digit, &press);
    EXPECT_EQ(log, QStringList({"down 38 0"}));
    EXPECT_TRUE(press.isAccepted());
}
