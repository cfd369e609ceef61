/*
 * Checks that IsOrdinaryFile accepts visible regular files and refuses other things that can stand
 * at a path. The cases are built in a temporary folder, with links and pipes on Unix alone.
 */
#include "ordinaryfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// One byte is enough, since the checks concern the kind of file and not its content.
void WriteFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(OrdinaryFile, OnlyVisibleRegularFilesCount) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("doc.rtf");
    WriteFile(file);
    const QString hidden = dir.filePath(".doc.rtf");
    WriteFile(hidden);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.rtf"));

    EXPECT_TRUE(IsOrdinaryFile(file));
    EXPECT_FALSE(IsOrdinaryFile(hidden));
    EXPECT_FALSE(IsOrdinaryFile(dir.filePath("folder.rtf")));
    EXPECT_FALSE(IsOrdinaryFile(dir.filePath("missing.rtf")));
    // An empty path must be refused too, not taken for the current folder.
    EXPECT_FALSE(IsOrdinaryFile(QString()));
}

#ifdef Q_OS_UNIX
TEST(OrdinaryFile, LinksCountOnlyWhenTheyLeadToAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    WriteFile(dir.filePath("target.rtf"));
    ASSERT_TRUE(QFile::link(dir.filePath("target.rtf"), dir.filePath("good.rtf")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone.rtf"), dir.filePath("dangling.rtf")));
    // This link does lead somewhere, but to a device, so checking that the target exists would not
    // be enough.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("device.rtf")));
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe.rtf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    EXPECT_TRUE(IsOrdinaryFile(dir.filePath("good.rtf")));
    EXPECT_FALSE(IsOrdinaryFile(dir.filePath("dangling.rtf")));
    EXPECT_FALSE(IsOrdinaryFile(dir.filePath("device.rtf")));
    EXPECT_FALSE(IsOrdinaryFile(dir.filePath("pipe.rtf")));
}
#endif

} // namespace
