/*
 * Builds the broker controls and moves settings between them and an MqttSettings value: Load fills
 * the controls, Pending reads them back, and neither carries the password, which NewPassword
 * returns on its own. ShowProblem runs when the publish switch, event or mat changes and leaves
 * its message in a label; Check reads that label to decide whether the input can be accepted.
 * Follow ties the status line and the password note to a publisher, if there is one.
 */
#include "mqttbox.h"

#include "matpublisher.h"
#include "topiclevel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Returns the control with its own type, so that creating, naming and storing it fit in one
// statement.
template <typename T> T* Named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

MqttBox::MqttBox(QWidget* parent) : QGroupBox(QStringLiteral("Tournament broker (MQTT)"), parent) {
    m_chkMqttEnabled = Named(new QCheckBox(QStringLiteral("Publish this mat to the &broker"), this),
                             "chkMqttEnabled");
    m_txtMqttHost = Named(new QLineEdit(this), "txtMqttHost");
    m_spnMqttPort = Named(new QSpinBox(this), "spnMqttPort");
    // Keeps the value within 16 bits, which the cast in Pending relies on, and rules out port 0.
    m_spnMqttPort->setRange(1, 65535);
    m_chkMqttTls = Named(new QCheckBox(QStringLiteral("&TLS"), this), "chkMqttTls");
    m_txtMqttCaFile = Named(new QLineEdit(this), "txtMqttCaFile");
    m_txtMqttCaFile->setPlaceholderText(QStringLiteral("the system's CA store"));
    m_txtMqttUser = Named(new QLineEdit(this), "txtMqttUser");
    m_txtMqttUser->setPlaceholderText(QStringLiteral("none"));
    m_txtMqttPassword = Named(new QLineEdit(this), "txtMqttPassword");
    m_txtMqttPassword->setEchoMode(QLineEdit::Password);
    m_txtMqttPassword->setPlaceholderText(QStringLiteral("unchanged"));
    m_lblMqttPasswordNote = Named(new QLabel(this), "lblMqttPasswordNote");
    m_lblMqttPasswordNote->setWordWrap(true);
    m_txtMqttEvent = Named(new QLineEdit(this), "txtMqttEvent");
    m_txtMqttEvent->setPlaceholderText(QStringLiteral("e.g. State Open 2026"));
    m_txtMqttMat = Named(new QLineEdit(this), "txtMqttMat");
    m_lblMqttProblem = Named(new QLabel(this), "lblMqttProblem");
    m_lblMqttProblem->setStyleSheet(QStringLiteral("color: #c00000;"));
    m_lblMqttProblem->setWordWrap(true);
    m_lblMqttStatus = Named(new QLabel(this), "lblMqttStatus");
    m_lblMqttStatus->setWordWrap(true);
    m_lblMqttStatus->setTextFormat(Qt::PlainText);

    auto* broker = new QHBoxLayout;
    broker->addWidget(m_txtMqttHost, 1);
    broker->addWidget(new QLabel(QStringLiteral("Port:"), this));
    broker->addWidget(m_spnMqttPort);
    broker->addWidget(m_chkMqttTls);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Host:"), broker);
    form->addRow(QStringLiteral("CA &file:"), m_txtMqttCaFile);
    form->addRow(QStringLiteral("&User:"), m_txtMqttUser);
    form->addRow(QStringLiteral("Pass&word:"), m_txtMqttPassword);
    form->addRow(QString(), m_lblMqttPasswordNote);
    form->addRow(QStringLiteral("&Event:"), m_txtMqttEvent);
    form->addRow(QStringLiteral("&Mat:"), m_txtMqttMat);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chkMqttEnabled);
    layout->addLayout(form);
    layout->addWidget(m_lblMqttProblem);
    layout->addWidget(m_lblMqttStatus);
    layout->addStretch();
    setMinimumWidth(380);

    connect(m_chkMqttEnabled, &QCheckBox::toggled, this, &MqttBox::ShowProblem);
    connect(m_txtMqttEvent, &QLineEdit::textChanged, this, &MqttBox::ShowProblem);
    connect(m_txtMqttMat, &QLineEdit::textChanged, this, &MqttBox::ShowProblem);
    // Switching TLS off only disables the field; its text stays, and Pending still returns it.
    connect(m_chkMqttTls, &QCheckBox::toggled, m_txtMqttCaFile, &QWidget::setEnabled);
    connect(m_chkMqttTls, &QCheckBox::toggled, this, [this](bool tls) {
        // Offer the usual port of the other kind when the port is the usual one of this kind.
        const int from = tls ? MqttSettings::DefaultPort : MqttSettings::DefaultTlsPort;
        const int to = tls ? MqttSettings::DefaultTlsPort : MqttSettings::DefaultPort;
        // Only a port equal to the other kind's default is replaced; one the operator picked stays
        // when TLS is toggled.
        if (m_spnMqttPort->value() == from) m_spnMqttPort->setValue(to);
    });
    // A default-constructed MqttSettings gives the controls their starting values until Load is
    // called with others.
    Load({});
    ShowPasswordNote(nullptr);
    m_lblMqttStatus->setText(QStringLiteral("Connection: Off"));
}

void MqttBox::Load(const MqttSettings& mqtt) {
    m_chkMqttEnabled->setChecked(mqtt.Enabled);
    m_txtMqttHost->setText(mqtt.Host);
    // Blocked so that filling the box does not set off the port switch, which is meant for the
    // operator's click; the loaded port follows.
    m_chkMqttTls->blockSignals(true);
    m_chkMqttTls->setChecked(mqtt.Tls);
    m_chkMqttTls->blockSignals(false);
    m_spnMqttPort->setValue(mqtt.Port);
    m_txtMqttCaFile->setText(mqtt.CaFile);
    // The blocked signal would have done this, so it is set by hand.
    m_txtMqttCaFile->setEnabled(mqtt.Tls);
    m_txtMqttUser->setText(mqtt.UserName);
    m_txtMqttPassword->clear();
    m_txtMqttEvent->setText(mqtt.Event);
    m_txtMqttMat->setText(mqtt.Mat);
    // The text signals above may have run the check on half-loaded fields; this last run judges
    // the complete set.
    ShowProblem();
}

MqttSettings MqttBox::Pending() const {
    MqttSettings mqtt;
    mqtt.Enabled = m_chkMqttEnabled->isChecked();
    mqtt.Host = m_txtMqttHost->text().trimmed();
    // A host left blank, or made only of spaces, becomes the default host.
    if (mqtt.Host.isEmpty()) mqtt.Host = MqttSettings().Host;
    mqtt.Port = static_cast<std::uint16_t>(m_spnMqttPort->value());
    mqtt.Tls = m_chkMqttTls->isChecked();
    mqtt.CaFile = m_txtMqttCaFile->text().trimmed();
    mqtt.UserName = m_txtMqttUser->text().trimmed();
    // Event and mat are not trimmed, so the topic check sees exactly what was typed.
    mqtt.Event = m_txtMqttEvent->text();
    mqtt.Mat = m_txtMqttMat->text();
    return mqtt;
}

// Not trimmed, because a space may be part of a password.
QString MqttBox::NewPassword() const {
    return m_txtMqttPassword->text();
}

void MqttBox::Follow(MatPublisher* publisher) {
    // Without a publisher the status and password note set by the constructor stay.
    if (!publisher) return;
    auto show = [this](const QString& status) {
        m_lblMqttStatus->setText(QStringLiteral("Connection: ") + status);
    };
    // The signal reports only later changes, so the present status is shown first.
    show(publisher->Status());
    connect(publisher, &MatPublisher::StatusChanged, this, show);
    ShowPasswordNote(publisher);
}

void MqttBox::ShowPasswordNote(const MatPublisher* publisher) {
    // There are three outcomes: no value, when there is no publisher or it has no answer, then
    // true and false. False can only come from a publisher, so the last branch may use the
    // pointer.
    const std::optional<bool> keychain = publisher ? publisher->KeychainWorks() : std::nullopt;
    m_lblMqttPasswordNote->setText(
        !keychain   ? QStringLiteral("Kept in the system keychain, never in the settings.")
        : *keychain ? QStringLiteral("Kept in the system keychain.")
                    : QStringLiteral("The system keychain cannot be used (%1): the password is "
                                     "asked for at each start and kept nowhere.")
                          .arg(publisher->KeychainProblem()));
}

// Takes the message label as the result: ShowProblem refreshes it, and an empty text means
// success. With publishing off the text is always empty, so Check passes whatever the names are.
bool MqttBox::Check() {
    ShowProblem();
    if (m_lblMqttProblem->text().isEmpty()) return true;
    const MqttSettings mqtt = Pending();
    // The event is tested first, as in ShowProblem, so the focus goes to the field the message is
    // about. Only whether the result is empty counts here, so the name passed in is a filler.
    QLineEdit* field = TopicLevel::Problem(QStringLiteral("x"), mqtt.Event).isEmpty()
                           ? m_txtMqttMat
                           : m_txtMqttEvent;
    field->setFocus();
    field->selectAll();
    return false;
}

void MqttBox::ShowProblem() {
    const MqttSettings mqtt = Pending();
    QString problem;
    if (mqtt.Enabled) {
        problem = TopicLevel::Problem(QStringLiteral("The event name"), mqtt.Event);
        if (problem.isEmpty()) problem = TopicLevel::Problem(QStringLiteral("The mat"), mqtt.Mat);
    }
    m_lblMqttProblem->setText(problem);
    // Hidden while empty, so that it takes no room in the layout.
    m_lblMqttProblem->setVisible(!problem.isEmpty());
}
