// What the overview makes of the messages of one event, straight from Tournament::Take.
#include "droppedmessages.h"
#include "logcapture.h"
#include "mattopics.h"
#include "tickset/timesource.h"
#include "tournament.h"

#include <gtest/gtest.h>

namespace {

const QString kEvent = QStringLiteral("Regionals");

QString Topic(MatTopics::Kind kind) {
    return MatTopics::Topic(kEvent, QStringLiteral("3"), kind);
}

TEST(Tournament, AMessageThatCannotBeReadIsDroppedAndLoggedWithItsReasonAtMostOnceAMinute) {
    Tickset::ManualTimeSource clock{1'000'000};
    Tournament tournament{kEvent, clock, [] { return std::int64_t(1'700'000'000'000); }};
    LogCapture log("tallymat.overview");
    using Kind = MatTopics::Kind;
    const struct {
        Kind kind;
        QByteArray payload;
        const char* reason;
    } cases[] = {
        {Kind::State, "not json", "not JSON ("},
        {Kind::State, "[1,2]", "not a JSON object"},
        {Kind::State, R"({"type":"hello"})", R"(type "hello", not "state")"},
        {Kind::State, R"({"type":"state","serverTimeMs":1,"state":{"version":99}})",
         "a state it cannot read ("},
        {Kind::Status, "maybe", R"(a status that is neither "online" nor "offline")"},
        {Kind::Bout, R"({"type":"state"})", R"(type "state", not "bout")"},
        {Kind::Bout, "", "not JSON ("},
    };
    int lines = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload.toStdString());
        clock.AdvanceMs(DroppedMessages::QuietMs);
        tournament.Take(Topic(c.kind), c.payload, false);
        const QStringList logged = log.Lines();
        ASSERT_EQ(logged.size(), ++lines);
        EXPECT_TRUE(logged.back().startsWith(
            QStringLiteral("warning: Dropped a message on %1 that cannot be read: %2")
                .arg(Topic(c.kind), QString::fromUtf8(c.reason))))
            << logged.back().toStdString();
    }
    // Nothing of it made a mat.
    EXPECT_TRUE(tournament.Mats().isEmpty());

    // A flood within the minute adds no line; the next line, a minute on, counts it.
    for (int i = 0; i < 1000; ++i)
        tournament.Take(Topic(Kind::State), "garbage", false);
    clock.AdvanceMs(DroppedMessages::QuietMs - 1);
    tournament.Take(Topic(Kind::State), "garbage", false);
    EXPECT_EQ(log.Lines().size(), lines);
    clock.AdvanceMs(1);
    tournament.Take(Topic(Kind::Bout), "garbage", false);
    ASSERT_EQ(log.Lines().size(), lines + 1);
    EXPECT_TRUE(
        log.Lines().back().endsWith(QStringLiteral("(and 1001 more since the last report)")))
        << log.Lines().back().toStdString();
}

} // namespace
