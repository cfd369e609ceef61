#include "matview.h"

#include <QJsonDocument>

#include <algorithm>

using Tickset::Seconds;

namespace {

QString DisplayText(const QJsonValue& value) {
    return value.isDouble() ? QString::number(value.toInt()) : QStringLiteral("–");
}

} // namespace

bool MatView::TakeState(const QByteArray& payload, bool retained, std::int64_t localMs,
                        std::int64_t wallMs) {
    const QJsonObject message = QJsonDocument::fromJson(payload).object();
    if (message.value(QStringLiteral("type")).toString() != u"state") return false;
    const QJsonObject state = message.value(QStringLiteral("state")).toObject();
    std::optional<MatchState> match = MatchState::FromJson(state);
    const QJsonValue serverTime = message.value(QStringLiteral("serverTimeMs"));
    if (!match || !serverTime.isDouble()) return false;

    std::int64_t age = 0;
    const QJsonValue sentWall = message.value(QStringLiteral("wallClockMs"));
    // A live message is as good as new; a kept one is as old as the two wall clocks say
    // (never less than nothing, should the clocks disagree).
    if (retained && sentWall.isDouble())
        age = std::max<std::int64_t>(0, wallMs - sentWall.toInteger());
    m_state = std::move(match);
    m_senderAtArrival = serverTime.toInteger() + age;
    m_localAtArrival = localMs;
    const QJsonObject teams = state.value(QStringLiteral("teams")).toObject();
    m_homeName =
        teams.value(QStringLiteral("home")).toObject().value(QStringLiteral("name")).toString();
    m_guestName =
        teams.value(QStringLiteral("guest")).toObject().value(QStringLiteral("name")).toString();
    m_lastSeenWallMs = retained && sentWall.isDouble() ? sentWall.toInteger() : wallMs;
    return true;
}

void MatView::TakeStatus(const QByteArray& payload, bool retained, std::int64_t wallMs) {
    if (payload == "online") {
        m_online = true;
        m_lastSeenWallMs = std::max(m_lastSeenWallMs, wallMs);
    } else if (payload == "offline") {
        m_online = false;
        if (!retained || m_lastSeenWallMs == 0) m_lastSeenWallMs = wallMs;
    }
}

bool MatView::TakeBout(const QByteArray& payload) {
    const QJsonObject bout = QJsonDocument::fromJson(payload).object();
    if (bout.value(QStringLiteral("type")).toString() != u"bout") return false;
    QString text = QStringLiteral("Match %1").arg(DisplayText(bout.value(QStringLiteral("match"))));
    if (bout.value(QStringLiteral("weight")).isDouble())
        text += QStringLiteral(" · %1").arg(bout.value(QStringLiteral("weight")).toInt());
    text += QStringLiteral(" · %1 %2 – %3 %4")
                .arg(bout.value(QStringLiteral("homeTeam")).toString(),
                     DisplayText(bout.value(QStringLiteral("homePoints"))),
                     DisplayText(bout.value(QStringLiteral("guestPoints"))),
                     bout.value(QStringLiteral("guestTeam")).toString());
    m_lastBout = text;
    return true;
}

bool MatView::Running() const {
    return m_state &&
           (m_state->Clock.Running || m_state->HomeRiding.Running || m_state->GuestRiding.Running ||
            m_state->HomeMedical.Running || m_state->GuestMedical.Running);
}

QString MatView::MedicalText(std::int64_t localMs) const {
    static const char* const names[] = {"Injury", "Blood", "Recovery", "Head/Neck"};
    if (!m_state) return {};
    const std::int64_t now = SenderNow(localMs);
    for (const auto& [medical, name] : {std::pair{&m_state->HomeMedical, &m_homeName},
                                        std::pair{&m_state->GuestMedical, &m_guestName}}) {
        if (!medical->Running || !medical->Showing) continue;
        return QStringLiteral("%1 %2 %3")
            .arg(QLatin1String(names[std::size_t(*medical->Showing)]), *name,
                 TenthsText(medical->ShownAt(now)));
    }
    return {};
}

std::int64_t MatView::SenderNow(std::int64_t localMs) const {
    return m_senderAtArrival + std::max<std::int64_t>(0, localMs - m_localAtArrival);
}

QString MatView::TenthsText(Seconds time) {
    const std::int64_t tenths = time.Ticks() / (Seconds::TicksPerSecond / 10);
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg((tenths / 10) % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QString MatView::ClockText(std::int64_t localMs) const {
    if (!m_state) return {};
    return TenthsText(m_state->Clock.ShownAt(SenderNow(localMs)));
}

QString MatView::RidingText(std::int64_t localMs) const {
    if (!m_state) return {};
    const std::int64_t now = SenderNow(localMs);
    const Seconds home = m_state->HomeRiding.ShownAt(now);
    const Seconds guest = m_state->GuestRiding.ShownAt(now);
    if (home > guest) return QStringLiteral("%1 %2").arg(m_homeName, TenthsText(home - guest));
    if (guest > home) return QStringLiteral("%1 %2").arg(m_guestName, TenthsText(guest - home));
    return TenthsText(Seconds());
}
