// The tournament broker on the options dialog: what it shows, what OK stores, what it refuses.
#include "frmoptions.h"
#include "memorysettingsstore.h"
#include "publisherfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Opens the real options dialog on the fixture's settings and publisher, with a store in memory
// that records each write. Tests work the widgets by their object names and then look at the
// settings, the recorded writes and the labels.
class MqttBoxTest : public PublisherTest {
protected:
    void OpenOptions() {
        OptionsDialogs dialogs;
        dialogs.Mqtt = publisher.get();
        // Replaces the dialog of an earlier call, so pointers from Find must not be kept across
        // it.
        options = std::make_unique<frmOptions>(settings, store, std::move(dialogs));
        options->show();
    }
    template <typename T> T* Find(const char* name) {
        // Gives null when no child has both this name and this type; the tests use the result
        // directly, so a renamed widget ends the run here.
        return options->findChild<T*>(QString::fromLatin1(name));
    }
    void Type(const char* field, const QString& text) {
        auto* edit = Find<QLineEdit>(field);
        edit->clear();
        // Typed key by key as an operator would, so the field also reports the text as edited by
        // the user, which setText does not do.
        QTest::keyClicks(edit, text);
    }
    QStringList StoredKeys() const {
        QStringList keys;
        for (const MemorySettingsStore::Entry& e : store.Writes())
            keys.append(e.section + u'/' + e.key + u'=' + e.value);
        return keys;
    }

    MemorySettingsStore store;
    std::unique_ptr<frmOptions> options;
};

// Each bad name is tried twice: with publishing on, OK must change nothing and leave the dialog
// open, and with publishing off the same name must be stored.
TEST_F(MqttBoxTest, AnEventOrMatThatCannotBeATopicKeepsTheDialogOpenWithTheReason) {
    const struct {
        const char* event;
        const char* mat;
        const char* problem;
    } cases[] = {
        {"Open/2026", "1", "The event name may not contain '/'."},
        {"Open 2026", "2#", "The mat may not contain '#'."},
        {"", "1", "The event name is empty."},
        {"Open+", "1", "The event name may not contain '+'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        settings.Mqtt.Enabled = true;
        // The store keeps its writes from one case to the next, so only the difference counts.
        const qsizetype writesBefore = store.Writes().size();
        OpenOptions();
        Type("txtMqttEvent", QString::fromUtf8(c.event));
        Type("txtMqttMat", QString::fromUtf8(c.mat));
        EXPECT_EQ(Find<QLabel>("lblMqttProblem")->text(), QString::fromUtf8(c.problem));
        Find<QPushButton>("cmdOk")->click();
        EXPECT_TRUE(options->isVisible());
        // A dialog's result is Rejected until it is accepted, so this alone would not show that it
        // stayed open; the line above does.
        EXPECT_EQ(options->result(), QDialog::Rejected);
        // OK has to bring the fourth tab to the front, as the index counts from 0, so that the
        // operator sees the reason.
        EXPECT_EQ(Find<QTabWidget>("sstOptions")->currentIndex(), 3);
        EXPECT_EQ(store.Writes().size(), writesBefore);
        EXPECT_EQ(settings.Mqtt.Event, "Open 2026");

        // With publishing off the name is only kept, so OK goes through.
        Find<QCheckBox>("chkMqttEnabled")->click();
        EXPECT_TRUE(Find<QLabel>("lblMqttProblem")->text().isEmpty());
        Find<QPushButton>("cmdOk")->click();
        EXPECT_EQ(options->result(), QDialog::Accepted);
        EXPECT_FALSE(settings.Mqtt.Enabled);
        EXPECT_EQ(settings.Mqtt.Event, QString::fromUtf8(c.event));
        // The accepted dialog has just stored the bad names, and the next case expects "Open 2026"
        // to be there still after its refusal.
        settings.Mqtt.Event = QStringLiteral("Open 2026");
        settings.Mqtt.Mat = QStringLiteral("1");
    }
}

// Follows a broker from the first entry to a working connection: typed into the dialog, stored by
// OK, applied to the publisher, and shown when the dialog is opened again.
TEST_F(MqttBoxTest, OkStoresTheBrokerAndHandsThePasswordOnWithoutWritingIt) {
    settings.Mqtt.Enabled = false;
    OpenOptions();
    EXPECT_EQ(Find<QLabel>("lblMqttStatus")->text(), "Connection: Off");
    Find<QCheckBox>("chkMqttEnabled")->click();
    Type("txtMqttHost", QStringLiteral("127.0.0.1"));
    Find<QSpinBox>("spnMqttPort")->setValue(broker.Port());
    Type("txtMqttUser", QStringLiteral("table1"));
    Type("txtMqttPassword", QStringLiteral("pa55word"));
    Type("txtMqttEvent", QStringLiteral("Open 2026"));
    Type("txtMqttMat", QStringLiteral("4"));
    Find<QPushButton>("cmdOk")->click();
    ASSERT_EQ(options->result(), QDialog::Accepted);

    EXPECT_TRUE(settings.Mqtt.Enabled);
    EXPECT_EQ(settings.Mqtt.Port, broker.Port());
    EXPECT_EQ(settings.Mqtt.UserName, "table1");
    EXPECT_EQ(settings.Mqtt.Mat, "4");
    const QStringList stored = StoredKeys();
    EXPECT_TRUE(stored.contains("MqttSettings/MqttUser=table1"));
    // The filter looks for the password anywhere in an entry, so it would be found under any
    // section or key.
    EXPECT_TRUE(stored.filter("pa55word").isEmpty()) << stored.join(u'\n').toStdString();

    // The program then applies the settings; a second opening shows the connection.
    publisher->ApplySettings();
    ASSERT_TRUE(WaitConnected());
    OpenOptions();
    EXPECT_EQ(
        Find<QLabel>("lblMqttStatus")->text(),
        QStringLiteral("Connection: Connected to 127.0.0.1:%1: mat 4 of \u201cOpen 2026\u201d")
            .arg(broker.Port()));
    // A stored password is not shown again, so an empty field here does not mean that none was
    // given.
    EXPECT_TRUE(Find<QLineEdit>("txtMqttPassword")->text().isEmpty());
    // No keychain under test: the dialog says why, and that the password is asked for at
    // each start.
    const QString note = Find<QLabel>("lblMqttPasswordNote")->text();
    ASSERT_FALSE(publisher->KeychainProblem().isEmpty());
    EXPECT_TRUE(note.startsWith(QStringLiteral("The system keychain cannot be used (%1)")
                                    .arg(publisher->KeychainProblem())))
        << note.toStdString();
    EXPECT_TRUE(note.endsWith(QStringLiteral("asked for at each start and kept nowhere.")));

    // The box follows the connection while it is open.
    broker.Stop();
    // The label has to change in the dialog that is already open, without opening it again.
    ASSERT_TRUE(
        WaitFor([&] { return Find<QLabel>("lblMqttStatus")->text().contains("Not connected to"); },
                DeadlineMs));
}

} // namespace
