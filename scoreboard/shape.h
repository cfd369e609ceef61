#pragma once

#include <QWidget>

// A drawn shape on a form: a filled circle or oval, or a rounded-rectangle outline.
// Colours are 0x00BBGGRR; BorderWidth is in pixels (0: no border line).
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(int BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int Index READ Index WRITE setIndex)

public:
    enum class Kind { Circle, Oval, RoundedRectangle };

    explicit Shape(Kind kind, QWidget* parent = nullptr);

    Kind ShapeKind() const { return m_kind; }
    int FillColor() const { return m_fillColor; }
    void setFillColor(int bgr);
    int BorderColor() const { return m_borderColor; }
    void setBorderColor(int bgr);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    bool Filled() const { return m_kind != Kind::RoundedRectangle; }
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    int m_fillColor = 0xFFFFFF;
    int m_borderColor = 0;
    int m_borderWidth = 0;
    int m_index = 0;
};
