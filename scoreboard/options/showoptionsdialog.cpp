#include "showoptionsdialog.h"

#include "frmoptions.h"

#include <QPointer>

void ShowOptionsDialog(modWrestling& settings, SettingsStore& store, OptionsDialogs dialogs,
                       QWidget* owner) {
    // Held by a guarded pointer: if the owner goes away while the dialog is open, it takes
    // the dialog with it.
    QPointer<frmOptions> dialog = new frmOptions(settings, store, std::move(dialogs), owner);
    dialog->exec();
    delete dialog;
}
