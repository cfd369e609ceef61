#include "matchstate.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using Tickset::Seconds;

namespace {

constexpr std::int64_t Noon = 43'200'000;

Seconds T(std::int64_t tenths) {
    return Seconds::FromTenths(tenths);
}

MatchState Busy() {
    MatchState s;
    s.HomeMatch = 12;
    s.GuestMatch = MatchState::Dark;
    s.HomeScore = 199;
    s.GuestScore = 0;
    s.Match = 9999;
    s.Period = 3;
    s.Weight = 285;
    s.Clock = {T(1200), T(345), true, Noon + 17, false, 90};
    s.Advantage = AdvantageHolder::Guest;
    s.HomeRiding = {T(120), false, 0};
    s.GuestRiding = {T(75), true, Noon + 2017};
    // Home: a running injury timer with 0:50 used before; guest: blood run out, shown at zero.
    s.HomeMedical.Used = {T(500), T(120), T(0), T(30)};
    s.HomeMedical.Showing = MedicalTimer::Injury;
    s.HomeMedical.Allowance = T(900);
    s.HomeMedical.Running = true;
    s.HomeMedical.StartedAtMs = Noon + 4017;
    s.GuestMedical.Used = {T(0), T(3000), T(0), T(0)};
    s.GuestMedical.Showing = MedicalTimer::Blood;
    s.GuestMedical.Allowance = T(3000);
    return s;
}

MedicalState CountingUp() {
    MedicalState m;
    m.Showing = MedicalTimer::HeadNeck;
    m.Running = true;
    m.StartedAtMs = Noon;
    return m;
}

} // namespace

TEST(MatchStateTest, JsonRoundTripKeepsEveryField) {
    MatchState countingUp = Busy();
    countingUp.GuestMedical = CountingUp();
    for (const MatchState& s : {MatchState{}, Busy(), countingUp}) {
        const QJsonObject json = s.ToJson();
        EXPECT_EQ(json.value("version").toInt(), MatchState::Version);
        // Through text too, as the journal and the feed carry it.
        const QJsonObject reread = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
        QString reason;
        const std::optional<MatchState> back = MatchState::FromJson(reread, &reason);
        ASSERT_TRUE(back) << reason.toStdString();
        EXPECT_EQ(*back, s);
    }
    EXPECT_TRUE(Busy().ToJson().value("guestMatch").isNull()) << "a dark display is null";
    EXPECT_TRUE(MatchState().ToJson()["homeMedical"].toObject()["showing"].isNull());
    EXPECT_TRUE(countingUp.ToJson()["guestMedical"].toObject()["allowanceTenths"].isNull())
        << "no limit is null";
    EXPECT_LT(QJsonDocument(Busy().ToJson()).toJson(QJsonDocument::Compact).size(), 2048);
}

TEST(MatchStateTest, ARunningClockIsComputedFromItsStart) {
    ClockState down{T(1200), T(300), true, Noon + 50, false, 120};
    EXPECT_EQ(down.StartValue(), T(900));
    const struct {
        std::int64_t atMs;
        std::int64_t tenths;
    } readings[] = {{Noon + 50, 900},     {Noon + 99, 900},   {Noon + 100, 899},
                    {Noon + 60'000, 300}, {Noon + 90'000, 0}, {Noon + 999'999, 0}};
    for (const auto& r : readings)
        EXPECT_EQ(down.ShownAt(r.atMs), T(r.tenths)) << r.atMs;

    ClockState up = down;
    up.CountsUp = true;
    EXPECT_EQ(up.ShownAt(Noon + 1050), T(1510));
    ClockState stopped = down;
    stopped.Running = false;
    EXPECT_EQ(stopped.ShownAt(Noon + 99'000), T(900));

    const KeeperState keeper{T(40), true, Noon + 1090};
    EXPECT_EQ(keeper.ShownAt(Noon + 1099), T(40));
    EXPECT_EQ(keeper.ShownAt(Noon + 1100), T(41));
}

TEST(MatchStateTest, AMedicalTimerIsComputedFromItsStart) {
    const MedicalState injury = Busy().HomeMedical; // 0:50 of 1:30 used, started at +4017
    const struct {
        std::int64_t atMs;
        std::int64_t shows, used;
    } readings[] = {{Noon + 4017, 400, 500}, {Noon + 4099, 400, 500}, {Noon + 4100, 399, 501},
                    {Noon + 43'999, 1, 899}, {Noon + 44'000, 0, 900}, {Noon + 99'000, 0, 900}};
    for (const auto& r : readings) {
        EXPECT_EQ(injury.ShownAt(r.atMs), T(r.shows)) << r.atMs;
        EXPECT_EQ(injury.UsedAt(r.atMs), T(r.used)) << r.atMs;
    }
    EXPECT_EQ(CountingUp().ShownAt(Noon + 754'321), T(7543)) << "no limit: the time used";
    EXPECT_EQ(MedicalState().ShownAt(Noon), Seconds()) << "nothing shown";
}

TEST(MatchStateTest, FrozenStopsEveryCountAtWhatItShows) {
    const MatchState s = Busy();
    const MatchState frozen = s.FrozenAt(Noon + 10'017);
    EXPECT_FALSE(frozen.Clock.Running);
    EXPECT_EQ(frozen.Clock.ShownAt(0), T(1200 - 345 - 100));
    EXPECT_EQ(frozen.GuestRiding, (KeeperState{T(75 + 80), false, 0}));
    EXPECT_EQ(frozen.HomeRiding, s.HomeRiding);
    EXPECT_EQ(frozen.HomeScore, s.HomeScore);
    EXPECT_EQ(s.FrozenAt(Noon + 999'999).Clock.ShownAt(0), Seconds()) << "run out";
    EXPECT_FALSE(frozen.HomeMedical.Running);
    EXPECT_EQ(frozen.HomeMedical.Showing, MedicalTimer::Injury);
    EXPECT_EQ(frozen.HomeMedical.Used[0], T(500 + 60));
    EXPECT_EQ(frozen.HomeMedical.ShownAt(0), T(340));
    EXPECT_EQ(frozen.GuestMedical, s.GuestMedical);
    EXPECT_EQ(s.FrozenAt(Noon + 999'999).HomeMedical.Used[0], T(900)) << "never past the limit";
}

TEST(MatchStateTest, AVersionOneDocumentHasNoMedicalTimeUsed) {
    MatchState before = Busy();
    before.HomeMedical = {};
    before.GuestMedical = {};
    QJsonObject v1 = Busy().ToJson();
    v1["version"] = 1;
    v1.remove("homeMedical");
    v1.remove("guestMedical");
    QString reason;
    const std::optional<MatchState> read = MatchState::FromJson(v1, &reason);
    ASSERT_TRUE(read) << reason.toStdString();
    EXPECT_EQ(*read, before);
    // Version 2 needs them.
    v1["version"] = 2;
    EXPECT_FALSE(MatchState::FromJson(v1, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String("homeMedical"))) << reason.toStdString();
}

TEST(MatchStateTest, ABadDocumentIsRefusedWholeWithAReason) {
    using Edit = std::function<void(QJsonObject&)>;
    auto inMedical = [](const char* key, QJsonValue v) -> Edit {
        return [=](QJsonObject& o) {
            QJsonObject m = o["homeMedical"].toObject();
            m[key] = v;
            o["homeMedical"] = m;
        };
    };
    auto inClock = [](const char* key, QJsonValue v) -> Edit {
        return [=](QJsonObject& o) {
            QJsonObject c = o["clock"].toObject();
            c[key] = v;
            o["clock"] = c;
        };
    };
    const struct {
        const char* name;
        Edit edit;
        const char* reasonNames;
    } cases[] = {
        {"unknown version", [](QJsonObject& o) { o["version"] = 3; }, "version"},
        {"version 0", [](QJsonObject& o) { o["version"] = 0; }, "version"},
        {"no version", [](QJsonObject& o) { o.remove("version"); }, "version"},
        {"missing field", [](QJsonObject& o) { o.remove("weight"); }, "weight"},
        {"missing clock field",
         [&](QJsonObject& o) {
             QJsonObject c = o["clock"].toObject();
             c.remove("running");
             o["clock"] = c;
         },
         "running"},
        {"text for a number", [](QJsonObject& o) { o["homeMatch"] = "12"; }, "homeMatch"},
        {"fraction", [](QJsonObject& o) { o["period"] = 2.5; }, "period"},
        {"array for the clock", [](QJsonObject& o) { o["clock"] = QJsonArray{1}; }, "clock"},
        {"number for a flag", inClock("running", 1), "running"},
        {"match points above 99", [](QJsonObject& o) { o["homeMatch"] = 100; }, "homeMatch"},
        {"team score above 199", [](QJsonObject& o) { o["guestScore"] = 200; }, "guestScore"},
        {"period of two digits", [](QJsonObject& o) { o["period"] = 10; }, "period"},
        {"negative weight", [](QJsonObject& o) { o["weight"] = -1; }, "weight"},
        {"negative time", inClock("accumulatedTenths", -5), "accumulatedTenths"},
        {"clock beyond an hour", inClock("presetTenths", 36000), "presetTenths"},
        {"huge number", [](QJsonObject& o) { o["match"] = 1e300; }, "match"},
        {"unknown holder", [](QJsonObject& o) { o["advantage"] = "referee"; }, "advantage"},
        {"10 MB string", [](QJsonObject& o) { o["advantage"] = QString(10'000'000, u'x'); },
         "advantage"},
        {"unknown medical timer", inMedical("showing", "cramp"), "showing"},
        {"medical timer as a number", inMedical("showing", 0), "showing"},
        {"running with nothing shown",
         [&](QJsonObject& o) { inMedical("showing", QJsonValue::Null)(o); }, "running"},
        {"allowance beyond an hour", inMedical("allowanceTenths", 36000), "allowanceTenths"},
        {"negative allowance", inMedical("allowanceTenths", -1), "allowanceTenths"},
        {"allowance as text", inMedical("allowanceTenths", "900"), "allowanceTenths"},
        {"missing timer in the used times",
         [](QJsonObject& o) {
             QJsonObject m = o["homeMedical"].toObject();
             QJsonObject used = m["usedTenths"].toObject();
             used.remove("headNeck");
             m["usedTenths"] = used;
             o["homeMedical"] = m;
         },
         "headNeck"},
        {"negative time used",
         [](QJsonObject& o) {
             QJsonObject m = o["guestMedical"].toObject();
             QJsonObject used = m["usedTenths"].toObject();
             used["blood"] = -3;
             m["usedTenths"] = used;
             o["guestMedical"] = m;
         },
         "blood"},
        {"used times as an array", inMedical("usedTenths", QJsonArray{0, 0, 0, 0}), "usedTenths"},
    };
    for (const auto& c : cases) {
        QJsonObject json = Busy().ToJson();
        c.edit(json);
        QString reason;
        EXPECT_FALSE(MatchState::FromJson(json, &reason)) << c.name;
        EXPECT_TRUE(reason.contains(QLatin1String(c.reasonNames)))
            << c.name << ": " << reason.toStdString();
    }
    EXPECT_FALSE(MatchState::FromJson(QJsonObject{}));
}
