/*
 * Prints Qt strings for GoogleTest, which finds these overloads through the global namespace of
 * their arguments.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{\n";
    // An empty list leaves just the braces, on two lines.
    for (const QString& line : list)
        *os << "  " << line.toStdString() << '\n';
    *os << '}';
}
