#include "feed/followscoreboard.h"
#include "feed/livefeed.h"
#include "frmscoreboard.h"
#include "frmsplash.h"
#include "mqtt/keychainvault.h"
#include "mqtt/matpublisher.h"
#include "modwrestling.h"
#include "options/dialogs.h"
#include "options/showoptionsdialog.h"
#include "settings/feedsettings.h"
#include "settings/mqttsettings.h"
#include "settings/qsettingsstore.h"
#include "tallymatlogo.h"

#include <QApplication>
#include <QInputDialog>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallymat"));
    QApplication::setApplicationName(QStringLiteral("Tallymat"));
    QApplication::setApplicationVersion(QStringLiteral(TALLYMAT_VERSION));
    QApplication::setWindowIcon(TallymatLogo(256));

    modWrestling settings;
    QSettingsStore store;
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
            nullptr, QStringLiteral("Tournament broker"), prompt, QLineEdit::Password, {}, &ok);
        return ok ? std::optional(password) : std::nullopt;
    });
    platform.ShowOptions = [&settings, &store, &feed, &mqtt](QWidget* owner) {
        OptionsDialogs dialogs = OptionsDialogs::Real();
        dialogs.Mqtt = &mqtt;
        ShowOptionsDialog(settings, store, std::move(dialogs), owner);
        feed.ApplySettings();
        mqtt.ApplySettings();
    };

    auto* splash = new frmSplash(settings, store, platform);
    QObject::connect(splash, &frmSplash::ScoreboardOpened, &feed, [&feed](QWidget* opened) {
        if (auto* board = qobject_cast<frmScoreboard*>(opened)) FollowScoreboard(feed, *board);
    });
    QObject::connect(splash, &frmSplash::ScoreboardOpened, &mqtt, [&mqtt](QWidget* opened) {
        auto* board = qobject_cast<frmScoreboard*>(opened);
        if (!board) return;
        QObject::connect(board, &frmScoreboard::MatchChanged, &mqtt, &MatPublisher::PublishMatch);
        mqtt.PublishMatch(board->CaptureState(), QStringLiteral("Opened"));
    });
    splash->show();
    const int result = QApplication::exec();
    // "offline" as a goodbye, so the overview greys this mat at once rather than on the Will.
    mqtt.Finish(1000);
    return result;
}
