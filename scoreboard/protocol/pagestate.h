#pragma once

#include <QJsonObject>
#include <QString>

#include <cstdint>

struct modWrestling;

// What the feed publishes: the match state as the program keeps it, plus what a page needs to
// draw it the way the scoreboard looks (team names, colours, digit style, the rule set in use
// and the net riding time that earns its riding-time point).
class PageState {
public:
    static QJsonObject Build(const QJsonObject& matchState, const modWrestling& settings);
    // A stored colour (0x00BBGGRR) as the web writes it, "#rrggbb".
    static QString WebColor(std::int32_t bgr);
};
