/*
 * Writes time stamps to stderr at steps of the start, if the environment variable asks for them.
 * Each entry point returns at once when tracing is off, so no frame or click is watched then.
 */
#include "starttrace.h"

#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

#include <chrono>
#include <cstdio>

namespace {

// Marks the first left-button release the program receives, then stops looking.
class ClickWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_done || event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        m_done = true;
        StartTrace::Mark("click");
        // The filter goes first and deletion is deferred, because this object is still running its
        // own handler. Returning false lets the click reach its receiver.
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    bool m_done = false;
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
    // The padding keeps the fraction right: 12000345 microseconds print as 12.000345.
    std::fprintf(stderr, "tallymat-trace %s %lld.%06lld\n", what,
                 static_cast<long long>(us / 1000000), static_cast<long long>(us % 1000000));
    std::fflush(stderr);
}

void StartTrace::MarkFirstFrame(QWidget* window, const char* what) {
    if (!Enabled()) return;
    // Only the pointer is captured, so the text must outlive the wait; a string literal does.
    FirstFrame::Then(window, [what] { Mark(what); });
}

void StartTrace::MarkFirstClick() {
    if (!Enabled()) return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ClickWatch(app));
}
