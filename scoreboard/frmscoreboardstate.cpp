// The board as one MatchState value, and back.
#include "frmscoreboard.h"

#include "lumiseg.h"
#include "modwrestling.h"
#include "tickset/timekeeper.h"
#include "valuestring.h"

#include <QTimer>

#include <algorithm>

using Tickset::Seconds;

namespace {

constexpr int ArrowLeft = 37, ArrowUp = 38, ArrowRight = 39;

// Gives Dark only if all digits are dark (negative captions), which also holds for an empty
// display. A lone units digit of 0 beside dark ones is a value, not Dark.
int DisplayValue(const DigitArray& display) {
    QList<int> captions;
    captions.reserve(display.size());
    for (const Lumiseg* digit : display)
        captions.append(digit->Caption());
    if (std::ranges::all_of(captions, [](int c) { return c < 0; })) return MatchState::Dark;
    return int(valuestring::DisplayedValue(captions));
}

// A running keeper is stored as the time it started from and the instant it started, not as its
// present reading. The result is therefore the same at whatever moment of the run it is taken.
KeeperState CaptureKeeper(Tickset::TimeKeeper& keeper) {
    if (const auto run = keeper.CurrentRun()) return {run->From, true, run->StartMs};
    return {keeper.TimeSecValue(), false, 0};
}

void RestoreKeeper(Tickset::TimeKeeper& keeper, const KeeperState& state) {
    if (state.Running)
        keeper.Resume({state.StartedAtMs, state.Time});
    else
        keeper.SetTimeSec(state.Time);
}

} // namespace

MatchState frmScoreboard::CaptureState() {
    MatchState s;
    s.HomeMatch = DisplayValue(pledHomeMatch);
    s.GuestMatch = DisplayValue(pledGuestMatch);
    s.HomeScore = DisplayValue(pledHomeScore);
    s.GuestScore = DisplayValue(pledGuestScore);
    s.Match = DisplayValue(pledMatch);
    s.Period = DisplayValue(pledPeriod);
    s.Weight = DisplayValue(pledWeight);

    ClockState& c = s.Clock;
    c.Preset = Count.ClockPreset[0];
    c.Accumulated = Count.ClockAccumulated[0];
    c.Running = Count.ClockRunState[0];
    // A stopped clock stores 0, so a start instant left from an earlier run does not make equal
    // states differ.
    c.StartedAtMs = c.Running ? Count.ClockStartMs[0] : 0;
    c.CountsUp = Count.ClockCountsUp[0] != 0;
    c.ResetSeconds = Count.ClockResetValue;

    s.Advantage = AdvantageKey == ArrowLeft    ? AdvantageHolder::Home
                  : AdvantageKey == ArrowRight ? AdvantageHolder::Guest
                                               : AdvantageHolder::None;
    s.HomeRiding = CaptureKeeper(*tkHomeAd);
    s.GuestRiding = CaptureKeeper(*tkVisitorAd);
    s.HomeMedical = Medical.State(MedicalTimers::Side::Home);
    s.GuestMedical = Medical.State(MedicalTimers::Side::Guest);
    return s;
}

void frmScoreboard::RestoreState(const MatchState& state) {
    auto show = [this](const DigitArray& display, int value, int max) {
        // Dark is no number to display, so the configured clear key is sent in its place.
        const QString request =
            value == MatchState::Dark ? QString(QChar(Settings.ClearKey)) : QString::number(value);
        ShowDigitsModule.ShowDigits(display, request, -1, max);
    };
    show(pledHomeMatch, state.HomeMatch, 99);
    show(pledGuestMatch, state.GuestMatch, 99);
    show(pledHomeScore, state.HomeScore, 199);
    show(pledGuestScore, state.GuestScore, 199);
    show(pledMatch, state.Match, 9999);
    show(pledPeriod, state.Period, 9);
    show(pledWeight, state.Weight, 999);

    const ClockState& c = state.Clock;
    Count.SetClock(c.Preset, c.CountsUp ? 1 : 0, 0);
    Count.ClockAccumulated[0] = c.Accumulated;
    Count.ClockResetValue = c.ResetSeconds;
    if (c.Running) {
        Count.StartClock(0);
        // Written after StartClock, so that the saved start instant counts and not the moment of
        // restoring.
        Count.ClockStartMs[0] = c.StartedAtMs;
    }

    RestoreKeeper(*tkHomeAd, state.HomeRiding);
    RestoreKeeper(*tkVisitorAd, state.GuestRiding);
    // ArrowUp stands for no holder, as it matches neither side. The key, the clock and the keepers
    // must be in place before UpdateAdStatus, whose FollowClock decides from the key and the clock
    // which keeper runs.
    AdvantageKey = state.Advantage == AdvantageHolder::Home    ? ArrowLeft
                   : state.Advantage == AdvantageHolder::Guest ? ArrowRight
                                                               : ArrowUp;
    Medical.SetState(MedicalTimers::Side::Home, state.HomeMedical);
    Medical.SetState(MedicalTimers::Side::Guest, state.GuestMedical);
    ShowMedical();
    // Arms the tick for whatever runs.
    UpdateAdStatus();
    // Comes last, so that the changes are noted from the fully restored board under one reason.
    NoteChanges(QLatin1String(ChangeReason::Restored));
}

// The document is parsed in full before anything is applied: if that fails, the board stays as it
// was, and FromJson has been given reason to report through.
bool frmScoreboard::RestoreDocument(const QJsonObject& json, QString* reason) {
    const std::optional<MatchState> state = MatchState::FromJson(json, reason);
    if (state) RestoreState(*state);
    return state.has_value();
}
