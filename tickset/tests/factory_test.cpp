/*
 * Checks that CreateControl finds a control by its full name in either case, parents it to the
 * host, and otherwise returns null.
 */
#include "tickset/factory.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(CreateControl, MakesTheNamedControlAsAChild) {
    QWidget host;
    struct Case {
        const char* identifier;
        const char* className;
    };
    const Case cases[] = {
        {"Tickset.TimeKeeper", "Tickset::TimeKeeper"},
        {"tickset.timekeeper", "Tickset::TimeKeeper"},
        {"Tickset.TimeLED", "Tickset::TimeLED"},
        {"TICKSET.TIMELED", "Tickset::TimeLED"},
    };
    for (const Case& c : cases) {
        QWidget* control = Tickset::CreateControl(c.identifier, &host);
        ASSERT_NE(control, nullptr) << c.identifier;
        EXPECT_STREQ(control->metaObject()->className(), c.className);
        EXPECT_EQ(control->parentWidget(), &host);
    }
}

TEST(CreateControl, UnknownNamesGiveNothing) {
    QWidget host;
    // Names must match whole: a missing prefix, an extra letter or a leading space is enough to
    // fail, and a failed call must leave no child on the host.
    for (const char* name : {"", "TimeLED", "Tickset.TimeLEDs", " Tickset.TimeLED", "Tickset"})
        EXPECT_EQ(Tickset::CreateControl(name, &host), nullptr) << name;
    EXPECT_TRUE(host.children().isEmpty());
}
