#include "rtflexer.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

RtfLexer::Token MakeToken(RtfLexer::Kind kind, unsigned char ch = 0) {
    RtfLexer::Token token;
    token.kind = kind;
    token.ch = ch;
    return token;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

RtfLexer::Token RtfLexer::Next() {
    while (m_pos < m_data.size()) {
        const char c = m_data[m_pos];
        switch (c) {
        case '{':
            ++m_pos;
            return MakeToken(Kind::GroupOpen);
        case '}':
            ++m_pos;
            return MakeToken(Kind::GroupClose);
        case '\\':
            return ReadControl();
        case '\r':
        case '\n':
            // Line breaks in the file are only for readability.
            ++m_pos;
            continue;
        default:
            return ReadText();
        }
    }
    return {};
}

RtfLexer::Token RtfLexer::ReadControl() {
    ++m_pos;                               // the backslash
    if (m_pos >= m_data.size()) return {}; // a lone backslash at the end means nothing
    const char c = m_data[m_pos];
    if (IsLetter(c)) return ReadWord();
    ++m_pos;
    if (c == '\'') {
        // A truncated or malformed \'hh is dropped; the bytes after it are read as usual.
        if (m_pos + 1 < m_data.size()) {
            const int high = HexValue(m_data[m_pos]);
            const int low = HexValue(m_data[m_pos + 1]);
            if (high >= 0 && low >= 0) {
                m_pos += 2;
                return MakeToken(Kind::Hex, static_cast<unsigned char>(high * 16 + low));
            }
        }
        return MakeToken(Kind::Symbol);
    }
    // A backslash before a line break is an old spelling of \par.
    return MakeToken(Kind::Symbol, static_cast<unsigned char>(c == '\r' ? '\n' : c));
}

RtfLexer::Token RtfLexer::ReadWord() {
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && IsLetter(m_data[m_pos]))
        ++m_pos;
    Token token = MakeToken(Kind::Word);
    token.word = m_data.sliced(start, m_pos - start);

    bool negative = false;
    if (m_pos + 1 < m_data.size() && m_data[m_pos] == '-' && IsDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    long long value = 0;
    while (m_pos < m_data.size() && IsDigit(m_data[m_pos])) {
        token.hasParam = true;
        if (value < ParamLimit) value = value * 10 + (m_data[m_pos] - '0');
        ++m_pos;
    }
    if (value > ParamLimit) value = ParamLimit;
    token.param = static_cast<int>(negative ? -value : value);

    if (m_pos < m_data.size() && m_data[m_pos] == ' ') ++m_pos; // the delimiter belongs to the word

    // \binN: N bytes of raw data follow; they must never be read as RTF.
    if (token.word == "bin" && token.hasParam && token.param > 0)
        m_pos += qMin<qsizetype>(token.param, m_data.size() - m_pos);
    return token;
}

RtfLexer::Token RtfLexer::ReadText() {
    const qsizetype start = m_pos;
    while (m_pos < m_data.size()) {
        const char c = m_data[m_pos];
        if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n') break;
        ++m_pos;
    }
    Token token = MakeToken(Kind::Text);
    token.word = m_data.sliced(start, m_pos - start);
    return token;
}
