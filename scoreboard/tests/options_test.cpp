// The options dialog opened from the running scoreboard: what OK changes at once, what
// survives a restart, and what Cancel leaves alone.
#include "memorysettingsstore.h"
#include "options/dialogs.h"
#include "options/showoptionsdialog.h"
#include "scoreboardfixture.h"
#include "settings/modsettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

class OptionsTest : public ScoreboardTest {
protected:
    // The next options dialog is filled in by edit, then closed with the named button.
    void Answer(std::function<void(QWidget*)> edit, const char* button) {
        // Runs when the board asks for its options. The zero timer must be queued before the
        // dialog opens, because the modal dialog holds up this function and its event loop is what
        // runs the timer. Edit and button are captured by value since Answer has returned by then.
        onOptions = [this, edit, button] {
            QTimer::singleShot(0, [edit, button] {
                QWidget* dialog = QApplication::activeModalWidget();
                ASSERT_TRUE(dialog);
                edit(dialog);
                dialog->findChild<QPushButton*>(QLatin1String(button))->click();
            });
            OptionsDialogs dialogs;
            // Stands in for the colour picker, so that clicking a colour button returns at once
            // instead of opening a second dialog.
            dialogs.PickColor = [](QWidget*, int) -> std::optional<int> { return 0xFF8000; };
            ShowOptionsDialog(settings, store, dialogs, board);
        };
    }
    static void Edit(QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("txtHome"))->setText(QStringLiteral("Eagles"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdHomeC"))->click();
        // The scroll bars share one object name, so the Index property picks the one for
        // PeriodDuration[1].
        for (auto* bar : dialog->findChildren<QScrollBar*>(QStringLiteral("vsPeriodReset")))
            if (bar->property("Index").toInt() == 1) bar->setValue(75);
        dialog->findChild<QComboBox*>(QStringLiteral("cmbLedType"))->setCurrentIndex(1);
    }

    MemorySettingsStore store;
};

TEST_F(OptionsTest, OkChangesTheRunningBoardAndSurvivesARestart) {
    Answer(Edit, "cmdOk");
    Type(Digits("pledClock").front(), QStringLiteral("o"));
    EXPECT_EQ(Child<QLabel>("lblHomeScore")->text(), QStringLiteral("Eagles"));
    EXPECT_EQ(Digits("pledHomeMatch").front()->LitColor(), 0xFF8000);
    EXPECT_EQ(Digits("pledClock").front()->LEDType(), 1);
    // A new match takes up the changed period length: 75 s shows as 1:15.
    Type(Digits("pledClock").front(), QStringLiteral("m"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:15"));

    // Fresh settings filled from the same store stand for the next program start, so values held
    // just in memory would be missing here.
    modWrestling restarted;
    LoadSettings(restarted, store, folder.path());
    EXPECT_EQ(restarted.HomeText, QStringLiteral("Eagles"));
    EXPECT_EQ(restarted.HomeColor, 0xFF8000);
    EXPECT_EQ(restarted.PeriodDuration[1], 75);
    EXPECT_EQ(restarted.LEDType, 1);
}

TEST_F(OptionsTest, CancelLeavesEverythingAsItWas) {
    Answer(Edit, "cmdCancel");
    Type(Digits("pledClock").front(), QStringLiteral("O"));
    // Proves that the dialog was opened; without this the unchanged values below would prove
    // nothing.
    EXPECT_EQ(optionsShown, 1);
    EXPECT_EQ(Child<QLabel>("lblHomeScore")->text(), QStringLiteral("Home"));
    EXPECT_EQ(Digits("pledHomeMatch").front()->LitColor(), settings.HomeColor);
    // Compared with a literal, because the check above would also pass if both the board and the
    // settings had changed.
    EXPECT_EQ(settings.HomeColor, 0x00C000);
    EXPECT_EQ(Digits("pledClock").front()->LEDType(), 0);
    // Cancel must not write to the store at all, not even the old values.
    EXPECT_EQ(store.Size(), 0);
}
