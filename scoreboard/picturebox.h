#pragma once

#include <QPointer>
#include <QWidget>

// A frame that holds the digits of one display. It clips them (a team score's hundreds digit
// stands partly outside) and hands the keyboard focus on to the display's first digit.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    int BackColor() const { return m_backColor; }
    void setBackColor(int bgr);
    void SetFocusTarget(QWidget* target) { m_focusTarget = target; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_backColor = 0;
    QPointer<QWidget> m_focusTarget;
};
