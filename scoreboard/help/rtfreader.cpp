/*
 * Turns RTF bytes into formatted text in a QTextDocument. Read clears the document, checks the
 * opening bytes and feeds the lexer's tokens to HandleToken, which routes them by the destination
 * of the group on top of m_stack: shown text, font table, colour table or skipped. Shown
 * characters gather in m_pending under one character format, and Flush inserts them when the
 * format changes, the paragraph ends or the input runs out. Font and colour numbers are looked up
 * only when a format is built, so table entries must be read before the text that uses them.
 */
#include "rtfreader.h"

#include "rtfcontrolword.h"
#include "rtflexer.h"
#include "windows1252.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr char16_t ReplacementChar = 0xFFFD;

// A toggle word without a number switches on: \b and \b1 give bold, \b0 ends it.
bool Flag(bool hasParam, int param) {
    return !hasParam || param != 0;
}

// \uN takes a signed 16-bit N; negative values stand for the code units above 0x7FFF.
char16_t UnicodeFromParam(int param) {
    // For example, -4064 becomes 61472, which is U+F020. A value still outside 16 bits after the
    // shift, such as -70000 or 70000, turns into the replacement character.
    const int code = param < 0 ? param + 0x10000 : param;
    return code >= 0 && code <= 0xFFFF ? char16_t(code) : ReplacementChar;
}

// Lone UTF-16 surrogates (a broken \u pair) would make invalid text; show them as U+FFFD.
void RepairSurrogates(QString& text) {
    // A valid pair is stepped over as a whole, so its low half is not then taken for a lone one.
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar(ReplacementChar);
        }
    }
}

// Skips a UTF-8 byte order mark and leading white space. An empty result means the data is not
// RTF; otherwise the view starts at the opening brace, which the group stack needs to see.
QByteArrayView RtfStart(QByteArrayView rtf) {
    qsizetype i = 0;
    if (rtf.startsWith("\xEF\xBB\xBF")) i = 3;
    while (i < rtf.size() && (rtf[i] == ' ' || rtf[i] == '\t' || rtf[i] == '\r' || rtf[i] == '\n'))
        ++i;
    rtf = rtf.sliced(i);
    return rtf.startsWith("{\\rtf") ? rtf : QByteArrayView();
}

} // namespace

RtfReader::RtfReader(QTextDocument* doc) : m_doc(doc) {}

bool RtfReader::Read(QByteArrayView rtf) {
    if (!m_doc) return false;
    // Undo history would double the memory a large document takes and is of no use here.
    const bool undo = m_doc->isUndoRedoEnabled();
    m_doc->setUndoRedoEnabled(false);
    // The document is cleared before the header check, so a failed read leaves it empty rather
    // than holding its earlier text.
    m_doc->clear();

    const QByteArrayView body = RtfStart(rtf);
    if (body.isEmpty()) {
        m_doc->setUndoRedoEnabled(undo);
        return false;
    }

    *this = RtfReader(m_doc);
    // This default spacing holds until the document sets its own with the DefaultTab word.
    QTextOption option = m_doc->defaultTextOption();
    option.setTabStopDistance(DefaultTabTwips / TwipsPerUnit);
    m_doc->setDefaultTextOption(option);
    m_cursor = QTextCursor(m_doc);
    // Outside an edit block every insertion lays out its block again to place the cursor,
    // which makes a long paragraph quadratic.
    m_cursor.beginEditBlock();
    RtfLexer lexer(body);
    while (!m_done && lexer.Position() < body.size())
        HandleToken(lexer);
    // Input cut off before its last closing brace still has text waiting in m_pending; this call
    // writes it. After a complete document it does nothing, because m_done is set.
    Finish();
    m_cursor.endEditBlock();

    m_doc->setUndoRedoEnabled(undo);
    return true;
}

void RtfReader::HandleToken(RtfLexer& lexer) {
    const RtfLexer::Token token = lexer.Next();
    switch (token.kind) {
    case RtfLexer::Kind::End:
        return;
    case RtfLexer::Kind::GroupOpen:
        OpenGroup();
        return;
    case RtfLexer::Kind::GroupClose:
        CloseGroup();
        return;
    default:
        break;
    }
    // Braces are handled above even when the nesting is too deep, so that the depth count stays
    // right. Everything else is dropped there, and also outside any group.
    if (m_overflow > 0 || m_stack.empty()) return;

    if (token.kind == RtfLexer::Kind::Text) {
        // Fallback characters after \uN are counted byte by byte.
        const qsizetype drop = std::min<qsizetype>(m_skipChars, token.word.size());
        m_skipChars -= static_cast<int>(drop);
        HandleText(token.word.sliced(drop));
        return;
    }
    // A control word, symbol or hex byte counts as one fallback character, whatever its length in
    // the file.
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    switch (token.kind) {
    case RtfLexer::Kind::Word:
        HandleWord(token.word, token.hasParam, token.param);
        break;
    case RtfLexer::Kind::Symbol:
        HandleSymbol(token.ch);
        break;
    case RtfLexer::Kind::Hex:
        HandleCharacter(Windows1252ToUnicode(token.ch));
        break;
    default:
        break;
    }
}

void RtfReader::OpenGroup() {
    // A brace ends any fallback still being skipped, so a short fallback cannot swallow text
    // beyond its group.
    m_skipChars = 0;
    // Groups beyond MaxGroupDepth are only counted, which bounds the memory used by the stack.
    // Once one is open, deeper ones are counted too, so CloseGroup can pair each brace with the
    // right opening.
    if (m_overflow > 0 || m_stack.size() >= static_cast<std::size_t>(MaxGroupDepth)) {
        ++m_overflow;
        return;
    }
    // A new group starts with a copy of its parent's state. Changes made inside it vanish when
    // CloseGroup pops the copy, which is how RTF scopes formatting.
    m_stack.push_back(m_stack.empty() ? State{} : m_stack.back());
}

void RtfReader::CloseGroup() {
    m_skipChars = 0;
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.empty()) return;
    // Closing a table group also commits an entry that lacks its final ';'. For a font already
    // committed this is harmless, as m_fontNumber is then -1.
    if (Top().destination == Destination::FontTable) CommitFont();
    if (Top().destination == Destination::ColorTable) CommitColor();
    // Finish has to come before m_done is set, or it would return at once, and before the pop,
    // because it reads the paragraph state from Top().
    if (m_stack.size() == 1) {
        // The outermost group closing ends the document; anything after it is not RTF.
        Finish();
        m_done = true;
    }
    m_stack.pop_back();
}

void RtfReader::HandleText(QByteArrayView bytes) {
    if (bytes.isEmpty()) return;
    switch (Top().destination) {
    case Destination::Text:
        // One call serves the whole run, since no formatting can change inside a text token.
        if (!PrepareText()) return;
        for (const char b : bytes) {
            const auto byte = static_cast<unsigned char>(b);
            if (byte == '\t')
                Append(u'\t');
            else if (byte >= 0x20 && byte != 0x7F)
                Append(Windows1252ToUnicode(byte));
        }
        return;
    case Destination::FontTable:
        for (const char b : bytes)
            AppendToFontName(Windows1252ToUnicode(static_cast<unsigned char>(b)));
        return;
    // Only the separators matter in colour table text; the components arrive as control words
    // through HandleWord.
    case Destination::ColorTable:
        for (const char b : bytes)
            if (b == ';') CommitColor();
        return;
    case Destination::Skip:
        return;
    }
}

void RtfReader::HandleSymbol(unsigned char symbol) {
    // The mark turns the whole group into skipped content, and a table word after it cannot bring
    // the group back, because HandleWord leaves Skip in place.
    if (symbol == '*') {
        // "Ignore this group if you do not know it": we know none of these.
        Top().destination = Destination::Skip;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        HandleCharacter(symbol);
        return;
    case '~':
        HandleCharacter(u'\u00A0');
        return;
    case '-':
        HandleCharacter(u'\u00AD');
        return;
    case '_':
        HandleCharacter(u'\u2011');
        return;
    // The lexer reports a backslash before either kind of line break as '\n'.
    case '\n':
        if (Top().destination == Destination::Text) EndParagraph();
        return;
    default:
        return;
    }
}

void RtfReader::HandleCharacter(char16_t c) {
    switch (Top().destination) {
    case Destination::Text:
        if (c == u'\t' || c >= 0x20) {
            // DEL and the control codes U+0080 to U+009F have no visible form and are dropped.
            if (c == 0x7F || (c >= 0x80 && c < 0xA0)) return;
            if (PrepareText()) Append(c);
        }
        return;
    case Destination::FontTable:
        AppendToFontName(c);
        return;
    default:
        return;
    }
}

void RtfReader::HandleWord(QByteArrayView name, bool hasParam, int param) {
    const RtfControlWord control = LookupRtfWord(name);
    State& top = Top();
    // Words that change the destination or the fallback length work in every kind of group, so
    // they are dealt with before the split by destination.
    switch (control.word) {
    case RtfWord::FontTable:
        if (top.destination != Destination::Skip) top.destination = Destination::FontTable;
        return;
    case RtfWord::ColorTable:
        if (top.destination != Destination::Skip) top.destination = Destination::ColorTable;
        return;
    case RtfWord::SkipDestination:
        top.destination = Destination::Skip;
        return;
    case RtfWord::UnicodeSkip:
        // The count is stored in the group's state, so it ends with the group. The clamp keeps a
        // negative or huge value from reaching m_skipChars.
        top.unicodeSkip = std::clamp(hasParam ? param : 1, 0, MaxUnicodeSkip);
        return;
    default:
        break;
    }

    switch (top.destination) {
    case Destination::Text:
        HandleTextWord(control, hasParam, param);
        return;
    case Destination::FontTable:
        // A font number opens a new entry, so an unfinished earlier one is committed first.
        if (control.word == RtfWord::Font) {
            CommitFont();
            m_fontNumber = hasParam ? param : 0;
        } else if (control.word == RtfWord::FamilyRoman) {
            m_fontEntry.hint = QFont::Serif;
        } else if (control.word == RtfWord::FamilySwiss) {
            m_fontEntry.hint = QFont::SansSerif;
        } else if (control.word == RtfWord::FamilyModern) {
            m_fontEntry.hint = QFont::Monospace;
        } else if (control.word == RtfWord::Unicode && hasParam) {
            AppendToFontName(UnicodeFromParam(param));
            m_skipChars = top.unicodeSkip;
        }
        return;
    case Destination::ColorTable: {
        const int component = std::clamp(hasParam ? param : 0, 0, 255);
        if (control.word == RtfWord::Red)
            m_rgb[0] = component;
        else if (control.word == RtfWord::Green)
            m_rgb[1] = component;
        else if (control.word == RtfWord::Blue)
            m_rgb[2] = component;
        else
            return;
        // Marks the entry as given, so that explicit black (0, 0, 0) differs from an empty entry.
        m_rgbSeen = true;
        return;
    }
    case Destination::Skip:
        return;
    }
}

void RtfReader::HandleTextWord(const RtfControlWord& control, bool hasParam, int param) {
    CharState& ch = Top().character;
    ParaState& para = Top().paragraph;
    // A missing number counts as 0. Indents pass a negative lower limit, since a hanging first
    // line needs one; spacing and tab stops pass 0.
    const auto twips = [&](int low) { return std::clamp(hasParam ? param : 0, low, MaxTwips); };

    switch (control.word) {
    case RtfWord::Par:
        EndParagraph();
        return;
    case RtfWord::Line:
        HandleCharacter(u'\u2028');
        return;
    case RtfWord::Tab:
        HandleCharacter(u'\t');
        return;
    case RtfWord::Character:
        HandleCharacter(control.character);
        return;
    case RtfWord::Bold:
        ch.bold = Flag(hasParam, param);
        return;
    case RtfWord::Italic:
        ch.italic = Flag(hasParam, param);
        return;
    case RtfWord::Underline:
        ch.underline = Flag(hasParam, param);
        return;
    case RtfWord::UnderlineNone:
        ch.underline = false;
        return;
    case RtfWord::Strike:
        ch.strike = Flag(hasParam, param);
        return;
    case RtfWord::Hidden:
        ch.hidden = Flag(hasParam, param);
        return;
    case RtfWord::Super:
        ch.vertical = 1;
        return;
    case RtfWord::Sub:
        ch.vertical = -1;
        return;
    case RtfWord::NoSuperSub:
        ch.vertical = 0;
        return;
    case RtfWord::Plain:
        ch = CharState{};
        return;
    case RtfWord::FontSize:
        // The size is in half points, so the fallback of 24 for a missing or non-positive number
        // means 12 points.
        ch.halfPoints =
            hasParam && param > 0 ? std::clamp(param, MinHalfPoints, MaxHalfPoints) : 24;
        return;
    case RtfWord::Font:
        ch.font = hasParam ? param : m_defaultFont;
        return;
    case RtfWord::Color:
        ch.color = hasParam ? param : 0;
        return;
    case RtfWord::Highlight:
        ch.background = hasParam ? param : 0;
        return;
    case RtfWord::Pard:
        para = ParaState{};
        return;
    case RtfWord::AlignLeft:
        para.alignment = Qt::AlignLeft;
        return;
    case RtfWord::AlignCenter:
        para.alignment = Qt::AlignHCenter;
        return;
    case RtfWord::AlignRight:
        para.alignment = Qt::AlignRight;
        return;
    case RtfWord::AlignJustify:
        para.alignment = Qt::AlignJustify;
        return;
    case RtfWord::LeftIndent:
        para.left = twips(-MaxTwips);
        return;
    case RtfWord::RightIndent:
        para.right = twips(-MaxTwips);
        return;
    case RtfWord::FirstIndent:
        para.first = twips(-MaxTwips);
        return;
    case RtfWord::SpaceBefore:
        para.before = twips(0);
        return;
    case RtfWord::SpaceAfter:
        para.after = twips(0);
        return;
    case RtfWord::TabStop:
        // Stops beyond MaxTabStops are ignored, which keeps the index within the fixed array.
        if (para.tabCount < MaxTabStops) para.tabs[para.tabCount++] = twips(0);
        return;
    case RtfWord::DefaultTab:
        if (hasParam && param > 0) {
            QTextOption option = m_doc->defaultTextOption();
            option.setTabStopDistance(std::min(param, MaxTwips) / TwipsPerUnit);
            m_doc->setDefaultTextOption(option);
        }
        return;
    case RtfWord::DefaultFont:
        if (hasParam) m_defaultFont = param;
        return;
    case RtfWord::Unicode:
        if (!hasParam) return;
        HandleCharacter(UnicodeFromParam(param));
        // Set after the character is handled, and also when the text is hidden, so the fallback
        // never appears in place of the character.
        m_skipChars = Top().unicodeSkip;
        return;
    default:
        return;
    }
}

void RtfReader::Append(char16_t c) {
    if (m_blockChars >= MaxParagraphChars) {
        // Qt lays out a long unbreakable run in quadratic time; a forced break keeps a broken
        // document from freezing the viewer.
        EndParagraph();
        OpenBlockIfClosed();
        m_pendingState = Top().character;
    }
    m_pending.append(QChar(c));
    ++m_blockChars;
}

bool RtfReader::PrepareText() {
    const CharState& ch = Top().character;
    if (ch.hidden) return false;
    OpenBlockIfClosed();
    // Pending text belongs to the earlier format and must be written before m_pendingState
    // changes. In "ab\b cd", "ab" is inserted as normal text when "cd" arrives.
    if (!m_pending.isEmpty() && !(m_pendingState == ch)) Flush();
    m_pendingState = ch;
    return true;
}

void RtfReader::AppendToFontName(char16_t c) {
    if (c == u';') {
        CommitFont();
        return;
    }
    // The length limit keeps a damaged table from building an endless name; further characters are
    // dropped.
    if (c >= 0x20 && m_fontEntry.name.size() < 256) m_fontEntry.name.append(QChar(c));
}

void RtfReader::CommitFont() {
    const QString name = m_fontEntry.name.trimmed();
    // A number of -1 means no entry is open. A full table still accepts a new definition for a
    // number it already holds.
    if (m_fontNumber >= 0 && !name.isEmpty() &&
        (m_fonts.size() < MaxTableEntries || m_fonts.contains(m_fontNumber)))
        m_fonts.insert(m_fontNumber, FontEntry{name, m_fontEntry.hint});
    m_fontNumber = -1;
    m_fontEntry = FontEntry{};
}

void RtfReader::CommitColor() {
    if (m_colors.size() < MaxTableEntries) {
        // In "{\colortbl;\red255\green0\blue0;}" the first ';' stores an empty entry as index 0
        // and the second stores red as index 1.
        if (m_rgbSeen)
            m_colors.append(QColor(m_rgb[0], m_rgb[1], m_rgb[2]));
        else
            m_colors.append(std::nullopt); // an empty entry means "the default colour"
    }
    m_rgb = {};
    m_rgbSeen = false;
}

void RtfReader::OpenBlockIfClosed() {
    // A block is opened only when something needs it, so a document whose last word is \par gains
    // no empty paragraph at its end.
    if (!m_blockClosed) return;
    m_cursor.insertBlock(BlockFormat(Top().paragraph), CharFormat(Top().character));
    m_blockClosed = false;
    m_blockChars = 0;
}

void RtfReader::EndParagraph() {
    // If the previous paragraph is closed, a second \par first opens a block here, which yields
    // the blank line.
    OpenBlockIfClosed();
    Flush();
    // An empty paragraph takes its height from the block's character format.
    if (m_cursor.block().length() <= 1) m_cursor.setBlockCharFormat(CharFormat(Top().character));
    // RTF applies the paragraph settings in force at its end, so the format is set now and
    // replaces the one the block was opened with.
    m_cursor.setBlockFormat(BlockFormat(Top().paragraph));
    m_blockClosed = true;
}

void RtfReader::Flush() {
    if (m_pending.isEmpty()) return;
    RepairSurrogates(m_pending);
    m_cursor.insertText(m_pending, CharFormat(m_pendingState));
    m_pending.resize(0);
}

void RtfReader::Finish() {
    if (m_done || m_stack.empty()) return;
    Flush();
    if (!m_blockClosed) m_cursor.setBlockFormat(BlockFormat(Top().paragraph));
}

std::optional<QColor> RtfReader::FindColor(int index) const {
    // An index outside the table gives no colour, like an empty entry, and the viewer's default
    // applies.
    if (index < 0 || index >= m_colors.size()) return std::nullopt;
    return m_colors.at(index);
}

QTextCharFormat RtfReader::CharFormat(const CharState& state) const {
    QTextCharFormat format;
    format.setFontWeight(state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(state.italic);
    format.setFontUnderline(state.underline);
    format.setFontStrikeOut(state.strike);
    format.setFontPointSize(state.halfPoints / 2.0);
    if (state.vertical != 0)
        format.setVerticalAlignment(state.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                       : QTextCharFormat::AlignSubScript);
    // A negative font number stands for the document's default font. If the table lacks the
    // number, no family is set.
    const auto font = m_fonts.constFind(state.font < 0 ? m_defaultFont : state.font);
    if (font != m_fonts.constEnd()) {
        format.setFontFamilies(QStringList{font->name});
        format.setFontStyleHint(font->hint);
    }
    if (const auto color = FindColor(state.color)) format.setForeground(*color);
    if (const auto color = FindColor(state.background)) format.setBackground(*color);
    return format;
}

QTextBlockFormat RtfReader::BlockFormat(const ParaState& state) const {
    QTextBlockFormat format;
    format.setAlignment(state.alignment);
    format.setLeftMargin(state.left / TwipsPerUnit);
    format.setRightMargin(state.right / TwipsPerUnit);
    format.setTextIndent(state.first / TwipsPerUnit);
    format.setTopMargin(state.before / TwipsPerUnit);
    format.setBottomMargin(state.after / TwipsPerUnit);

    // RTF measures tab stops from the paragraph's left edge, Qt from where the line starts.
    // Measuring from the first line's start suits the lines tabs are written in; a hanging
    // indent is itself a stop, so "bullet, tab, text" lines up with the lines below it.
    const int lineStart = state.left + state.first;
    QList<QTextOption::Tab> tabs;
    const auto addTab = [&](int twips) {
        // Stops at or before the line start could not be reached by a tab and are left out. With
        // left 720 and first -360 the line starts at 360, so a stop at 1440 is stored as 1080
        // twips.
        if (twips > lineStart)
            tabs.append(QTextOption::Tab((twips - lineStart) / TwipsPerUnit, QTextOption::LeftTab));
    };
    for (int i = 0; i < state.tabCount; ++i)
        addTab(state.tabs[i]);
    if (state.first < 0) addTab(state.left);
    if (!tabs.isEmpty()) {
        // The hanging indent's stop is appended last although it often lies before the others, so
        // the list is put in order by position.
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                      return a.position < b.position;
                  });
        format.setTabPositions(tabs);
    }
    return format;
}

// Uses a fresh reader for each call. False means a null document or data without an RTF header;
// damage after the header still returns true with whatever could be read.
bool ReadRtf(const QByteArray& rtf, QTextDocument* doc) {
    RtfReader reader(doc);
    return reader.Read(rtf);
}
