/*
 * Declares a widget that shows a single digit and passes key events on as signals. Size determines
 * the pixel size the widget asks for, while the caption, the colours and the type only change what
 * is painted inside it. Index is a number kept for the host and has no effect on the widget.
 */
#pragma once

#include "digitface.h"

#include <QWidget>

// One LED digit. Caption 0..9 lights that digit, any negative value leaves it dark.
// Width and height follow from Size: the digit is Size x 15 twips high.
class Lumiseg : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(int LitColor READ LitColor WRITE setLitColor NOTIFY LitColorChanged)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(int LEDType READ LEDType WRITE setLEDType NOTIFY LEDTypeChanged)
    Q_PROPERTY(int Size READ Size WRITE setSize NOTIFY SizeChanged)
    Q_PROPERTY(int Index READ Index WRITE setIndex)

public:
    explicit Lumiseg(QWidget* parent = nullptr);
    ~Lumiseg() override;

    int Caption() const { return m_caption; }
    // A value above 9 leaves the old caption in place. A negative one is stored as given, so
    // Caption() returns that same number.
    void setCaption(int caption);
    int LitColor() const { return m_litColor; }
    void setLitColor(int bgr);
    int BackColor() const { return m_backColor; }
    void setBackColor(int bgr);
    int LEDType() const { return m_ledType; }
    void setLEDType(int type);
    int Size() const { return m_size; }
    void setSize(int size);
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Pixel size of a digit drawn at the given Size.
    static QSize PixelSizeFor(int size);
    QSize sizeHint() const override;

signals:
    // The change signals go out once the new value is stored, so a slot that calls the getter sees
    // it.
    void CaptionChanged(int caption);
    void LitColorChanged(int bgr);
    void BackColorChanged(int bgr);
    void LEDTypeChanged(int type);
    void SizeChanged(int size);
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    // Sent for the real release only, not for those produced by auto-repeat.
    void KeyUp(int KeyCode, int Shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_caption = 0;
    // Green: the lowest byte is red, the middle one green and the third blue.
    int m_litColor = 0x00FF00;
    int m_backColor = 0;
    int m_ledType = 0;
    int m_size = 45;
    int m_index = 0;
    DigitFace m_face;
};
