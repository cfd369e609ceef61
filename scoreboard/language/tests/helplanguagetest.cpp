// The help window shows the guide of the language in use, and the English one when that
// language's guide is missing or unreadable.
#include "frmhelp.h"
#include "languageloader.h"
#include "logcapture.h"
#include "qtprinters.h"
#include "shippedlanguages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

namespace {

class HelpLanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    static QString Shipped() { return QStringLiteral(TALLYMAT_HELP_FOLDER); }
    static QString TextIn(const QString& folder) {
        frmHelp help(folder);
        return help.Viewer()->toPlainText();
    }
};

TEST_F(HelpLanguageTest, EachLanguageShowsItsOwnGuideBesideTheProgram) {
    // Each guide's title, as its language writes it.
    const std::pair<const char*, const char*> titles[] = {
        {"en", "Tallymat Help"},    {"de", "Tallymat-Hilfe"},  {"es", "Ayuda de Tallymat"},
        {"fr", "Aide de Tallymat"}, {"tr", "Tallymat Yardım"}, {"ja", "Tallymat ヘルプ"},
    };
    for (const auto& [code, title] : titles) {
        ASSERT_EQ(InstallLanguage(*qApp, QString::fromLatin1(code)), QString::fromLatin1(code));
        LogCapture log("tallymat.help");
        const QString text = TextIn(Shipped());
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(title)))
            << code << ": " << text.left(80).toStdString();
        // Each guide lists the keys.
        EXPECT_TRUE(text.contains(u"Ctrl+Z") || text.contains(u"Strg+Z")) << code;
        EXPECT_TRUE(log.Lines().isEmpty()) << code;
        TearDown();
    }
}

TEST_F(HelpLanguageTest, AMissingOrDamagedTranslatedGuideFallsBackToEnglishLoggedOnce) {
    for (const char* content : {static_cast<const char*>(nullptr), "not rtf at all"}) {
        QTemporaryDir folder;
        ASSERT_TRUE(QFile::copy(QDir(Shipped()).filePath(frmHelp::HelpFileName()),
                                folder.filePath(frmHelp::HelpFileName())));
        if (content) {
            QFile damaged(folder.filePath(QStringLiteral("tallymathelpfile.fr.rtf")));
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(content);
        }
        ASSERT_EQ(InstallLanguage(*qApp, QStringLiteral("fr")), QStringLiteral("fr"));
        LogCapture log("tallymat.help");
        EXPECT_TRUE(TextIn(folder.path()).startsWith(u"Tallymat Help"));
        EXPECT_EQ(log.Of("tallymat.help").size(), 1);
        TearDown();
    }
}

} // namespace
