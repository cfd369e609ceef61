// The buzzer on the real window with a fake player.
#include "scoreboardfixture.h"

#include <QFile>

class BuzzerTest : public ScoreboardTest {
protected:
    // The path goes into the settings before Open, so the window meets it while loading; with
    // false it names a file that is not there.
    void OpenWithFile(bool exists) {
        settings.BuzzerFile = folder.filePath(QStringLiteral("horn.wav"));
        if (exists) GiveBuzzerFile();
        Open();
    }
    void Press() { Type(Digits("pledClock").front(), QStringLiteral("b")); }
    int Plays() const { return int(player->Commands().count(QStringLiteral("Play"))); }
};

TEST_F(BuzzerTest, LoadOpensAnExistingFile) {
    OpenWithFile(true);
    EXPECT_EQ(player->Commands(), QStringList{QStringLiteral("Open")});
    EXPECT_EQ(player->FileName(), settings.BuzzerFile);
}

TEST_F(BuzzerTest, APlayingSoundIsNeverRestarted) {
    OpenWithFile(true);
    Press();
    Press();
    // The second press adds no command: the log is Open, Play, the two entries that mid(2) skips
    // below.
    EXPECT_EQ(Plays(), 1);
    player->FinishPlay();
    EXPECT_EQ(player->Commands().mid(2), (QStringList{"Stop", "Prev"})) << "rewound after the end";
    Press();
    EXPECT_EQ(Plays(), 2);
}

TEST_F(BuzzerTest, AFailedPlayDoesNotSilenceTheBuzzer) {
    OpenWithFile(true);
    player->FailNextPlay(true);
    Press();
    // Delivers queued events before the key is pressed again. Failed attempts count as plays too,
    // so 2 means the second press reached the player.
    QCoreApplication::sendPostedEvents();
    Press();
    EXPECT_EQ(Plays(), 2);
}

TEST_F(BuzzerTest, SilentWithoutAFile) {
    OpenWithFile(false);
    Press();
    EXPECT_TRUE(player->Commands().isEmpty()) << "a missing file is not opened";
    settings.BuzzerFile.clear();
    Open();
    Press();
    EXPECT_TRUE(player->Commands().isEmpty());
}

TEST_F(BuzzerTest, ClosingTheWindowClosesThePlayer) {
    OpenWithFile(true);
    // A QPointer turns null if the player is deleted, so the assertion guards reading its log
    // after the close.
    QPointer<FakeWavPlayer> p = player;
    board->close();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Commands().last(), QStringLiteral("Close"));
}

TEST_F(BuzzerTest, OptionsReopenTheChosenFileWithoutCheckingIt) {
    OpenWithFile(true);
    // Changes the setting while the o key is handled. Unlike at load, a missing file still gets an
    // Open.
    onOptions = [this] { settings.BuzzerFile = folder.filePath(QStringLiteral("missing.wav")); };
    Type(Digits("pledClock").front(), QStringLiteral("o"));
    EXPECT_EQ(player->Commands().mid(1), (QStringList{"Close", "Open"}));
    EXPECT_EQ(player->FileName(), settings.BuzzerFile);
}
