#include "starttrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Removes itself at the first matching event, so a traced run pays for one look per event
// only until the moment it waits for has passed.
class FirstEventWatch : public QObject {
public:
    FirstEventWatch(QObject* watched, QEvent::Type type, const char* what)
        : QObject(watched), m_type(type), m_what(what) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != m_type) return false;
        if (m_type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        watched->removeEventFilter(this);
        if (m_type == QEvent::Paint) {
            // The backing store is flushed right after the paint that this event begins.
            QTimer::singleShot(0, [what = m_what] { StartTrace::Mark(what); });
        } else {
            StartTrace::Mark(m_what);
        }
        deleteLater();
        return false;
    }

private:
    QEvent::Type m_type;
    const char* m_what;
};

} // namespace

bool StartTrace::Enabled() {
    static const bool enabled = qEnvironmentVariableIntValue("TALLYMAT_TRACE_START") != 0;
    return enabled;
}

void StartTrace::Mark(const char* what) {
    if (!Enabled()) return;
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    std::fprintf(stderr, "tallymat-trace %s %lld.%06lld\n", what,
                 static_cast<long long>(us / 1000000), static_cast<long long>(us % 1000000));
    std::fflush(stderr);
}

void StartTrace::MarkFirstFrame(QWidget* window, const char* what) {
    if (!Enabled() || !window) return;
    window->installEventFilter(new FirstEventWatch(window, QEvent::Paint, what));
}

void StartTrace::MarkFirstClick() {
    if (!Enabled()) return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstEventWatch(app, QEvent::MouseButtonRelease, "click"));
}
