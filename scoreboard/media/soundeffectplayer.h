#pragma once

#include "wavplayer.h"

#include <QTimer>

#include <cstdint>
#include <memory>

class QSoundEffect;

// The program's buzzer player, on Qt Multimedia's QSoundEffect.
//
// With no audio output (a machine without a sound device, or the offscreen platform)
// QSoundEffect reports playing and never reports the end, so the end of a play is also timed
// from the duration in the WAV header. With an output, that timer is only a safety net a
// second after the sound should have ended, so that a stalled device cannot leave the buzzer
// marked as playing for the rest of the meet.
class SoundEffectPlayer final : public WavPlayer {
    Q_OBJECT

public:
    explicit SoundEffectPlayer(QObject* parent = nullptr);
    ~SoundEffectPlayer() override;

    void Command(const QString& word) override;
    bool IsOpen() const override;

private:
    void Open();
    void Play();
    void Stop();
    void Close();
    void CutShort();
    void OnPlayingChanged();
    void OnStatusChanged();
    void EndPlay();

    std::unique_ptr<QSoundEffect> m_effect;
    QTimer m_endTimer;
    std::int64_t m_durationMs = 0;
    bool m_open = false;
    bool m_playing = false;
};
