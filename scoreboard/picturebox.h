#pragma once

#include <QPointer>
#include <QWidget>

// A frame that holds the digits of one display. It clips them (a team score's hundreds digit
// stands partly outside) and hands the keyboard focus on to the display's first digit.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int FocusColor READ FocusColor WRITE setFocusColor)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    int BackColor() const { return m_backColor; }
    void setBackColor(int bgr);
    void SetFocusTarget(QWidget* target) { m_focusTarget = target; }
    // A thin line round the frame shows the operator which display takes typed keys.
    int FocusColor() const { return m_focusColor; }
    void setFocusColor(int bgr);
    bool FocusMarked() const { return m_focusMarked; }
    void SetFocusMarked(bool marked);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_backColor = 0;
    int m_focusColor = 0xFFFFFF;
    bool m_focusMarked = false;
    QPointer<QWidget> m_focusTarget;
};
