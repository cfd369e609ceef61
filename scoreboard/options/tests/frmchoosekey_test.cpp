#include "frmchoosekey.h"
#include "keyexchange.h"
#include "optionsfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The capture for the buzzer command (key "b") with the default keys held.
class ChooseKeyTest : public ::testing::Test {
protected:
    ChooseKeyTest() {
        exchange.KeyPhrase = QStringLiteral("sound the buzzer");
        exchange.OldKey = 'b';
        exchange.NewKey = QStringLiteral("115"); // left over from an earlier capture
    }

    frmChooseKey& Open() {
        dialog = std::make_unique<frmChooseKey>(
            exchange, QList<int>{'s', 'r', 'm', 'p', 'c', 'q', 'w', 'b'}, [this] { ++beeps; });
        dialog->show();
        return *dialog;
    }
    QPushButton* Cancel() { return Control<QPushButton>(dialog.get(), "cmdCancel"); }
    QLabel* Used() { return Control<QLabel>(dialog.get(), "lblUsed"); }

    KeyExchange exchange;
    int beeps = 0;
    std::unique_ptr<frmChooseKey> dialog;
};

} // namespace

TEST_F(ChooseKeyTest, OpensWithPromptAndFreshResult) {
    frmChooseKey& d = Open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Choose Key"));
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(Control<QLabel>(&d, "lblChoose")->text(),
              QStringLiteral("Press the key you would like to sound the buzzer."));
    EXPECT_EQ(exchange.NewKey, QStringLiteral("0"));
    EXPECT_EQ(Used()->text(), QStringLiteral("This key is already in use, please choose another."));
    EXPECT_FALSE(Used()->isVisible());
    EXPECT_EQ(Used()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(Cancel()->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(Cancel()->isDefault());
    EXPECT_EQ(d.focusWidget(), Cancel());
}

TEST_F(ChooseKeyTest, FreeKeyIsAcceptedAndClosesTheDialog) {
    frmChooseKey& d = Open();
    QSignalSpy finished(&d, &QDialog::finished);
    TypeCharacter(Cancel(), u'x');
    EXPECT_EQ(exchange.NewKey, QStringLiteral("120"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(beeps, 0);
}

TEST_F(ChooseKeyTest, HeldKeyIsRefusedUntilAFreeOneComes) {
    frmChooseKey& d = Open();
    TypeCharacter(Cancel(), u's');
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Used()->isVisible());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(exchange.NewKey, QStringLiteral("0"));

    TypeCharacter(Cancel(), u'+');
    EXPECT_EQ(beeps, 2);
    EXPECT_TRUE(d.isVisible());

    TypeCharacter(Cancel(), QChar(233));
    EXPECT_EQ(exchange.NewKey, QStringLiteral("233"));
    EXPECT_FALSE(Used()->isVisibleTo(&d));
    EXPECT_FALSE(d.isVisible());
}

TEST_F(ChooseKeyTest, SpaceIsRefusedAndDoesNotPressTheButton) {
    frmChooseKey& d = Open();
    QSignalSpy clicks(Cancel(), &QPushButton::clicked);
    QTest::keyClick(Cancel(), Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Used()->isVisible());
    EXPECT_EQ(beeps, 1);
}

TEST_F(ChooseKeyTest, OwnKeyIsAccepted) {
    Open();
    TypeCharacter(Cancel(), u'b');
    EXPECT_EQ(exchange.NewKey, QStringLiteral("98"));
    EXPECT_EQ(beeps, 0);
}

TEST_F(ChooseKeyTest, EnterEscapeAndClosingCancel) {
    const std::function<void()> ways[] = {
        [this] { QTest::keyClick(Cancel(), Qt::Key_Return); },
        [this] { QTest::keyClick(Cancel(), Qt::Key_Enter, Qt::KeypadModifier); },
        [this] { QTest::keyClick(Cancel(), Qt::Key_Escape); },
        [this] { QTest::mouseClick(Cancel(), Qt::LeftButton); },
        [this] { dialog->close(); },
    };
    int way = 0;
    for (const auto& cancel : ways) {
        frmChooseKey& d = Open();
        QSignalSpy finished(&d, &QDialog::finished);
        cancel();
        ASSERT_EQ(finished.count(), 1) << way;
        EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected) << way;
        EXPECT_EQ(exchange.NewKey, QStringLiteral("0")) << way;
        EXPECT_EQ(beeps, 0) << way;
        ++way;
    }
}

TEST_F(ChooseKeyTest, KeysWithoutACharacterAreIgnored) {
    frmChooseKey& d = Open();
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_Left, Qt::Key_Up, Qt::Key_Shift, Qt::Key_Tab})
        QTest::keyClick(Cancel(), key);
    // A character beyond Latin-1 cannot be a key code.
    QTest::sendKeyEvent(QTest::Click, Cancel(), Qt::Key_unknown, QString(QChar(0x20AC)),
                        Qt::NoModifier);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(Used()->isVisible());
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(exchange.NewKey, QStringLiteral("0"));
}

TEST_F(ChooseKeyTest, KeysReachingTheDialogItselfAreJudgedToo) {
    frmChooseKey& d = Open();
    TypeCharacter(&d, u'r');
    EXPECT_TRUE(Used()->isVisible());
    EXPECT_EQ(beeps, 1);
    TypeCharacter(&d, u'9');
    EXPECT_EQ(beeps, 2);
    TypeCharacter(&d, u'x');
    EXPECT_EQ(exchange.NewKey, QStringLiteral("120"));
}

TEST(ChooseKey, RefusalWithoutABeepFunctionIsQuiet) {
    KeyExchange exchange;
    exchange.KeyPhrase = QStringLiteral("reset the clock");
    exchange.OldKey = 'r';
    frmChooseKey d(exchange, {'r', 's'}, {});
    d.show();
    TypeCharacter(Control<QPushButton>(&d, "cmdCancel"), u's');
    EXPECT_TRUE(Control<QLabel>(&d, "lblUsed")->isVisible());
    EXPECT_TRUE(d.isVisible());
}
