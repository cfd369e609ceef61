#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what Qt's logging says while it lives, so a test can check that a refusal was
// logged once, under its part's category, with its reason. Not thread-safe: capture on the
// thread that logs.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages logged under one category ("tallymat.journal"), oldest first.
    QStringList Messages(const char* category) const;

private:
    struct Entry {
        QString Category;
        QtMsgType Type;
        QString Message;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QList<Entry> m_entries;
    QtMessageHandler m_previous = nullptr;
    LogCapture* m_outer = nullptr;
};
