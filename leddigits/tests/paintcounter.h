#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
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
        m_region = QRegion();
        return true;
    }

    // Lets pending repaints happen and returns how many paint events arrived since the last call.
    int Paints() {
        Settle();
        const int paints = m_paints;
        m_paints = 0;
        m_region = QRegion();
        return paints;
    }

    // Lets pending repaints happen and returns the pixels painted since the last call.
    QRegion Region() {
        Settle();
        const QRegion region = m_region;
        m_paints = 0;
        m_region = QRegion();
        return region;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint) {
            ++m_paints;
            m_region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    static void Settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QWidget* m_widget;
    int m_paints = 0;
    QRegion m_region;
};
