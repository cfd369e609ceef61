#include "boutexport.h"
#include "commandline.h"
#include "feed/followmatch.h"
#include "feed/livefeed.h"
#include "firstframe.h"
#include "frmscoreboard.h"
#include "frmsplash.h"
#include "journal.h"
#include "journalwiring.h"
#include "language/languageloader.h"
#include "language/shippedlanguages.h"
#include "match.h"
#include "matchjournal.h"
#include "modwrestling.h"
#include "mqtt/keychainvault.h"
#include "mqtt/matpublisher.h"
#include "options/dialogs.h"
#include "options/showoptionsdialog.h"
#include "settings/feedsettings.h"
#include "settings/mqttsettings.h"
#include "settings/qsettingsstore.h"
#include "settings/settingsapplication.h"
#include "starttrace.h"
#include "tallymatlogo.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QStandardPaths>

#include <cstdio>

namespace {

void NameTheProgram() {
    QCoreApplication::setOrganizationName(QStringLiteral("Tallymat"));
    QCoreApplication::setApplicationName(QStringLiteral("Tallymat"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLYMAT_VERSION));
}

QString JournalFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// tallymat --export-bouts FILE: the bout log as CSV, without a window.
int ExportBoutsAndQuit(const QString& file) {
    QString error;
    int count = 0;
    if (!ExportBouts(JournalFolder(), file, &error, &count)) {
        std::fprintf(stderr, "tallymat: cannot export the bouts: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d bouts written to %s\n", count, qPrintable(file));
    return 0;
}

// Everything the command line asks for but the window, on an application without a display.
// Exit codes: 0 done, 1 the export failed, 2 the command line was refused.
int AnswerCommandLine(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    NameTheProgram();
    // Read again now that the usage can name the program as it was called.
    const CommandLine line = CommandLine::Parse(QCoreApplication::arguments());
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        std::printf("%s", qPrintable(line.helpText));
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    case CommandLine::Action::ExportBouts:
        return ExportBoutsAndQuit(line.exportFile);
    case CommandLine::Action::Refuse:
    case CommandLine::Action::OpenWindow:
        break;
    }
    std::fprintf(stderr, "tallymat: %s\n\n%s", qPrintable(line.error), qPrintable(line.helpText));
    return 2;
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

} // namespace

int main(int argc, char* argv[]) {
    if (CommandLine::Parse(Arguments(argc, argv)).action != CommandLine::Action::OpenWindow)
        return AnswerCommandLine(argc, argv);

    StartTrace::Mark("main");
    QApplication app(argc, argv);
    StartTrace::Mark("application");
    NameTheProgram();

    // Declared first, so the journal outlives everything that reports to it.
    std::optional<Journal> journal;
    std::optional<MatchState> restore;
    QString refused;
    modWrestling settings;
    QSettingsStore store;
    // Before any window is built: each text is looked up as its control is made.
    InstallLanguage(app,
                    LanguageToUse(store.Read(kSettingsApplication, QStringLiteral("TextSettings"),
                                             QStringLiteral("Language"), QString()),
                                  QLocale::system()));
    Platform platform = Platform::Real();
    settings.Feed = LoadFeedSettings(store);
    // Nothing listens unless the operator has turned the feed on.
    LiveFeed feed(settings, *platform.Clock);
    feed.ApplySettings();
    settings.Mqtt = LoadMqttSettings(store);
    // Nothing is published unless the operator has turned publishing on.
    KeychainVault vault;
    MatPublisher mqtt(settings, *platform.Clock, vault);
    mqtt.Begin([](const QString& prompt) -> std::optional<QString> {
        bool ok = false;
        const QString password = QInputDialog::getText(
            nullptr, QCoreApplication::translate("Tallymat", "Tournament broker"), prompt,
            QLineEdit::Password, {}, &ok);
        return ok ? std::optional(password) : std::nullopt;
    });
    OptionsDialogs dialogs = OptionsDialogs::Real();
    dialogs.ExportBouts = [](const QString& file, QString* error, int* count) {
        return ExportBouts(JournalFolder(), file, error, count);
    };
    dialogs.Mqtt = &mqtt;
    platform.ShowOptions = [&settings, &store, &feed, &mqtt, dialogs](QWidget* owner) {
        ShowOptionsDialog(settings, store, dialogs, owner);
        feed.ApplySettings();
        mqtt.ApplySettings();
    };
    StartTrace::Mark("feed-and-broker");

    // The match is made when the scoreboard opens, from the settings loaded by then; the
    // board shows it, and the journal, the feed and the broker follow it.
    std::optional<Match> match;
    const auto openMatch = [&]() -> Match& {
        return match.emplace(settings, *platform.Clock, platform.Beep);
    };
    auto* splash = new frmSplash(settings, store, platform, openMatch);
    StartTrace::Mark("splash-built");

    // Opening the journal (SQLite and its driver) waits until the splash is on the screen,
    // and happens in any case before a scoreboard exists, so the match is never lost.
    const auto readJournal = [&] {
        if (journal) return;
        journal.emplace(JournalFolder());
        restore = JournalledMatch(*journal, &refused);
        StartTrace::Mark("journal");
    };
    FirstFrame::Then(splash, [&, splash] {
        readJournal();
        if (restore && MatchJournal::WorthRestoring(*restore))
            splash->ShowRestored(RestoredSummary(*restore));
        // Drawn only now: the splash's first frame does not show it.
        QApplication::setWindowIcon(TallymatLogo(256));
    });
    QObject::connect(splash, &frmSplash::ScoreboardOpened, &feed, [&](QWidget* opened) {
        auto* board = qobject_cast<frmScoreboard*>(opened);
        if (!board || !match) return;
        StartTrace::MarkFirstFrame(board, "board-shown");
        readJournal();
        MatchJournal::Seams seams;
        seams.WallClockMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        seams.Notify = [board, show = platform.ShowMessage](const QString& text) {
            // From the event loop, never from inside a key or a tick.
            QMetaObject::invokeMethod(
                board, [board, show, text] { show(board, text); }, Qt::QueuedConnection);
        };
        // The board's child: it lives as long as the board that closes it.
        auto* bouts = new MatchJournal(*journal, *match, settings, seams, restore, board);
        WireJournal(*board, *bouts);
        QObject::connect(bouts, &MatchJournal::BoutLogged, &mqtt, &MatPublisher::PublishBout);
        if (!refused.isEmpty()) seams.Notify(refused);
        FollowMatch(feed, *match);
        QObject::connect(&*match, &Match::Changed, &mqtt, &MatPublisher::PublishMatch);
        mqtt.PublishMatch(match->State(), QStringLiteral("Opened"));
        StartTrace::Mark("board-followed");
    });
    StartTrace::MarkFirstFrame(splash, "splash-shown");
    StartTrace::MarkFirstClick();
    splash->show();
    const int result = QApplication::exec();
    // "offline" as a goodbye, so the overview greys this mat at once rather than on the Will.
    mqtt.Finish(1000);
    return result;
}
