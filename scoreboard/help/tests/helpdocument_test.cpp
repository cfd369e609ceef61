/*
 * Checks the help guide itself rather than the code that shows it. Before each test the fixture
 * loads the source document, parses it with ReadRtf and keeps the raw bytes, the parsed document
 * and its plain text. Syntax checks work on the bytes, topic checks on the text, and key and
 * heading checks on the formatted runs. The last tests compare the copy beside the program and the
 * fuzz seed with the source byte for byte, and then open the copy in a real help window.
 */
#include "frmhelp.h"
#include "rtfreader.h"
#include "rtftestutil.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file can't be opened. SetUp insists that the source is not
// empty, so a missing copy also shows up as a difference in the comparisons below.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

class HelpDocumentTest : public ::testing::Test {
protected:
    // Each step depends on the one before, and a fatal failure stops the test before its body sees
    // a half-loaded document.
    void SetUp() override {
        m_bytes = ReadAll(QStringLiteral(TALLYMAT_HELP_SOURCE));
        ASSERT_FALSE(m_bytes.isEmpty());
        ASSERT_TRUE(ReadRtf(m_bytes, &m_doc));
        m_text = BlockText(m_doc);
    }

    // Key names are set in bold wherever the guide tells the operator what to press.
    bool HasBoldKey(const QString& key) const {
        // A fragment is a run of text in one format, and the whole trimmed run must equal the key,
        // with case. Bold "Start" does not count as "s", and "h" does not count as "H". Two keys
        // set in a single bold run match neither.
        for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().fontWeight() == QFont::Bold &&
                    fragment.text().trimmed() == key)
                    return true;
            }
        }
        return false;
    }

    QByteArray m_bytes;
    QTextDocument m_doc;
    QString m_text;
};

TEST_F(HelpDocumentTest, IsPlainAsciiRtf) {
    EXPECT_TRUE(m_bytes.startsWith("{\\rtf1\\ansi"));
    // Allows line ends and 0x20 to 0x7E, so even a tab character fails; accented letters have to
    // be written as RTF escapes.
    for (const char c : m_bytes)
        ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    // Balanced: the outermost group closes at the very end.
    int depth = 0;
    for (qsizetype i = 0; i < m_bytes.size(); ++i) {
        // Skips the escaped character, so \{ and \} do not count as group braces.
        if (m_bytes[i] == '\\') {
            ++i;
            continue;
        }
        if (m_bytes[i] == '{') ++depth;
        if (m_bytes[i] == '}') --depth;
        // Depth may reach zero only at the last byte that is not white space. In "{a}" followed by
        // a line end the trimmed size is 3, so index 2 and the line end after it are exempt.
        ASSERT_TRUE(depth > 0 || i >= m_bytes.trimmed().size() - 1) << "closes early at " << i;
    }
    EXPECT_EQ(depth, 0);
}

TEST_F(HelpDocumentTest, NamesEveryDefaultKey) {
    // Upper and lower case stand as separate entries because the match is case-sensitive. EXPECT
    // lets one run list every missing key.
    const char* keys[] = {"s",   "r",         "m",   "p",     "q",     "w",     "b",  "c",
                          "h",   "H",         "o",   "O",     "Left",  "Right", "Up", "Down",
                          "F11", "Alt+Enter", "Esc", "Enter", "Space", "+",     "-",  "i",
                          "I",   "d",         "D",   "v",     "V",     "n",     "N"};
    for (const char* key : keys)
        EXPECT_TRUE(HasBoldKey(QString::fromLatin1(key))) << key;
}

TEST_F(HelpDocumentTest, CoversTheOperatorsTopics) {
    const char* phrases[] = {"Click to continue",
                             "Time Advantage",
                             "1.30",
                             "2:00",
                             ".45",
                             "99",
                             "199",
                             "9999",
                             "999",
                             "1 to 9",
                             "8 characters",
                             "Reset Keys",
                             "Reset Colors",
                             "Lines",
                             "Dots",
                             "buzzer.wav",
                             "Tallymat.ini",
                             "~/.config/Tallymat/Tallymat.ini",
                             "Period Durations",
                             "full screen",
                             "Rule Set",
                             "NFHS",
                             "NCAA",
                             "UWW",
                             "Head/Neck",
                             "0.0 stays",
                             "+1"};
    // Searches the joined text, so a change of format inside a phrase does not matter, but a
    // paragraph break inside it does.
    for (const char* phrase : phrases)
        EXPECT_TRUE(m_text.contains(QString::fromUtf8(phrase), Qt::CaseInsensitive)) << phrase;
}

TEST_F(HelpDocumentTest, NeverMentionsASpecification) {
    // The word boundaries catch "spec", "specs" and "specifications" but leave "special" alone;
    // "Part 2" matches and "part of" does not.
    static const QRegularExpression word(QStringLiteral("\\bspec(ification)?s?\\b|\\bPart \\d"),
                                         QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(word.match(m_text).hasMatch()) << word.match(m_text).captured().toStdString();
    // The raw bytes also hold what the reader doesn't display, such as a title in an info group.
    EXPECT_FALSE(word.match(QString::fromLatin1(m_bytes)).hasMatch());
}

TEST_F(HelpDocumentTest, HeadingsAreBoldAndLarger) {
    // An ordinary sentence of the guide supplies the body size that headings must exceed.
    const auto body = FormatOf(m_doc, u"Sound the buzzer."_qs);
    ASSERT_TRUE(body.has_value());
    const char* headings[] = {"Getting started",
                              "Keys at a glance",
                              "The match clock",
                              "Riding time (Time Advantage)",
                              "The options dialog",
                              "Where your settings are kept",
                              "Rule sets and medical timers"};
    for (const char* heading : headings) {
        // The contents list names each heading too; the heading itself is the block of its own.
        bool found = false;
        for (QTextBlock block = m_doc.begin(); block.isValid(); block = block.next()) {
            if (block.text() != QString::fromLatin1(heading)) continue;
            // Looks at the first run of the block, which stands for the whole heading.
            const QTextCharFormat format = block.begin().fragment().charFormat();
            found = format.fontWeight() == QFont::Bold &&
                    format.fontPointSize() > body->fontPointSize() &&
                    format.fontStyleHint() == QFont::SansSerif;
        }
        EXPECT_TRUE(found) << heading;
    }
}

TEST_F(HelpDocumentTest, IsCopiedBesideTheProgram) {
    EXPECT_EQ(ReadAll(QStringLiteral(TALLYMAT_HELP_COPY)), m_bytes);
}

TEST_F(HelpDocumentTest, FuzzSeedIsTheCurrentDocument) {
    EXPECT_EQ(ReadAll(QStringLiteral(TALLYMAT_HELP_FUZZ_SEED)), m_bytes)
        << "copy tallymathelpfile.rtf into fuzz/corpus/";
}

TEST_F(HelpDocumentTest, HelpWindowShowsIt) {
    // The window takes a folder and adds the file name itself, so the name is stripped from the
    // copy's path.
    const QString folder = QFileInfo(QStringLiteral(TALLYMAT_HELP_COPY)).absolutePath();
    frmHelp window(folder);
    const auto* viewer = window.findChild<QTextBrowser*>("rtbHelp");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(BlockText(*viewer->document()), m_text);
    EXPECT_NE(viewer->toPlainText(), frmHelp::MissingMessage());
}

} // namespace
