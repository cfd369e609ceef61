// The command keys, their order and where they are heard.
#include "scoreboardfixture.h"

#include <QApplication>

TEST_F(ScoreboardTest, LoadLeavesTheBoardReadyForAMatch) {
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_0"));
    EXPECT_EQ(Shown(board->pledGuestMatch), QStringLiteral("_0"));
    EXPECT_EQ(Shown(board->pledPeriod), QStringLiteral("1"));
    EXPECT_EQ(Shown(board->pledHomeScore), QStringLiteral("__0"));
    EXPECT_EQ(Shown(board->pledMatch), QStringLiteral("___0"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_2:00"));
    EXPECT_EQ(board->Count.ClockResetValue, 120);
    EXPECT_EQ(board->AdvantageKey, 38);
    EXPECT_FALSE(board->tmrClock1->isActive());
    EXPECT_EQ(board->windowTitle(), QStringLiteral("Tallymat"));
}

TEST_F(ScoreboardTest, CommandKeysAreComparedExactly) {
    QWidget* weight = board->pledWeight.front();
    Type(weight, QStringLiteral("S"));
    EXPECT_FALSE(board->Count.IsClockRunning(0));
    Type(weight, QStringLiteral("Q"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_0"));
    Type(weight, QStringLiteral("s"));
    EXPECT_TRUE(board->Count.IsClockRunning(0));
    Type(weight, QStringLiteral("qqw"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_2"));
    EXPECT_EQ(Shown(board->pledGuestMatch), QStringLiteral("_1"));
}

TEST_F(ScoreboardTest, HelpAndOptionsAnswerBothCases) {
    Type(board->pledClock.front(), QStringLiteral("hHoO"));
    EXPECT_EQ(helpShown, 2);
    EXPECT_EQ(optionsShown, 2);
}

TEST_F(ScoreboardTest, OnlyTheFirstCommandOfAKeyRuns) {
    settings.ResetPeriodKey = 'q'; // also the home point key, which comes later
    Type(board->pledWeight.front(), QStringLiteral("q"));
    EXPECT_EQ(Shown(board->pledPeriod), QStringLiteral("2"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_0"));

    settings.Home1Key = 'h'; // takes the key away from help
    Type(board->pledWeight.front(), QStringLiteral("h"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_1"));
    EXPECT_EQ(helpShown, 0);
}

TEST_F(ScoreboardTest, ACommandDigitTypedIntoADisplayDoesBoth) {
    settings.Home1Key = '5';
    Type(board->pledWeight.front(), QStringLiteral("5\r"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_1"));
    EXPECT_EQ(Shown(board->pledWeight), QStringLiteral("__5"));
}

TEST_F(ScoreboardTest, NewMatchClearsTheMatchButNotTheMeet) {
    Type(board->pledHomeScore.front(), QStringLiteral("12\r"));
    Type(board->pledMatch.front(), QStringLiteral("7\r"));
    Type(board->pledWeight.front(), QStringLiteral("145\rqqwpp"));
    settings.PeriodDuration[1] = 90;
    Type(board->pledWeight.front(), QStringLiteral("m"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_0"));
    EXPECT_EQ(Shown(board->pledGuestMatch), QStringLiteral("_0"));
    EXPECT_EQ(Shown(board->pledPeriod), QStringLiteral("1"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:30"));
    EXPECT_EQ(Shown(board->pledHomeScore), QStringLiteral("_12"));
    EXPECT_EQ(Shown(board->pledMatch), QStringLiteral("___7"));
    EXPECT_EQ(Shown(board->pledWeight), QStringLiteral("145"));
}

TEST_F(ScoreboardTest, NextPeriodPresetsTheClockAndStopsAtNine) {
    Type(board->pledClock.front(), QStringLiteral("p"));
    EXPECT_EQ(Shown(board->pledPeriod), QStringLiteral("2"));
    Type(board->pledClock.front(), QStringLiteral("pp"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:00")); // period 4
    Type(board->pledClock.front(), QStringLiteral("ppppppp"));
    EXPECT_EQ(Shown(board->pledPeriod), QStringLiteral("9"));
    EXPECT_EQ(ClockShown(), QStringLiteral("30.0_"));
}

TEST_F(ScoreboardTest, MatchPointsStopAtNinetyNine) {
    Type(board->pledHomeMatch.front(), QStringLiteral("98\rqqq"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("99"));
}

TEST_F(ScoreboardTest, EveryKeyOnThePeriodDisplayPresetsTheClock) {
    Type(board->pledPeriod.front(), QStringLiteral("4"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:00"));
    Type(board->pledPeriod.front(), QStringLiteral("s"));
    EXPECT_FALSE(board->Count.IsClockRunning(0)) << "started, then preset (stopped) at once";
    Type(board->pledClock.front(), QStringLiteral("s"));
    Tick(5000);
    EXPECT_EQ(ClockShown(), QStringLiteral("55.0_"));
    Type(board->pledPeriod.front(), QStringLiteral("q"));
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_1"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:00"));
    EXPECT_FALSE(board->Count.IsClockRunning(0));
}

TEST_F(ScoreboardTest, ArrowKeysChooseTheAdvantageFromAnyDisplay) {
    const struct {
        Qt::Key key;
        int code;
    } arrows[] = {{Qt::Key_Left, 37}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Up, 38}};
    for (const auto& a : arrows) {
        QTest::keyClick(board->pledMatch.front(), a.key);
        EXPECT_EQ(board->AdvantageKey, a.code);
    }
    QTest::keyClick(board->pledMatch.front(), Qt::Key_Left);
    QTest::keyClick(board->pledMatch.front(), Qt::Key_Shift);
    EXPECT_EQ(board->AdvantageKey, 37) << "other keys leave the holder";
    EXPECT_EQ(Shown(board->pledMatch), QStringLiteral("___0")) << "arrows type nothing";
}

TEST_F(ScoreboardTest, TheWindowHearsKeysWhenNoControlHasTheFocus) {
    QTest::keyClick(board.data(), 'q');
    QTest::keyClick(board.data(), Qt::Key_Right);
    EXPECT_EQ(Shown(board->pledHomeMatch), QStringLiteral("_1"));
    EXPECT_EQ(board->AdvantageKey, 39);
}

TEST_F(ScoreboardTest, FramesHandTheFocusToTheirFirstDigit) {
    board->show();
    QApplication::setActiveWindow(board);
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    EXPECT_EQ(QApplication::focusWidget(), board->pledClock.front()) << "activation";
    EXPECT_TRUE(board->picClock->FocusMarked());
    board->picWeight->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), board->pledWeight.front());
    EXPECT_TRUE(board->picWeight->FocusMarked()) << "the operator sees where keys go";
    EXPECT_FALSE(board->picClock->FocusMarked());
    board->picGuestScore->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), board->pledGuestScore.front());
}
