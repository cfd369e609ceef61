#pragma once

#include "feedsettings.h"
#include "mqttsettings.h"
#include "ruleset.h"

#include <QString>

#include <array>
#include <cstdint>

// The settings of one program run: loaded at start, replaced when the options dialog is
// confirmed, read by every part of the scoreboard. Colours are 0x00BBGGRR.
//
// A new state holds every entry's default from the settings table (settingstable.cpp), the
// one place where defaults are declared; the buzzer file stays empty until LoadSettings knows
// the program's folder.
struct modWrestling {
    modWrestling();

    std::int32_t FormColor{};
    std::int32_t LEDBackColor{};
    std::int32_t TextColor{};
    std::int32_t LEDScoreColor{};
    std::int32_t LEDTimeColor{};
    std::int32_t HomeColor{};
    std::int32_t VisitorColor{};

    std::int16_t StartStopClockKey{};
    std::int16_t ResetClockKey{};
    std::int16_t ResetMatchKey{};
    std::int16_t ResetPeriodKey{};
    std::int16_t ClearKey{};
    std::int16_t Home1Key{};
    std::int16_t Visitor1Key{};
    std::int16_t BuzzerKey{};
    // The medical timers: lower case for the home wrestler, upper case for the guest.
    std::int16_t HomeInjuryKey{};
    std::int16_t VisitorInjuryKey{};
    std::int16_t HomeBloodKey{};
    std::int16_t VisitorBloodKey{};
    std::int16_t HomeRecoveryKey{};
    std::int16_t VisitorRecoveryKey{};
    std::int16_t HomeHeadNeckKey{};
    std::int16_t VisitorHeadNeckKey{};

    QString BuzzerFile;
    QString HomeText;
    QString GuestText;
    // The operator's language code ("de"), or empty for the system's; read at start.
    QString Language;

    // Index = period number; index 0 is unused.
    std::array<std::int16_t, 10> PeriodDuration{};
    // Custom: the lengths above as typed. A preset filled them and brings its allowances.
    RuleSetId RuleSet = RuleSetId::Custom;

    std::int16_t LEDType{};

    // Rows of the settings table like the rest; also read alone at start (LoadFeedSettings,
    // LoadMqttSettings), so the feed and the publisher begin before the splash.
    FeedSettings Feed;
    MqttSettings Mqtt;
};
