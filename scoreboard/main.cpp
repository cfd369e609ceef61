#include "feed/followscoreboard.h"
#include "feed/livefeed.h"
#include "frmscoreboard.h"
#include "frmsplash.h"
#include "modwrestling.h"
#include "options/dialogs.h"
#include "options/showoptionsdialog.h"
#include "settings/feedsettings.h"
#include "settings/qsettingsstore.h"
#include "tallymatlogo.h"

#include <QApplication>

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
    platform.ShowOptions = [&settings, &store, &feed](QWidget* owner) {
        ShowOptionsDialog(settings, store, OptionsDialogs::Real(), owner);
        feed.ApplySettings();
    };

    auto* splash = new frmSplash(settings, store, platform);
    QObject::connect(splash, &frmSplash::ScoreboardOpened, &feed, [&feed](QWidget* opened) {
        if (auto* board = qobject_cast<frmScoreboard*>(opened)) FollowScoreboard(feed, *board);
    });
    splash->show();
    return QApplication::exec();
}
