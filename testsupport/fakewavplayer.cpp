/*
 * Acts on the player's command words without making a sound: they switch an open and a playing
 * flag, their outcomes are signalled through EmitLater, and FinishPlay ends a play and signals at
 * once.
 */
#include "fakewavplayer.h"

void FakeWavPlayer::Command(const QString& word) {
    m_commands.append(word);
    const auto parsed = ParseWord(word);
    if (!parsed) return;
    switch (*parsed) {
    case Word::Open:
        CutShort();
        m_open = !FileName().isEmpty();
        if (!m_open) EmitLater(&WavPlayer::Failed);
        break;
    case Word::Play:
        // A Play during a play is ignored and leaves m_failNextPlay set for a later one.
        if (m_playing) break;
        if (m_failNextPlay || !m_open) {
            m_failNextPlay = false;
            EmitLater(&WavPlayer::Failed);
            break;
        }
        m_playing = true;
        break;
    case Word::Stop:
        CutShort();
        break;
    case Word::Prev:
        break;
    case Word::Close:
        CutShort();
        m_open = false;
        break;
    }
}

void FakeWavPlayer::FinishPlay() {
    m_playing = false;
    emit PlayFinished();
}

// A play cut short still reports PlayFinished, once, because the flag is cleared first.
void FakeWavPlayer::CutShort() {
    if (!m_playing) return;
    m_playing = false;
    EmitLater(&WavPlayer::PlayFinished);
}
