#include "wavplayer.h"

void WavPlayer::SetFileName(const QString& fileName) {
    if (m_fileName == fileName) return;
    m_fileName = fileName;
}

std::optional<WavPlayer::Word> WavPlayer::ParseWord(const QString& word) {
    static const struct {
        const char* text;
        Word word;
    } kWords[] = {{"Open", Word::Open},
                  {"Play", Word::Play},
                  {"Stop", Word::Stop},
                  {"Prev", Word::Prev},
                  {"Close", Word::Close}};
    for (const auto& entry : kWords)
        if (word == QLatin1String(entry.text)) return entry.word;
    return std::nullopt;
}

void WavPlayer::EmitLater(void (WavPlayer::*signal)()) {
    QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
}
