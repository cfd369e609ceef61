#include "buzzerfiletext.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace {
constexpr qsizetype LongestWholePath = 50;
constexpr qsizetype ShortenedPrefix = 10;
} // namespace

QString BuzzerFileText(const QString& path) {
    if (path.isEmpty()) return QCoreApplication::translate("frmOptions", "[No File Selected]");
    // Counted in characters, not UTF-16 units, so a cut never splits a surrogate pair.
    const QList<uint> characters = path.toUcs4();
    if (characters.size() <= LongestWholePath) return path;
    // Stored paths may come from either platform's conventions.
    const qsizetype lastSeparator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString fileName = path.mid(lastSeparator + 1);
    const QString prefix = QString::fromUcs4(
        reinterpret_cast<const char32_t*>(characters.constData()), ShortenedPrefix);
    return prefix + QStringLiteral(" ...\\") + fileName;
}
