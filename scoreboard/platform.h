#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;
class WavPlayer;
namespace Tickset {
class TimeSource;
}

// What the scoreboard asks of the machine. The program fills it with the real thing
// (Platform::Real); tests fill it with fakes they control.
struct Platform {
    Tickset::TimeSource* Clock = nullptr;
    std::function<void()> Beep;
    std::function<WavPlayer*(QObject* parent)> MakeWavPlayer;
    std::function<void()> ShowHelp;
    // Shows the options dialog modally over owner; returns when it has closed.
    std::function<void(QWidget* owner)> ShowOptions;
    // Tells the operator something that needs no answer, in a modal message box over owner.
    std::function<void(QWidget* owner, const QString& text)> ShowMessage;
    QString ProgramFolder;

    static Platform Real();
};
