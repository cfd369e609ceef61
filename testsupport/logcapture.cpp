/*
 * Routes Qt's process-wide message handler into the innermost living capture. Handle() is static
 * because Qt takes a plain function pointer, so it finds its object through `current`. Each
 * capture keeps the handler and the capture that were there before it, so captures nest like a
 * stack and must end in reverse order of construction. Nothing is filtered on arrival: Of()
 * selects by category on reading, and Messages() and Lines() build on it.
 */
#include "logcapture.h"

#include <QLoggingCategory>

namespace {
LogCapture* current = nullptr;
} // namespace

LogCapture::LogCapture() : m_outer(current) {
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::Handle);
}

LogCapture::LogCapture(const char* category) : LogCapture() {
    m_watched = category;
    QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(QLatin1String(category)));
}

LogCapture::~LogCapture() {
    // An empty m_watched means no category was given, so this capture set no filter rules and has
    // none to clear.
    if (!m_watched.isEmpty()) QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(m_previous);
    current = m_outer;
}

QList<LogCapture::Line> LogCapture::Of(const char* category) const {
    QList<Line> found;
    for (const Line& line : m_lines)
        if (line.category == QLatin1String(category)) found.append(line);
    return found;
}

QStringList LogCapture::Messages(const char* category) const {
    QStringList texts;
    for (const Line& line : Of(category))
        texts << line.text;
    return texts;
}

QStringList LogCapture::Lines() const {
    QStringList lines;
    for (const Line& line : Of(m_watched.constData())) {
        const char* level = line.type == QtDebugMsg  ? "debug"
                            : line.type == QtInfoMsg ? "info"
                                                     : "warning";
        lines << QStringLiteral("%1: %2").arg(QLatin1String(level), line.text);
    }
    return lines;
}

void LogCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!current) return;
    current->m_lines.append(
        {QString::fromUtf8(context.category ? context.category : "default"), type, text});
}
