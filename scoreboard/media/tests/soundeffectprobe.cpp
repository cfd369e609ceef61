// Gives one file to the program's buzzer player as the scoreboard does (opened at start, then
// closed and opened again when the options dialog closes), sounds it, and prints what came of
// it: "played", "failed" or "silent". The player tests run it in a child process with a
// deadline, so that a player that hangs is killed and reported instead of stalling the suite.
// Usage: soundeffectprobe <file>

#include "soundeffectplayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {
// Far longer than the short sounds the tests use; a sound device that never reports the end
// is covered by the player's own timer.
constexpr int kWaitMs = 5000;
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundeffectprobe <file>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const char* outcome = "silent";
    {
        SoundEffectPlayer player;
        player.SetFileName(file);
        player.Command(QStringLiteral("Open"));
        QCoreApplication::processEvents();
        player.Command(QStringLiteral("Close"));
        player.SetFileName(file);
        player.Command(QStringLiteral("Open"));

        QEventLoop loop;
        QObject::connect(&player, &WavPlayer::PlayFinished, &loop, [&] {
            outcome = "played";
            loop.quit();
        });
        QObject::connect(&player, &WavPlayer::Failed, &loop, [&] {
            outcome = "failed";
            loop.quit();
        });
        QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
        player.Command(QStringLiteral("Play"));
        loop.exec();
        player.Command(QStringLiteral("Close"));
    }
    std::printf("%s\n", outcome);
    return 0;
}
