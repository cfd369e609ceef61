// The help window shows the guide of the language in use, and the English one when that
// language's guide is missing or unreadable.
#include "frmhelp.h"
#include "languageloader.h"
#include "logcapture.h"
#include "qtprinters.h"
#include "shippedlanguages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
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
    // A guide's outline as the reader lays it out: its paragraphs, and the text of each
    // section heading (the bold blocks set larger than the body text, the most common size).
    struct Outline {
        int Paragraphs = 0;
        QStringList Headings;
    };
    static Outline OutlineOf(const QString& code) {
        EXPECT_EQ(InstallLanguage(*qApp, code), code);
        frmHelp help(Shipped());
        const QTextDocument* document = help.Viewer()->document();
        QMap<qreal, int> sizes;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            ++sizes[block.begin().fragment().charFormat().fontPointSize()];
        }
        const qreal bodySize =
            std::max_element(sizes.keyValueBegin(), sizes.keyValueEnd(),
                             [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        Outline outline;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            ++outline.Paragraphs;
            const QTextCharFormat format = block.begin().fragment().charFormat();
            if (format.fontWeight() == QFont::Bold && format.fontPointSize() > bodySize) {
                outline.Headings << block.text();
            }
        }
        return outline;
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

TEST_F(HelpLanguageTest, TheGermanFrenchAndSpanishGuidesAreTheWholeEnglishGuide) {
    const Outline english = OutlineOf(QStringLiteral("en"));
    TearDown();
    ASSERT_GE(english.Headings.size(), 12) << english.Headings.join(u'|').toStdString();
    for (const char* code : {"de", "fr", "es"}) {
        LogCapture log("tallymat.help");
        const Outline translated = OutlineOf(QString::fromLatin1(code));
        // Paragraph for paragraph, so no section, table row or key was left out.
        EXPECT_EQ(translated.Paragraphs, english.Paragraphs) << code;
        EXPECT_EQ(translated.Headings.size(), english.Headings.size())
            << code << ": " << translated.Headings.join(u'|').toStdString();
        EXPECT_NE(translated.Headings, english.Headings) << code;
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
