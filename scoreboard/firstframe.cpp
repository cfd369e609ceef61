#include "firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// The window's child, so it goes with the window; it removes itself at the first paint.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* window, std::function<void()> work)
        : QObject(window), m_work(std::move(work)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_done) return false;
        m_done = true;
        watched->removeEventFilter(this);
        // The backing store is flushed right after the paint this event begins; a zero timer
        // runs once that is done.
        QTimer::singleShot(0, watched, std::move(m_work));
        deleteLater();
        return false;
    }

private:
    std::function<void()> m_work;
    bool m_done = false;
};

} // namespace

void FirstFrame::Then(QWidget* window, std::function<void()> work) {
    if (!window || !work) return;
    window->installEventFilter(new PaintWatch(window, std::move(work)));
}
