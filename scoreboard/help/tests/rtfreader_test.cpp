/*
 * Feeds RTF to the reader and inspects the resulting QTextDocument. Two parameterised suites
 * compare plain text, one for well-formed bodies and one for damaged input; separate tests look at
 * character formats, paragraph formats and laid-out tab positions. The helpers BlockText and
 * FormatOf turn a document into text or find the format of a given piece of it. The tests at the
 * end time ReadRtf on large or hostile input, to hold the reader to its promise of linear time and
 * bounded nesting.
 */
#include "rtfreader.h"
#include "rtftestutil.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// One body and the text it must give, with paragraphs separated by newlines. The body has no RTF
// header; Rtf() supplies the document around it. The name becomes part of the test's name, so it
// must be unique and use letters and digits alone.
struct TextCase {
    const char* name;
    QByteArray body;
    QString expected;
};

class RtfTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfTextTest, ShowsTheExpectedText) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Rtf(GetParam().body), &doc));
    EXPECT_EQ(BlockText(doc), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, RtfTextTest,
    ::testing::Values(
        TextCase{"plain", "Hello world", u"Hello world"_qs},
        TextCase{"delimiterSpaceBelongsToWord", "\\b Bold\\b0  plain", u"Bold plain"_qs},
        TextCase{"par", "one\\par two\\par three", u"one\ntwo\nthree"_qs},
        TextCase{"finalParEndsParagraph", "one\\par two\\par", u"one\ntwo"_qs},
        TextCase{"emptyParagraph", "one\\par\\par two", u"one\n\ntwo"_qs},
        TextCase{"line", "one\\line two", u"one\u2028two"_qs},
        TextCase{"tab", "key\\tab meaning", u"key\tmeaning"_qs},
        TextCase{"newlinesInFileIgnored", "one\r\ntwo\nthree", u"onetwothree"_qs},
        TextCase{"backslashNewlineIsPar", "one\\\ntwo", u"one\ntwo"_qs},
        TextCase{"hexLatin1", "caf\\'e9", u"caf\u00e9"_qs},
        TextCase{"hexWindows1252", "\\'80 \\'93q\\'94 \\'96", u"\u20ac \u201cq\u201d \u2013"_qs},
        TextCase{"unicodeSkipsFallback", "\\u8364?5", u"\u20ac5"_qs},
        TextCase{"unicodeSkipsHexFallback", "\\u8364\\'80x", u"\u20acx"_qs},
        TextCase{"unicodeNegative", "\\u-4064?", u"\uf020"_qs},
        TextCase{"ucTwo", "\\uc2\\u8364??x", u"\u20acx"_qs},
        TextCase{"ucZero", "\\uc0\\u8364?", u"\u20ac?"_qs},
        TextCase{"ucScopedToGroup", "{\\uc2 a}\\u8364?!", u"a\u20ac!"_qs},
        TextCase{"surrogatePair", "\\u-10179?\\u-8704?", u"\U0001F600"_qs},
        TextCase{"loneSurrogate", "\\u-10179?x", u"\ufffdx"_qs},
        TextCase{"escapedSymbols", "\\{a\\}\\\\b", u"{a}\\b"_qs},
        TextCase{"specialSpacesAndHyphens", "a\\~b\\-c\\_d", u"a\u00a0b\u00adc\u2011d"_qs},
        TextCase{"characterWords", "\\bullet\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote",
                 u"\u2022\u2014\u2013\u2018\u2019\u201c\u201d"_qs},
        TextCase{"unknownWordsIgnored", "a\\zork12 b\\qqq c\\fake-3 d", u"abcd"_qs},
        TextCase{"unknownSymbolIgnored", "a\\|b\\:c", u"abc"_qs},
        TextCase{"starDestinationSkipped", "a{\\*\\generator Writer 1.0;}b", u"ab"_qs},
        TextCase{"unknownStarDestinationSkipped", "a{\\*\\zork {nested} text}b", u"ab"_qs},
        TextCase{"infoSkipped", "{\\info{\\title T}{\\author A}}body", u"body"_qs},
        TextCase{"stylesheetSkipped", "{\\stylesheet{\\s0 Normal;}{\\s1 Heading;}}body",
                 u"body"_qs},
        TextCase{"pictSkipped", "a{\\pict\\pngblip 89504e470d0a}b", u"ab"_qs},
        TextCase{"binDataSkipped", "a{\\pict\\bin4 }{\\}}b", u"ab"_qs},
        TextCase{"headerFooterSkipped", "{\\header H}{\\footer F}body", u"body"_qs},
        TextCase{"colortblNotShown", "{\\colortbl;\\red1\\green2\\blue3;}x", u"x"_qs},
        TextCase{"fieldShowsResult",
                 "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}", u"link"_qs},
        TextCase{"hiddenTextDropped", "a\\v secret\\v0 b", u"ab"_qs},
        TextCase{"cellAndRow", "a\\cell b\\row c", u"a\tb\nc"_qs},
        TextCase{"controlBytesDropped",
                 QByteArray("a\x01\x7f"
                            "b\tc",
                            6),
                 u"ab\tc"_qs},
        TextCase{"textAfterDocumentIgnored", "a}b{c", u"a"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, RejectsWhatIsNotRtf) {
    QTextDocument doc;
    // Old content makes the first failed read prove that the document is emptied and not merely
    // left alone.
    doc.setPlainText(QStringLiteral("old"));
    // None of these starts with the full "{\rtf": one is cut short, one lacks the brace and one
    // opens with another word.
    for (const QByteArray& input : {QByteArray(), QByteArray("plain text"), QByteArray("{\\rt"),
                                    QByteArray("\\rtf1 x}"), QByteArray("{\\pard x}")}) {
        SCOPED_TRACE(input.toStdString());
        EXPECT_FALSE(ReadRtf(input, &doc));
        EXPECT_TRUE(doc.isEmpty());
    }
    // The input is good RTF here, so the result depends on the null document alone.
    EXPECT_FALSE(ReadRtf(Rtf("x"), nullptr));
}

TEST(RtfReader, AcceptsLeadingWhiteSpaceAndByteOrderMark) {
    QTextDocument doc;
    // The first three bytes are the UTF-8 byte order mark; white space follows it and both must be
    // passed over.
    ASSERT_TRUE(ReadRtf("\xEF\xBB\xBF \r\n{\\rtf1 x}", &doc));
    EXPECT_EQ(BlockText(doc), u"x"_qs);
}

TEST(RtfReader, ReplacesPreviousContentAndCanBeReused) {
    QTextDocument doc;
    RtfReader reader(&doc);
    ASSERT_TRUE(reader.Read(Rtf("{\\colortbl;\\red255\\green0\\blue0;}\\cf1 first\\par more")));
    // Uses \cf1 again but defines no table, so any colour found would have to come from the first
    // read.
    ASSERT_TRUE(reader.Read("{\\rtf1 \\cf1 second}"));
    EXPECT_EQ(BlockText(doc), u"second"_qs);
    // The first document's colour table is gone with it.
    EXPECT_FALSE(FormatOf(doc, u"second"_qs)->hasProperty(QTextFormat::ForegroundBrush));
}

// The needle is a piece of the body that FormatOf looks up, and check judges the format found
// there. Needles are chosen to differ from the text around them.
struct FormatCase {
    const char* name;
    QByteArray body;
    const char16_t* needle;
    std::function<bool(const QTextCharFormat&)> check;
};

TEST(RtfReader, CharacterFormatting) {
    // The leading semicolon makes entry 0 an empty one, the automatic colour. Red is therefore
    // entry 1 and blue entry 2.
    const QByteArray colors = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    const QByteArray fonts = "{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}"
                             "{\\f2\\fmodern Courier New;}}";
    // Sizes are in half points, so \fs21 is 10.5 points, and \fs without a number returns to 24,
    // or 12 points. A colour index that finds no entry must leave the foreground unset rather than
    // set it to black.
    const std::vector<FormatCase> cases = {
        {"boldRun", "a{\\b BOLD}c", u"BOLD", [](auto& f) { return f.fontWeight() == QFont::Bold; }},
        {"groupRestoresBold", "a{\\b BOLD}after", u"after",
         [](auto& f) { return f.fontWeight() == QFont::Normal; }},
        {"boldOff", "\\b x\\b0 OFF", u"OFF",
         [](auto& f) { return f.fontWeight() == QFont::Normal; }},
        {"italic", "\\i IT", u"IT", [](auto& f) { return f.fontItalic(); }},
        {"italicOff", "\\i x\\i0 OFF", u"OFF", [](auto& f) { return !f.fontItalic(); }},
        {"underline", "\\ul UL", u"UL", [](auto& f) { return f.fontUnderline(); }},
        {"underlineZero", "\\ul x\\ul0 OFF", u"OFF", [](auto& f) { return !f.fontUnderline(); }},
        {"underlineNone", "\\ul x\\ulnone OFF", u"OFF", [](auto& f) { return !f.fontUnderline(); }},
        {"underlineDouble", "\\uldb DB", u"DB", [](auto& f) { return f.fontUnderline(); }},
        {"strike", "\\strike ST", u"ST", [](auto& f) { return f.fontStrikeOut(); }},
        {"superscript", "\\super SUP", u"SUP",
         [](auto& f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
        {"defaultSize", "x", u"x", [](auto& f) { return f.fontPointSize() == 12.0; }},
        {"fontSizeHalfPoints", "\\fs36 BIG", u"BIG",
         [](auto& f) { return f.fontPointSize() == 18.0; }},
        {"fontSizeOddHalf", "\\fs21 S", u"S", [](auto& f) { return f.fontPointSize() == 10.5; }},
        {"fontSizeNoParam", "\\fs40 x\\fs D", u"D",
         [](auto& f) { return f.fontPointSize() == 12.0; }},
        {"colourFromTable", colors + "\\cf1 RED", u"RED",
         [](auto& f) { return f.foreground().color() == QColor(255, 0, 0); }},
        {"secondColour", colors + "\\cf2 BLUE", u"BLUE",
         [](auto& f) { return f.foreground().color() == QColor(0, 0, 255); }},
        {"autoColour", colors + "\\cf1 x\\cf0 AUTO", u"AUTO",
         [](auto& f) { return !f.hasProperty(QTextFormat::ForegroundBrush); }},
        {"colourOutOfTable", colors + "\\cf7 NONE", u"NONE",
         [](auto& f) { return !f.hasProperty(QTextFormat::ForegroundBrush); }},
        {"colourWithoutTable", "\\cf1 NONE", u"NONE",
         [](auto& f) { return !f.hasProperty(QTextFormat::ForegroundBrush); }},
        {"highlight", colors + "\\highlight2 HI", u"HI",
         [](auto& f) { return f.background().color() == QColor(0, 0, 255); }},
        {"defaultFont", fonts + "DEF", u"DEF",
         [](auto& f) { return f.fontFamilies().toStringList() == QStringList{"Times New Roman"}; }},
        {"fontFromTable", fonts + "\\f1 SANS", u"SANS",
         [](auto& f) {
             // The family comes from the name in the table and the style hint from \fswiss, so
             // both parts of the entry must survive.
             return f.fontFamilies().toStringList() == QStringList{"Arial"} &&
                    f.fontStyleHint() == QFont::SansSerif;
         }},
        {"monospaceHint", fonts + "\\f2 MONO", u"MONO",
         [](auto& f) { return f.fontStyleHint() == QFont::Monospace; }},
        {"flatFontTable", "{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}\\f1 T", u"T",
         [](auto& f) { return f.fontFamilies().toStringList() == QStringList{"Times"}; }},
        {"plainResets", colors + "\\b\\i\\ul\\fs40\\cf1 x\\plain PLAIN", u"PLAIN",
         [](auto& f) {
             // Checks each property the body switched on, since \plain has to reset them all
             // together.
             return f.fontWeight() == QFont::Normal && !f.fontItalic() && !f.fontUnderline() &&
                    f.fontPointSize() == 12.0 && !f.hasProperty(QTextFormat::ForegroundBrush);
         }},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        // The body follows \deff0 directly, so it must not begin with a digit, which would extend
        // the number, or with a space, which would be swallowed as the delimiter.
        ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\deff0" + c.body + "}", &doc));
        const auto format = FormatOf(doc, QString::fromUtf16(c.needle));
        // An empty result means the needle was not found in the document, and check would have
        // nothing to look at.
        ASSERT_TRUE(format.has_value());
        EXPECT_TRUE(c.check(*format));
    }
}

TEST(RtfReader, ParagraphFormatting) {
    QTextDocument doc;
    // Paragraph properties carry over from one paragraph to the next, so each one starts with
    // \pard to drop what the last one set.
    ASSERT_TRUE(ReadRtf(Rtf("\\qc centre\\par\\pard\\qr right\\par\\pard\\qj just\\par"
                            "\\pard\\li720\\fi-360\\ri300\\sb120\\sa240 indented\\par"
                            "\\pard\\tx1440\\tx2880 tabs\\par\\pard plain"),
                        &doc));
    // Five \par words end five paragraphs, and the text after the last makes the sixth.
    ASSERT_EQ(doc.blockCount(), 6);
    const auto block = [&](int i) { return doc.findBlockByNumber(i).blockFormat(); };
    EXPECT_EQ(block(0).alignment(), Qt::AlignHCenter);
    EXPECT_EQ(block(1).alignment(), Qt::AlignRight);
    EXPECT_EQ(block(2).alignment(), Qt::AlignJustify);
    // Twips become layout units at 15 to 1: 720 gives 48, -360 gives -24, 300 gives 20, 120 gives
    // 8 and 240 gives 16.
    EXPECT_DOUBLE_EQ(block(3).leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(block(3).textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(block(3).rightMargin(), 20.0);
    EXPECT_DOUBLE_EQ(block(3).topMargin(), 8.0);
    EXPECT_DOUBLE_EQ(block(3).bottomMargin(), 16.0);
    // The body sets no \tx here. The one stop comes from the hanging indent, and the next test
    // checks where it lies.
    ASSERT_EQ(block(3).tabPositions().size(), 1);
    ASSERT_EQ(block(4).tabPositions().size(), 2);
    // The second stop, 2880 / 15.
    EXPECT_DOUBLE_EQ(block(4).tabPositions().at(1).position, 192.0);
    EXPECT_EQ(block(5).alignment(), Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(block(5).leftMargin(), 0.0);
    EXPECT_TRUE(block(5).tabPositions().isEmpty());
}

TEST(RtfReader, TabStopsLineUpAsInTheDocument) {
    QTextDocument doc;
    // A bullet with a hanging indent: the text after the tab starts where wrapped lines start.
    ASSERT_TRUE(ReadRtf(Rtf("\\li720\\fi-360\\bullet\\tab Text that wraps over several lines "
                            "because the page is narrow\\par\\pard\\li720\\tx2160 a\\tab b"),
                        &doc));
    // A narrow width forces the bullet's text to wrap, and asking for the size makes the document
    // lay itself out before the lines are read.
    doc.setTextWidth(200);
    (void)doc.size();
    const QTextLayout* bullet = doc.firstBlock().layout();
    ASSERT_GT(bullet->lineCount(), 1);
    const QTextLine second = bullet->lineAt(1);
    // Position 0 is the bullet and 1 the tab, so position 2 is where the text begins.
    EXPECT_DOUBLE_EQ(bullet->lineAt(0).cursorToX(2), second.cursorToX(second.textStart()));
    EXPECT_DOUBLE_EQ(second.x(), 48.0);

    // Explicit stops are measured from the paragraph's left edge, not from its indent.
    const QTextBlock tabbed = doc.lastBlock();
    // Gives 144. Measured from the indent of 48 it would be 192.
    EXPECT_DOUBLE_EQ(tabbed.layout()->lineAt(0).cursorToX(2), 2160 / 15.0);
}

TEST(RtfReader, ParagraphTakesThePropertiesInForceAtItsEnd) {
    QTextDocument doc;
    // RTF applies paragraph properties to the whole paragraph, wherever they stand in it.
    ASSERT_TRUE(ReadRtf(Rtf("first \\qc half\\par second"), &doc));
    EXPECT_EQ(doc.firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment(), Qt::AlignHCenter); // not reset: no \pard
}

TEST(RtfReader, DefaultTabWidth) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Rtf("\\deftab360 x"), &doc));
    // 360 twips / 15.
    EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 24.0);
    // Without \deftab, RTF's own default of half an inch; nothing stays from the last document.
    ASSERT_TRUE(ReadRtf(Rtf("x"), &doc));
    // 720 twips / 15, which replaces the 24 set by the read before.
    EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 48.0);
}

// Here rtf is the entire input, not a body, because missing braces and sudden ends are part of
// what is tested. Each input still starts with "{\rtf", so Read is expected to accept it.
struct MalformedCase {
    const char* name;
    QByteArray rtf;
    QString expected;
};

class RtfMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(RtfMalformedTest, ReadsWithoutHarm) {
    QTextDocument doc;
    EXPECT_TRUE(ReadRtf(GetParam().rtf, &doc));
    EXPECT_EQ(BlockText(doc), GetParam().expected);
    // Laying the document out shows that extreme sizes and indents were brought down to values the
    // layout can work with.
    doc.setTextWidth(300);
    EXPECT_GE(doc.size().height(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, RtfMalformedTest,
    ::testing::Values(
        MalformedCase{"missingCloseBraces", "{\\rtf1 a{\\b b{\\i c", u"abc"_qs},
        MalformedCase{"extraCloseBraces", "{\\rtf1 a}}}}b", u"a"_qs},
        MalformedCase{"closeBeforeOpen", "{\\rtf1 }}}{{{a", u""_qs},
        MalformedCase{"truncatedHexAtEnd", "{\\rtf1 a\\'", u"a"_qs},
        MalformedCase{"truncatedHexOneDigit", "{\\rtf1 a\\'4", u"a4"_qs},
        MalformedCase{"badHex", "{\\rtf1 a\\'zzb", u"azzb"_qs},
        MalformedCase{"backslashAtEnd", "{\\rtf1 a\\", u"a"_qs},
        MalformedCase{"unicodeWithoutNumber", "{\\rtf1 a\\u b}", u"ab"_qs},
        MalformedCase{"unicodeTruncated", "{\\rtf1 a\\u", u"a"_qs},
        MalformedCase{"unicodeMinusOnly", "{\\rtf1 a\\u-}", u"a-"_qs},
        MalformedCase{"unicodeHuge", "{\\rtf1 \\u99999999999999999999?x}", u"\ufffdx"_qs},
        MalformedCase{"unicodeHugeNegative", "{\\rtf1 \\u-99999999999999999999?x}", u"\ufffdx"_qs},
        MalformedCase{"unicodeZero", "{\\rtf1 a\\u0?b}", u"ab"_qs},
        MalformedCase{"ucHuge", "{\\rtf1 \\uc99999999999\\u8364 abcdefghijklmnopqrstuvwxyz}",
                      u"\u20acqrstuvwxyz"_qs},
        MalformedCase{"ucNegative", "{\\rtf1 \\uc-5\\u8364?}", u"\u20ac?"_qs},
        MalformedCase{"fontSizeHuge", "{\\rtf1 \\fs99999999999 x}", u"x"_qs},
        MalformedCase{"fontSizeNegative", "{\\rtf1 \\fs-99999999999 x}", u"x"_qs},
        MalformedCase{"indentsHuge", "{\\rtf1 \\li99999999999\\fi-99999999999\\sb99999999999 x}",
                      u"x"_qs},
        MalformedCase{"colourIndexHuge",
                      "{\\rtf1 {\\colortbl;\\red999\\green-5\\blue1;}"
                      "\\cf99999999999 x\\cf-3 y}",
                      u"xy"_qs},
        MalformedCase{"fontIndexNegative", "{\\rtf1 {\\fonttbl{\\f-1 X;}}\\f-1 x\\f y}", u"xy"_qs},
        MalformedCase{"binLongerThanInput", "{\\rtf1 a\\bin99999999999 bcdef", u"a"_qs},
        MalformedCase{"binNegative", "{\\rtf1 a\\bin-5 b}", u"ab"_qs},
        MalformedCase{"longControlWord",
                      "{\\rtf1 a\\" + QByteArray(100000, 'x') + "1234567890123456789 b}", u"ab"_qs},
        MalformedCase{"longNumber", "{\\rtf1 a\\fs" + QByteArray(100000, '9') + " b}", u"ab"_qs},
        MalformedCase{"nulBytes", QByteArray("{\\rtf1 a\0b\0}", 12), u"ab"_qs},
        MalformedCase{"starAtTopLevel", "{\\rtf1 a\\*b\\par c}", u"a"_qs},
        MalformedCase{"tablesNeverClosed", "{\\rtf1 {\\fonttbl{\\f0 Arial", u""_qs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReader, DeepNestingIsCappedAndFast) {
    constexpr int depth = 100000;
    // The closing braces match the opening ones, so " after" is back in the outer group. It
    // appears only if the groups beyond the cap are counted and closed correctly.
    const QByteArray rtf =
        "{\\rtf1 before" + QByteArray(depth, '{') + "deep" + QByteArray(depth, '}') + " after}";
    QTextDocument doc;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(ReadRtf(rtf, &doc));
    EXPECT_LT(timer.elapsed(), 2000);
    // Content deeper than the cap is dropped; everything around it is read as usual.
    EXPECT_EQ(BlockText(doc), u"before after"_qs);

    // The outer group is the first level, so 255 more reach exactly MaxGroupDepth, 256, which is
    // still read. The closing braces number 256 because they include the outer one.
    const QByteArray allowed = "{\\rtf1 " + QByteArray(RtfReader::MaxGroupDepth - 1, '{') + "kept" +
                               QByteArray(RtfReader::MaxGroupDepth, '}');
    ASSERT_TRUE(ReadRtf(allowed, &doc));
    EXPECT_EQ(BlockText(doc), u"kept"_qs);

    // Input that ends while still far below the cap must finish as well, with nothing shown.
    ASSERT_TRUE(ReadRtf("{\\rtf1 " + QByteArray(depth, '{') + "unclosed", &doc));
    EXPECT_EQ(BlockText(doc), u""_qs);
}

TEST(RtfReader, RandomBytesReadQuickly) {
    // The fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // Bytes weighted towards RTF's own syntax reach far more of the reader than noise alone.
    const QByteArray syntax = "{}\\'*;0123456789-abuqpcfsl ";
    for (int round = 0; round < 8; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < 250000; ++i) {
            const int b = byte(random);
            // Even rounds use any byte value; odd rounds map the byte onto the syntax characters.
            rtf.append(round % 2 == 0 ? char(b) : syntax.at(b % syntax.size()));
        }
        QTextDocument doc;
        QElapsedTimer timer;
        timer.start();
        // The header is intact, so even random content after it has to be accepted.
        EXPECT_TRUE(ReadRtf(rtf, &doc));
        EXPECT_LT(timer.elapsed(), 5000) << "round " << round;
    }
}

TEST(RtfReader, OverlongParagraphIsSplit) {
    // With 16384 characters to a paragraph this is 32868, which splits into 16384, 16384 and 100.
    // The final "b" makes the fourth block.
    const int length = 2 * RtfReader::MaxParagraphChars + 100;
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf("{\\rtf1 " + QByteArray(length, 'a') + "\\par b}", &doc));
    ASSERT_EQ(doc.blockCount(), 4);
    // length() counts the paragraph separator too, hence the subtraction.
    EXPECT_EQ(doc.findBlockByNumber(0).length() - 1, RtfReader::MaxParagraphChars);
    EXPECT_EQ(doc.findBlockByNumber(1).length() - 1, RtfReader::MaxParagraphChars);
    EXPECT_EQ(doc.findBlockByNumber(2).text(), QString(100, u'a'));
    EXPECT_EQ(doc.lastBlock().text(), u"b"_qs);
}

TEST(RtfReader, ManyFormatChangesInOneParagraphReadInLinearTime) {
    // Each run adds three characters in three formats. All must stay in one paragraph, so runs * 3
    // may not exceed MaxParagraphChars; 5000 runs make 15000 characters, and more than 5461 would
    // split.
    const auto readTime = [](int runs) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < runs; ++i)
            rtf += "{\\b x}{\\i y}z";
        rtf += "}";
        QTextDocument doc;
        QElapsedTimer timer;
        timer.start();
        ReadRtf(rtf, &doc);
        const qint64 elapsed = timer.elapsed();
        EXPECT_EQ(doc.blockCount(), 1);
        // Three characters per run, plus the separator that ends the paragraph.
        EXPECT_EQ(doc.characterCount(), 3 * runs + 1);
        return elapsed;
    };
    const qint64 small = readTime(1000);
    const qint64 large = readTime(5000);
    // Five times the input takes about 5 times as long if reading is linear and about 25 times if
    // it is quadratic; 12 lies between. The 200 ms keep the limit usable when the small run takes
    // almost no time.
    EXPECT_LT(large, 12 * small + 200);
}

TEST(RtfReader, ManyParagraphsReadInLinearTime) {
    const auto readTime = [](int paragraphs) {
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < paragraphs; ++i)
            rtf += "{\\b word} text\\par ";
        rtf += "}";
        QTextDocument doc;
        QElapsedTimer timer;
        timer.start();
        ReadRtf(rtf, &doc);
        const qint64 elapsed = timer.elapsed();
        // The last \par ends its paragraph without starting an empty one, and the space after it
        // is its delimiter, so the count matches exactly.
        EXPECT_EQ(doc.blockCount(), paragraphs);
        return elapsed;
    };
    const qint64 small = readTime(20000);
    const qint64 large = readTime(80000);
    // Four times the input may take four times as long, with a wide margin for a busy machine.
    EXPECT_LT(large, 12 * small + 200);
}

} // namespace
