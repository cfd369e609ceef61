#pragma once

#include "command.h"
#include "digitarray.h"
#include "matchstate.h"
#include "medicaltimers.h"
#include "modcount.h"
#include "modshowdigits.h"
#include "modstretch.h"
#include "platform.h"
#include "shape.h"

#include <QList>
#include <QWidget>

class PictureBox;
class QJsonObject;
class QLabel;
class QShortcut;
class QTimer;
class WavPlayer;
struct modWrestling;
namespace Tickset {
class TimeKeeper;
class TimeLED;
} // namespace Tickset

// The window the spectators see. Every key that reaches it or one of its displays ends in
// AllKeyDown (physical keys) and AllKeyPress (typed characters).
class frmScoreboard : public QWidget {
    Q_OBJECT

public:
    frmScoreboard(modWrestling& settings, Platform platform, QWidget* parent = nullptr);
    ~frmScoreboard() override;

    // ---- commands (frmscoreboardcommands.cpp) ----
    // Every typed character ends here; the operator's keys are looked up in the key table.
    void AllKeyPress(int KeyAscii);
    // Every physical key ends here; an arrow names the advantage holder.
    void AllKeyDown(int KeyCode);
    void RunCommand(Command command);
    void StartStopClock();
    void ResetClock();
    void NewMatch();
    void NextPeriod();
    void HomePoint();
    void GuestPoint();
    void SoundBuzzer();
    void ShowHelp();
    void ShowOptions();
    void HomeAdvantage();
    void GuestAdvantage();
    void NoAdvantage();
    // Starts the wrestler's medical timer (stopping the match clock), or stops it again.
    void ToggleMedical(MedicalTimers::Side side, MedicalTimer timer);
    // F11 or Alt+Enter; Esc leaves full screen.
    void ToggleFullScreen();

    // ---- match clock and riding time (frmscoreboardclock.cpp) ----
    // The tick: shows the clock and the lead, and at zero sounds the buzzer and stops; then
    // arms the next tick.
    void UpdateClocks();
    // tmrClock1's handler: the tick, announcing the match when the clock ran out.
    void OnTick();
    // The time source's instant the next tick is armed for; empty while nothing runs.
    std::optional<std::int64_t> NextTickMs() const;
    void UpdateAdStatus();
    void UpdateAdColors();

    // ---- medical timers (frmscoreboardmedical.cpp) ----
    // The tick's part: an allowance that has run out stops and sounds the buzzer once; then
    // the timers are shown. True when one ran out now.
    bool UpdateMedical();
    // Shows each wrestler's timer in place of the team score, or the team score again; never
    // acts on a run-out.
    void ShowMedical();

    // ---- construction and appearance (frmscoreboarddesign.cpp) ----
    void UpdateLabels();
    void UpdateFormColors();
    // Marks the frame of the display that has the keyboard focus.
    void MarkFocus(QWidget* focused);
    QList<PictureBox*> Frames() const;

    // ---- buzzer (frmscoreboardbuzzer.cpp) ----
    void Buzzer();

    // ---- the match as one value (frmscoreboardstate.cpp) ----
    MatchState CaptureState();
    // Puts a match on the board through the routines the keys use; a running clock goes on
    // running from where the state says it started.
    void RestoreState(const MatchState& state);
    // As RestoreState, for a document that may be refused (then the board is unchanged).
    bool RestoreDocument(const QJsonObject& json, QString* reason = nullptr);

    modWrestling& Settings;
    modCount Count;
    modShowDigits ShowDigitsModule;
    modStretch Stretch;
    MedicalTimers Medical;
    int AdvantageKey = 0;
    bool BuzzerPlaying = false;

    PictureBox* picHomeMatch = nullptr;
    PictureBox* picGuestMatch = nullptr;
    PictureBox* picClock = nullptr;
    PictureBox* picMatch = nullptr;
    PictureBox* picPeriod = nullptr;
    PictureBox* picWeight = nullptr;
    PictureBox* picHomeScore = nullptr;
    PictureBox* picGuestScore = nullptr;
    DigitArray pledHomeMatch, pledGuestMatch, pledClock, pledMatch, pledPeriod, pledWeight,
        pledHomeScore, pledGuestScore;
    QList<Shape*> shpTime;
    Shape* shpTimeHolder = nullptr;
    Shape* shpTimeAdHome = nullptr;
    Shape* shpTimeAdGuest = nullptr;
    QLabel* lblHomeScore = nullptr;
    QLabel* lblGuestScore = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    Tickset::TimeKeeper* tkHomeAd = nullptr;
    Tickset::TimeKeeper* tkVisitorAd = nullptr;
    Tickset::TimeLED* tledAd = nullptr;
    // The medical timers, over the team scores while one shows.
    Tickset::TimeLED* tledHomeMedical = nullptr;
    Tickset::TimeLED* tledGuestMedical = nullptr;
    // The riding-time point, beside the leader's advantage indicator.
    QLabel* lblHomeRidingPoint = nullptr;
    QLabel* lblGuestRidingPoint = nullptr;
    QTimer* tmrClock1 = nullptr;
    WavPlayer* mmcBuzzer = nullptr;
    // The form's controls in the order they were created (each digit counts as one).
    QList<QWidget*> Controls;

signals:
    // Once after every change of the match an operator or the clock makes; never per tick,
    // since a running clock is described by its start.
    void MatchChanged(const MatchState& state, const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // construction
    void CreateControls();
    void CreateAdvantageControls();
    void CreateMedicalControls();
    PictureBox* CreateFrame(const char* name, int left, int top, int width, int height);
    DigitArray CreateDigits(PictureBox* frame, const char* name, int size,
                            std::initializer_list<int> lefts, std::initializer_list<int> tops);
    // changing: a caption that changes while the match runs, kept as pictures.
    QLabel* CreateLabel(const char* name, const QString& text, int left, int top, int width,
                        int height, double points, bool changing = false);
    Shape* CreateShape(const char* name, Shape::Kind kind, int left, int top, int width, int height,
                       QWidget* container);
    void RecordLayout();
    void SetLedTypes();
    void Load();

    // typed entry and key routes
    void ConnectKeys();
    void RouteKeys(const DigitArray& display, std::function<void(int KeyAscii)> keyPress);
    void PeriodKeyPress(int KeyAscii);
    // At the start of a tiebreaker pair the rule set may clear both riding times.
    void ClearRidingTimeFor(int periodBefore);
    void ClockKeyPress(int KeyAscii);
    void TledAdKeyPress(int KeyAscii);
    void SetAdvantageKey(int KeyCode);
    // Emits MatchChanged when the match differs from the one last announced.
    void NoteChanges(const QString& reason);
    // What a key-down or a typed key changes the match for, named before it runs.
    QString KeyDownReason(int KeyCode) const;
    QString KeyPressReason(int KeyAscii) const;

    // clock and riding time
    // Presets the match clock (stopped) and shows it.
    void PresetClock(Tickset::Seconds value);
    void PresetPeriodClock();
    // Keeps the advantage keepers in step with the match clock and the advantage holder.
    void FollowClock();
    // Shows the clock and the lead as they stand, without acting on a run-out.
    void ShowClockFace();
    void RefreshAdvantage();
    // The riding-time point in the leader's colour, where the rule set scores riding time.
    void ShowRidingPoint(Tickset::Seconds home, Tickset::Seconds guest);
    void ResetAdvantageTimes();
    // The tick runs while the match clock or a medical timer runs, and only then. It wakes
    // when a running display next shows another digit, and at the clock's run-out, rather than
    // at a fixed rate. tenth: the tenth of a second of the time source at or before the reading
    // of clock and of the riding times last shown, so a wake worked out from them is never late.
    void ArmTick(std::int64_t tenth, Tickset::Seconds clock);
    // As ArmTick, from a fresh reading, for changes made between ticks.
    void RearmTick();
    // What the riding time keeper shows in the given tenth, as last shown while it stands.
    Tickset::Seconds RidingAt(const Tickset::TimeKeeper& keeper, Tickset::Seconds shown,
                              std::int64_t tenth) const;
    void UpdateAdColors(Tickset::Seconds home, Tickset::Seconds guest);

    // buzzer
    void OpenBuzzer();
    void CloseBuzzer();

    Platform m_platform;
    QShortcut* m_leaveFullScreen = nullptr;
    QMetaObject::Connection m_focusWatch;
    MatchState m_announced;
    // The riding times as last shown; each keeper is read once per tick.
    Tickset::Seconds m_homeRiding, m_guestRiding;
    std::optional<std::int64_t> m_wakeMs;
};
