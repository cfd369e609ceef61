#pragma once

#include "mqttsettings.h"

#include <QGroupBox>

class MatPublisher;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The tournament broker on the "Live feed" tab: publishing on or off, the broker, TLS, the
// account, the event and the mat, and how the connection stands right now. Like the other
// controls it edits a pending copy that only OK stores; the password goes to the keychain,
// never to the settings.
class MqttBox : public QGroupBox {
    Q_OBJECT

public:
    explicit MqttBox(QWidget* parent = nullptr);

    void Load(const MqttSettings& mqtt);
    MqttSettings Pending() const;
    // What the operator typed as a new password; empty leaves the old one.
    QString NewPassword() const;
    // Shows the publisher's connection state and follows it while the dialog is open.
    void Follow(MatPublisher* publisher);
    // With publishing on, the event and mat must be able to be topic levels: false, with
    // the reason shown in the box and the field focused, when one cannot.
    bool Check();

private:
    void ShowProblem();
    void ShowPasswordNote(const MatPublisher* publisher);

    QCheckBox* m_chkMqttEnabled = nullptr;
    QLineEdit* m_txtMqttHost = nullptr;
    QSpinBox* m_spnMqttPort = nullptr;
    QCheckBox* m_chkMqttTls = nullptr;
    QLineEdit* m_txtMqttCaFile = nullptr;
    QLineEdit* m_txtMqttUser = nullptr;
    QLineEdit* m_txtMqttPassword = nullptr;
    QLabel* m_lblMqttPasswordNote = nullptr;
    QLineEdit* m_txtMqttEvent = nullptr;
    QLineEdit* m_txtMqttMat = nullptr;
    QLabel* m_lblMqttProblem = nullptr;
    QLabel* m_lblMqttStatus = nullptr;
};
