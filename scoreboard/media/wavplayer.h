#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The buzzer's player, driven by command words like a media control.
// Signals always arrive from the event loop, never from inside Command(), so a handler may
// send further commands without re-entering the player.
class WavPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)

public:
    enum class Word { Open, Play, Stop, Prev, Close };

    explicit WavPlayer(QObject* parent = nullptr) : QObject(parent) {}

    // Takes effect at the next "Open".
    QString FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName);

    // "Open" loads FileName, "Play" plays from the current position, "Stop" stops, "Prev"
    // rewinds to the start, "Close" releases the sound. Any other word is ignored.
    virtual void Command(const QString& word) = 0;
    // A sound is loaded, or being loaded, and no error has been reported.
    virtual bool IsOpen() const = 0;

    static std::optional<Word> ParseWord(const QString& word);

signals:
    // A play ended: it reached the end of the sound, or "Stop" or "Close" cut it short.
    void PlayFinished();
    // The player reported an error, or "Play" or "Open" had nothing to work on. No
    // PlayFinished follows for a play that failed.
    void Failed();

protected:
    void EmitLater(void (WavPlayer::*signal)());

private:
    QString m_fileName;
};
