// The running clock and riding time of a state, read at an instant, against the table the
// pages' JavaScript is tested with too.
#include "matchstate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject Cases() {
    QFile file(QStringLiteral(TALLYMAT_RUNNING_CLOCK_CASES));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << TALLYMAT_RUNNING_CLOCK_CASES;
    return QJsonDocument::fromJson(file.readAll()).object();
}

Tickset::Seconds Tenths(const QJsonObject& o, const char* key) {
    return Tickset::Seconds::FromTenths(o.value(QLatin1String(key)).toInteger());
}

std::int64_t Tenths(Tickset::Seconds s) {
    return s.Ticks() / (Tickset::Seconds::TicksPerSecond / 10);
}

} // namespace

TEST(RunningClock, ClocksShowWhatTheTableSays) {
    const QJsonArray cases = Cases().value(QStringLiteral("clocks")).toArray();
    ASSERT_GE(cases.size(), 5);
    for (const QJsonValue& v : cases) {
        const QJsonObject c = v.toObject();
        const QJsonObject o = c.value(QStringLiteral("clock")).toObject();
        ClockState clock;
        clock.Preset = Tenths(o, "presetTenths");
        clock.Accumulated = Tenths(o, "accumulatedTenths");
        clock.Running = o.value(QStringLiteral("running")).toBool();
        clock.StartedAtMs = o.value(QStringLiteral("startedAtMs")).toInteger();
        clock.CountsUp = o.value(QStringLiteral("countsUp")).toBool();
        EXPECT_EQ(Tenths(clock.ShownAt(c.value(QStringLiteral("nowMs")).toInteger())),
                  c.value(QStringLiteral("shownTenths")).toInteger())
            << c.value(QStringLiteral("name")).toString().toStdString();
    }
}

TEST(RunningClock, RidingTimesShowWhatTheTableSays) {
    const QJsonArray cases = Cases().value(QStringLiteral("ridingTimes")).toArray();
    ASSERT_GE(cases.size(), 3);
    for (const QJsonValue& v : cases) {
        const QJsonObject c = v.toObject();
        const QJsonObject o = c.value(QStringLiteral("keeper")).toObject();
        const KeeperState keeper{Tenths(o, "tenths"), o.value(QStringLiteral("running")).toBool(),
                                 o.value(QStringLiteral("startedAtMs")).toInteger()};
        EXPECT_EQ(Tenths(keeper.ShownAt(c.value(QStringLiteral("nowMs")).toInteger())),
                  c.value(QStringLiteral("shownTenths")).toInteger())
            << c.value(QStringLiteral("name")).toString().toStdString();
    }
}
