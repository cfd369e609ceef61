/*
 * Checks which language InstallLanguage reports, what the application then translates and what is
 * logged on the way. The translators it installs become children of the application, and the
 * fixture's TearDown finds them there to remove and delete them, which keeps the tests
 * independent. Success is seen through a probe text that must differ from its English; failure by
 * the answer "en", no translator left behind and a single warning.
 */
#include "languageloader.h"
#include "logcapture.h"
#include "qtprinters.h"
#include "shippedlanguages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Takes back every translator the loader installed, so each test starts in English.
class LanguageLoaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    static QString Keys() { return QCoreApplication::translate("frmOptions", "Keys"); }
};

TEST_F(LanguageLoaderTest, EveryShippedLanguageLoadsFromTheProgramAndTranslates) {
    for (const ShippedLanguage& language : ShippedLanguages()) {
        const QString code = QString::fromLatin1(language.Code);
        LogCapture log("tallymat.language");
        EXPECT_EQ(InstallLanguage(*qApp, code), code);
        EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(u'\n').toStdString();
        if (code == u"en")
            EXPECT_EQ(Keys(), QStringLiteral("Keys"));
        else
            EXPECT_NE(Keys(), QStringLiteral("Keys")) << language.Code;
        // Qt asks the newest translator first and then the older ones, so without this an earlier
        // language could answer for a text the next one lacks.
        TearDown();
    }
}

TEST_F(LanguageLoaderTest, QtsOwnButtonsComeInTheLanguageToo) {
    ASSERT_EQ(InstallLanguage(*qApp, QStringLiteral("de")), QStringLiteral("de"));
    // This text comes from Qt's own translation file, not the program's, so both have to be
    // loaded.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

struct BadFile {
    const char* name;
    QByteArray content; // empty name: no file at all
};

class DamagedTranslationTest : public LanguageLoaderTest,
                               public ::testing::WithParamInterface<BadFile> {};

TEST_P(DamagedTranslationTest, FallsBackToEnglishLoggedOnce) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const BadFile& bad = GetParam();
    if (bad.name[0] != '\0') {
        // The file closes at the end of this block, so its bytes are written out before
        // InstallLanguage opens it.
        QFile file(folder.filePath(QString::fromLatin1(bad.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad.content);
    }
    LogCapture log("tallymat.language");
    EXPECT_EQ(InstallLanguage(*qApp, QStringLiteral("de"), folder.path()), QStringLiteral("en"));
    EXPECT_EQ(Keys(), QStringLiteral("Keys"));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    const auto lines = log.Of("tallymat.language");
    // Fatal, because the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].type, QtWarningMsg);
    EXPECT_TRUE(lines[0].text.contains(folder.filePath(QStringLiteral("tallymat_de.qm"))))
        << lines[0].text.toStdString();
}

// A .qm begins with a 16-byte magic number; these are not translation files Qt can use.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTranslationTest,
    ::testing::Values(BadFile{"", {}}, BadFile{"tallymat_de.qm", {}},
                      BadFile{"tallymat_de.qm", QByteArray("not a translation file at all")},
                      BadFile{"tallymat_de.qm",
                              QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd") +
                                  QByteArray(40, '\xff')},
                      BadFile{"tallymat_de.qm", QByteArray::fromHex("3cb86418caef9c95")}));

TEST_F(LanguageLoaderTest, QtsOwnFileMissingKeepsTheProgramsTranslation) {
    QTemporaryDir empty;
    LogCapture log("tallymat.language");
    // The program's own folder is kept and just Qt's is replaced by an empty one: the answer is
    // still "fr", and the missing file costs one log line.
    EXPECT_EQ(InstallLanguage(*qApp, QStringLiteral("fr"), kTranslationsFolder, empty.path()),
              QStringLiteral("fr"));
    EXPECT_NE(Keys(), QStringLiteral("Keys"));
    EXPECT_EQ(log.Of("tallymat.language").size(), 1);
}

} // namespace
