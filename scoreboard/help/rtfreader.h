#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCursor>

#include <array>
#include <optional>
#include <vector>

class QByteArray;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;
class RtfLexer;
struct RtfControlWord;

// Reads an RTF document into a QTextDocument: text, character and paragraph formatting, the
// font and colour tables. Whatever the bytes, reading is linear in their size and ends.
class RtfReader {
public:
    // Real documents nest a dozen groups; deeper content is dropped, so no input can grow the
    // state stack without bound.
    static constexpr int MaxGroupDepth = 256;
    static constexpr int MaxTableEntries = 4096;
    static constexpr int MaxTabStops = 32;
    static constexpr int MinHalfPoints = 2;
    static constexpr int MaxHalfPoints = 1000;
    static constexpr int MaxTwips = 31680; // 22 inches, the widest page RTF describes
    static constexpr int MaxUnicodeSkip = 16;
    static constexpr int DefaultTabTwips = 720;
    // Far beyond any real paragraph; longer runs are split into paragraphs of this length.
    static constexpr int MaxParagraphChars = 16384;
    // Layout units of a QTextDocument are pixels at 96 dpi; the screen scales them further.
    static constexpr double TwipsPerUnit = 15.0;

    explicit RtfReader(QTextDocument* doc);

    // Replaces the document's content. Returns false, leaving it empty, when the bytes do not
    // begin as RTF ("{\rtf", after optional white space).
    bool Read(QByteArrayView rtf);

private:
    enum class Destination { Text, FontTable, ColorTable, Skip };

    struct CharState {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        bool hidden = false;
        int vertical = 0; // 1 superscript, -1 subscript
        int halfPoints = 24;
        int font = -1; // -1: the document's default font
        int color = 0;
        int background = 0;
        bool operator==(const CharState&) const = default;
    };

    struct ParaState {
        Qt::Alignment alignment = Qt::AlignLeft;
        int left = 0;
        int right = 0;
        int first = 0;
        int before = 0;
        int after = 0;
        int tabCount = 0;
        std::array<int, MaxTabStops> tabs{};
    };

    struct State {
        CharState character;
        ParaState paragraph;
        Destination destination = Destination::Text;
        int unicodeSkip = 1;
    };

    struct FontEntry {
        QString name;
        QFont::StyleHint hint = QFont::AnyStyle;
    };

    void HandleToken(RtfLexer& lexer);
    void OpenGroup();
    void CloseGroup();
    void HandleText(QByteArrayView bytes);
    void HandleSymbol(unsigned char symbol);
    void HandleWord(QByteArrayView name, bool hasParam, int param);
    void HandleTextWord(const RtfControlWord& control, bool hasParam, int param);
    void HandleCharacter(char16_t c);

    bool PrepareText();
    void Append(char16_t c);
    void AppendToFontName(char16_t c);
    void OpenBlockIfClosed();
    void EndParagraph();
    void Flush();
    void Finish();
    void CommitFont();
    void CommitColor();

    QTextCharFormat CharFormat(const CharState& state) const;
    QTextBlockFormat BlockFormat(const ParaState& state) const;
    std::optional<QColor> FindColor(int index) const;
    State& Top() { return m_stack.back(); }

    QTextDocument* m_doc = nullptr;
    QTextCursor m_cursor;
    std::vector<State> m_stack;
    qsizetype m_overflow = 0; // groups opened beyond MaxGroupDepth and not yet closed
    int m_skipChars = 0;      // fallback characters still to drop after \uN
    bool m_done = false;
    bool m_blockClosed = false;
    int m_blockChars = 0; // characters in the current paragraph

    QString m_pending;
    CharState m_pendingState;

    QHash<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = -1;
    FontEntry m_fontEntry;

    QList<std::optional<QColor>> m_colors;
    std::array<int, 3> m_rgb{};
    bool m_rgbSeen = false;
};

// Convenience for the common case; false when doc is null or the bytes are not RTF.
bool ReadRtf(const QByteArray& rtf, QTextDocument* doc);
