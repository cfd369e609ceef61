// The "Live feed" tab of the options dialog.
#include "feedtab.h"
#include "frmoptions.h"
#include "optionsfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FeedTabTest : public OptionsTest {
protected:
    void OpenOnFeedTab() {
        Open();
        Find<QTabWidget>("sstOptions")->setCurrentIndex(3);
    }
    QStringList Addresses() { return Find<FeedTab>("tabLiveFeed")->Addresses(); }
};

TEST_F(FeedTabTest, ShowsTheStoredChoicesAndTheAddressesToPaste) {
    settings.Feed = {true, 9100, false};
    OpenOnFeedTab();
    EXPECT_TRUE(Find<QCheckBox>("chkFeedEnabled")->isChecked());
    EXPECT_EQ(Find<QSpinBox>("spnFeedPort")->value(), 9100);
    EXPECT_FALSE(Find<QCheckBox>("chkFeedAllowOthers")->isChecked());
    EXPECT_EQ(Addresses(), (QStringList{"Score bug: http://127.0.0.1:9100/overlay/scorebug.html",
                                        "Board: http://127.0.0.1:9100/board.html"}));
}

TEST_F(FeedTabTest, TheAddressesFollowThePortAndTheChoiceOfComputers) {
    settings.Feed = {true, 9100, false};
    OpenOnFeedTab();
    Find<QSpinBox>("spnFeedPort")->setValue(8080);
    EXPECT_EQ(Addresses().first(), "Score bug: http://127.0.0.1:8080/overlay/scorebug.html");

    Find<QCheckBox>("chkFeedAllowOthers")->click();
    const QStringList all = Addresses();
    // This computer first, then one pair a network address of it.
    ASSERT_GE(all.size(), 2);
    EXPECT_EQ(all.size() % 2, 0);
    EXPECT_EQ(all[1], "Board: http://127.0.0.1:8080/board.html");
    for (const QString& line : all)
        EXPECT_TRUE(line.contains(":8080/")) << line.toStdString();
}

TEST_F(FeedTabTest, CopyPutsTheSelectedAddressOrAllOnTheClipboard) {
    settings.Feed = {true, 9100, false};
    OpenOnFeedTab();
    Click("cmdFeedCopy");
    EXPECT_EQ(QApplication::clipboard()->text(),
              "http://127.0.0.1:9100/overlay/scorebug.html\nhttp://127.0.0.1:9100/board.html");

    Find<QListWidget>("lstFeedAddresses")->setCurrentRow(1);
    Click("cmdFeedCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "http://127.0.0.1:9100/board.html");
}

TEST_F(FeedTabTest, OkStoresTheChoicesAndCancelKeepsTheOldOnes) {
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "OK" : "Cancel");
        settings.Feed = {};
        OpenOnFeedTab();
        EXPECT_FALSE(Find<QCheckBox>("chkFeedEnabled")->isChecked());
        EXPECT_FALSE(Find<QPushButton>("cmdFeedCopy")->isEnabled());
        Find<QCheckBox>("chkFeedEnabled")->click();
        Find<QSpinBox>("spnFeedPort")->setValue(9001);
        Find<QCheckBox>("chkFeedAllowOthers")->click();
        Click(confirm ? "cmdOk" : "cmdCancel");

        const FeedSettings expected = confirm ? FeedSettings{true, 9001, true} : FeedSettings{};
        EXPECT_EQ(settings.Feed, expected);
        if (confirm) {
            EXPECT_EQ(LoadFeedSettings(store), expected);
        } else {
            EXPECT_TRUE(store.Writes().isEmpty());
        }
    }
}

} // namespace
