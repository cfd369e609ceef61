#pragma once

#include <QByteArrayView>

// Cuts RTF bytes into tokens. Every call consumes at least one byte, so reading a document is
// linear in its size whatever the bytes are.
class RtfLexer {
public:
    enum class Kind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text };

    struct Token {
        Kind kind = Kind::End;
        QByteArrayView word; // Word: the letters; Text: a run of plain bytes
        bool hasParam = false;
        int param = 0;        // Word: clamped to +-ParamLimit
        unsigned char ch = 0; // Symbol: the character after the backslash; Hex: the byte
    };

    // Parameters beyond this are clamped: every use of a parameter clamps it further.
    static constexpr int ParamLimit = 1'000'000'000;

    explicit RtfLexer(QByteArrayView data) : m_data(data) {}

    Token Next();
    qsizetype Position() const { return m_pos; }

private:
    Token ReadControl();
    Token ReadWord();
    Token ReadText();

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};
