/*
 * Captures one typed character as a command's key. Key presses come in through the event filter on
 * the focused Cancel button or through keyPressEvent, and both hand them to TypeKey, which
 * cancels, passes on or translates the key. TypeCharacter then asks JudgeCapturedKey: a refusal
 * keeps the dialog open with the red note, while an accepted code goes into the exchange as
 * decimal text and closes the dialog. The exchange is held by reference and must outlive the
 * dialog.
 */
#include "frmchoosekey.h"

#include "keyadapter.h"
#include "keyexchange.h"
#include "keyrules.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmChooseKey::frmChooseKey(KeyExchange& exchange, QList<int> heldKeys, std::function<void()> beep,
                           QWidget* parent)
    : QDialog(parent), m_exchange(exchange), m_heldKeys(std::move(heldKeys)),
      m_beep(std::move(beep)) {
    setWindowTitle(tr("Choose Key"));
    setModal(true);

    m_lblChoose = new QLabel(this);
    m_lblChoose->setObjectName(QStringLiteral("lblChoose"));
    m_lblChoose->setWordWrap(true);
    m_lblChoose->setAlignment(Qt::AlignCenter);

    m_lblUsed = new QLabel(tr("This key is already in use, please choose another."), this);
    m_lblUsed->setObjectName(QStringLiteral("lblUsed"));
    m_lblUsed->setAlignment(Qt::AlignCenter);
    QPalette red = m_lblUsed->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_lblUsed->setPalette(red);
    // Keeps its place while hidden, so the dialog does not jump when it appears.
    QSizePolicy keepSpace = m_lblUsed->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    m_lblUsed->setSizePolicy(keepSpace);
    m_lblUsed->hide();

    m_cmdCancel = new QPushButton(tr("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setDefault(true);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The button holds the focus, yet every character belongs to the capture: Space must
    // not press it.
    m_cmdCancel->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(m_lblChoose);
    layout->addWidget(m_lblUsed);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    m_lblChoose->setText(tr("Press the key you would like to %1.").arg(m_exchange.KeyPhrase));
    // Set before a key can arrive, so each way out other than an accepted key leaves "0", which
    // frmOptions::ChangeKey reads as no change.
    m_exchange.NewKey = QStringLiteral("0");
    m_cmdCancel->setFocus();
}

frmChooseKey::~frmChooseKey() = default;

bool frmChooseKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_cmdCancel && event->type() == QEvent::KeyPress)
        return TypeKey(static_cast<const QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

void frmChooseKey::keyPressEvent(QKeyEvent* event) {
    // A press that the filter let through and the button ignored can arrive here a second time;
    // TypeKey changes nothing when it returns false, so it just gives the same answer again.
    if (!TypeKey(*event)) QDialog::keyPressEvent(event);
}

bool frmChooseKey::TypeKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        reject();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Moves the focus on the scoreboard as everywhere, so it could never run a command.
        return false;
    default:
        break;
    }
    // Alt with a letter is an access key, not a character.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl together with Alt goes on to the translation, because AltGr arrives that way on Windows
    // and types ordinary characters on many layouts.
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)) return false;
    const int code = TranslateKey(event).KeyAscii;
    if (code == 0) return false;
    TypeCharacter(code);
    return true;
}

void frmChooseKey::TypeCharacter(int code) {
    const std::span<const int> held(m_heldKeys.constData(), std::size_t(m_heldKeys.size()));
    // The old key is passed separately because the held codes include the one of the command being
    // changed.
    if (JudgeCapturedKey(code, m_exchange.OldKey, held) == KeyVerdict::Refuse) {
        m_lblUsed->show();
        if (m_beep) m_beep();
        return;
    }
    m_lblUsed->hide();
    m_exchange.NewKey = QString::number(code);
    accept();
}
