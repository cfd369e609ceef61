#pragma once

#include "rules/ruleset.h"
#include "settings/feedsettings.h"

#include <QString>

#include <array>
#include <cstdint>

// The settings of one program run: loaded at start, replaced when the options dialog is
// confirmed, read by every part of the scoreboard. Colours are 0x00BBGGRR.
struct modWrestling {
    std::int32_t FormColor = 0x404040;
    std::int32_t LEDBackColor = 0x000000;
    std::int32_t TextColor = 0xFFFFFF;
    std::int32_t LEDScoreColor = 0x0080FF;
    std::int32_t LEDTimeColor = 0x00FFFF;
    std::int32_t HomeColor = 0x00C000;
    std::int32_t VisitorColor = 0x0000FF;

    std::int16_t StartStopClockKey = 's';
    std::int16_t ResetClockKey = 'r';
    std::int16_t ResetMatchKey = 'm';
    std::int16_t ResetPeriodKey = 'p';
    std::int16_t ClearKey = 'c';
    std::int16_t Home1Key = 'q';
    std::int16_t Visitor1Key = 'w';
    std::int16_t BuzzerKey = 'b';
    // The medical timers: lower case for the home wrestler, upper case for the guest.
    std::int16_t HomeInjuryKey = 'i';
    std::int16_t VisitorInjuryKey = 'I';
    std::int16_t HomeBloodKey = 'd';
    std::int16_t VisitorBloodKey = 'D';
    std::int16_t HomeRecoveryKey = 'v';
    std::int16_t VisitorRecoveryKey = 'V';
    std::int16_t HomeHeadNeckKey = 'n';
    std::int16_t VisitorHeadNeckKey = 'N';

    QString BuzzerFile;
    QString HomeText = QStringLiteral("Home");
    QString GuestText = QStringLiteral("Guest");

    // Index = period number; index 0 is unused.
    std::array<std::int16_t, 10> PeriodDuration{0, 120, 120, 120, 60, 30, 30, 60, 30, 30};
    // Custom: the lengths above as typed. A preset filled them and brings its allowances.
    RuleSetId RuleSet = RuleSetId::Custom;

    std::int16_t LEDType = 0;

    // Read and written by their own routines (LoadFeedSettings, WriteFeedSettings).
    FeedSettings Feed;
};
