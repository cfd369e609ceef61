#include "soundeffectplayer.h"

#include "medialog.h"

#include "wavinfo.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {
constexpr std::int64_t kSafetyMarginMs = 1000;
}

SoundEffectPlayer::SoundEffectPlayer(QObject* parent)
    : WavPlayer(parent), m_effect(std::make_unique<QSoundEffect>()) {
    m_endTimer.setSingleShot(true);
    connect(&m_endTimer, &QTimer::timeout, this, &SoundEffectPlayer::EndPlay);
    connect(m_effect.get(), &QSoundEffect::playingChanged, this,
            &SoundEffectPlayer::OnPlayingChanged);
    connect(m_effect.get(), &QSoundEffect::statusChanged, this,
            &SoundEffectPlayer::OnStatusChanged);
}

SoundEffectPlayer::~SoundEffectPlayer() {
    // The effect announces its own stop while it is destroyed; nobody is listening by then.
    m_effect->disconnect(this);
}

void SoundEffectPlayer::Command(const QString& word) {
    const auto parsed = ParseWord(word);
    if (!parsed) return;
    switch (*parsed) {
    case Word::Open:
        Open();
        break;
    case Word::Play:
        Play();
        break;
    case Word::Stop:
        Stop();
        break;
    case Word::Prev:
        break; // QSoundEffect always plays from the start
    case Word::Close:
        Close();
        break;
    }
}

bool SoundEffectPlayer::IsOpen() const {
    return m_open;
}

void SoundEffectPlayer::Open() {
    Close();
    // Only what our own check accepts reaches QSoundEffect: given a file it cannot finish
    // parsing (cut short, or promising more sound than it holds) or a pipe, its loader waits
    // for ever, and the next setSource() waits with it on the GUI thread.
    const auto info = ReadWavInfo(FileName());
    if (!info) {
        qCWarning(lcMedia) << "Not a playable WAV file, the buzzer stays silent:" << FileName();
        EmitLater(&WavPlayer::Failed);
        return;
    }
    m_durationMs = info->DurationMs();
    m_open = true;
    m_effect->setSource(QUrl::fromLocalFile(FileName()));
}

void SoundEffectPlayer::Play() {
    if (m_playing) return; // already sounding: it goes on
    const auto status = m_effect->status();
    if (!m_open || status == QSoundEffect::Null || status == QSoundEffect::Error) {
        EmitLater(&WavPlayer::Failed);
        return;
    }
    m_playing = true;
    m_effect->play();
    if (!m_playing) return; // the effect ended the play at once and it was reported

    std::int64_t endMs = m_durationMs;
    if (!QMediaDevices::defaultAudioOutput().isNull()) endMs += kSafetyMarginMs;
    m_endTimer.start(
        static_cast<int>(std::clamp<std::int64_t>(endMs, 0, std::numeric_limits<int>::max())));
}

void SoundEffectPlayer::Stop() {
    CutShort();
    m_effect->stop();
}

void SoundEffectPlayer::Close() {
    CutShort();
    m_open = false;
    m_durationMs = 0;
    m_effect->setSource(QUrl());
}

void SoundEffectPlayer::CutShort() {
    if (!m_playing) return;
    m_playing = false;
    m_endTimer.stop();
    EmitLater(&WavPlayer::PlayFinished);
}

void SoundEffectPlayer::OnPlayingChanged() {
    if (!m_effect->isPlaying()) EndPlay();
}

void SoundEffectPlayer::OnStatusChanged() {
    if (m_effect->status() != QSoundEffect::Error) return;
    qCWarning(lcMedia) << "The sound device could not play" << FileName();
    m_open = false;
    m_playing = false;
    m_endTimer.stop();
    EmitLater(&WavPlayer::Failed);
}

void SoundEffectPlayer::EndPlay() {
    if (!m_playing) return;
    m_playing = false;
    m_endTimer.stop();
    m_effect->stop(); // without an audio output the effect would go on "playing" silently
    EmitLater(&WavPlayer::PlayFinished);
}
