#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>

// Counts the paint events a widget receives, to tell a repaint from none.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }

    // Shows the widget and lets it settle, so that later counts start from zero.
    bool ShowAndSettle() {
        m_widget->show();
        if (!QTest::qWaitForWindowExposed(m_widget)) return false;
        Settle();
        m_paints = 0;
        return true;
    }

    // Lets pending repaints happen and returns how many paint events arrived since the last call.
    int Paints() {
        Settle();
        const int paints = m_paints;
        m_paints = 0;
        return paints;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint) ++m_paints;
        return false;
    }

private:
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QWidget* m_widget;
    int m_paints = 0;
};
