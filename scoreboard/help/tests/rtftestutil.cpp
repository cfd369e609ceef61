#include "rtftestutil.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

QString BlockText(const QTextDocument& doc) {
    QStringList blocks;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    return blocks.join(u'\n');
}

std::optional<QTextCharFormat> FormatOf(const QTextDocument& doc, const QString& needle) {
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().contains(needle)) return fragment.charFormat();
        }
    }
    return std::nullopt;
}

QByteArray Rtf(const QByteArray& body) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}" + body + "}";
}
