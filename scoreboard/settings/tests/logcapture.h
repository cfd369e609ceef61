/*
 * Puts its own handler in place of Qt's message handler and gives the earlier one back when it
 * ends. The handler is a plain function without an object, so the lines go to one static list that
 * all captures share. A new capture empties that list, so captures must not overlap.
 */
#pragma once

#include <QList>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

// Catches what the program logs while it lives, instead of printing it.
class LogCapture {
public:
    struct Line {
        QString category;
        QtMsgType type;
        QString text;
    };

    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::Handle)) { Lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines of one category, in order.
    QList<Line> Of(const char* category) const {
        QList<Line> found;
        for (const Line& line : Lines())
            if (line.category == QLatin1String(category)) found.append(line);
        return found;
    }

private:
    static QList<Line>& Lines() {
        static QList<Line> lines;
        return lines;
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // A message without a category is kept under an empty name.
        Lines().append({QString::fromLatin1(context.category ? context.category : ""), type, text});
    }

    QtMessageHandler m_previous;
};
