/*
 * Makes up mean more: appearance and controls are inverted, and Reverse then re-aims each step,
 * page or end action by rewriting the slider position that Qt is about to take as the value. Wheel
 * turns are passed on negated instead.
 */
#include "risingscrollbar.h"

#include <QWheelEvent>

#include <algorithm>

RisingScrollBar::RisingScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setInvertedAppearance(true);
    setInvertedControls(true);
    connect(this, &QAbstractSlider::actionTriggered, this, &RisingScrollBar::Reverse);
}

// Called after the action has moved the slider position but before the value follows it,
// so value() is still the value the action started from.
void RisingScrollBar::Reverse(int action) {
    // With value 60 and single step 5, an Add action has already moved the position to 65;
    // stepping from the value puts it at 55.
    switch (action) {
    case SliderSingleStepAdd:
        StepFromValue(-qint64(singleStep()));
        break;
    case SliderSingleStepSub:
        StepFromValue(singleStep());
        break;
    case SliderPageStepAdd:
        StepFromValue(-qint64(pageStep()));
        break;
    case SliderPageStepSub:
        StepFromValue(pageStep());
        break;
    case SliderToMinimum:
        setSliderPosition(maximum());
        break;
    case SliderToMaximum:
        setSliderPosition(minimum());
        break;
    // A drag arrives as SliderMove and keeps its position, which the inverted appearance already
    // has right.
    default:
        break;
    }
}

void RisingScrollBar::StepFromValue(qint64 step) {
    // The sum is made in 64 bits so that it cannot overflow before it is clamped to the range.
    setSliderPosition(static_cast<int>(std::clamp<qint64>(value() + step, minimum(), maximum())));
}

void RisingScrollBar::wheelEvent(QWheelEvent* event) {
    QWheelEvent reversed(event->position(), event->globalPosition(), -event->pixelDelta(),
                         -event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                         event->inverted(), event->source());
    QScrollBar::wheelEvent(&reversed);
    // The base class marked the copy, so its answer is handed back to the event Qt delivered.
    event->setAccepted(reversed.isAccepted());
}
