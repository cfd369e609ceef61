// The match clock and the riding time: two keepers that run with the match clock for the side
// holding the advantage, and the display of the lead in the leader's colour.
#include "frmscoreboard.h"

#include "lumiseg.h"
#include "modwrestling.h"
#include "ruleset.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"

#include <QLabel>
#include <QTimer>

using Tickset::Seconds;

namespace {
constexpr int HomeHolds = 37, GuestHolds = 39;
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
    // Read before the reading below marks the clock as run out.
    const std::optional<std::int64_t> runOut = Count.RunOutMs(0);
    const Seconds t = Count.GetClockTime(0);
    Count.ShowClock(t, pledClock, shpTime);
    if (t <= Seconds()) {
        // The tick may be running for a medical timer over a clock that stands at zero.
        if (tmrClock1->isActive() && Count.IsClockRunning(0)) Buzzer();
        // However late this reading comes, riding time ends where the match time did.
        if (runOut) {
            tkHomeAd->StopAt(*runOut);
            tkVisitorAd->StopAt(*runOut);
        }
        Count.StopClock(0);
        FollowClock();
    }
    RefreshAdvantage();
    StopTickWhenIdle();
}

void frmScoreboard::StopTickWhenIdle() {
    if (!Count.IsClockRunning(0) && !Medical.AnyRunning()) tmrClock1->stop();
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
    UpdateClocks();
    UpdateAdColors();
}

void frmScoreboard::FollowClock() {
    const bool running = Count.IsClockRunning(0);
    tkHomeAd->setRunning(running && AdvantageKey == HomeHolds);
    tkVisitorAd->setRunning(running && AdvantageKey == GuestHolds);
}

void frmScoreboard::RefreshAdvantage() {
    const Seconds home = tkHomeAd->TimeSecValue();
    const Seconds guest = tkVisitorAd->TimeSecValue();
    const Seconds lead = home > guest ? home - guest : guest - home;
    tledAd->setGroupDividers(lead > Seconds::FromTenths(599) ? QStringLiteral("60,1")
                                                             : QStringLiteral("1,.1"));
    tledAd->setCaption(lead.ToSingle());
    UpdateAdColors();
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
    const modWrestling& s = Settings;
    const Seconds home = tkHomeAd->TimeSecValue();
    const Seconds guest = tkVisitorAd->TimeSecValue();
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
