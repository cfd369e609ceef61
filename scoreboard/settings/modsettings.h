#pragma once

class QString;
class SettingsStore;
struct modWrestling;

// Fills every setting of the state from the store, entry by entry as the settings table
// lists them. An entry that is absent, or that is not a decimal integer within its limits
// where one is expected (key codes 1-255, colours 0-16777215, period durations 0-599,
// LEDType 0 or 1, flags -1 or 0, ports 1-65535), or a broker host that is blank, takes its
// default; so does a key code that no command may take
// (IsBindableKey: digits, "+", "-", ".", space, ...). Each value refused is logged once
// under "tallymat.settings". The rule set is Custom unless the entry names one whose period
// lengths are the ones loaded.
void LoadSettings(modWrestling& state, SettingsStore& store, const QString& programFolder);

// Only the entries of one section (the live feed's, the broker's), read before the rest at
// start; the other entries of the state are left as they are.
void LoadSettingsSection(modWrestling& state, SettingsStore& store, const QString& section);
// Writes the entries of one section without flushing.
void WriteSettingsSection(const modWrestling& state, SettingsStore& store, const QString& section);

// Writes every entry of the table from the state, then flushes the store once. False when the flush
// did not reach the disk; the store's SaveProblem() then says why.
bool SaveSettings(const modWrestling& state, SettingsStore& store);

// "buzzer.wav" in the given folder, joined with the platform's separator.
QString DefaultBuzzerFile(const QString& programFolder);
