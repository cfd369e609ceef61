#pragma once

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>

#include <optional>

class QTextDocument;

// The document's text with blocks joined by '\n'; line breaks stay U+2028, as the reader made them.
QString BlockText(const QTextDocument& doc);

// The format of the first fragment that contains needle, if any.
std::optional<QTextCharFormat> FormatOf(const QTextDocument& doc, const QString& needle);

QByteArray Rtf(const QByteArray& body);
