#pragma once

#include "dialogs.h"

class QWidget;
class SettingsStore;
struct modWrestling;

// Opens a fresh options dialog over owner, waits until it closes and destroys it. On OK the
// settings hold the operator's choices and the store has all of them; otherwise neither
// has changed.
void ShowOptionsDialog(modWrestling& settings, SettingsStore& store, OptionsDialogs dialogs,
                       QWidget* owner);
