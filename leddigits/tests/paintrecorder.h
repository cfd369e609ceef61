#pragma once

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QStringList>
#include <QWidget>

// Records the paint events of every widget of the program, each in its window's coordinates:
// what a change repainted, pixel by pixel, rather than whether anything was.
class PaintRecorder : public QObject {
public:
    PaintRecorder() { QApplication::instance()->installEventFilter(this); }
    ~PaintRecorder() override { QApplication::instance()->removeEventFilter(this); }

    // Lets pending repaints happen and returns what was painted in the window since the last
    // call, forgetting it.
    QRegion Painted(const QWidget* window) {
        Settle();
        m_lastWidgets = m_widgets.take(window);
        return m_painted.take(window);
    }
    // The names of the widgets the last Painted() covered, for the message of a failed check.
    QStringList Widgets() const { return m_lastWidgets; }

    // Drops whatever was painted so far.
    void Forget() {
        Settle();
        m_painted.clear();
        m_widgets.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QWidget* window = widget->window();
        const QRegion region = static_cast<QPaintEvent*>(event)->region().translated(
            widget->mapTo(window, QPoint(0, 0)));
        m_painted[window] += region;
        m_widgets[window].append(QStringLiteral("%1 (%2)").arg(
            widget->objectName(), QString::fromLatin1(widget->metaObject()->className())));
        return false;
    }

private:
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QHash<const QWidget*, QRegion> m_painted;
    QHash<const QWidget*, QStringList> m_widgets;
    QStringList m_lastWidgets;
};
