#pragma once

#include <QScrollBar>

// A vertical scroll bar whose top end is its maximum: the up arrow, a click above the
// slider, the Up, Page Up and Home keys and the wheel turned up all raise the value.
// Qt's vertical scroll bar has its minimum at the top, and inverting only its appearance
// would leave the arrows working against the slider.
class RisingScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit RisingScrollBar(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void Reverse(int action);
    void StepFromValue(qint64 step);
};
