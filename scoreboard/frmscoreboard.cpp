// The window itself: creation, start-up and the window's own events.
#include "frmscoreboard.h"

#include "keyadapter.h"
#include "lumiseg.h"
#include "media/wavplayer.h"
#include "modwrestling.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>

frmScoreboard::frmScoreboard(modWrestling& settings, Platform platform, QWidget* parent)
    : QWidget(parent), Settings(settings), Count(settings, *platform.Clock, platform.Beep),
      ShowDigitsModule(settings), Medical(*platform.Clock), m_platform(std::move(platform)) {
    setObjectName(QStringLiteral("frmScoreboard"));
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
    ConnectKeys();
    Load();
}

frmScoreboard::~frmScoreboard() {
    // Focus moves while the child widgets are torn down, after this object has stopped being
    // a scoreboard.
    disconnect(m_focusWatch);
    if (mmcBuzzer) mmcBuzzer->Command(QStringLiteral("Close"));
}

void frmScoreboard::Load() {
    UpdateLabels();
    UpdateFormColors();
    Count.ClockResetValue = 120;
    PresetClock(Tickset::Seconds::FromWhole(120));
    NewMatch();
    NoAdvantage();
    RecordLayout();
    OpenBuzzer();
    m_announced = CaptureState();
}

void frmScoreboard::keyPressEvent(QKeyEvent* event) {
    const KeyStroke key = TranslateKey(*event);
    const QString reason =
        key.KeyAscii != 0 ? KeyPressReason(key.KeyAscii) : KeyDownReason(key.KeyCode);
    AllKeyDown(key.KeyCode);
    if (key.KeyAscii != 0) AllKeyPress(key.KeyAscii);
    NoteChanges(reason);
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
