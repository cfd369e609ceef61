#include "logcapture.h"

namespace {
LogCapture* current = nullptr;
} // namespace

LogCapture::LogCapture() : m_outer(current) {
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::Handle);
}

LogCapture::~LogCapture() {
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

void LogCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!current) return;
    current->m_lines.append(
        {QString::fromUtf8(context.category ? context.category : "default"), type, text});
}
