#include "modsettings.h"

#include "keyrules.h"
#include "modwrestling.h"
#include "settingsapplication.h"
#include "settingsstore.h"
#include "settingsvalue.h"

#include <QDir>
#include <QString>

#include <cstdint>
#include <optional>

namespace {

const QString kKeySettings = QStringLiteral("KeySettings");
const QString kColorSettings = QStringLiteral("ColorSettings");
const QString kTextSettings = QStringLiteral("TextSettings");
const QString kPicSettings = QStringLiteral("PicSettings");

struct Limits {
    std::int32_t min;
    std::int32_t max;
};
constexpr Limits kColor{0, 0xFFFFFF};
constexpr Limits kKeyCode{1, 255};
constexpr Limits kDuration{0, 599};
constexpr Limits kDigitStyle{0, 1};

// The medical timers' keys, read and written after the original entries.
struct MedicalKey {
    const char* key;
    std::int16_t modWrestling::*setting;
};
constexpr MedicalKey kMedicalKeys[] = {
    {"HomeInjuryKey", &modWrestling::HomeInjuryKey},
    {"VisitorInjuryKey", &modWrestling::VisitorInjuryKey},
    {"HomeBloodKey", &modWrestling::HomeBloodKey},
    {"VisitorBloodKey", &modWrestling::VisitorBloodKey},
    {"HomeRecoveryKey", &modWrestling::HomeRecoveryKey},
    {"VisitorRecoveryKey", &modWrestling::VisitorRecoveryKey},
    {"HomeHeadNeckKey", &modWrestling::HomeHeadNeckKey},
    {"VisitorHeadNeckKey", &modWrestling::VisitorHeadNeckKey},
};

QString PeriodKey(int period) {
    return QStringLiteral("PeriodDuration%1").arg(period);
}

template <typename T>
T ReadInteger(SettingsStore& store, const QString& section, const QString& key, T fallback,
              Limits limits) {
    const QString text = store.Read(kSettingsApplication, section, key, QString::number(fallback));
    const auto value = ParseStoredInteger(text, limits.min, limits.max);
    return value ? static_cast<T>(*value) : fallback;
}

// A key that typed entry or a fixed command uses would be taken twice over on the scoreboard.
std::int16_t ReadKey(SettingsStore& store, const QString& key, std::int16_t fallback) {
    const auto code = ReadInteger(store, kKeySettings, key, fallback, kKeyCode);
    return IsBindableKey(code) ? code : fallback;
}

QString ReadText(SettingsStore& store, const QString& section, const QString& key,
                 const QString& fallback) {
    return store.Read(kSettingsApplication, section, key, fallback);
}

template <typename T>
void WriteInteger(SettingsStore& store, const QString& section, const QString& key, T value) {
    store.Write(kSettingsApplication, section, key, QString::number(value));
}

void WriteText(SettingsStore& store, const QString& section, const QString& key,
               const QString& value) {
    store.Write(kSettingsApplication, section, key, value);
}

} // namespace

QString DefaultBuzzerFile(const QString& programFolder) {
    const QString fileName = QStringLiteral("buzzer.wav");
    QString folder = QDir::toNativeSeparators(programFolder);
    if (folder.isEmpty()) return fileName;
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder + fileName;
}

void LoadSettings(modWrestling& state, SettingsStore& store, const QString& programFolder) {
    const modWrestling defaults;
    state.FormColor = ReadInteger(store, kColorSettings, "FormColor", defaults.FormColor, kColor);
    state.LEDBackColor =
        ReadInteger(store, kColorSettings, "LEDBackColor", defaults.LEDBackColor, kColor);
    state.TextColor = ReadInteger(store, kColorSettings, "TextColor", defaults.TextColor, kColor);
    state.LEDScoreColor =
        ReadInteger(store, kColorSettings, "LEDScoreColor", defaults.LEDScoreColor, kColor);
    state.LEDTimeColor =
        ReadInteger(store, kColorSettings, "LEDTimeColor", defaults.LEDTimeColor, kColor);
    state.HomeColor = ReadInteger(store, kColorSettings, "HomeColor", defaults.HomeColor, kColor);
    state.VisitorColor =
        ReadInteger(store, kColorSettings, "VisitorColor", defaults.VisitorColor, kColor);

    state.StartStopClockKey = ReadKey(store, "StartStopClockKey", defaults.StartStopClockKey);
    state.ResetClockKey = ReadKey(store, "ResetClockKey", defaults.ResetClockKey);
    state.ResetMatchKey = ReadKey(store, "ResetMatchKey", defaults.ResetMatchKey);
    state.ResetPeriodKey = ReadKey(store, "ResetPeriodKey", defaults.ResetPeriodKey);
    state.ClearKey = ReadKey(store, "ClearKey", defaults.ClearKey);
    state.Home1Key = ReadKey(store, "Home1Key", defaults.Home1Key);
    state.Visitor1Key = ReadKey(store, "Visitor1Key", defaults.Visitor1Key);
    state.BuzzerKey = ReadKey(store, "BuzzerKey", defaults.BuzzerKey);

    state.BuzzerFile =
        ReadText(store, kKeySettings, "BuzzerFile", DefaultBuzzerFile(programFolder));

    state.HomeText = ReadText(store, kTextSettings, "HomeText", defaults.HomeText);
    state.GuestText = ReadText(store, kTextSettings, "GuestText", defaults.GuestText);

    for (int n = 1; n <= 9; ++n)
        state.PeriodDuration[n] = defaults.PeriodDuration[n];
    for (int n = 1; n <= 9; ++n)
        state.PeriodDuration[n] =
            ReadInteger(store, kTextSettings, PeriodKey(n), state.PeriodDuration[n], kDuration);

    state.LEDType = ReadInteger(store, kPicSettings, "LEDType", defaults.LEDType, kDigitStyle);

    for (const MedicalKey& k : kMedicalKeys)
        state.*k.setting = ReadKey(store, k.key, defaults.*k.setting);

    // A file from before rule sets, a name this program does not know, or lengths edited by
    // hand away from the preset's all mean the lengths as they stand: Custom.
    const QString ruleSet = ReadText(store, kTextSettings, "RuleSet",
                                     QLatin1String(RuleSets::Get(defaults.RuleSet).name));
    const std::optional<RuleSetId> named = RuleSets::Named(ruleSet.toStdString());
    state.RuleSet =
        named && RuleSets::HasLengths(*named, state.PeriodDuration) ? *named : RuleSetId::Custom;
}

void SaveSettings(const modWrestling& state, SettingsStore& store) {
    WriteInteger(store, kKeySettings, "StartStopClockKey", state.StartStopClockKey);
    WriteInteger(store, kKeySettings, "ResetClockKey", state.ResetClockKey);
    WriteInteger(store, kKeySettings, "ResetMatchKey", state.ResetMatchKey);
    WriteInteger(store, kKeySettings, "ResetPeriodKey", state.ResetPeriodKey);
    WriteInteger(store, kKeySettings, "ClearKey", state.ClearKey);
    WriteInteger(store, kKeySettings, "Home1Key", state.Home1Key);
    WriteInteger(store, kKeySettings, "Visitor1Key", state.Visitor1Key);
    WriteInteger(store, kKeySettings, "BuzzerKey", state.BuzzerKey);
    WriteText(store, kKeySettings, "BuzzerFile", state.BuzzerFile);

    WriteInteger(store, kColorSettings, "FormColor", state.FormColor);
    WriteInteger(store, kColorSettings, "TextColor", state.TextColor);
    WriteInteger(store, kColorSettings, "LEDBackColor", state.LEDBackColor);
    WriteInteger(store, kColorSettings, "LEDScoreColor", state.LEDScoreColor);
    WriteInteger(store, kColorSettings, "LEDTimeColor", state.LEDTimeColor);
    WriteInteger(store, kColorSettings, "HomeColor", state.HomeColor);
    WriteInteger(store, kColorSettings, "VisitorColor", state.VisitorColor);

    WriteText(store, kTextSettings, "HomeText", state.HomeText);
    WriteText(store, kTextSettings, "GuestText", state.GuestText);
    for (int n = 1; n <= 9; ++n)
        WriteInteger(store, kTextSettings, PeriodKey(n), state.PeriodDuration[n]);

    WriteInteger(store, kPicSettings, "LEDType", state.LEDType);

    for (const MedicalKey& k : kMedicalKeys)
        WriteInteger(store, kKeySettings, k.key, state.*k.setting);
    WriteText(store, kTextSettings, "RuleSet", QLatin1String(RuleSets::Get(state.RuleSet).name));

    store.Flush();
}
