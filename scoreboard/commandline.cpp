#include "commandline.h"

#include <QCommandLineParser>

namespace {

// Options QApplication takes for itself (Qt's QGuiApplication and QApplication references),
// accepted here so that they still reach it; the second column says whether one takes a value.
constexpr struct {
    const char* name;
    bool takesValue;
} QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},
};

} // namespace

CommandLine CommandLine::Parse(const QStringList& args) {
    QCommandLineParser parser;
    // Qt's own options are single-dash words ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A scoreboard for wrestling meets. Without options it opens the board."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportBouts(
        QStringLiteral("export-bouts"),
        QStringLiteral("Write the bout log to <file> as CSV and quit, without a window."),
        QStringLiteral("file"));
    parser.addOption(exportBouts);
    for (const auto& qt : QtOptions) {
        QCommandLineOption option(QLatin1String(qt.name));
        if (qt.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    line.helpText = parser.helpText();
    if (!parser.parse(args)) {
        line.action = Action::Refuse;
        line.error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        line.action = Action::Refuse;
        line.error = QStringLiteral("Unexpected argument '%1'.")
                         .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = Action::ShowHelp;
    } else if (parser.isSet(version)) {
        line.action = Action::ShowVersion;
    } else if (parser.isSet(exportBouts)) {
        line.action = Action::ExportBouts;
        line.exportFile = parser.value(exportBouts);
    }
    return line;
}
