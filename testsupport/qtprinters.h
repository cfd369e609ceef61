/*
 * Provides PrintTo() overloads in the global namespace, where Qt's types normally live, so that
 * GoogleTest finds them by argument-dependent lookup.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest show Qt values as their text in a failure message.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// One entry a line, so that two long lists can be compared by eye.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{\n";
    for (const QString& line : list)
        *os << "  " << line.toStdString() << '\n';
    *os << '}';
}

inline void PrintTo(const QList<int>& list, std::ostream* os) {
    *os << '{';
    // Index 0 gets no separator: 1, 2, 3 prints as {1, 2, 3}.
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << list[i];
    *os << '}';
}

inline void PrintTo(const QSize& size, std::ostream* os) {
    *os << size.width() << 'x' << size.height();
}

inline void PrintTo(const QJsonObject& object, std::ostream* os) {
    *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}
