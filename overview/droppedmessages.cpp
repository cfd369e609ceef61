#include "droppedmessages.h"

#include "overviewlog.h"
#include "tickset/timesource.h"

void DroppedMessages::Drop(const QString& topic, const QString& reason) {
    const std::int64_t now = m_clock.NowMs();
    if (m_loggedAtMs && now - *m_loggedAtMs < QuietMs) {
        ++m_held;
        return;
    }
    // A topic is the sender's to choose; a long one is cut, not copied whole into the log.
    const QString shown = topic.size() > 200 ? topic.left(200) + u'…' : topic;
    QString line =
        QStringLiteral("Dropped a message on %1 that cannot be read: %2").arg(shown, reason);
    if (m_held > 0) line += QStringLiteral(" (and %1 more since the last report)").arg(m_held);
    qCWarning(lcOverview).noquote() << line;
    m_loggedAtMs = now;
    m_held = 0;
}
