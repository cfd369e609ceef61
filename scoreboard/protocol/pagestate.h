#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>

struct modWrestling;

// What the feed publishes: the match state as the program keeps it, plus what a page needs to
// draw it the way the scoreboard looks (team names, colours, digit style, rule set).
class PageState {
public:
    // The rule set the scoreboard runs; the program has one set of rules so far.
    static inline const QString RuleSet = QStringLiteral("Custom");

    static QJsonObject Build(const QJsonObject& matchState, const modWrestling& settings);
    // A stored colour (0x00BBGGRR) as the web writes it, "#rrggbb".
    static QString WebColor(std::int32_t bgr);
};
