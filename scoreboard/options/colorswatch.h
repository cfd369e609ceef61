#pragma once

#include <QFrame>

// A small box filled with one colour: the pending value of a colour setting.
class ColorSwatch : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)

public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    // 0x00BBGGRR.
    int BackColor() const { return m_backColor; }
    // Only the 24 colour bits are kept.
    void setBackColor(int bgr);

    QSize sizeHint() const override;

signals:
    void BackColorChanged(int bgr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_backColor = 0;
};
