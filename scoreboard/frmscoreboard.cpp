#include "frmscoreboard.h"

#include "keyadapter.h"
#include "lumiseg.h"
#include "media/wavplayer.h"
#include "modwrestling.h"
#include "picturebox.h"
#include "shape.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

using Tickset::Seconds;

namespace {
constexpr int ArrowLeft = 37, ArrowUp = 38, ArrowDown = 40;
} // namespace

frmScoreboard::frmScoreboard(modWrestling& settings, Platform platform, QWidget* parent)
    : QWidget(parent), Settings(settings),
      Count(settings, *platform.Clock, platform.Beep, [this](int k) { AllKeyPress(k); }),
      ShowDigitsModule(settings, [this](int k) { AllKeyPress(k); }),
      m_platform(std::move(platform)) {
    setObjectName(QStringLiteral("frmScoreboard"));
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
    Load();
}

frmScoreboard::~frmScoreboard() {
    // Focus moves while the child widgets are torn down, after this object has stopped being
    // a scoreboard.
    disconnect(m_focusWatch);
    if (mmcBuzzer) mmcBuzzer->Command(QStringLiteral("Close"));
}

// ---- commands ---------------------------------------------------------------------------

void frmScoreboard::AllKeyPress(int KeyAscii) {
    const modWrestling& s = Settings;
    if (KeyAscii == s.StartStopClockKey) {
        if (Count.IsClockRunning(0)) {
            Count.StopClock(0);
        } else {
            Count.StartClock(0);
            tmrClock1->start();
        }
        UpdateAdStatus();
    } else if (KeyAscii == s.ResetClockKey) {
        if (Count.IsClockRunning(0)) AllKeyPress(s.StartStopClockKey);
        PresetClock(Seconds::FromWhole(Count.ClockResetValue));
    } else if (KeyAscii == s.ResetMatchKey) {
        ShowDigitsModule.ShowDigits(pledHomeMatch, QStringLiteral("0"), -1, 99);
        ShowDigitsModule.ShowDigits(pledGuestMatch, QStringLiteral("0"), -1, 99);
        ResetAdvantageTimes();
        ShowDigitsModule.ShowDigits(pledPeriod, QStringLiteral("1"), -1, 9);
        PresetClock(Seconds::FromWhole(s.PeriodDuration[1]));
        AllKeyDown(ArrowUp);
        UpdateClocks();
    } else if (KeyAscii == s.ResetPeriodKey) {
        ShowDigitsModule.ShowDigits(pledPeriod, QStringLiteral("+1"), -1, 9);
        PresetPeriodClock();
        UpdateClocks();
    } else if (KeyAscii == s.Home1Key) {
        ShowDigitsModule.ShowDigits(pledHomeMatch, QStringLiteral("+1"), -1, 99);
    } else if (KeyAscii == s.Visitor1Key) {
        ShowDigitsModule.ShowDigits(pledGuestMatch, QStringLiteral("+1"), -1, 99);
    } else if (KeyAscii == s.BuzzerKey) {
        Buzzer();
    } else if (KeyAscii == 'h' || KeyAscii == 'H') {
        if (m_platform.ShowHelp) m_platform.ShowHelp();
    } else if (KeyAscii == 'o' || KeyAscii == 'O') {
        ShowOptions();
    }
}

void frmScoreboard::AllKeyDown(int KeyCode) {
    if (KeyCode >= ArrowLeft && KeyCode <= ArrowDown) AdvantageKey = KeyCode;
    UpdateAdStatus();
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

void frmScoreboard::PeriodKeyPress(int KeyAscii) {
    ShowDigitsModule.DigitKeyPress(pledPeriod, KeyAscii, 1, 9);
    PresetPeriodClock();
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

// ---- clock ------------------------------------------------------------------------------

void frmScoreboard::UpdateClocks() {
    const Seconds t = Count.GetClockTime(0);
    Count.ShowClock(t, pledClock, shpTime);
    RefreshAdvantage();
    if (t <= Seconds()) {
        if (tmrClock1->isActive()) Buzzer();
        Count.StopClock(0);
        FollowClock();
    }
    if (!Count.IsClockRunning(0)) tmrClock1->stop();
}

// ---- buzzer -----------------------------------------------------------------------------

void frmScoreboard::Buzzer() {
    if (mmcBuzzer->FileName().isEmpty() || BuzzerPlaying) return;
    BuzzerPlaying = true;
    mmcBuzzer->Command(QStringLiteral("Play"));
}

void frmScoreboard::OpenBuzzer() {
    const QString& file = Settings.BuzzerFile;
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    mmcBuzzer->SetFileName(file);
    mmcBuzzer->Command(QStringLiteral("Open"));
}

void frmScoreboard::CloseBuzzer() {
    mmcBuzzer->Command(QStringLiteral("Close"));
}

// ---- window events ----------------------------------------------------------------------

void frmScoreboard::Load() {
    UpdateLabels();
    UpdateFormColors();
    Count.ClockResetValue = 120;
    PresetClock(Seconds::FromWhole(120));
    AllKeyPress(Settings.ResetMatchKey);
    AdvantageKey = ArrowUp;
    UpdateAdStatus();
    RecordLayout();
    OpenBuzzer();
}

void frmScoreboard::keyPressEvent(QKeyEvent* event) {
    const KeyStroke key = TranslateKey(*event);
    AllKeyDown(key.KeyCode);
    if (key.KeyAscii != 0) AllKeyPress(key.KeyAscii);
}

void frmScoreboard::ToggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void frmScoreboard::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) m_leaveFullScreen->setEnabled(isFullScreen());
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !pledClock.isEmpty())
        pledClock.front()->setFocus(Qt::ActiveWindowFocusReason);
}

void frmScoreboard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!lblHomeScore) return;
    Stretch.StretchControls(this);
    UpdateLabels();
}

void frmScoreboard::closeEvent(QCloseEvent* event) {
    if (!mmcBuzzer->FileName().isEmpty()) CloseBuzzer();
    QWidget::closeEvent(event);
}
