/*
 * Keeps one character as the record of a key and draws a readable form of it; every change passes
 * through setCaption, which checks it, redraws the box and then emits CaptionChanged.
 */
#include "keylabel.h"

#include <algorithm>

namespace {
constexpr int LowestKey = 1;
constexpr int HighestKey = 255;
constexpr int Space = 32;
constexpr int Delete = 127;
} // namespace

KeyLabel::KeyLabel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setMinimumSize(40, 26);
}

void KeyLabel::setCaption(const QString& caption) {
    if (caption.size() != 1) return;
    const int code = caption.at(0).unicode();
    if (code < LowestKey || code > HighestKey || caption == m_caption) return;
    m_caption = caption;
    setText(DisplayText(code));
    emit CaptionChanged(m_caption);
}

int KeyLabel::KeyCode() const {
    return m_caption.isEmpty() ? 0 : m_caption.at(0).unicode();
}

void KeyLabel::setKeyCode(int code) {
    // Clamping first keeps setCaption from refusing the code for its range: 0 becomes 1 and 300
    // becomes 255.
    setCaption(QString(QChar(std::clamp(code, LowestKey, HighestKey))));
}

QString KeyLabel::DisplayText(int code) {
    if (code == Space) return QStringLiteral("Space");
    // Caret notation: code 13 plus 64 is 77, the letter M, so Enter shows as "^M".
    if (code >= LowestKey && code < Space) return u'^' + QString(QChar(code + 64));
    if (code == Delete) return QStringLiteral("^?");
    const QChar character(code);
    // Code 173, a format character, fails the last test and ends up as "#173".
    if (character.isPrint() && !character.isSpace() && character.category() != QChar::Other_Format)
        return QString(character);
    return QStringLiteral("#%1").arg(code);
}
