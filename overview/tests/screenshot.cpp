// The overview of a tournament on eight mats, for docs/: overview_screenshot <file.png>
#include "frmoverview.h"
#include "matchstate.h"
#include "tickset/timesource.h"
#include "tournament.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

struct Mat {
    const char* home;
    const char* guest;
    int homePoints, guestPoints, period, match, weight;
    int usedTenths; // of a 2:00 period
    bool running;
    int homeRide, guestRide; // tenths
    bool online;
};

QByteArray State(const Mat& m, std::int64_t now, std::int64_t wall) {
    const QJsonObject clock{{"presetTenths", 1200}, {"accumulatedTenths", m.usedTenths},
                            {"running", m.running}, {"startedAtMs", qint64(now)},
                            {"countsUp", false},    {"resetSeconds", 120}};
    auto keeper = [&](int tenths, bool running) {
        return QJsonObject{{"tenths", tenths}, {"running", running}, {"startedAtMs", qint64(now)}};
    };
    const QJsonObject state{
        {"version", 1},
        {"homeMatch", m.homePoints},
        {"guestMatch", m.guestPoints},
        {"homeScore", 0},
        {"guestScore", 0},
        {"match", m.match},
        {"period", m.period},
        {"weight", m.weight},
        {"clock", clock},
        {"advantage", m.homeRide > m.guestRide ? "home" : "none"},
        {"homeRiding", keeper(m.homeRide, m.running && m.homeRide > m.guestRide)},
        {"guestRiding", keeper(m.guestRide, false)},
        {"teams", QJsonObject{{"home", QJsonObject{{"name", m.home}}},
                              {"guest", QJsonObject{{"name", m.guest}}}}}};
    QJsonObject sent = state;
    if (m.match == 501) {
        // Mat 5: an injury stoppage under way.
        MatchState medical;
        medical.HomeMedical.Showing = MedicalTimer::Injury;
        medical.HomeMedical.Used[0] = Tickset::Seconds::FromTenths(310);
        medical.HomeMedical.Allowance = Tickset::Seconds::FromTenths(900);
        medical.HomeMedical.Running = true;
        medical.HomeMedical.StartedAtMs = now;
        const QJsonObject v2 = medical.ToJson();
        sent["version"] = v2["version"];
        sent["homeMedical"] = v2["homeMedical"];
        sent["guestMedical"] = v2["guestMedical"];
        QJsonObject stopped = clock;
        stopped["running"] = false;
        sent["clock"] = stopped;
        sent["homeRiding"] = keeper(m.homeRide, false);
    }
    return QJsonDocument(QJsonObject{{"type", "state"},
                                     {"serverTimeMs", qint64(now)},
                                     {"wallClockMs", qint64(wall)},
                                     {"state", sent}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    Tickset::ManualTimeSource clock(5'000'000);
    const std::int64_t wall = QDateTime(QDate(2026, 3, 14), QTime(10, 42, 5)).toMSecsSinceEpoch();
    Tournament tournament(QStringLiteral("State Open 2026"), clock, [wall] { return wall; });
    const std::array<Mat, 8> mats{{
        {"Okafor", "Lindqvist", 5, 3, 2, 101, 125, 430, true, 312, 0, true},
        {"Haddad", "Brennan", 2, 2, 1, 201, 57, 905, true, 0, 0, true},
        {"Moreau", "Tanaka", 11, 4, 3, 301, 74, 1100, false, 655, 120, true},
        {"Kowalski", "Diaz", 0, 0, 1, 401, 86, 0, false, 0, 0, true},
        {"Nguyen", "Fischer", 7, 6, 2, 501, 65, 1020, true, 45, 230, true},
        {"Petrov", "Silva", 3, 1, 1, 601, 97, 640, false, 0, 80, true},
        {"Adeyemi", "Novak", 1, 0, 2, 701, 61, 300, true, 120, 0, true},
        {"Larsen", "Costa", 4, 8, 3, 801, 70, 1200, false, 0, 410, false},
    }};
    for (std::size_t i = 0; i < mats.size(); ++i) {
        const QString topic = QStringLiteral("tallymat/v1/State Open 2026/mat/%1/").arg(i + 1);
        tournament.Take(topic + "status", "online", false);
        tournament.Take(topic + "bout",
                        QJsonDocument(QJsonObject{{"type", "bout"},
                                                  {"match", mats[i].match - 1},
                                                  {"weight", mats[i].weight},
                                                  {"homePoints", 6},
                                                  {"guestPoints", 2 + int(i % 3)},
                                                  {"homeTeam", "Reyes"},
                                                  {"guestTeam", "Walsh"}})
                            .toJson(QJsonDocument::Compact),
                        false);
        tournament.Take(topic + "state", State(mats[i], clock.NowMs(), wall), false);
        if (!mats[i].online) tournament.Take(topic + "status", "offline", false);
    }
    clock.AdvanceMs(7'300); // the running clocks have moved on since their start
    frmOverview window(tournament, clock);
    window.ShowConnection(QStringLiteral("Connected to 192.0.2.10:1883"));
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
