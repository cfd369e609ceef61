#pragma once

#include "platform.h"

#include <QWidget>

#include <functional>

class Match;
class QFrame;
class QLabel;
class QPushButton;
class SettingsStore;
struct modWrestling;

// The start window: shows the version, loads the settings, and leads to the scoreboard with a
// click anywhere but on its two buttons.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    // openMatch: the match the scoreboard shows, made when it opens (the settings are loaded
    // by then).
    frmSplash(modWrestling& settings, SettingsStore& store, Platform platform,
              std::function<Match&()> openMatch, QWidget* parent = nullptr);

    void GoScore();
    // One line on what the scoreboard will bring back from the journal.
    void ShowRestored(const QString& line);
    static QString SystemName();

    QLabel* picLogo = nullptr;
    QFrame* frameSplash = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblClick = nullptr;
    QLabel* lblSystem = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdOptions = nullptr;
    QLabel* lblMadeBy = nullptr;
    QLabel* lblRestored = nullptr;

signals:
    // The scoreboard that GoScore opened.
    void ScoreboardOpened(QWidget* scoreboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Load();

    modWrestling& m_settings;
    SettingsStore& m_store;
    Platform m_platform;
    std::function<Match&()> m_openMatch;
    bool m_gone = false;
};
