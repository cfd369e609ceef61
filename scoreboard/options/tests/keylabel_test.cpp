/*
 * Checks that a key code survives the trip through a label's one-character caption, and that
 * unusable codes, bad captions and invisible characters are handled without losing the code.
 */
#include "keylabel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(KeyLabel, EveryKeyCodeComesBackUnchanged) {
    KeyLabel label;
    for (int code = 1; code <= 255; ++code) {
        label.setKeyCode(code);
        ASSERT_EQ(label.Caption().size(), 1);
        EXPECT_EQ(label.Caption().at(0).unicode(), code);
        EXPECT_EQ(label.KeyCode(), code);
    }
}

// Codes outside 1 to 255 are pulled to the nearer end, so 0 gives 1 and 256 gives 255.
TEST(KeyLabel, CodesThatCannotBeTypedAreShownClamped) {
    const struct {
        int code;
        int shown;
    } cases[] = {{0, 1}, {-5, 1}, {-32768, 1}, {256, 255}, {32767, 255}};
    for (const auto& c : cases) {
        KeyLabel label;
        label.setKeyCode(c.code);
        EXPECT_EQ(label.KeyCode(), c.shown) << c.code;
    }
}

TEST(KeyLabel, CaptionMustBeOneLatin1Character) {
    KeyLabel label;
    // A new label has no caption yet, which reads as code 0, a value setKeyCode never leaves
    // behind.
    EXPECT_EQ(label.KeyCode(), 0);
    label.setCaption(QStringLiteral("s"));
    // The spy comes after the first caption, so that change is not counted. The last entry below
    // is valid but equal to the current caption, and so must not signal either.
    QSignalSpy changes(&label, &KeyLabel::CaptionChanged);
    for (const QString& bad : {QString(), QStringLiteral("ab"), QString(QChar(0)),
                               QString(QChar(0x20AC)), QStringLiteral("s")})
        label.setCaption(bad);
    EXPECT_EQ(label.Caption(), QStringLiteral("s"));
    EXPECT_EQ(changes.count(), 0);
    label.setCaption(QString(QChar(233)));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(label.KeyCode(), 233);
}

TEST(KeyLabel, ShowsInvisibleCharactersReadably) {
    // Control codes show as a caret and the character 64 higher: 1 becomes ^A, 27 becomes ^[.
    // Delete is ^?, and other invisible codes show their number.
    const struct {
        int code;
        const char* shown;
    } cases[] = {{'s', "s"},    {'S', "S"},    {'7', "7"},    {'*', "*"},    {1, "^A"},
                 {8, "^H"},     {26, "^Z"},    {27, "^["},    {31, "^_"},    {127, "^?"},
                 {32, "Space"}, {128, "#128"}, {159, "#159"}, {160, "#160"}, {173, "#173"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeyLabel::DisplayText(c.code), QString::fromLatin1(c.shown)) << c.code;
        KeyLabel label;
        label.setKeyCode(c.code);
        EXPECT_EQ(label.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(label.KeyCode(), c.code);
    }
    EXPECT_EQ(KeyLabel::DisplayText(233), QString(QChar(233)));
    EXPECT_EQ(KeyLabel::DisplayText(255), QString(QChar(255)));
}

TEST(KeyLabel, IsABorderedCentredBox) {
    KeyLabel label;
    EXPECT_EQ(label.frameShape(), QFrame::Box);
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
}
