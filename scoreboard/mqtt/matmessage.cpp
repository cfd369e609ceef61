/*
 * Builds the JSON payloads that are published for a mat, as compact bytes. The state message is
 * the feed's own message with the wall clock added, so both carry the same fields. The bout
 * message is put together here from the final match and the team names. Nothing is kept between
 * calls, and both clocks come from the caller.
 */
#include "matmessage.h"

#include "feedmessage.h"
#include "matchstate.h"
#include "modwrestling.h"
#include "pagestate.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

// A dark display becomes null, so a receiver cannot take the marker value for a real number.
QJsonValue Display(int value) {
    return value == MatchState::Dark ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

qint64 Tenths(Tickset::Seconds s) {
    // Parts of a tenth are dropped, not rounded: 12.39 seconds gives 123.
    return s.Ticks() / (Tickset::Seconds::TicksPerSecond / 10);
}

} // namespace

QByteArray MatMessage::State(const MatchState& match, const modWrestling& settings,
                             std::int64_t serverTimeMs, std::int64_t wallClockMs) {
    const QByteArray feed =
        FeedMessage::State(PageState::Build(match.ToJson(), settings), serverTimeMs);
    // The feed message is parsed again to add one field, which leaves its layout to FeedMessage
    // alone.
    QJsonObject message = QJsonDocument::fromJson(feed).object();
    // QJsonValue takes qint64, which on some platforms is another type than std::int64_t; without
    // the cast the call would be ambiguous there.
    message.insert(QStringLiteral("wallClockMs"), qint64(wallClockMs));
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QByteArray MatMessage::Bout(const MatchState& final, const modWrestling& settings,
                            std::int64_t startedAtWallMs, std::int64_t endedAtWallMs) {
    const QJsonObject bout{{QStringLiteral("type"), QStringLiteral("bout")},
                           {QStringLiteral("match"), Display(final.Match)},
                           {QStringLiteral("weight"), Display(final.Weight)},
                           {QStringLiteral("period"), Display(final.Period)},
                           {QStringLiteral("homePoints"), Display(final.HomeMatch)},
                           {QStringLiteral("guestPoints"), Display(final.GuestMatch)},
                           {QStringLiteral("homeScore"), Display(final.HomeScore)},
                           {QStringLiteral("guestScore"), Display(final.GuestScore)},
                           {QStringLiteral("homeRidingTenths"), Tenths(final.HomeRiding.Time)},
                           {QStringLiteral("guestRidingTenths"), Tenths(final.GuestRiding.Time)},
                           {QStringLiteral("homeTeam"), settings.HomeText},
                           {QStringLiteral("guestTeam"), settings.GuestText},
                           {QStringLiteral("startedAtMs"), qint64(startedAtWallMs)},
                           {QStringLiteral("endedAtMs"), qint64(endedAtWallMs)}};
    return QJsonDocument(bout).toJson(QJsonDocument::Compact);
}

bool MatMessage::IsBout(const MatchState& match) {
    // Running is tested too because a clock in its first run may have nothing accumulated yet. A
    // clock that never started fails both tests.
    return match.Clock.Running || match.Clock.Accumulated > Tickset::Seconds();
}
