#include "buzzerfiletext.h"

#include <QList>

#include <gtest/gtest.h>

namespace {
// A path of exactly the given length ending in the given file name.
QString PathOfLength(int length, const QString& folderSeparator, const QString& fileName) {
    const QString start = QStringLiteral("C:") + folderSeparator;
    const QString tail = folderSeparator + fileName;
    return start + QString(length - start.size() - tail.size(), u'd') + tail;
}
} // namespace

TEST(BuzzerFileText, EmptyPathSaysNoFile) {
    EXPECT_EQ(BuzzerFileText(QString()), QStringLiteral("[No File Selected]"));
}

TEST(BuzzerFileText, ShortPathsAreShownWhole) {
    for (const QString& path : {QStringLiteral("buzzer.wav"), QStringLiteral("/usr/share/horn.wav"),
                                QStringLiteral("C:\\Tallymat\\buzzer.wav"),
                                PathOfLength(50, QStringLiteral("\\"), QStringLiteral("b.wav"))}) {
        EXPECT_EQ(BuzzerFileText(path), path);
    }
}

TEST(BuzzerFileText, LongPathsKeepTenCharactersAndTheFileName) {
    const QString windows = PathOfLength(51, QStringLiteral("\\"), QStringLiteral("horn.wav"));
    ASSERT_EQ(windows.size(), 51);
    EXPECT_EQ(BuzzerFileText(windows), QStringLiteral("C:\\ddddddd ...\\horn.wav"));

    const QString unix = QStringLiteral("/home/operator/") + QString(60, u'x') +
                         QStringLiteral("/sounds/long horn.wav");
    EXPECT_EQ(BuzzerFileText(unix), QStringLiteral("/home/oper ...\\long horn.wav"));

    const QString mixed =
        QStringLiteral("D:/Meets/") + QString(45, u'y') + QStringLiteral("\\final/air horn.wav");
    EXPECT_EQ(BuzzerFileText(mixed), QStringLiteral("D:/Meets/y ...\\air horn.wav"));
}

TEST(BuzzerFileText, LongPathWithoutSeparatorIsItsOwnName) {
    const QString name = QString(51, u'n') + QStringLiteral(".wav");
    EXPECT_EQ(BuzzerFileText(name), QString(10, u'n') + QStringLiteral(" ...\\") + name);
}

TEST(BuzzerFileText, CountsCharactersNotUtf16Units) {
    // Fifty characters, of which the first ten lie outside the BMP (two UTF-16 units each).
    QString clefs;
    for (int i = 0; i < 10; ++i)
        clefs += QString::fromUcs4(U"\U0001D11E");
    const QString name = QString(34, u'm') + QStringLiteral("a.wav");
    const QString fifty = clefs + u'/' + name;
    ASSERT_EQ(fifty.toUcs4().size(), 50);
    ASSERT_EQ(fifty.size(), 60);
    EXPECT_EQ(BuzzerFileText(fifty), fifty);

    const QString fiftyOne = clefs + QStringLiteral("/x") + name;
    EXPECT_EQ(BuzzerFileText(fiftyOne), clefs + QStringLiteral(" ...\\x") + name);
}
