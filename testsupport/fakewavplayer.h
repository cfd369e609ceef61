#pragma once

#include "wavplayer.h"

#include <QStringList>

// A player for tests: records every command word in order and ends a play only when told.
// Like the real player it reports Failed and a cut-short PlayFinished from the event loop
// (run QCoreApplication::sendPostedEvents() to deliver them); FinishPlay() emits at once.
class FakeWavPlayer final : public WavPlayer {
    Q_OBJECT

public:
    explicit FakeWavPlayer(QObject* parent = nullptr) : WavPlayer(parent) {}

    void Command(const QString& word) override;
    bool IsOpen() const override { return m_open; }

    // Every word given to Command(), also the ones a player ignores.
    QStringList Commands() const { return m_commands; }
    void ClearCommands() { m_commands.clear(); }
    bool IsPlaying() const { return m_playing; }

    // The sound reached its end: emits PlayFinished now.
    void FinishPlay();
    // The next "Play" fails (reports Failed and does not play).
    void FailNextPlay(bool fail) { m_failNextPlay = fail; }

private:
    void CutShort();

    QStringList m_commands;
    bool m_open = false;
    bool m_playing = false;
    bool m_failNextPlay = false;
};
