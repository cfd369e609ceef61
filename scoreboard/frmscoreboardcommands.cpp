// The operator's commands, the key routes that lead to them, and typed entry.
#include "frmscoreboard.h"

#include "keytable.h"
#include "lumiseg.h"
#include "media/wavplayer.h"
#include "modwrestling.h"
#include "ruleset.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"

#include <QTimer>

using Tickset::Seconds;

namespace {
constexpr int ArrowLeft = 37, ArrowUp = 38, ArrowRight = 39, ArrowDown = 40;
using Side = MedicalTimers::Side;
} // namespace

// ---- key routes -------------------------------------------------------------------------

void frmScoreboard::AllKeyPress(int KeyAscii) {
    if (const std::optional<Command> command = KeyTable::CommandForKey(Settings, KeyAscii))
        RunCommand(*command);
}

void frmScoreboard::AllKeyDown(int KeyCode) {
    if (KeyCode >= ArrowLeft && KeyCode <= ArrowDown)
        SetAdvantageKey(KeyCode);
    else
        UpdateAdStatus();
}

void frmScoreboard::RouteKeys(const DigitArray& display, std::function<void(int)> keyPress) {
    for (Lumiseg* digit : display) {
        connect(digit, &Lumiseg::KeyDown, this, [this](int keyCode, int) {
            const QString reason = KeyDownReason(keyCode);
            AllKeyDown(keyCode);
            NoteChanges(reason);
        });
        connect(digit, &Lumiseg::KeyPress, this, [this, keyPress](int keyAscii) {
            const QString reason = KeyPressReason(keyAscii);
            AllKeyPress(keyAscii);
            keyPress(keyAscii);
            NoteChanges(reason);
        });
    }
}

void frmScoreboard::ConnectKeys() {
    auto typed = [this](DigitArray& display, int min, int max) {
        RouteKeys(display, [this, &display, min, max](int k) {
            ShowDigitsModule.DigitKeyPress(display, k, min, max);
        });
    };
    typed(pledHomeMatch, -1, 99);
    typed(pledGuestMatch, -1, 99);
    typed(pledHomeScore, -1, 199);
    typed(pledGuestScore, -1, 199);
    typed(pledMatch, -1, 9999);
    typed(pledWeight, -1, 999);
    RouteKeys(pledPeriod, [this](int k) { PeriodKeyPress(k); });
    RouteKeys(pledClock, [this](int k) { ClockKeyPress(k); });
    connect(tledAd, &Tickset::TimeLED::KeyDown, this, [this](int keyCode, int) {
        const QString reason = KeyDownReason(keyCode);
        AllKeyDown(keyCode);
        NoteChanges(reason);
    });
    connect(tledAd, &Tickset::TimeLED::KeyPress, this, [this](int keyAscii) {
        const QString reason = KeyPressReason(keyAscii);
        AllKeyPress(keyAscii);
        TledAdKeyPress(keyAscii);
        NoteChanges(reason);
    });
    // A medical timer shown over a team score takes no typed entry, but a click may give it
    // the focus; the command keys go on working there.
    for (Tickset::TimeLED* medical : {tledHomeMedical, tledGuestMedical}) {
        connect(medical, &Tickset::TimeLED::KeyDown, this, [this](int keyCode, int) {
            const QString reason = KeyDownReason(keyCode);
            AllKeyDown(keyCode);
            NoteChanges(reason);
        });
        connect(medical, &Tickset::TimeLED::KeyPress, this, [this](int keyAscii) {
            const QString reason = KeyPressReason(keyAscii);
            AllKeyPress(keyAscii);
            NoteChanges(reason);
        });
    }
}

QString frmScoreboard::KeyDownReason(int KeyCode) const {
    // Any other key-down only refreshes the clock, which may find it has run out.
    return QLatin1String(KeyCode >= ArrowLeft && KeyCode <= ArrowDown ? ChangeReason::Advantage
                                                                      : ChangeReason::RanOut);
}

QString frmScoreboard::KeyPressReason(int KeyAscii) const {
    const std::optional<Command> command = KeyTable::CommandForKey(Settings, KeyAscii);
    return QLatin1String(command ? CommandName(*command) : ChangeReason::Typed);
}

void frmScoreboard::NoteChanges(const QString& reason) {
    MatchState now = CaptureState();
    if (now == m_announced) return;
    m_announced = std::move(now);
    emit MatchChanged(m_announced, reason);
}

// ---- commands ---------------------------------------------------------------------------

void frmScoreboard::RunCommand(Command command) {
    switch (command) {
    case Command::StartStopClock:
        return StartStopClock();
    case Command::ResetClock:
        return ResetClock();
    case Command::NewMatch:
        return NewMatch();
    case Command::NextPeriod:
        return NextPeriod();
    case Command::HomePoint:
        return HomePoint();
    case Command::GuestPoint:
        return GuestPoint();
    case Command::SoundBuzzer:
        return SoundBuzzer();
    case Command::ShowHelp:
        return ShowHelp();
    case Command::ShowOptions:
        return ShowOptions();
    case Command::HomeInjury:
        return ToggleMedical(Side::Home, MedicalTimer::Injury);
    case Command::GuestInjury:
        return ToggleMedical(Side::Guest, MedicalTimer::Injury);
    case Command::HomeBlood:
        return ToggleMedical(Side::Home, MedicalTimer::Blood);
    case Command::GuestBlood:
        return ToggleMedical(Side::Guest, MedicalTimer::Blood);
    case Command::HomeRecovery:
        return ToggleMedical(Side::Home, MedicalTimer::Recovery);
    case Command::GuestRecovery:
        return ToggleMedical(Side::Guest, MedicalTimer::Recovery);
    case Command::HomeHeadNeck:
        return ToggleMedical(Side::Home, MedicalTimer::HeadNeck);
    case Command::GuestHeadNeck:
        return ToggleMedical(Side::Guest, MedicalTimer::HeadNeck);
    }
}

void frmScoreboard::StartStopClock() {
    if (Count.IsClockRunning(0)) {
        Count.StopClock(0);
    } else {
        // The match goes on: every medical stoppage ends.
        Medical.StopAll();
        ShowMedical();
        Count.StartClock(0);
    }
    // Arms the tick for the clock's next digit, or stops it.
    UpdateAdStatus();
}

void frmScoreboard::ResetClock() {
    if (Count.IsClockRunning(0)) StartStopClock();
    PresetClock(Seconds::FromWhole(Count.ClockResetValue));
}

void frmScoreboard::NewMatch() {
    Medical.Reset();
    ShowMedical();
    ShowDigitsModule.ShowDigits(pledHomeMatch, QStringLiteral("0"), -1, 99);
    ShowDigitsModule.ShowDigits(pledGuestMatch, QStringLiteral("0"), -1, 99);
    ResetAdvantageTimes();
    ShowDigitsModule.ShowDigits(pledPeriod, QStringLiteral("1"), -1, 9);
    PresetClock(Seconds::FromWhole(Settings.PeriodDuration[1]));
    NoAdvantage();
    UpdateClocks();
}

void frmScoreboard::NextPeriod() {
    const int before = pledPeriod.front()->Caption();
    ShowDigitsModule.ShowDigits(pledPeriod, QStringLiteral("+1"), -1, 9);
    ClearRidingTimeFor(before);
    PresetPeriodClock();
    UpdateClocks();
}

void frmScoreboard::HomePoint() {
    ShowDigitsModule.ShowDigits(pledHomeMatch, QStringLiteral("+1"), -1, 99);
}

void frmScoreboard::GuestPoint() {
    ShowDigitsModule.ShowDigits(pledGuestMatch, QStringLiteral("+1"), -1, 99);
}

void frmScoreboard::SoundBuzzer() {
    Buzzer();
}

void frmScoreboard::ShowHelp() {
    if (m_platform.ShowHelp) m_platform.ShowHelp();
}

void frmScoreboard::ShowOptions() {
    if (!m_platform.ShowOptions) return;
    m_platform.ShowOptions(this);
    UpdateLabels();
    UpdateFormColors();
    RecordLayout();
    CloseBuzzer();
    mmcBuzzer->SetFileName(Settings.BuzzerFile);
    mmcBuzzer->Command(QStringLiteral("Open"));
}

void frmScoreboard::ToggleMedical(Side side, MedicalTimer timer) {
    const RuleSet& rules = RuleSets::Get(Settings.RuleSet);
    if (!MedicalTimers::Offers(rules, timer)) return;
    if (!Medical.IsShowing(side, timer) && Count.IsClockRunning(0)) StartStopClock();
    Medical.Toggle(side, timer, rules);
    ShowMedical();
    // An allowance already used up runs out at once, as a clock started at zero does.
    UpdateMedical();
    RearmTick();
}

void frmScoreboard::ClearRidingTimeFor(int periodBefore) {
    const int period = pledPeriod.front()->Caption();
    if (period == periodBefore) return;
    for (std::int16_t cleared : RuleSets::Get(Settings.RuleSet).ridingClearedAt)
        if (cleared != 0 && cleared == period) {
            ResetAdvantageTimes();
            RefreshAdvantage();
            // A lead shown in whole seconds may now show tenths.
            RearmTick();
        }
}

void frmScoreboard::HomeAdvantage() {
    SetAdvantageKey(ArrowLeft);
}

void frmScoreboard::GuestAdvantage() {
    SetAdvantageKey(ArrowRight);
}

void frmScoreboard::NoAdvantage() {
    SetAdvantageKey(ArrowUp);
}

void frmScoreboard::SetAdvantageKey(int KeyCode) {
    AdvantageKey = KeyCode;
    UpdateAdStatus();
}

// ---- typed entry ------------------------------------------------------------------------

void frmScoreboard::PeriodKeyPress(int KeyAscii) {
    const int before = pledPeriod.front()->Caption();
    ShowDigitsModule.DigitKeyPress(pledPeriod, KeyAscii, 1, 9);
    ClearRidingTimeFor(before);
    PresetPeriodClock();
}

void frmScoreboard::ClockKeyPress(int KeyAscii) {
    Count.ClockKeyPress(pledClock, KeyAscii, 3599, 0, 0, shpTime);
    FollowClock();
}

void frmScoreboard::TledAdKeyPress(int KeyAscii) {
    const Seconds v = Count.TimeLedKeyPress(tledAd->objectName(), KeyAscii, 5999);
    if (v < Seconds()) return;
    const bool guest = AdvantageKey == ArrowRight;
    tkHomeAd->SetTimeSec(guest ? Seconds() : v);
    tkVisitorAd->SetTimeSec(guest ? v : Seconds());
    FollowClock();
    UpdateClocks();
}
