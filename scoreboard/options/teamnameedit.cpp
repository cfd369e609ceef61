#include "teamnameedit.h"

#include <algorithm>

TeamNameEdit::TeamNameEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setMaxLength(TypedLimit);
    connect(this, &QLineEdit::textChanged, this, &TeamNameEdit::FollowLength);
}

void TeamNameEdit::LoadText(const QString& text) {
    // QLineEdit cuts a text to its maximum length, so the limit must make room first.
    FollowLength(text);
    setText(text);
}

void TeamNameEdit::FollowLength(const QString& text) {
    setMaxLength(std::max<qsizetype>(TypedLimit, text.size()));
}
