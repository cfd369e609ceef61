#include "displayfocus.h"

#include <QApplication>
#include <QWidget>

namespace {

bool TakesTabFocus(const QWidget* display) {
    return display && (display->focusPolicy() & Qt::TabFocus) && display->isEnabled() &&
           display->isVisibleTo(display->window());
}

} // namespace

bool MoveDisplayFocus(const QList<QWidget*>& displays, bool forward) {
    const qsizetype count = displays.size();
    const QWidget* focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < count && at < 0; ++i)
        if (displays[i] && focus && (displays[i] == focus || displays[i]->isAncestorOf(focus)))
            at = i;

    for (qsizetype step = 1; step <= count; ++step) {
        qsizetype next = 0;
        if (at < 0)
            next = forward ? step - 1 : count - step;
        else
            next = (at + (forward ? step : count - step)) % count;
        if (next == at) break;
        QWidget* display = displays[next];
        if (!TakesTabFocus(display)) continue;
        display->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
