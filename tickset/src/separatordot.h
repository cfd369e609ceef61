#pragma once

#include <QRectF>
#include <QWidget>

namespace Tickset {

// One separator dot: a filled circle without border. It takes no input, so a click on it
// reaches the display beneath. Its place and size are kept in twips; the widget covers the
// pixels the circle touches and paints it at its exact position.
class SeparatorDot : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(double TwipsLeft READ TwipsLeft)
    Q_PROPERTY(double TwipsTop READ TwipsTop)
    Q_PROPERTY(double TwipsWidth READ TwipsWidth)
    Q_PROPERTY(double TwipsHeight READ TwipsHeight)

public:
    SeparatorDot(const QString& name, int index, QWidget* parent);

    int FillColor() const { return m_fillColor; }
    void setFillColor(int bgr);
    int Index() const { return m_index; }
    double TwipsLeft() const { return m_twips.left(); }
    double TwipsTop() const { return m_twips.top(); }
    double TwipsWidth() const { return m_twips.width(); }
    double TwipsHeight() const { return m_twips.height(); }
    QRectF TwipsRect() const { return m_twips; }
    void SetTwipsRect(const QRectF& twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_fillColor = 0;
    int m_index = 0;
    QRectF m_twips;
    QRectF m_circle; // in the widget's own pixels
};

} // namespace Tickset
