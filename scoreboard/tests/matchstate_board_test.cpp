// A match on the board as one MatchState: through JSON onto a fresh match and board, refused
// documents, and the Match's Changed signal.
#include "scoreboardfixture.h"

#include "tickset/timeled.h"

#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>

#include <functional>
#include <memory>

using Tickset::Seconds;

namespace {

// Sets the fixture's board beside a second match and window built from its JSON. Both matches
// share the settings and the fake clock, so they can be compared at the same instant.
class MatchStateBoardTest : public ScoreboardTest {
public:
    // The cases below act on the board from tables of lambdas.
    using ScoreboardTest::board;
    using ScoreboardTest::Child;
    using ScoreboardTest::clock;
    using ScoreboardTest::Digits;
    using ScoreboardTest::match;
    using ScoreboardTest::Tick;

    // Looked up at each use, because Open replaces the board between cases.
    QWidget* Clock() const { return Digits("pledClock").front(); }
    void Arrow(Qt::Key key) { QTest::keyClick(Digits("pledMatch").front(), key); }
    // The spy of the case being run, for cases that prepare more before the change.
    QSignalSpy* spy = nullptr;

    // The match, through JSON text, applied to a fresh match shown on a fresh window.
    std::unique_ptr<frmScoreboard> RoundTrip() {
        // Goes through text, not just a QJsonObject, so that whatever writing and parsing would
        // change shows up too.
        const QByteArray text = QJsonDocument(match->State().ToJson()).toJson();
        // Replaces the copy of the call before, so the window that shows that one must be gone by
        // now. In the loop below it is, being local to each round.
        copyMatch = std::make_unique<Match>(settings, clock);
        QString reason;
        const std::optional<MatchState> state =
            MatchState::FromJson(QJsonDocument::fromJson(text).object(), &reason);
        EXPECT_TRUE(state) << reason.toStdString();
        // With no state there is nothing to apply: the expectation above has reported the reason,
        // and the fresh match then fails the comparison as well.
        if (state) copyMatch->Apply(*state, QStringLiteral("Restored"));
        // The window works on copyMatch by reference, so the fixture must keep that match for as
        // long as the caller keeps the window.
        return std::make_unique<frmScoreboard>(settings, MakePlatform(), *copyMatch);
    }
    std::unique_ptr<Match> copyMatch;
};

} // namespace

TEST_F(MatchStateBoardTest, ARestoredBoardIsTheCapturedBoard) {
    const struct {
        const char* name;
        std::function<void(MatchStateBoardTest&)> play;
    } cases[] = {
        {"fresh board", [](auto&) {}},
        {"dark displays",
         [](auto& t) {
             // A "c" clears a display, which must come back as dark and not as 0.
             for (const char* d : {"pledHomeScore", "pledMatch", "pledPeriod", "pledGuestMatch"})
                 Type(t.Digits(d).front(), QStringLiteral("c"));
         }},
        {"every display at its maximum",
         [](auto& t) {
             Type(t.Digits("pledHomeMatch").front(), QStringLiteral("99\r"));
             Type(t.Digits("pledGuestMatch").front(), QStringLiteral("99\r"));
             Type(t.Digits("pledHomeScore").front(), QStringLiteral("199\r"));
             Type(t.Digits("pledGuestScore").front(), QStringLiteral("199\r"));
             Type(t.Digits("pledMatch").front(), QStringLiteral("9999\r"));
             Type(t.Digits("pledWeight").front(), QStringLiteral("999\r"));
             // The period has one digit and takes it without Enter, unlike the displays above.
             Type(t.Digits("pledPeriod").front(), QStringLiteral("9"));
             Type(t.Clock(), QStringLiteral("59.59\r"));
         }},
        {"running clock",
         [](auto& t) {
             // Moves the fake clock off its round value before the start, so that the start
             // instant itself is uneven.
             t.clock.AdvanceMs(37);
             Type(t.Clock(), QStringLiteral("s"));
             t.Tick(3'733);
         }},
        {"stopped clock with a typed reset value",
         [](auto& t) {
             // The typed 1:30 is kept as the reset value besides being the time shown, and the
             // copy needs both.
             Type(t.Clock(), QStringLiteral("1.30\rs"));
             t.Tick(2'000);
             Type(t.Clock(), QStringLiteral("s"));
         }},
        {"home holds, keepers running",
         [](auto& t) {
             // Guest rides for the first 1.5 s and home for the next 2.26 s, so both riding times
             // are above zero when the state is taken.
             t.Arrow(Qt::Key_Right);
             Type(t.Clock(), QStringLiteral("s"));
             t.Tick(1'500);
             t.Arrow(Qt::Key_Left);
             t.Tick(2'260);
         }},
        {"guest holds, keepers running",
         [](auto& t) {
             t.Arrow(Qt::Key_Right);
             Type(t.Clock(), QStringLiteral("s"));
             t.Tick(4'040);
         }},
        {"a typed lead",
         [](auto& t) {
             t.Arrow(Qt::Key_Right);
             // The word template is required because t has a deduced type, and the compiler would
             // otherwise read the angle bracket as "less than".
             Type(t.template Child<Tickset::TimeLED>("tledAd"), QStringLiteral("1.30\r"));
         }},
        {"a running injury timer with time used before",
         [](auto& t) {
             Type(t.Clock(), QStringLiteral("i"));
             t.Tick(20'000);
             Type(t.Clock(), QStringLiteral("sI"));
             // Together with the 5,555 ms below, this leaves times that are not whole tenths, so a
             // round trip that dropped the remainder would drift apart later.
             t.clock.AdvanceMs(1'234);
             t.board->OnTick();
             Type(t.Clock(), QStringLiteral("i"));
             t.clock.AdvanceMs(5'555);
             t.board->OnTick();
         }},
        {"a blood timer run out, shown at zero", [](auto& t) {
             Type(t.Clock(), QStringLiteral("D"));
             t.clock.AdvanceMs(300'000);
             t.board->OnTick();
         }}};
    settings.RuleSet = RuleSetId::Nfhs;
    for (const auto& c : cases) {
        Open();
        c.play(*this);
        // Taken by value before the copy is made, as the comparisons below must not follow the
        // live match.
        const MatchState captured = match->State();
        std::unique_ptr<frmScoreboard> copy = RoundTrip();
        EXPECT_EQ(copyMatch->State(), captured) << c.name;
        // A tick is wanted exactly when the clock or a medical timer runs. Riding time needs no
        // term of its own, as it stops when the clock stops.
        EXPECT_EQ(copy->NextTickMs().has_value(), captured.Clock.Running ||
                                                      captured.HomeMedical.Running ||
                                                      captured.GuestMedical.Running)
            << c.name;
        for (const char* d : {"pledHomeMatch", "pledPeriod", "pledHomeScore", "pledClock"})
            EXPECT_EQ(Shown(DigitsOf(*copy, d)), Shown(Digits(d))) << c.name << " " << d;
        // Both go on counting alike, to the tenth.
        for (int step : {40, 60, 999, 1'001, 30'000}) {
            // Moves the shared clock and ticks the first board. The copy's time has then moved on
            // too, but its window has to be ticked by hand. The five steps add up to 32.1 s.
            Tick(step);
            copy->OnTick();
            EXPECT_EQ(copyMatch->GetClockTime(), match->GetClockTime()) << c.name;
            EXPECT_EQ(copyMatch->State().HomeRiding.ShownAt(clock.NowMs()),
                      State().HomeRiding.ShownAt(clock.NowMs()))
                << c.name;
            EXPECT_EQ(copyMatch->State().GuestRiding.ShownAt(clock.NowMs()),
                      State().GuestRiding.ShownAt(clock.NowMs()))
                << c.name;
            EXPECT_EQ(copy->findChild<Tickset::TimeLED*>("tledAd")->Caption(),
                      Child<Tickset::TimeLED>("tledAd")->Caption())
                << c.name;
            // Both tick once more with no time between, so the captions compared next were drawn
            // at the same instant.
            board->OnTick();
            copy->OnTick();
            for (auto [mine, theirs] :
                 {std::pair{Child<Tickset::TimeLED>("tledHomeMedical"),
                            copy->findChild<Tickset::TimeLED*>("tledHomeMedical")},
                  std::pair{Child<Tickset::TimeLED>("tledGuestMedical"),
                            copy->findChild<Tickset::TimeLED*>("tledGuestMedical")}}) {
                // A timer hidden on one window must be hidden on the other, which equal captions
                // alone would not show.
                EXPECT_EQ(theirs->isHidden(), mine->isHidden()) << c.name;
                EXPECT_EQ(theirs->Caption(), mine->Caption()) << c.name;
            }
            for (const char* label : {"Label6", "Label7"})
                EXPECT_EQ(copy->findChild<QLabel*>(label)->text(), Child<QLabel>(label)->text())
                    << c.name;
        }
    }
}

TEST_F(MatchStateBoardTest, ARefusedDocumentLeavesTheBoardAsItWas) {
    Type(Digits("pledHomeMatch").front(), QStringLiteral("7\r"));
    // The clock runs on purpose: a refusal must not stop it either. Nothing moves the fake clock
    // after this second, so the states can be compared exactly.
    Type(Clock(), QStringLiteral("s"));
    Tick(1'000);
    const MatchState before = match->State();
    // Made after the typing and the start, so its count covers the refused documents alone.
    QSignalSpy changed(match.get(), &Match::Changed);
    const struct {
        const char* name;
        std::function<void(QJsonObject&)> edit;
    } cases[] = {
        {"unknown version", [](QJsonObject& o) { o["version"] = 99; }},
        {"missing field", [](QJsonObject& o) { o.remove("homeScore"); }},
        {"wrong type", [](QJsonObject& o) { o["period"] = "2"; }},
        {"out of range", [](QJsonObject& o) { o["homeMatch"] = 100; }},
        {"negative time",
         [](QJsonObject& o) {
             // toObject returns a copy, so the edited object has to be put back into the document.
             QJsonObject r = o["homeRiding"].toObject();
             r["tenths"] = -1;
             o["homeRiding"] = r;
         }},
        {"10 MB string", [](QJsonObject& o) { o["weight"] = QString(10'000'000, u'9'); }},
    };
    for (const auto& c : cases) {
        // Each case begins with a document that would be accepted and changes one field, so the
        // refusal can come only from that field.
        QJsonObject json = MatchState().ToJson();
        c.edit(json);
        QString reason;
        const std::optional<MatchState> refused = MatchState::FromJson(json, &reason);
        EXPECT_FALSE(refused) << c.name;
        // Should a document be accepted after all, applying it makes the state and signal checks
        // fail too, and shows what it would do to the board.
        if (refused) match->Apply(*refused, QStringLiteral("Restored"));
        EXPECT_FALSE(reason.isEmpty()) << c.name;
        EXPECT_EQ(match->State(), before) << c.name;
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Shown(Digits("pledHomeMatch")), QStringLiteral("_7"));
}

// One action by the operator gives one signal, however many fields it changes, carrying the state
// after the change and the name of its cause.
TEST_F(MatchStateBoardTest, MatchChangedFiresOncePerChange) {
    const struct {
        const char* name;
        std::function<void(MatchStateBoardTest&)> act;
        const char* reason;
    } cases[] = {
        {"start", [](auto& t) { Type(t.Clock(), QStringLiteral("s")); }, "StartStopClock"},
        {"new match", [](auto& t) { Type(t.Clock(), QStringLiteral("m")); }, "NewMatch"},
        {"next period", [](auto& t) { Type(t.Clock(), QStringLiteral("p")); }, "NextPeriod"},
        {"home point", [](auto& t) { Type(t.Digits("pledWeight").front(), QStringLiteral("q")); },
         "HomePoint"},
        {"guest point", [](auto& t) { Type(t.Clock(), QStringLiteral("w")); }, "GuestPoint"},
        {"reset clock", [](auto& t) { Type(t.Clock(), QStringLiteral("r")); }, "ResetClock"},
        {"typed weight",
         [](auto& t) { Type(t.Digits("pledWeight").front(), QStringLiteral("152\r")); }, "Typed"},
        {"typed period", [](auto& t) { Type(t.Digits("pledPeriod").front(), QStringLiteral("2")); },
         "Typed"},
        {"typed clock time", [](auto& t) { Type(t.Clock(), QStringLiteral("1.30\r")); }, "Typed"},
        {"typed lead",
         [](auto& t) {
             // The lead is typed with no holder chosen by the case, and still counts as a single
             // typed change.
             Type(t.template Child<Tickset::TimeLED>("tledAd"), QStringLiteral("2.05\r"));
         },
         "Typed"},
        {"step", [](auto& t) { Type(t.Digits("pledGuestScore").front(), QStringLiteral("+3")); },
         "Typed"},
        {"clear", [](auto& t) { Type(t.Digits("pledMatch").front(), QStringLiteral("c")); },
         "Typed"},
        {"advantage", [](auto& t) { t.Arrow(Qt::Key_Left); }, "Advantage"},
        {"key on the window", [](auto& t) { QTest::keyClick(t.board.data(), 'q'); }, "HomePoint"},
        {"home injury", [](auto& t) { Type(t.Clock(), QStringLiteral("i")); }, "HomeInjury"},
        {"guest blood, clock running",
         [](auto& t) {
             Type(t.Clock(), QStringLiteral("s"));
             // Forgets the signal of the start, so the count of one below belongs to the blood
             // timer alone.
             t.spy->clear();
             Type(t.Clock(), QStringLiteral("D"));
         },
         "GuestBlood"},
        {"guest recovery stopped",
         [](auto& t) {
             Type(t.Clock(), QStringLiteral("V"));
             t.spy->clear();
             // The second press stops the timer and reports the same reason as the first, so a
             // listener must look at the state to tell the two apart.
             Type(t.Clock(), QStringLiteral("V"));
         },
         "GuestRecovery"},
        {"home head/neck", [](auto& t) { Type(t.Clock(), QStringLiteral("n")); }, "HomeHeadNeck"},
    };
    for (const auto& c : cases) {
        Open();
        // These values make each action change something, as an action without effect gives no
        // signal. "r", for example, takes the clock from 2:00 to 1:00.
        Type(Digits("pledHomeMatch").front(), QStringLiteral("5\r"));
        Type(Clock(), QStringLiteral("1.00\r"));                 // r now resets to 1:00
        Type(Digits("pledPeriod").front(), QStringLiteral("3")); // and the clock shows 2:00
        QSignalSpy changed(match.get(), &Match::Changed);
        spy = &changed;
        c.act(*this);
        // An ASSERT, because reading the front of an empty spy below would be invalid.
        ASSERT_EQ(changed.count(), 1) << c.name;
        EXPECT_EQ(changed.front().at(0).value<MatchState>(), match->State()) << c.name;
        EXPECT_EQ(changed.front().at(1).toString(), QLatin1String(c.reason)) << c.name;
    }

    Open();
    QSignalSpy changed(match.get(), &Match::Changed);
    Type(Digits("pledWeight").front(), QStringLiteral("15"));
    Type(Digits("pledWeight").front(), QStringLiteral("b"));
    Arrow(Qt::Key_Up);
    // Changed on the open board without another Open, so the rules must be looked up when the key
    // is pressed.
    settings.RuleSet = RuleSetId::Uww;
    Type(Digits("pledWeight").front(), QStringLiteral("v"));
    EXPECT_EQ(changed.count(), 0)
        << "digits before Enter, the buzzer, the same holder again, a timer the rules lack";
}

// The medical timer counts on every tick, but listeners hear only of three moments. A signal per
// tick would mean a change to handle 25 times a second at 40 ms.
TEST_F(MatchStateBoardTest, AMedicalTimerAnnouncesItsStartItsRunOutAndItsStopOnly) {
    // Under these rules the injury allowance is 90 s, which the tick counts below are built on.
    settings.RuleSet = RuleSetId::Ncaa;
    Open();
    QSignalSpy changed(match.get(), &Match::Changed);
    Type(Clock(), QStringLiteral("i"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.back().front().value<MatchState>().HomeMedical.Running);
    // 2,249 ticks of 40 ms are 89,960 ms, the last tick before the allowance ends; the next one
    // reaches 90,000 exactly.
    for (int i = 0; i < 2'249; ++i) { // 89.96 s of ticks
        clock.AdvanceMs(40);
        board->OnTick();
    }
    EXPECT_EQ(changed.count(), 1) << "nothing per tick";
    clock.AdvanceMs(40);
    board->OnTick();
    ASSERT_EQ(changed.count(), 2) << "running out is a change";
    EXPECT_EQ(changed.back().at(1).toString(), QStringLiteral("AllowanceRanOut"));
    const MatchState end = changed.back().front().value<MatchState>();
    EXPECT_FALSE(end.HomeMedical.Running);
    // Run out is not put away: the timer has stopped but is still shown, with its full 90 s used,
    // until the operator presses its key.
    EXPECT_EQ(end.HomeMedical.Showing, MedicalTimer::Injury);
    EXPECT_EQ(end.HomeMedical.Used[0], Seconds::FromWhole(90));
    // A further tick must not announce the same run-out again.
    board->OnTick();
    EXPECT_EQ(changed.count(), 2);
    Type(Clock(), QStringLiteral("i"));
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.back().at(1).toString(), QStringLiteral("HomeInjury"));
    // Showing is empty now, so this press has put the timer away and did not start it again.
    EXPECT_FALSE(changed.back().front().value<MatchState>().HomeMedical.Showing);
}

TEST_F(MatchStateBoardTest, ARunningClockAnnouncesItsStartAndItsEndOnly) {
    // A short period of 15 s, with home as the holder, lets one run-out end both the clock and the
    // riding time.
    Type(Clock(), QStringLiteral(".15\r"));
    Arrow(Qt::Key_Left);
    QSignalSpy changed(match.get(), &Match::Changed);
    Type(Clock(), QStringLiteral("s"));
    EXPECT_EQ(changed.count(), 1);
    for (int i = 0; i < 250; ++i) { // 10 s of ticks
        clock.AdvanceMs(40);
        board->OnTick();
    }
    EXPECT_EQ(changed.count(), 1) << "nothing per tick";
    // One jump over the remaining time: 250 ticks of 40 ms used 10 s, and these 5 s bring the
    // clock to zero exactly.
    clock.AdvanceMs(5'000);
    board->OnTick();
    ASSERT_EQ(changed.count(), 2) << "running out is a change";
    // A different reason from that of a medical timer, which reports AllowanceRanOut.
    EXPECT_EQ(changed.back().at(1).toString(), QStringLiteral("RanOut"));
    const MatchState end = changed.back().front().value<MatchState>();
    EXPECT_FALSE(end.Clock.Running);
    EXPECT_FALSE(end.HomeRiding.Running);
    // The riding time covers the whole 15 s, including the part between the last two ticks.
    EXPECT_EQ(end.HomeRiding.Time, Seconds::FromWhole(15));
    board->OnTick();
    EXPECT_EQ(changed.count(), 2);
}
