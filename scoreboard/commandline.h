#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Read before any application object exists, so that help,
// version, an export and a refusal never need a display.
struct CommandLine {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, ExportBouts, Refuse };

    Action action = Action::OpenWindow;
    QString exportFile; // for ExportBouts
    QString error;      // for Refuse: why, for standard error
    QString helpText;   // the usage, for ShowHelp and after a refusal

    // args as the program got them, the program's name first.
    static CommandLine Parse(const QStringList& args);
};
