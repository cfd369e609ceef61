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

QStringList LogCapture::Messages(const char* category) const {
    QStringList found;
    for (const Entry& e : m_entries)
        if (e.Category == QLatin1String(category)) found << e.Message;
    return found;
}

void LogCapture::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!current) return;
    current->m_entries.append(
        {QString::fromUtf8(context.category ? context.category : "default"), type, message});
}
