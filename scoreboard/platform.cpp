#include "platform.h"

#include "help/frmhelp.h"
#include "media/soundeffectplayer.h"
#include "tickset/timesource.h"

#include <QApplication>
#include <QMessageBox>

Platform Platform::Real() {
    Platform p;
    p.Clock = &Tickset::DefaultTimeSource();
    p.Beep = [] { QApplication::beep(); };
    p.MakeWavPlayer = [](QObject* parent) -> WavPlayer* { return new SoundEffectPlayer(parent); };
    p.ProgramFolder = QCoreApplication::applicationDirPath();
    p.ShowHelp = [folder = p.ProgramFolder] { frmHelp::ShowHelp(folder); };
    p.ShowMessage = [](QWidget* owner, const QString& text) {
        QMessageBox::warning(owner, QCoreApplication::translate("Tallymat", "Tallymat"), text);
    };
    return p;
}
