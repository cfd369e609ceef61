// The sound module's entry point: the QSoundEffect player behind the plain interface.
#include "soundbackend.h"
#include "soundeffectplayer.h"

namespace {

class SoundEffectBackend final : public SoundBackend {
public:
    explicit SoundEffectBackend(const Events& events) {
        QObject::connect(&m_player, &WavPlayer::PlayFinished, &m_player,
                         [finished = events.PlayFinished] { finished(); });
        QObject::connect(&m_player, &WavPlayer::Failed, &m_player,
                         [failed = events.Failed] { failed(); });
    }

    void Command(const QString& word, const QString& fileName) override {
        m_player.SetFileName(fileName);
        m_player.Command(word);
    }
    bool IsOpen() const override { return m_player.IsOpen(); }

private:
    SoundEffectPlayer m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend*
tallymat_make_sound_backend(const SoundBackend::Events& events) {
    return new SoundEffectBackend(events);
}
