/*
 * Fills the table of dialog functions with Qt's modal colour, file and message dialogs and the
 * application beep. ExportBouts and Mqtt keep their empty defaults here, so a caller that wants
 * the export or the broker sets them on the returned value.
 */
#include "dialogs.h"

#include "ledcolor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

OptionsDialogs OptionsDialogs::Real() {
    OptionsDialogs dialogs;
    dialogs.PickColor = [](QWidget* parent, int initialBgr) -> std::optional<int> {
        const QColor chosen = QColorDialog::getColor(FromBgr(initialBgr), parent);
        // getColor reports a cancel as an invalid colour, which must not be converted as if it had
        // been chosen.
        if (!chosen.isValid()) return std::nullopt;
        return ToBgr(chosen);
    };
    dialogs.PickOpenFile = [](QWidget* parent, const QString& startPath, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QString(), startPath, filter);
    };
    dialogs.PickSaveFile = [](QWidget* parent, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
    };
    dialogs.Beep = [] { QApplication::beep(); };
    dialogs.ShowMessage = [](QWidget* parent, const QString& text) {
        QMessageBox::warning(parent, QCoreApplication::translate("Tallymat", "Tallymat"), text);
    };
    return dialogs;
}
