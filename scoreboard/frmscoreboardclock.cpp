// The match clock and the riding time: two keepers that run with the match clock for the side
// holding the advantage, and the display of the lead in the leader's colour.
#include "frmscoreboard.h"

#include "clockface.h"
#include "lumiseg.h"
#include "modwrestling.h"
#include "ruleset.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"
#include "tickset/timesource.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <limits>

using Tickset::Seconds;

namespace {
constexpr int HomeHolds = 37, GuestHolds = 39;
constexpr std::int64_t MsPerTenth = 100;
// Every running display shows another digit within a second, unless it is held at the end of
// its range; then the tick still looks once a second.
constexpr int LongestWaitTenths = 10;

// What the riding-time display shows for the two times: the lead in tenths up to 59.9 s, in
// whole seconds above, in the leader's colour.
struct LeadShown {
    int Leader = 0; // 1 home, -1 guest, 0 level
    std::int64_t Value = 0;
    bool WholeSeconds = false;
    bool operator==(const LeadShown&) const = default;
};

LeadShown ShownLead(Seconds home, Seconds guest) {
    const Seconds lead = home > guest ? home - guest : guest - home;
    const std::int64_t tenths = lead.Ticks() / (Seconds::TicksPerSecond / 10);
    const bool whole = lead > Seconds::FromTenths(599);
    return {home > guest ? 1 : (home < guest ? -1 : 0), whole ? tenths / 10 : tenths, whole};
}

} // namespace

void frmScoreboard::OnTick() {
    const bool wasRunning = Count.IsClockRunning(0);
    const bool allowanceRanOut = UpdateMedical();
    UpdateClocks();
    if (wasRunning && !Count.IsClockRunning(0))
        NoteChanges(QLatin1String(ChangeReason::RanOut));
    else if (allowanceRanOut)
        NoteChanges(QLatin1String(ChangeReason::AllowanceRanOut));
}

void frmScoreboard::UpdateClocks() {
    const std::int64_t tenth = Tickset::TenthOf(m_platform.Clock->NowMs());
    // Read before the reading below marks the clock as run out.
    const std::optional<std::int64_t> runOut = Count.RunOutMs(0);
    const Seconds t = Count.GetClockTime(0);
    Count.ShowClock(t, pledClock, shpTime);
    if (t <= Seconds()) {
        // The tick may be running for a medical timer over a clock that stands at zero.
        if (Count.IsClockRunning(0)) Buzzer();
        // However late this reading comes, riding time ends where the match time did.
        if (runOut) {
            tkHomeAd->StopAt(*runOut);
            tkVisitorAd->StopAt(*runOut);
        }
        Count.StopClock(0);
        FollowClock();
    }
    RefreshAdvantage();
    ArmTick(tenth, t);
}

std::optional<std::int64_t> frmScoreboard::NextTickMs() const {
    return tmrClock1->isActive() ? m_wakeMs : std::nullopt;
}

Seconds frmScoreboard::RidingAt(const Tickset::TimeKeeper& keeper, Seconds shown,
                                std::int64_t tenth) const {
    const std::optional<Tickset::TimeKeeper::Run> run = keeper.CurrentRun();
    if (!run) return shown;
    const Seconds elapsed = Seconds::FromTenths(tenth - Tickset::TenthOf(run->StartMs));
    if (keeper.CountDirection() != 0) return run->From + elapsed;
    return std::max(Seconds(), run->From - elapsed);
}

void frmScoreboard::ArmTick(std::int64_t tenth, Seconds clock) {
    const bool clockRuns = Count.IsClockRunning(0);
    const bool ridingRuns = tkHomeAd->CurrentRun() || tkVisitorAd->CurrentRun();
    if (!clockRuns && !ridingRuns && !Medical.AnyRunning()) {
        tmrClock1->stop();
        m_wakeMs.reset();
        return;
    }
    // A medical timer shows tenths; the clock and the lead show tenths or whole seconds, so
    // their next change is found by looking ahead tenth by tenth.
    int wait = Medical.AnyRunning() ? 1 : LongestWaitTenths;
    const bool down = Count.ClockCountsUp[0] == 0;
    const ClockFace clockNow = ClockFaceFor(clock, true);
    const LeadShown leadNow = ShownLead(RidingAt(*tkHomeAd, m_homeRiding, tenth),
                                        RidingAt(*tkVisitorAd, m_guestRiding, tenth));
    for (int k = 1; k < wait; ++k) {
        const Seconds step = Seconds::FromTenths(k);
        const Seconds clockThen = down ? std::max(Seconds(), clock - step) : clock + step;
        const bool clockChanges = clockRuns && !(ClockFaceFor(clockThen, true) == clockNow);
        const bool leadChanges =
            ridingRuns && !(ShownLead(RidingAt(*tkHomeAd, m_homeRiding, tenth + k),
                                      RidingAt(*tkVisitorAd, m_guestRiding, tenth + k)) == leadNow);
        if (clockChanges || leadChanges) wait = k;
    }
    std::int64_t wakeMs = (tenth + wait) * MsPerTenth;
    // The buzzer sounds at the first reading at or past zero: a wake lands on that instant.
    if (const std::optional<std::int64_t> runOut = Count.RunOutMs(0))
        wakeMs = std::min(wakeMs, *runOut);
    const std::int64_t delay = std::clamp<std::int64_t>(wakeMs - m_platform.Clock->NowMs(), 0,
                                                        std::numeric_limits<int>::max());
    m_wakeMs = wakeMs;
    tmrClock1->start(int(delay));
}

void frmScoreboard::RearmTick() {
    const std::int64_t tenth = Tickset::TenthOf(m_platform.Clock->NowMs());
    ArmTick(tenth, Count.GetClockTime(0));
}

void frmScoreboard::ShowClockFace() {
    Count.ShowClock(Count.GetClockTime(0), pledClock, shpTime);
    RefreshAdvantage();
}

void frmScoreboard::PresetClock(Seconds value) {
    Count.SetClock(value, 0, 0);
    FollowClock();
    Count.ShowClock(Count.GetClockTime(0), pledClock, shpTime);
}

void frmScoreboard::PresetPeriodClock() {
    const int period = pledPeriod.front()->Caption();
    if (period >= 1 && period <= 9)
        PresetClock(Seconds::FromWhole(Settings.PeriodDuration[period]));
}

void frmScoreboard::UpdateAdStatus() {
    FollowClock();
    // The tick's refresh shows the lead in its colours too.
    UpdateClocks();
}

void frmScoreboard::FollowClock() {
    const bool running = Count.IsClockRunning(0);
    tkHomeAd->setRunning(running && AdvantageKey == HomeHolds);
    tkVisitorAd->setRunning(running && AdvantageKey == GuestHolds);
}

void frmScoreboard::RefreshAdvantage() {
    const Seconds home = tkHomeAd->TimeSecValue();
    const Seconds guest = tkVisitorAd->TimeSecValue();
    m_homeRiding = home;
    m_guestRiding = guest;
    const Seconds lead = home > guest ? home - guest : guest - home;
    tledAd->setGroupDividers(lead > Seconds::FromTenths(599) ? QStringLiteral("60,1")
                                                             : QStringLiteral("1,.1"));
    tledAd->setCaption(lead.ToSingle());
    UpdateAdColors(home, guest);
    ShowRidingPoint(home, guest);
}

void frmScoreboard::ShowRidingPoint(Seconds home, Seconds guest) {
    const std::int16_t pointAt = RuleSets::Get(Settings.RuleSet).ridingPointSeconds;
    const Seconds lead = home > guest ? home - guest : guest - home;
    const bool point = pointAt > 0 && lead >= Seconds::FromWhole(pointAt);
    lblHomeRidingPoint->setVisible(point && home > guest);
    lblGuestRidingPoint->setVisible(point && guest > home);
}

void frmScoreboard::UpdateAdColors() {
    UpdateAdColors(tkHomeAd->TimeSecValue(), tkVisitorAd->TimeSecValue());
}

void frmScoreboard::UpdateAdColors(Seconds home, Seconds guest) {
    const modWrestling& s = Settings;
    const int lit = home > guest ? s.HomeColor : (home < guest ? s.VisitorColor : s.LEDTimeColor);
    if (tledAd->LitColor() != lit) tledAd->setLitColor(lit);
    shpTimeAdHome->setFillColor(AdvantageKey == HomeHolds ? s.HomeColor : s.FormColor);
    shpTimeAdGuest->setFillColor(AdvantageKey == GuestHolds ? s.VisitorColor : s.FormColor);
    shpTimeAdHome->setBorderColor(s.LEDBackColor);
    shpTimeAdGuest->setBorderColor(s.LEDBackColor);
}

void frmScoreboard::ResetAdvantageTimes() {
    tkHomeAd->SetTimeSec(Seconds());
    tkVisitorAd->SetTimeSec(Seconds());
}
