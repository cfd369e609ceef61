#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what Qt's logging says while it lives, instead of printing it, so a test can check
// that a refusal was logged once, under its part's category, with its reason. Not thread-safe:
// capture on the thread that logs.
class LogCapture {
public:
    struct Line {
        QString category;
        QtMsgType type;
        QString text;
    };

    // Everything, as logged.
    LogCapture();
    // One category alone, with its debug messages turned on for the while.
    explicit LogCapture(const char* category);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines logged under one category ("tallymat.journal"), oldest first.
    QList<Line> Of(const char* category) const;
    // Their texts alone.
    QStringList Messages(const char* category) const;
    // The watched category's lines as "debug: text", "info: text" or "warning: text".
    QStringList Lines() const;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QList<Line> m_lines;
    QByteArray m_watched;
    QtMessageHandler m_previous = nullptr;
    LogCapture* m_outer = nullptr;
};
