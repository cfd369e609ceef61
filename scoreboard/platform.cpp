#include "platform.h"

#include "help/frmhelp.h"
#include "media/modulewavplayer.h"
#include "media/soundmodule.h"
#include "tickset/timesource.h"

#include <QApplication>
#include <QMessageBox>

Platform Platform::Real() {
    Platform p;
    p.Clock = &Tickset::DefaultTimeSource();
    p.Beep = [] { QApplication::beep(); };
    p.ProgramFolder = QCoreApplication::applicationDirPath();
    p.MakeWavPlayer = [folder = p.ProgramFolder](QObject* parent) -> WavPlayer* {
        return new ModuleWavPlayer(SoundModule::Beside(folder), parent);
    };
    p.ShowHelp = [folder = p.ProgramFolder] { frmHelp::ShowHelp(folder); };
    p.ShowMessage = [](QWidget* owner, const QString& text) {
        QMessageBox::warning(owner, QCoreApplication::translate("Tallymat", "Tallymat"), text);
    };
    return p;
}
