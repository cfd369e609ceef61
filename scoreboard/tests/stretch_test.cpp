// Rescaling the picture with the window.
#include "lumiseg.h"
#include "modstretch.h"
#include "picturebox.h"
#include "scoreboardfixture.h"
#include "shape.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"
#include "twips.h"

#include <QLabel>

namespace {

// A small form: a label and a shape on the form, a digit inside a picture box.
struct Form {
    // Declared first because the other members take its address as parent; as their parent it also
    // deletes them.
    QWidget window;
    QLabel* label = new QLabel(QStringLiteral("Home"), &window);
    PictureBox* box = new PictureBox(&window);
    Lumiseg* digit = new Lumiseg(box);
    Shape* oval = new Shape(Shape::Kind::Oval, &window);
    modStretch stretch;

    // These numbers are the design layout from which the tests work out what they expect.
    // RecordLayout comes last because it notes the geometry as it stands at that moment.
    Form() {
        window.resize(400, 300);
        label->setGeometry(20, 10, 100, 30);
        QFont f = label->font();
        f.setPointSize(12);
        label->setFont(f);
        box->setGeometry(20, 50, 200, 150);
        digit->setSize(60);
        digit->move(10, 8);
        oval->setGeometry(300, 200, 40, 20);
        oval->setBorderWidth(2);
        stretch.RecordLayout(&window, {label, box, digit, oval});
    }
    // The layout is rescaled by the explicit call, not by the resize.
    void ResizeTo(int w, int h) {
        window.resize(w, h);
        stretch.StretchControls(&window);
    }
};

} // namespace

// The table keeps the order of the list passed in, so entry 2 is the digit and entry 3 the oval.
TEST(Stretch, RecordsOnlyTheKindsItScales) {
    Form f;
    ASSERT_EQ(f.stretch.LayoutTable.size(), 4);
    EXPECT_EQ(f.stretch.LayoutTable[0].FontSize, 12);
    EXPECT_EQ(f.stretch.LayoutTable[2].Size, 60);
    EXPECT_EQ(f.stretch.LayoutTable[2].Width, 0) << "a digit sizes itself from Size";
    EXPECT_EQ(f.stretch.LayoutTable[3].BorderWidth, 2);
    QWidget plain(&f.window);
    modStretch s;
    s.RecordLayout(&f.window, {f.label, &plain});
    EXPECT_EQ(s.LayoutTable.size(), 1) << "a control of another kind is skipped";
}

// The scale is the smaller of the width and height ratios, and the room left over is halved. At
// 800 by 300 the ratios are 2 and 1, so the scale is 1 and the offset (800 - 400) / 2 = 200.
TEST(Stretch, ScalesByOneFactorAndCentresTheSpareRoom) {
    const struct {
        const char* name;
        int width, height;
        double scale;
        int offsetX, offsetY;
    } cases[] = {
        {"same size", 400, 300, 1.0, 0, 0},
        {"twice as wide", 800, 300, 1.0, 200, 0},
        {"twice as high", 400, 600, 1.0, 0, 150},
        {"equal ratios", 800, 600, 2.0, 0, 0},
        {"half", 200, 150, 0.5, 0, 0},
    };
    for (const auto& c : cases) {
        Form f;
        f.ResizeTo(c.width, c.height);
        SCOPED_TRACE(c.name);
        // At half size the label's 20, 10, 100 by 30 becomes 10, 5, 50 by 15.
        EXPECT_EQ(f.label->geometry(),
                  QRect(c.offsetX + int(20 * c.scale), c.offsetY + int(10 * c.scale),
                        int(100 * c.scale), int(30 * c.scale)));
        EXPECT_EQ(f.box->pos(),
                  QPoint(c.offsetX + int(20 * c.scale), c.offsetY + int(50 * c.scale)));
        // The box has already moved by the offset, and its child moves with it; adding it here
        // would count it twice.
        EXPECT_EQ(f.digit->pos(), QPoint(int(10 * c.scale), int(8 * c.scale)))
            << "inside a box: no offset";
        EXPECT_EQ(f.digit->Size(), int(60 * c.scale));
        EXPECT_DOUBLE_EQ(f.label->font().pointSizeF(), 12 * c.scale);
        EXPECT_EQ(f.oval->BorderWidth(), std::max(1, int(2 * c.scale)));
        // Painting must be on again after every rescale, or the window would stop updating.
        EXPECT_TRUE(f.window.updatesEnabled());
    }
}

// The scale is 10, so the size would be 4000, which the display refuses, while its paddings still
// go from 90 to 900. One refusal must neither escape as an exception nor stop the rest.
TEST(Stretch, ADisplayThatRefusesAScaledSizeKeepsItsOwnWhileTheRestStillScale) {
    QWidget window;
    window.resize(400, 300);
    auto* keeper = new Tickset::TimeKeeper(&window);
    auto* display = new Tickset::TimeLED(&window);
    display->setSize(400); // ten times this is more than a 16-bit layout can hold
    modStretch stretch;
    stretch.RecordLayout(&window, {keeper, display});
    ASSERT_EQ(stretch.LayoutTable.size(), 1) << "a time keeper is not scaled";
    EXPECT_EQ(stretch.LayoutTable[0].Size, 400);
    EXPECT_EQ(stretch.LayoutTable[0].PaddingD, 90);

    window.resize(4000, 3000);
    EXPECT_NO_THROW(stretch.StretchControls(&window));
    EXPECT_EQ(display->Size(), 400);
    EXPECT_EQ(display->PaddingH(), 900);
    EXPECT_EQ(display->PaddingV(), 900);
    EXPECT_EQ(display->PaddingI(), 900);
    EXPECT_EQ(display->PaddingD(), 900);
    // Has to hold on the path with the refused size too.
    EXPECT_TRUE(window.updatesEnabled());

    // The time keeper has no digits to style and must be passed over.
    modStretch::SetLedTypes({keeper, display}, 1);
    EXPECT_EQ(display->LEDType(), 1);
}

// The scale is 0.01 here: the label's height would be 0.3, the digit's size 0.6 and the border
// 0.02, all of which would truncate to 0 without the lower limit of 1.
TEST(Stretch, ATinyWindowNeverShrinksSizesBelowOne) {
    Form f;
    f.ResizeTo(4, 3);
    EXPECT_GE(f.label->width(), 1);
    EXPECT_GE(f.label->height(), 1);
    EXPECT_GE(f.label->font().pointSizeF(), 1.0);
    EXPECT_GE(f.digit->Size(), 1);
    EXPECT_GE(f.oval->BorderWidth(), 1);
}

// At 800 by 600 the digit would grow to 120; staying at 60 shows that the call did nothing.
TEST(Stretch, AMinimisedWindowIsLeftAlone) {
    Form f;
    f.window.show();
    f.window.showMinimized();
    f.window.resize(800, 600);
    f.stretch.StretchControls(&f.window);
    EXPECT_EQ(f.digit->Size(), 60);
}

TEST(Stretch, SetLedTypesReachesEveryLedControl) {
    Form f;
    modStretch::SetLedTypes({f.label, f.box, f.digit}, 1);
    EXPECT_EQ(f.digit->LEDType(), 1);
    // Setting an undeclared property on a QObject would silently add it, so this checks that the
    // label was not touched.
    EXPECT_FALSE(f.label->property("LEDType").isValid());
}

// The second resize returns the digits to their first size, so scaling starts from the recorded
// layout and does not build on the last result. Three times the width at the same height gives
// scale 1 and two design widths to spare, half of which lies on the left.
TEST_F(ScoreboardTest, ResizingTheWindowKeepsThePictureInProportion) {
    const QSize design = board->size();
    const int clockSize = Digits("pledClock").front()->Size();
    const int advantageSize = Child<Tickset::TimeLED>("tledAd")->Size();
    const QPoint label = Child<QLabel>("Label5")->pos();
    board->resize(design * 2);
    board->StretchControls();
    EXPECT_EQ(Digits("pledClock").front()->Size(), clockSize * 2);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->Size(), advantageSize * 2);
    // Rounding to whole pixels may cost one.
    EXPECT_NEAR(Child<QLabel>("Label5")->x(), label.x() * 2, 1);
    board->resize(design.width() * 3, design.height());
    board->StretchControls();
    EXPECT_EQ(Digits("pledClock").front()->Size(), clockSize);
    EXPECT_NEAR(Child<QLabel>("Label5")->x(), label.x() + design.width(), 1)
        << "centred horizontally";
}

// A changed setting reaches the displays through UpdateLabels.
TEST_F(ScoreboardTest, DigitStyleReachesEveryDisplay) {
    settings.LEDType = 1;
    board->UpdateLabels();
    for (Lumiseg* d : board->findChildren<Lumiseg*>())
        EXPECT_EQ(d->LEDType(), 1);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->LEDType(), 1);
}

// F11 and Alt+Enter switch to full screen, Escape and a second Alt+Enter switch back, all sent to
// a digit that would otherwise take them as input.
TEST_F(ScoreboardTest, FullScreenKeysTypeNothing) {
    board->show();
    QApplication::setActiveWindow(board);
    ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    QWidget* clock = Digits("pledClock").front();
    QTest::keyClick(clock, Qt::Key_F11);
    EXPECT_TRUE(board->isFullScreen());
    QTest::keyClick(clock, Qt::Key_Escape);
    EXPECT_FALSE(board->isFullScreen());
    QTest::keyClick(clock, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(board->isFullScreen());
    QTest::keyClick(clock, Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(board->isFullScreen());
    EXPECT_EQ(ClockShown(), QStringLiteral("_2:00")) << "Alt+Enter is not a typed Enter";
    EXPECT_EQ(beeps, 0);
}
