#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// Collects the messages of one logging category while it lives, with that category's debug
// messages turned on, so a test can check what a control logged and why.
class LogCapture {
public:
    explicit LogCapture(const char* category) {
        s_category = category;
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("%1.debug=true").arg(category));
        m_previous = qInstallMessageHandler(&LogCapture::Handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // One line per message: "debug: text", "info: text" or "warning: text".
    QStringList Lines() const { return s_lines; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!context.category || s_category != context.category) return;
        const char* level = type == QtDebugMsg ? "debug" : type == QtInfoMsg ? "info" : "warning";
        s_lines << QStringLiteral("%1: %2").arg(QLatin1String(level), text);
    }

    static inline QString s_category;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
