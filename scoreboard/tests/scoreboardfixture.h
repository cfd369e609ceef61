#pragma once

#include "fakewavplayer.h"
#include "frmscoreboard.h"
#include "lumiseg.h"
#include "modwrestling.h"
#include "picturebox.h"
#include "tickset/timesource.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// A scoreboard window on a fake clock, a fake buzzer and counters for beeps, help and options.
class ScoreboardTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { delete board; }

    // Creates a fresh window from the current settings (after SetUp, tests may change settings
    // and open again).
    void Open() {
        delete board;
        board = MakeBoard();
        beeps = 0;
    }

    // Points the settings at a buzzer file in the fixture's folder; the fake player needs only
    // that it exists.
    void GiveBuzzerFile(const QString& name = QStringLiteral("horn.wav")) {
        settings.BuzzerFile = folder.filePath(name);
        QFile f(settings.BuzzerFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }

    // A window on this fixture's clock, buzzer and counters; the caller owns it.
    frmScoreboard* MakeBoard() {
        Platform p;
        p.Clock = &clock;
        p.Beep = [this] { ++beeps; };
        p.MakeWavPlayer = [this](QObject* parent) -> WavPlayer* {
            player = new FakeWavPlayer(parent);
            return player;
        };
        p.ShowHelp = [this] { ++helpShown; };
        p.ShowOptions = [this](QWidget*) {
            ++optionsShown;
            if (onOptions) onOptions();
        };
        p.ProgramFolder = folder.path();
        return new frmScoreboard(settings, p);
    }

    // Types text into a control: every character is one key click ('\r' is Enter).
    static void Type(QWidget* target, const QString& keys) {
        for (QChar c : keys)
            QTest::keyClick(target, c.toLatin1());
    }

    // What a number display shows, highest digit first, '_' for a dark digit.
    static QString Shown(const DigitArray& display) {
        QString s;
        for (auto it = display.crbegin(); it != display.crend(); ++it)
            s += (*it)->Caption() < 0 ? QChar(u'_') : QChar(u'0' + (*it)->Caption());
        return s;
    }

    // The clock as the spectators see it, e.g. "_2:00" or "59.9_".
    QString ClockShown() const {
        QString s;
        for (int d = 0; d < 4; ++d) {
            const int c = board->pledClock[d]->Caption();
            s += c < 0 ? QChar(u'_') : QChar(u'0' + c);
            if (d == 1) s += board->shpTime[0]->FillColor() == settings.TextColor ? u':' : u'.';
        }
        return s;
    }

    void Tick(int ms) {
        clock.AdvanceMs(ms);
        board->UpdateClocks();
    }

    QTemporaryDir folder;
    modWrestling settings;
    Tickset::ManualTimeSource clock{43'200'000}; // noon
    QPointer<frmScoreboard> board;
    FakeWavPlayer* player = nullptr;
    std::function<void()> onOptions;
    int beeps = 0;
    int helpShown = 0;
    int optionsShown = 0;
};
