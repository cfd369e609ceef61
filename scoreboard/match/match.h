#pragma once

#include "command.h"
#include "matchstate.h"
#include "medicaltimers.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

struct modWrestling;
namespace Tickset {
class TimeSource;
}

// The displays that take typed entry, named by what they show.
enum class MatchDisplay {
    HomeMatch,
    GuestMatch,
    HomeScore,
    GuestScore,
    Match,
    Period,
    Weight,
    Clock,
    Riding
};

// The match: the one writer of its MatchState. Keys, typed digits, the tick and undo reach it
// as commands; it applies the rules of typed entry, the presets, the riding-time rules, the
// medical timers and the rule set, reading the time from the time source. The clock, the
// riding times, the advantage holder and the medical timers are values in the state, described
// by when they started, so a running count changes nothing between commands.
//
// Changed is emitted once per change, with its reason, and never per tick. A change made of
// several steps (a key-down and its key-press) is announced once, at the end of a Batch.
class Match : public QObject {
    Q_OBJECT

public:
    using Seconds = Tickset::Seconds;
    using Side = MedicalTimers::Side;

    // beep: the short sound that confirms a typed time.
    Match(const modWrestling& settings, const Tickset::TimeSource& clock,
          std::function<void()> beep = {}, QObject* parent = nullptr);

    const MatchState& State() const { return m_state; }
    const Tickset::TimeSource& TimeSource() const { return m_clock; }
    // What the match clock shows now.
    Seconds GetClockTime() const;
    // The instant a running downward clock reaches zero; empty unless it runs down.
    std::optional<std::int64_t> RunOutMs() const;

    // ---- keys ----
    // A physical key: an arrow names the advantage holder (Left home, Right guest, Up and Down
    // nobody); any other key catches the clock up with the time, which may find it run out.
    void AllKeyDown(int KeyCode);
    // A match command; the board's own (buzzer, help, options) change nothing here.
    void RunCommand(Command command);
    // A character typed while a display has the focus, after its command (if any) has run.
    void TypeOn(MatchDisplay display, int KeyAscii);

    // ---- commands ----
    void StartStopClock();
    void ResetClock();
    void NewMatch();
    void NextPeriod();
    void HomePoint();
    void GuestPoint();
    void SetAdvantage(AdvantageHolder holder);
    // Starts the wrestler's medical timer (stopping the match clock), or stops it again.
    void ToggleMedical(Side side, MedicalTimer timer);
    // A whole state put in place (undo, redo, a restart); what runs goes on from where the
    // state says it started, and the reason is announced with it.
    void Apply(const MatchState& state, const QString& reason);

    // ---- time ----
    // Catches up with the time: an allowance used up or a clock run out stops exactly where it
    // ended, however late this comes, and the buzzer is due.
    void Tick();

    // Changes made while one lives are announced once, when the outermost one ends.
    class Batch {
    public:
        Batch(Match& match, QString reason);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Match& m_match;
        QString m_reason;
    };

signals:
    void Changed(const MatchState& state, const QString& reason);
    // The clock or a medical allowance ran out.
    void BuzzerDue();

private:
    // Announces the state when it differs from the one last announced (outside a batch).
    void Done(const QString& reason);
    // The running riding time follows the clock and the holder.
    void FollowClock(std::int64_t nowMs);
    // Stops the clock at zero when it has run out; true if it did now.
    bool CatchClockRunOut(std::int64_t nowMs);
    void StopClock(std::int64_t nowMs);
    void PresetClock(Seconds value);
    void PresetPeriodClock();
    void ResetRiding();
    // At the start of a tiebreaker pair the rule set may clear both riding times.
    void ClearRidingTimeFor(int periodBefore);
    // A value string ("0", "+1", the clear key ...) applied to a number display, within its
    // range; refused requests change nothing.
    void ShowDigits(MatchDisplay display, const QString& request, int min);
    void CommitEntry(MatchDisplay display, int min);
    void TypeDigits(MatchDisplay display, int KeyAscii, int min);
    void TypeClock(int KeyAscii);
    void TypeRiding(int KeyAscii);
    // Seconds for a typed minutes.seconds text (one beep when valid), or -1.
    std::int32_t ParseClockText(const QString& Text);
    int& Value(MatchDisplay display);

    const modWrestling& m_settings;
    const Tickset::TimeSource& m_clock;
    std::function<void()> m_beep;
    MedicalTimers m_medical;
    MatchState m_state;
    MatchState m_announced;
    int m_batchDepth = 0;
    // Typed entry not yet committed: digits on a number display (and which), the clock's and
    // the riding time's.
    QString m_digitEntry;
    std::optional<MatchDisplay> m_digitEntryDisplay;
    QString m_clockEntry;
    QString m_ridingEntry;
};
