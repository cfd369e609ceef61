#pragma once

#include "digitarray.h"
#include "modcount.h"
#include "modshowdigits.h"
#include "modstretch.h"
#include "platform.h"
#include "shape.h"

#include <QList>
#include <QWidget>

class PictureBox;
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

    void AllKeyPress(int KeyAscii);
    void AllKeyDown(int KeyCode);
    void UpdateClocks();
    void UpdateAdStatus();
    void UpdateAdColors();
    void UpdateLabels();
    void UpdateFormColors();
    void Buzzer();
    // F11 or Alt+Enter; Esc leaves full screen.
    void ToggleFullScreen();
    // Marks the frame of the display that has the keyboard focus.
    void MarkFocus(QWidget* focused);
    QList<PictureBox*> Frames() const;

    modWrestling& Settings;
    modCount Count;
    modShowDigits ShowDigitsModule;
    modStretch Stretch;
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
    QTimer* tmrClock1 = nullptr;
    WavPlayer* mmcBuzzer = nullptr;
    // The form's controls in the order they were created (each digit counts as one).
    QList<QWidget*> Controls;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void CreateControls();
    PictureBox* CreateFrame(const char* name, int left, int top, int width, int height);
    DigitArray CreateDigits(PictureBox* frame, const char* name, int size,
                            std::initializer_list<int> lefts, std::initializer_list<int> tops);
    QLabel* CreateLabel(const char* name, const QString& text, int left, int top, int width,
                        int height, double points);
    Shape* CreateShape(const char* name, Shape::Kind kind, int left, int top, int width, int height,
                       QWidget* container);
    void RouteKeys(const DigitArray& display, std::function<void(int KeyAscii)> keyPress);
    void Load();
    // Presets the match clock (stopped) and shows it.
    void PresetClock(Tickset::Seconds value);
    // Keeps the advantage keepers in step with the match clock and the advantage holder.
    void FollowClock();
    void PresetPeriodClock();
    void PeriodKeyPress(int KeyAscii);
    void ResetAdvantageTimes();
    void RefreshAdvantage();
    void RecordLayout();
    void SetLedTypes();
    void CreateAdvantageControls();
    void TledAdKeyPress(int KeyAscii);
    void ShowOptions();
    void OpenBuzzer();
    void CloseBuzzer();

    Platform m_platform;
    QShortcut* m_leaveFullScreen = nullptr;
    QMetaObject::Connection m_focusWatch;
};
