/*
 * Pins down the contract that tests using FakeWavPlayer lean on: which words count as commands,
 * what gets recorded, and when signals arrive. The timing tests check a signal count before and
 * after DeliverPosted(), which separates signals emitted at once from those posted to the event
 * loop.
 */
#include "fakewavplayer.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Counts both outcome signals of one player. Create it before the first command, since a spy sees
// only what is emitted after it connects.
struct Spies {
    explicit Spies(WavPlayer& player)
        : finished(&player, &WavPlayer::PlayFinished), failed(&player, &WavPlayer::Failed) {}
    QSignalSpy finished;
    QSignalSpy failed;
};

// Delivers what is already posted without running an event loop, so a test decides exactly when
// queued signals arrive.
void DeliverPosted() {
    QCoreApplication::sendPostedEvents();
}

} // namespace

TEST(WavPlayerWords, OnlyTheFiveExactWordsAreCommands) {
    // The rejected entries cover wrong case, blanks on either side, empty text, an unknown word
    // and a trailing newline: parsing neither trims nor folds case.
    const struct {
        const char* text;
        std::optional<WavPlayer::Word> word;
    } cases[] = {
        {"Open", WavPlayer::Word::Open},
        {"Play", WavPlayer::Word::Play},
        {"Stop", WavPlayer::Word::Stop},
        {"Prev", WavPlayer::Word::Prev},
        {"Close", WavPlayer::Word::Close},
        {"play", std::nullopt},
        {"PLAY", std::nullopt},
        {" Play", std::nullopt},
        {"Play ", std::nullopt},
        {"", std::nullopt},
        {"Rewind", std::nullopt},
        {"Open\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WavPlayer::ParseWord(QString::fromUtf8(c.text)), c.word) << '"' << c.text << '"';
}

TEST(FakeWavPlayer, RecordsEveryWordInOrderIncludingIgnoredOnes) {
    FakeWavPlayer player;
    player.SetFileName("buzzer.wav");
    // "play" and the empty string are no commands, yet they must show up in the record at their
    // places.
    const QStringList words{"Open", "Play", "play", "Stop", "Prev", "", "Close"};
    for (const QString& word : words)
        player.Command(word);
    EXPECT_EQ(player.Commands(), words);

    player.ClearCommands();
    player.Command("Open");
    EXPECT_EQ(player.Commands(), QStringList{"Open"});
}

TEST(FakeWavPlayer, PlaysUntilToldTheSoundEnded) {
    FakeWavPlayer player;
    Spies spies(player);
    player.SetFileName("buzzer.wav");
    player.Command("Open");
    ASSERT_TRUE(player.IsOpen());

    player.Command("Play");
    EXPECT_TRUE(player.IsPlaying());
    player.Command("Play"); // a sounding play goes on; no second play starts
    DeliverPosted();
    EXPECT_EQ(spies.finished.count(), 0);

    player.FinishPlay();
    EXPECT_EQ(spies.finished.count(), 1); // at once, not from the event loop
    EXPECT_FALSE(player.IsPlaying());

    // The player is still open after the finished play, so Play works again without another Open.
    // The finished count of 1 checked below is still the one from FinishPlay().
    player.Command("Stop"); // nothing plays: nothing to report
    player.Command("Prev");
    player.Command("Play");
    DeliverPosted();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(spies.finished.count(), 1);
    EXPECT_EQ(spies.failed.count(), 0);
}

TEST(FakeWavPlayer, StopOrCloseCutsAPlayShortFromTheEventLoop) {
    // Each word gets a fresh player and fresh spies, so the counts start at 0 both times.
    for (const char* word : {"Stop", "Close"}) {
        FakeWavPlayer player;
        Spies spies(player);
        player.SetFileName("buzzer.wav");
        player.Command("Open");
        player.Command("Play");

        player.Command(word);
        EXPECT_FALSE(player.IsPlaying()) << word;
        EXPECT_EQ(spies.finished.count(), 0) << word; // never from inside Command()
        DeliverPosted();
        EXPECT_EQ(spies.finished.count(), 1) << word;
        // Stop must leave the player open and Close must not; one comparison covers both.
        EXPECT_EQ(player.IsOpen(), QString(word) == "Stop") << word;
    }
}

TEST(FakeWavPlayer, PlayWithNothingOpenFails) {
    FakeWavPlayer player;
    Spies spies(player);
    player.SetFileName("buzzer.wav");
    player.Command("Play");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(spies.failed.count(), 0);
    DeliverPosted();
    EXPECT_EQ(spies.failed.count(), 1);

    // Closing brings back the state with nothing open, so this Play adds a second failure to the
    // first. No play ever started, so Close has nothing to cut short and finished stays at 0.
    player.Command("Open");
    player.Command("Close");
    player.Command("Play");
    DeliverPosted();
    EXPECT_EQ(spies.failed.count(), 2);
    EXPECT_EQ(spies.finished.count(), 0);
}

TEST(FakeWavPlayer, OpenWithoutAFileNameFails) {
    FakeWavPlayer player;
    Spies spies(player);
    // No SetFileName() came before, which is the whole cause of the failure.
    player.Command("Open");
    EXPECT_FALSE(player.IsOpen());
    DeliverPosted();
    EXPECT_EQ(spies.failed.count(), 1);
}

TEST(FakeWavPlayer, FailNextPlayFailsExactlyOnePlay) {
    FakeWavPlayer player;
    Spies spies(player);
    player.SetFileName("buzzer.wav");
    player.Command("Open");
    player.FailNextPlay(true);

    player.Command("Play");
    EXPECT_FALSE(player.IsPlaying());
    DeliverPosted();
    EXPECT_EQ(spies.failed.count(), 1);

    // The first Play used up the armed failure; this one plays and the failed count stays at 1.
    player.Command("Play");
    EXPECT_TRUE(player.IsPlaying());
    DeliverPosted();
    EXPECT_EQ(spies.failed.count(), 1);
    EXPECT_EQ(spies.finished.count(), 0);

    // End the running play first: a Play during a sounding one changes nothing, so IsPlaying()
    // would be true below even if the cancelled failure were still armed.
    player.FinishPlay();
    player.FailNextPlay(true);
    player.FailNextPlay(false);
    player.Command("Play");
    EXPECT_TRUE(player.IsPlaying());
}
