// The journal on a real SQLite file in a temporary folder: what a restart gets back, undo and
// redo, the pruning of old history, the bout log.
#include "boutreader.h"
#include "journal.h"
#include "qtprinters.h"
#include "waitforcheckpoint.h"

#include <QFile>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

QJsonObject State(int n) {
    return QJsonObject{{QStringLiteral("version"), 1}, {QStringLiteral("n"), n}};
}

int N(const std::optional<QJsonObject>& state) {
    return state ? state->value(QStringLiteral("n")).toInt(-1) : -1;
}

TEST(Journal, AFreshJournalHasNothingToRestore) {
    QTemporaryDir dir;
    Journal journal(dir.path());
    ASSERT_TRUE(journal.IsOpen());
    EXPECT_EQ(journal.Fault(), JournalFault::None);
    EXPECT_TRUE(journal.TakeNotice().isEmpty());
    EXPECT_FALSE(journal.LastState());
    EXPECT_FALSE(journal.Undo());
    EXPECT_FALSE(journal.Redo());
    EXPECT_TRUE(journal.Bouts().isEmpty());
}

TEST(Journal, TheLastCommitIsWhatARestartGetsBack) {
    QTemporaryDir dir;
    const QJsonObject last{
        {QStringLiteral("version"), 1},
        {QStringLiteral("homeScore"), 12},
        {QStringLiteral("guestScore"), QJsonValue::Null},
        {QStringLiteral("advantage"), QStringLiteral("home")},
        {QStringLiteral("clock"),
         QJsonObject{{QStringLiteral("presetTenths"), 1200}, {QStringLiteral("running"), true}}}};
    {
        Journal journal(dir.path());
        for (int n = 0; n < 5; ++n)
            ASSERT_TRUE(journal.Commit(State(n), "HomePoint", true, n));
        ASSERT_TRUE(journal.Commit(last, "Tick", false, 1'700'000'000'000));
        EXPECT_EQ(journal.LastState(), last);
    }
    // Closed cleanly: everything is in the database file, and the lock is gone.
    EXPECT_FALSE(QFile::exists(dir.filePath("tallymat.sqlite-wal")));
    EXPECT_FALSE(QFile::exists(dir.filePath("tallymat.sqlite.lock")));
    Journal reopened(dir.path());
    EXPECT_EQ(reopened.Fault(), JournalFault::None);
    EXPECT_EQ(reopened.LastState(), last);
}

// Each step: +N an operator's change to state N, tN a tick (not undoable), mN a new match,
// U undo and R redo (each committing what it got back, as the scoreboard does), / a restart.
// The outcome lists what each U and R gave back, - for nothing.
struct UndoCase {
    const char* name;
    const char* steps;
    const char* outcome;
};

class UndoRedo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoRedo, GivesBackTheStatesInOrder) {
    QTemporaryDir dir;
    auto journal = std::make_unique<Journal>(dir.path());
    QStringList outcome;
    qint64 at = 0;
    for (const QString& step : QString::fromLatin1(GetParam().steps).split(' ')) {
        const int n = step.mid(1).toInt();
        if (step == QStringLiteral("/")) {
            journal.reset();
            journal = std::make_unique<Journal>(dir.path());
        } else if (step[0] == '+') {
            ASSERT_TRUE(journal->Commit(State(n), "HomePoint", true, ++at));
        } else if (step[0] == 't') {
            ASSERT_TRUE(journal->Commit(State(n), "Tick", false, ++at));
        } else if (step[0] == 'm') {
            ASSERT_TRUE(journal->Commit(State(n), Journal::kNewMatchReason, true, ++at));
        } else {
            const bool undo = step == QStringLiteral("U");
            const std::optional<QJsonObject> state = undo ? journal->Undo() : journal->Redo();
            outcome << (state ? QString::number(N(state)) : QStringLiteral("-"));
            if (state) {
                ASSERT_TRUE(journal->Commit(*state, undo ? "Undo" : "Redo", false, ++at));
            }
        }
    }
    EXPECT_EQ(outcome.join(' '), QString::fromLatin1(GetParam().outcome));
    EXPECT_EQ(journal->Fault(), JournalFault::None);
}

INSTANTIATE_TEST_SUITE_P(
    Journal, UndoRedo,
    ::testing::Values(UndoCase{"BackAndForth", "t0 +1 +2 +3 U U R R R", "2 1 2 3 -"},
                      UndoCase{"ToTheFirstChange", "t0 +1 +2 U U U", "1 0 -"},
                      UndoCase{"NothingBeforeTheFirstCommit", "+1 U R", "- -"},
                      UndoCase{"TicksAreNotUndone", "t0 +1 t2 t3 +4 t5 U U", "3 0"},
                      UndoCase{"ANewChangeDropsTheRedo", "t0 +1 +2 U +5 R U U", "1 - 1 0"},
                      UndoCase{"ATickKeepsTheRedo", "t0 +1 +2 U t7 R", "1 2"},
                      UndoCase{"RedoThenUndoAgain", "t0 +1 +2 U R U", "1 2 1"},
                      UndoCase{"UndoesTheNewMatch", "t0 +1 m10 +11 U U U", "10 1 0"},
                      UndoCase{"AcrossARestart", "t0 +1 +2 +3 / U U / R R / R", "2 1 2 3 -"},
                      UndoCase{"ADroppedRedoStaysDroppedAfterARestart", "t0 +1 +2 U +5 / R U",
                               "1 - 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Journal, KeepsHistoryFromThePreviousMatchOn) {
    QTemporaryDir dir;
    Journal journal(dir.path(), 0ms);
    qint64 at = 0;
    for (int n : {1, 2, 3})
        ASSERT_TRUE(journal.Commit(State(n), "HomePoint", true, ++at));
    ASSERT_TRUE(journal.Commit(State(10), Journal::kNewMatchReason, true, ++at));
    ASSERT_TRUE(journal.Commit(State(11), "HomePoint", true, ++at));
    ASSERT_TRUE(journal.Commit(State(20), Journal::kNewMatchReason, true, ++at));
    ASSERT_TRUE(journal.Commit(State(21), "HomePoint", true, ++at));
    // The worker prunes right after a whole checkpoint, before it lets writers in again.
    ASSERT_TRUE(WaitForCheckpoint(journal));

    QStringList outcome;
    for (int i = 0; i < 5; ++i) {
        const std::optional<QJsonObject> state = journal.Undo();
        outcome << (state ? QString::number(N(state)) : QStringLiteral("-"));
        if (state) {
            ASSERT_TRUE(journal.Commit(*state, "Undo", false, ++at));
        }
    }
    // Back through this match and the previous one; what came before that is gone.
    EXPECT_EQ(outcome.join(' '), QStringLiteral("20 11 10 - -"));
}

TEST(Journal, KeepsTheBoutLog) {
    QTemporaryDir dir;
    Bout first;
    first.match = 1;
    first.weight = 125;
    first.period = 3;
    first.homePoints = 7;
    first.guestPoints = 4;
    first.homeScore = 3;
    first.guestScore = 0;
    first.homeRidingTenths = 745;
    first.guestRidingTenths = 120;
    first.homeTeam = QStringLiteral("Jönköping, \"Lions\"");
    first.guestTeam = QStringLiteral("Åre\nWK");
    first.startedAtMs = 1'700'000'000'000;
    first.endedAtMs = 1'700'000'420'500;
    Bout dark;
    dark.homeTeam = QStringLiteral("Home");
    dark.guestTeam = QStringLiteral("Guest");
    {
        Journal journal(dir.path());
        ASSERT_TRUE(journal.AddBout(first));
        ASSERT_TRUE(journal.AddBout(dark));
    }
    Journal reopened(dir.path());
    EXPECT_EQ(reopened.Bouts(), (QList<Bout>{first, dark}));
    // An export from the command line reads them while this instance holds the lock.
    QString error;
    EXPECT_EQ(ReadBouts(dir.path(), &error), (QList<Bout>{first, dark}));
    EXPECT_TRUE(error.isEmpty());
}

TEST(Journal, ReadingBoutsWithoutAJournal) {
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(ReadBouts(dir.path(), &error), QList<Bout>());
    EXPECT_TRUE(error.isEmpty());
    QFile file(dir.filePath("tallymat.sqlite"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("Not a journal at all.\n").repeated(200));
    file.close();
    EXPECT_FALSE(ReadBouts(dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
