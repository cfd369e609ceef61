#pragma once

#include "digitface.h"
#include "ledcolor.h"

#include <QWidget>

// A group of LED digits showing one number. Max fixes the number of places
// (99 gives two); a negative Value leaves the group dark.
// ValueKind 1 shows a whole number right-aligned; ValueKind 0 shows the digits after a
// decimal point, left-aligned and padded to Decimals places.
// The group is Size x 15 twips high; a digit is as wide as DigitRatio (10 x H + W) says,
// and PaddingI twips stand between neighbouring digits.
class NumberLED : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue NOTIFY ValueChanged)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(bool LeadingZeros READ LeadingZeros WRITE setLeadingZeros)
    Q_PROPERTY(int ValueKind READ ValueKind WRITE setValueKind)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(int LitColor READ LitColor WRITE setLitColor)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int LEDType READ LEDType WRITE setLEDType)
    Q_PROPERTY(int DigitRatio READ DigitRatio WRITE setDigitRatio)
    Q_PROPERTY(int PaddingI READ PaddingI WRITE setPaddingI)
    Q_PROPERTY(int Size READ Size WRITE setSize)
    Q_PROPERTY(int Index READ Index WRITE setIndex)

public:
    explicit NumberLED(QWidget* parent = nullptr);
    ~NumberLED() override;

    int Value() const { return m_value; }
    void setValue(int value);
    int Max() const { return m_max; }
    void setMax(int max);
    bool LeadingZeros() const { return m_leadingZeros; }
    void setLeadingZeros(bool on);
    int ValueKind() const { return m_valueKind; }
    void setValueKind(int kind);
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    int LitColor() const { return m_litColor; }
    void setLitColor(int bgr);
    int BackColor() const { return m_backColor; }
    void setBackColor(int bgr);
    int LEDType() const { return m_ledType; }
    void setLEDType(int type);
    int DigitRatio() const { return m_digitRatio; }
    void setDigitRatio(int ratio);
    int PaddingI() const { return m_paddingI; }
    void setPaddingI(int twips);
    int Size() const { return m_size; }
    void setSize(int size);
    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Number of digit places that Max asks for (at least one).
    int Places() const;
    // The caption of each place, left to right: 0..9 lit, -1 dark.
    QList<int> PlaceCaptions() const;
    // The pixels a place's picture covers, in the group's coordinates.
    QRect PlaceRect(int place) const;
    QSize sizeHint() const override;

signals:
    void ValueChanged(int value);
    void Click(int Index);
    void DblClick(int Index);
    void KeyDown(int Index, int KeyCode, int Shift);
    void KeyPress(int Index, int KeyAscii);
    void KeyUp(int Index, int KeyCode, int Shift);
    void MouseDown(int Index, int Button, int Shift, float X, float Y);
    void MouseMove(int Index, int Button, int Shift, float X, float Y);
    void MouseUp(int Index, int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void updateGeometryFromSettings();
    // Repaints the places whose caption differs from before, and only those: a running clock
    // changes one digit most ticks, and every repainted pixel goes to the window system.
    void updateChangedPlaces(const QList<int>& before);
    double PixelStep() const;
    double DigitHeightTwips() const;
    double DigitWidthTwips() const;

    int m_value = 0;
    int m_max = 99;
    bool m_leadingZeros = false;
    int m_valueKind = 1;
    int m_decimals = 1;
    int m_litColor = DefaultLitColor;
    int m_backColor = 0;
    int m_ledType = 0;
    int m_digitRatio = 74;
    int m_paddingI = 90;
    int m_size = 45;
    int m_index = 0;
    DigitFace m_face;
};
