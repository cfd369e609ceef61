#include "teamnameedit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

TEST(TeamNameEdit, TakesAtMostEightTypedCharacters) {
    TeamNameEdit edit;
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("Wildcats1"));
    EXPECT_EQ(edit.text(), QStringLiteral("Wildcats"));
    EXPECT_EQ(edit.alignment(), Qt::AlignCenter);
}

TEST(TeamNameEdit, LongLoadedNameIsShownWholeAndCannotGrow) {
    TeamNameEdit edit;
    edit.show();
    const QString name = QStringLiteral("Wrestlers United");
    edit.LoadText(name);
    EXPECT_EQ(edit.text(), name);

    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_X);
    EXPECT_EQ(edit.text(), name);

    // Shortening works, but the freed room does not reopen past the limit.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("Wrestlers Unite"));
    QTest::keyClick(&edit, Qt::Key_D);
    EXPECT_EQ(edit.text(), QStringLiteral("Wrestlers Unite"));
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("Wrestle"));
    QTest::keyClicks(&edit, QStringLiteral("rs"));
    EXPECT_EQ(edit.text(), QStringLiteral("Wrestler"));
}

TEST(TeamNameEdit, PastedTextIsCutToTheLimit) {
    TeamNameEdit edit;
    edit.show();
    QApplication::clipboard()->setText(QStringLiteral("Mountaineers"));
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("Mountain"));
}

TEST(TeamNameEdit, EmptyNameIsAllowed) {
    TeamNameEdit edit;
    edit.LoadText(QStringLiteral("Home"));
    edit.LoadText(QString());
    EXPECT_EQ(edit.text(), QString());
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(edit.text(), QStringLiteral("ABCDEFGH"));
}
