#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;
struct KeyExchange;

// Waits for one typed character and takes it as a command's new key, or refuses it when
// another command holds it or the scoreboard reserves it. The result goes back only through
// the exchange's NewKey, which stays "0" when the operator cancels (button, Enter, Esc or
// closing the window).
class frmChooseKey : public QDialog {
    Q_OBJECT

public:
    // heldKeys: the code each command holds at this moment, pending changes included.
    frmChooseKey(KeyExchange& exchange, QList<int> heldKeys, std::function<void()> beep,
                 QWidget* parent = nullptr);
    ~frmChooseKey() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when the key was the dialog's to handle.
    bool TypeKey(const QKeyEvent& event);
    void TypeCharacter(int code);

    KeyExchange& m_exchange;
    QList<int> m_heldKeys;
    std::function<void()> m_beep;
    QLabel* m_lblChoose = nullptr;
    QLabel* m_lblUsed = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
