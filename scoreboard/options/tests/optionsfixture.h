#pragma once

#include "dialogs.h"
#include "memorysettingsstore.h"
#include "modwrestling.h"
#include "settingstable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class frmChooseKey;
class frmOptions;
class QWidget;

// Platform dialogs that answer from prepared queues and remember how they were asked.
struct FakeDialogs {
    std::deque<std::optional<int>> colorAnswers;
    QList<int> colorPresets;
    std::deque<QString> fileAnswers;
    QStringList fileFilters;
    QStringList fileStartPaths;
    int beeps = 0;
    QStringList messages;

    OptionsDialogs Make();
};

// Finds a control by its name, and for a control array by its index.
template <typename T> T* Control(const QObject* owner, const QString& name) {
    const QList<T*> found = owner->findChildren<T*>(name);
    if (found.size() != 1) throw std::runtime_error("no single control " + name.toStdString());
    return found.front();
}

template <typename T> T* Element(const QObject* owner, const QString& name, int index) {
    for (T* control : owner->findChildren<T*>(name))
        if (control->property("Index").toInt() == index) return control;
    throw std::runtime_error("no control " + name.toStdString() + "(" + std::to_string(index) +
                             ")");
}

// The settings table's default of the entry that holds member: the entry whose value moves
// when the member does.
template <typename T> std::int32_t TableDefault(T modWrestling::*member) {
    const modWrestling untouched;
    modWrestling probe;
    probe.*member = static_cast<T>(probe.*member + 1);
    for (const SettingEntry& entry : SettingsTable())
        if (!entry.IsText() && entry.Get(probe) != entry.Get(untouched)) return entry.Default;
    throw std::runtime_error("no entry of the settings table holds this member");
}

// Sends one typed character (Latin-1) to a widget as a key press and release.
void TypeCharacter(QWidget* widget, QChar character);

// A settings state that differs from the defaults in every entry.
modWrestling CustomSettings();

// The "Section/Key" of all 38 entries in the order they are saved.
QStringList SavedEntryOrder();

class OptionsTest : public ::testing::Test {
protected:
    ~OptionsTest() override;

    // Creates the dialog on the current settings and shows it.
    frmOptions& Open();
    frmOptions& Dialog();

    template <typename T> T* Find(const QString& name) { return Control<T>(&Dialog(), name); }
    template <typename T> T* Find(const QString& name, int index) {
        return Element<T>(&Dialog(), name, index);
    }
    void Click(const QString& buttonName);
    QString KeyCaption(const QString& labelName);
    int SwatchColor(const QString& swatchName);

    struct CaptureResult {
        bool opened = false;
        // False when the script left the capture open and the test had to cancel it.
        bool closedByItself = false;
    };
    // Presses a key's Change button and runs script inside the modal capture dialog that
    // opens, while its exec() waits.
    CaptureResult Capture(const QString& changeButton,
                          const std::function<void(frmChooseKey&)>& script);
    // Captures one character for a command and reports whether the capture closed.
    CaptureResult CaptureCharacter(const QString& changeButton, QChar character);

    modWrestling settings;
    MemorySettingsStore store;
    FakeDialogs fakes;
    std::unique_ptr<frmOptions> dialog;
};
