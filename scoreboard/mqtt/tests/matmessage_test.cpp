// The payloads: the feed's own state message, and a bout as the bout log keeps it.
#include "feedmessage.h"
#include "matchstate.h"
#include "matmessage.h"
#include "modwrestling.h"
#include "pagestate.h"
#include "testsubscriber.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Tickset::Seconds;

MatchState RunningMatch() {
    MatchState m;
    m.HomeMatch = 5;
    m.GuestMatch = 3;
    m.Match = 12;
    m.Weight = MatchState::Dark;
    m.Period = 2;
    m.Clock.Preset = Seconds::FromTenths(1200);
    m.Clock.Accumulated = Seconds::FromTenths(300);
    m.Clock.Running = true;
    m.Clock.StartedAtMs = 43'200'000;
    m.HomeRiding = {Seconds::FromTenths(125), true, 43'200'000};
    m.GuestRiding = {Seconds::FromTenths(40), false, 0};
    m.Advantage = AdvantageHolder::Home;
    return m;
}

TEST(MatMessage, TheStateIsTheFeedsStateMessageWithTheWallClock) {
    modWrestling settings;
    settings.HomeText = QStringLiteral("Lions");
    const MatchState match = RunningMatch();
    const QJsonObject sent =
        QJsonDocument::fromJson(MatMessage::State(match, settings, 43'205'000, 1'790'000'000'000))
            .object();
    QJsonObject feed =
        QJsonDocument::fromJson(
            FeedMessage::State(PageState::Build(match.ToJson(), settings), 43'205'000))
            .object();
    feed.insert("wallClockMs", 1'790'000'000'000LL);
    EXPECT_EQ(sent, feed);
    EXPECT_EQ(MatchState::FromJson(sent["state"].toObject()), match);
    EXPECT_EQ(Path(sent, {"state", "teams", "home", "name"}), "Lions");
}

TEST(MatMessage, ABoutHasTheFinalDisplaysRidingTimesNamesAndInstants) {
    modWrestling settings;
    settings.HomeText = QStringLiteral("Lions, \"North\"");
    settings.GuestText = QStringLiteral("Bears");
    const MatchState final = RunningMatch().FrozenAt(43'200'000 + 4'000);
    const QJsonObject bout =
        QJsonDocument::fromJson(MatMessage::Bout(final, settings, 1000, 2000)).object();
    EXPECT_EQ(bout["type"], "bout");
    EXPECT_EQ(bout["match"], 12);
    EXPECT_TRUE(bout["weight"].isNull()); // the display was dark
    EXPECT_EQ(bout["period"], 2);
    EXPECT_EQ(bout["homePoints"], 5);
    EXPECT_EQ(bout["guestPoints"], 3);
    EXPECT_EQ(bout["homeRidingTenths"], 165); // 12.5 s + the 4 s it went on running
    EXPECT_EQ(bout["guestRidingTenths"], 40);
    EXPECT_EQ(bout["homeTeam"], "Lions, \"North\"");
    EXPECT_EQ(bout["guestTeam"], "Bears");
    EXPECT_EQ(bout["startedAtMs"], 1000);
    EXPECT_EQ(bout["endedAtMs"], 2000);
}

TEST(MatMessage, OnlyAMatchWhoseClockRanIsABout) {
    MatchState fresh;
    fresh.HomeMatch = 2; // points typed in, the clock never started
    EXPECT_FALSE(MatMessage::IsBout(fresh));
    EXPECT_TRUE(MatMessage::IsBout(RunningMatch()));
    EXPECT_TRUE(MatMessage::IsBout(RunningMatch().FrozenAt(43'201'000)));
}

} // namespace
