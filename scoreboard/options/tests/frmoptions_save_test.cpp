// OK on a settings file that cannot be written, and what the dialog says of values it cannot show.
#include "frmoptions.h"
#include "modsettings.h"
#include "optionsfixture.h"
#include "qsettingsstore.h"
#include "logcapture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SaveTest : public OptionsTest {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Types a new home name into a dialog over the store and presses OK.
    void RenameHomeAndConfirm(SettingsStore& target) {
        frmOptions options(settings, target, fakes.Make());
        options.show();
        Control<QLineEdit>(&options, "txtHome")->setText(QStringLiteral("Owls"));
        QTest::mouseClick(Control<QPushButton>(&options, "cmdOk"), Qt::LeftButton);
        closedVisible = options.isVisible();
        result = options.result();
    }

    QTemporaryDir folder;
    bool closedVisible = true;
    int result = -1;
};

} // namespace

TEST_F(SaveTest, AFailedSaveIsToldAndTheChoicesStillHold) {
    // A folder that is a regular file stops every user, root too.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("x");
    blocker.close();
    const QString file = folder.filePath(QStringLiteral("blocked/Tallymat.ini"));
    QSettingsStore target(file);

    LogCapture log;
    RenameHomeAndConfirm(target);

    ASSERT_EQ(fakes.messages.size(), 1);
    const QString message = fakes.messages.front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Tallymat could not save the settings to\n") +
                                   QDir::toNativeSeparators(file) + u'\n'))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("The changes apply until Tallymat closes.")));
    // OK still applies the choices: the dialog closes as after any OK.
    EXPECT_FALSE(closedVisible);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(settings.HomeText, QStringLiteral("Owls"));
    EXPECT_EQ(log.Of("tallymat.options").size(), 1);
    EXPECT_EQ(log.Of("tallymat.settings").size(), 1);
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), "x");
}

TEST_F(SaveTest, ASaveThatWorksSaysNothing) {
    const QString file = folder.filePath(QStringLiteral("Tallymat.ini"));
    QSettingsStore target(file);
    RenameHomeAndConfirm(target);
    EXPECT_TRUE(fakes.messages.isEmpty());
    EXPECT_EQ(result, QDialog::Accepted);
    QSettingsStore reread(file);
    modWrestling loaded;
    LoadSettings(loaded, reread, QString());
    EXPECT_EQ(loaded.HomeText, QStringLiteral("Owls"));
}

TEST_F(SaveTest, ValuesTheControlsCannotShowAreLoggedOnceEach) {
    settings.LEDType = 7;
    settings.PeriodDuration[3] = 900;
    settings.ClearKey = 300;
    settings.FormColor = 0x7F000000 | 0x404040;
    LogCapture log;
    Open();
    const auto lines = log.Of("tallymat.options");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].text.startsWith(QStringLiteral("lblClearK: the setting 300")));
    EXPECT_TRUE(lines[1].text.startsWith(QStringLiteral("picBackC: the setting ")));
    EXPECT_TRUE(lines[2].text.startsWith(QStringLiteral("vsPeriodReset(3): the setting 900")));
    EXPECT_TRUE(lines[2].text.contains(QStringLiteral("it shows 599")));
    EXPECT_TRUE(lines[3].text.startsWith(QStringLiteral("cmbLedType: the setting 7")));
    // What they show is what OK stores.
    EXPECT_EQ(Find<QScrollBar>("vsPeriodReset", 3)->value(), 599);
    EXPECT_EQ(Find<QComboBox>("cmbLedType")->currentIndex(), 1);
}
