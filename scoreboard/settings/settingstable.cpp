#include "settingstable.h"

#include "modwrestling.h"

#include <array>
#include <type_traits>
#include <utility>

namespace {

constexpr const char* kColorSettings = "ColorSettings";
constexpr const char* kKeySettings = "KeySettings";
constexpr const char* kTextSettings = "TextSettings";
constexpr const char* kPicSettings = "PicSettings";

// An integer member of the state, read and written through plain functions so that the
// rows stay constant data.
template <auto Member>
constexpr SettingEntry Integer(const char* section, const char* key, SettingKind kind,
                               std::int32_t fallback, int saveRank) {
    using Value = std::remove_cvref_t<decltype(std::declval<modWrestling&>().*Member)>;
    return {section,
            key,
            kind,
            [](const modWrestling& s) -> std::int32_t { return s.*Member; },
            [](modWrestling& s, std::int32_t value) { s.*Member = static_cast<Value>(value); },
            nullptr,
            fallback,
            nullptr,
            saveRank};
}

template <auto Member> constexpr SettingEntry Color(const char* key, std::int32_t bgr, int rank) {
    return Integer<Member>(kColorSettings, key, SettingKind::Color, bgr, rank);
}

template <auto Member> constexpr SettingEntry Key(const char* key, char character, int rank) {
    return Integer<Member>(kKeySettings, key, SettingKind::Key, character, rank);
}

constexpr const char* kPeriodKeys[] = {
    nullptr,           "PeriodDuration1", "PeriodDuration2", "PeriodDuration3", "PeriodDuration4",
    "PeriodDuration5", "PeriodDuration6", "PeriodDuration7", "PeriodDuration8", "PeriodDuration9",
};

template <int Period> constexpr SettingEntry Duration(std::int16_t seconds, int rank) {
    static_assert(Period >= 1 && Period <= 9);
    return {kTextSettings,
            kPeriodKeys[Period],
            SettingKind::Duration,
            [](const modWrestling& s) -> std::int32_t { return s.PeriodDuration[Period]; },
            [](modWrestling& s, std::int32_t value) {
                s.PeriodDuration[Period] = static_cast<std::int16_t>(value);
            },
            nullptr,
            seconds,
            nullptr,
            rank};
}

template <auto Member>
constexpr SettingEntry Text(const char* section, const char* key, SettingKind kind,
                            const char16_t* fallback, int rank) {
    return {section, key, kind, nullptr, nullptr, Member, 0, fallback, rank};
}

constexpr SettingEntry RuleSetEntry(int rank) {
    return {
        kTextSettings,
        "RuleSet",
        SettingKind::RuleSet,
        [](const modWrestling& s) -> std::int32_t { return static_cast<std::int32_t>(s.RuleSet); },
        [](modWrestling& s, std::int32_t id) { s.RuleSet = static_cast<RuleSetId>(id); },
        nullptr,
        static_cast<std::int32_t>(RuleSetId::Custom),
        nullptr,
        rank};
}

using M = modWrestling;

// In the order of reading. The last number of each row is its place among the writes.
constexpr std::array kTable{
    Color<&M::FormColor>("FormColor", 0x404040, 9),
    Color<&M::LEDBackColor>("LEDBackColor", 0x000000, 11),
    Color<&M::TextColor>("TextColor", 0xFFFFFF, 10),
    Color<&M::LEDScoreColor>("LEDScoreColor", 0x0080FF, 12),
    Color<&M::LEDTimeColor>("LEDTimeColor", 0x00FFFF, 13),
    Color<&M::HomeColor>("HomeColor", 0x00C000, 14),
    Color<&M::VisitorColor>("VisitorColor", 0x0000FF, 15),

    Key<&M::StartStopClockKey>("StartStopClockKey", 's', 0),
    Key<&M::ResetClockKey>("ResetClockKey", 'r', 1),
    Key<&M::ResetMatchKey>("ResetMatchKey", 'm', 2),
    Key<&M::ResetPeriodKey>("ResetPeriodKey", 'p', 3),
    Key<&M::ClearKey>("ClearKey", 'c', 4),
    Key<&M::Home1Key>("Home1Key", 'q', 5),
    Key<&M::Visitor1Key>("Visitor1Key", 'w', 6),
    Key<&M::BuzzerKey>("BuzzerKey", 'b', 7),
    // No text default: a new state has no buzzer file until the program's folder is known.
    Text<&M::BuzzerFile>(kKeySettings, "BuzzerFile", SettingKind::BuzzerFile, nullptr, 8),

    Text<&M::HomeText>(kTextSettings, "HomeText", SettingKind::Text, u"Home", 16),
    Text<&M::GuestText>(kTextSettings, "GuestText", SettingKind::Text, u"Guest", 17),
    Duration<1>(120, 18),
    Duration<2>(120, 19),
    Duration<3>(120, 20),
    Duration<4>(60, 21),
    Duration<5>(30, 22),
    Duration<6>(30, 23),
    Duration<7>(60, 24),
    Duration<8>(30, 25),
    Duration<9>(30, 26),

    Integer<&M::LEDType>(kPicSettings, "LEDType", SettingKind::DigitStyle, 0, 27),

    // The medical timers: lower case for the home wrestler, upper case for the guest.
    Key<&M::HomeInjuryKey>("HomeInjuryKey", 'i', 28),
    Key<&M::VisitorInjuryKey>("VisitorInjuryKey", 'I', 29),
    Key<&M::HomeBloodKey>("HomeBloodKey", 'd', 30),
    Key<&M::VisitorBloodKey>("VisitorBloodKey", 'D', 31),
    Key<&M::HomeRecoveryKey>("HomeRecoveryKey", 'v', 32),
    Key<&M::VisitorRecoveryKey>("VisitorRecoveryKey", 'V', 33),
    Key<&M::HomeHeadNeckKey>("HomeHeadNeckKey", 'n', 34),
    Key<&M::VisitorHeadNeckKey>("VisitorHeadNeckKey", 'N', 35),

    // Last: whether the rule set holds depends on the period lengths read before it.
    RuleSetEntry(36),

    // Empty: the system's language. Taken at the next start.
    Text<&M::Language>(kTextSettings, "Language", SettingKind::Text, u"", 37),
};

constexpr auto kSaveOrder = [] {
    std::array<const SettingEntry*, kTable.size()> order{};
    for (const SettingEntry& entry : kTable)
        order[static_cast<std::size_t>(entry.SaveRank)] = &entry;
    return order;
}();

constexpr bool EveryPlaceTakenOnce() {
    for (const SettingEntry* entry : kSaveOrder)
        if (entry == nullptr) return false;
    return true;
}
static_assert(EveryPlaceTakenOnce(), "the save ranks must number the entries 0, 1, 2, ...");

} // namespace

std::optional<SettingLimits> LimitsOf(SettingKind kind) {
    switch (kind) {
    case SettingKind::Color:
        return SettingLimits{0, 0xFFFFFF};
    case SettingKind::Key:
        return SettingLimits{1, 255};
    case SettingKind::Duration:
        return SettingLimits{0, 599};
    case SettingKind::DigitStyle:
        return SettingLimits{0, 1};
    case SettingKind::Text:
    case SettingKind::BuzzerFile:
    case SettingKind::RuleSet:
        break;
    }
    return std::nullopt;
}

QString SettingEntry::Name() const {
    return QLatin1String(Section) + u'/' + QLatin1String(Key);
}

std::span<const SettingEntry> SettingsTable() {
    return kTable;
}

std::span<const SettingEntry* const> SettingsInSaveOrder() {
    return kSaveOrder;
}

modWrestling::modWrestling() {
    for (const SettingEntry& entry : kTable) {
        if (entry.IsText())
            this->*entry.Text =
                entry.TextDefault ? QString::fromUtf16(entry.TextDefault) : QString();
        else
            entry.Set(*this, entry.Default);
    }
}
