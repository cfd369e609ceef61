// The one main of every GoogleTest program: a Qt application on the offscreen platform, and a
// settings folder of the run's own so that nothing a test does reaches the user's settings.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform says this each time a fixed-size dialog is shown; it is noise.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    // Widgets need a platform; tests never need a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("TALLYMAT_TEST_CONFIG", configHome.path().toLocal8Bit());
    qtHandler = qInstallMessageHandler(QuietHandler);

    QApplication app(argc, argv);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configHome.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
