// The time advantage: two keepers that run with the match clock for the side holding the
// advantage, and the display of the lead in the leader's colour.
#include "frmscoreboard.h"

#include "modwrestling.h"
#include "tickset/factory.h"
#include "tickset/propertybag.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"
#include "twips.h"

using Tickset::Seconds;

namespace {
// The two values of AdvantageKey that give the advantage to a side: the left and right arrow key
// codes. With another value neither keeper runs and both ovals take the form colour.
constexpr int HomeHolds = 37, GuestHolds = 39;
} // namespace

void frmScoreboard::CreateAdvantageControls() {
    auto keeper = [this](const char* name) {
        auto* k = qobject_cast<Tickset::TimeKeeper*>(
            Tickset::CreateControl(QStringLiteral("Tickset.TimeKeeper"), this));
        k->setObjectName(QLatin1String(name));
        Tickset::PropertyBag design;
        design.Write(QStringLiteral("PCountDirection"), 1, 0);
        k->ReadProperties(design);
        // Both keepers read the platform's clock, so their times share one time base and can be
        // subtracted.
        k->SetTimeSource(m_platform.Clock);
        k->hide();
        Controls.append(k);
        return k;
    };
    tkHomeAd = keeper("tkHomeAd");
    tkVisitorAd = keeper("tkVisitorAd");

    tledAd = qobject_cast<Tickset::TimeLED*>(
        Tickset::CreateControl(QStringLiteral("Tickset.TimeLED"), this));
    tledAd->setObjectName(QStringLiteral("tledAd"));
    Tickset::PropertyBag design;
    design.Write(QStringLiteral("PPaddingH"), 200, 90);
    design.Write(QStringLiteral("PPaddingV"), 100, 90);
    design.Write(QStringLiteral("PPaddingI"), 240, 90);
    design.Write(QStringLiteral("PPaddingD"), 140, 90);
    design.Write(QStringLiteral("PSize"), 85, 45);
    tledAd->ReadProperties(design);
    tledAd->move(TwipsToPixels(2648), TwipsToPixels(5240));
    Controls.append(tledAd);
    connect(tledAd, &Tickset::TimeLED::KeyDown, this,
            [this](int keyCode, int) { AllKeyDown(keyCode); });
    connect(tledAd, &Tickset::TimeLED::KeyPress, this, &frmScoreboard::TledAdKeyPress);
}

void frmScoreboard::UpdateAdStatus() {
    FollowClock();
    UpdateClocks();
    UpdateAdColors();
}

// Lets at most one keeper run, because AdvantageKey can match only one side, and stops both when
// the match clock stands. Call it again after the clock starts or stops or the holder changes.
void frmScoreboard::FollowClock() {
    const bool running = Count.IsClockRunning(0);
    tkHomeAd->setRunning(running && AdvantageKey == HomeHolds);
    tkVisitorAd->setRunning(running && AdvantageKey == GuestHolds);
}

void frmScoreboard::RefreshAdvantage() {
    const Seconds home = tkHomeAd->TimeSecValue();
    const Seconds guest = tkVisitorAd->TimeSecValue();
    const Seconds lead = home > guest ? home - guest : guest - home;
    // A lead of exactly 59.9 s (599 tenths) still shows seconds and tenths; above that, as at 60.0
    // s, the groups become minutes and seconds.
    tledAd->setGroupDividers(lead > Seconds::FromTenths(599) ? QStringLiteral("60,1")
                                                             : QStringLiteral("1,.1"));
    tledAd->setCaption(lead.ToSingle());
    UpdateAdColors();
}

void frmScoreboard::UpdateAdColors() {
    const modWrestling& s = Settings;
    const Seconds home = tkHomeAd->TimeSecValue();
    const Seconds guest = tkVisitorAd->TimeSecValue();
    const int lit = home > guest ? s.HomeColor : (home < guest ? s.VisitorColor : s.LEDTimeColor);
    if (tledAd->LitColor() != lit) tledAd->setLitColor(lit);
    // The digits show who leads, the ovals who holds the advantage now, and these can differ: with
    // home ahead by 30 s and the guest holding, the digits are in HomeColor while the guest's oval
    // is the one filled.
    shpTimeAdHome->setFillColor(AdvantageKey == HomeHolds ? s.HomeColor : s.FormColor);
    shpTimeAdGuest->setFillColor(AdvantageKey == GuestHolds ? s.VisitorColor : s.FormColor);
    shpTimeAdHome->setBorderColor(s.LEDBackColor);
    shpTimeAdGuest->setBorderColor(s.LEDBackColor);
}

void frmScoreboard::ResetAdvantageTimes() {
    tkHomeAd->SetTimeSec(Seconds());
    tkVisitorAd->SetTimeSec(Seconds());
}

void frmScoreboard::TledAdKeyPress(int KeyAscii) {
    AllKeyPress(KeyAscii);
    const Seconds v = Count.TimeLedKeyPress(tledAd->objectName(), KeyAscii, 5999);
    // A negative result means there is no time to apply, so both keepers stay as they are.
    if (v < Seconds()) return;
    const bool guest = AdvantageKey == GuestHolds;
    // The entered time becomes the whole lead: one side gets it and the other is zeroed. An entry
    // of 90 s while the guest holds gives home 0 and guest 90; with no holder it goes to home.
    tkHomeAd->SetTimeSec(guest ? Seconds() : v);
    tkVisitorAd->SetTimeSec(guest ? v : Seconds());
    FollowClock();
    UpdateClocks();
}

void frmScoreboard::RecordLayout() {
    Stretch.RecordLayout(this, Controls);
}

void frmScoreboard::SetLedTypes() {
    modStretch::SetLedTypes(Controls, Settings.LEDType);
}
