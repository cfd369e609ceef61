// A tick repaints the digits whose picture changed and nothing else of the board: each pixel
// repainted is handed to the window system, ten times a second while tenths run.
#include "scoreboardfixture.h"

#include "numberled.h"
#include "paintrecorder.h"

#include <QHash>

namespace {

// What every shown digit of the board shows, to tell which ones a tick changed.
class DigitSnapshot {
public:
    explicit DigitSnapshot(const QWidget& board) {
        for (const Lumiseg* digit : board.findChildren<Lumiseg*>())
            if (digit->isVisibleTo(&board)) m_digits.insert(digit, digit->Caption());
        for (const NumberLED* group : Groups(board))
            if (group->isVisibleTo(&board)) m_groups.insert(group, group->PlaceCaptions());
    }

    // The pixels of the digits that show something else now than in the snapshot, in the
    // board's coordinates.
    QRegion Changed(const QWidget& board) const {
        QRegion changed;
        for (auto it = m_digits.cbegin(); it != m_digits.cend(); ++it)
            if (it.key()->Caption() != it.value())
                changed += QRect(it.key()->mapTo(&board, QPoint(0, 0)), it.key()->size());
        for (auto it = m_groups.cbegin(); it != m_groups.cend(); ++it) {
            const QList<int> now = it.key()->PlaceCaptions();
            for (int i = 0; i < now.size() && i < it.value().size(); ++i)
                if (now[i] != it.value()[i])
                    changed +=
                        it.key()->PlaceRect(i).translated(it.key()->mapTo(&board, QPoint(0, 0)));
        }
        return changed;
    }

private:
    // The digit groups, also those inside the displays of the shared library: that one holds a
    // copy of the digits' code of its own, which qobject_cast does not take for this one.
    static QList<const NumberLED*> Groups(const QWidget& board) {
        QList<const NumberLED*> groups;
        for (const QWidget* widget : board.findChildren<QWidget*>())
            if (qstrcmp(widget->metaObject()->className(), "NumberLED") == 0)
                groups.append(static_cast<const NumberLED*>(widget));
        return groups;
    }

    QHash<const Lumiseg*, int> m_digits;
    QHash<const NumberLED*, QList<int>> m_groups;
};

std::string Describe(const QRegion& region) {
    QStringList rects;
    for (const QRect& r : region)
        rects << QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    return QStringLiteral("{%1}").arg(rects.join(u' ')).toStdString();
}

struct RunningCase {
    const char* name;
    QString keys; // typed on the clock ("s" starts it, "i" a medical timer)
    bool homeHolds;
    int wakes;
};

void PrintTo(const RunningCase& c, std::ostream* os) {
    *os << c.name;
}

class RepaintTest : public ScoreboardTest, public ::testing::WithParamInterface<RunningCase> {
protected:
    void SetUp() override {
        GiveBuzzerFile();
        settings.RuleSet = RuleSetId::Nfhs;
        Open();
    }
    // Wakes the board as its timer would: the fake clock moves to the armed instant.
    void WakeUp() {
        const std::optional<std::int64_t> wake = board->NextTickMs();
        ASSERT_TRUE(wake.has_value());
        clock.SetMs(*wake);
        board->OnTick();
    }
};

} // namespace

TEST_P(RepaintTest, EachTickRepaintsOnlyTheChangedDigits) {
    const RunningCase& c = GetParam();
    board->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
    if (c.homeHolds) QTest::keyClick(Digits("pledMatch").front(), Qt::Key_Left);
    Type(Digits("pledClock").front(), c.keys);
    PaintRecorder recorder;
    // The first wake may still change colours and dots that starting changed.
    WakeUp();
    recorder.Forget();

    int digitsChanged = 0;
    for (int k = 0; k < c.wakes; ++k) {
        const DigitSnapshot before(*board);
        WakeUp();
        const QRegion expected = before.Changed(*board);
        const QRegion painted = recorder.Painted(board);
        EXPECT_EQ(painted, expected)
            << "wake " << k << ", painted " << Describe(painted) << " in "
            << recorder.Widgets().join(u", ").toStdString() << ", changed " << Describe(expected);
        if (!expected.isEmpty()) ++digitsChanged;
    }
    // Every wake comes when a shown digit changes.
    EXPECT_EQ(digitsChanged, c.wakes);
}

INSTANTIATE_TEST_SUITE_P(
    Board, RepaintTest,
    ::testing::Values(RunningCase{"ClockInWholeSeconds", QStringLiteral("s"), false, 12},
                      RunningCase{"RidingLeadInTenths", QStringLiteral("s"), true, 25},
                      RunningCase{"MedicalTimer", QStringLiteral("i"), false, 25}),
    [](const ::testing::TestParamInfo<RunningCase>& info) { return info.param.name; });
