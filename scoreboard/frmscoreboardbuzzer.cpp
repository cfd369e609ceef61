// The buzzer: one play at a time, from the sound file the settings name.
#include "frmscoreboard.h"

#include "media/wavplayer.h"
#include "modwrestling.h"

#include <QFileInfo>

void frmScoreboard::Buzzer() {
    if (mmcBuzzer->FileName().isEmpty() || BuzzerPlaying) return;
    BuzzerPlaying = true;
    mmcBuzzer->Command(QStringLiteral("Play"));
}

void frmScoreboard::OpenBuzzer() {
    const QString& file = Settings.BuzzerFile;
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    mmcBuzzer->SetFileName(file);
    mmcBuzzer->Command(QStringLiteral("Open"));
}

void frmScoreboard::CloseBuzzer() {
    mmcBuzzer->Command(QStringLiteral("Close"));
}
