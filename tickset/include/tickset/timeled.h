#pragma once

#include "tickset/controlsurface.h"
#include "tickset/propertybag.h"
#include "tickset/tickset_export.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

namespace Tickset {

// Shows a time in seconds as groups of LED digits (`pledNumber`) with a pair of separator dots
// (`shpTop`, `shpBottom`) in each gap: a colon between whole-number groups, a decimal point
// before a fractional one. GroupLengths gives the digit places of each group, GroupDividers the
// place value of each group in seconds ("60,1" minutes and seconds, "1,.1" seconds and tenths).
//
// Sizes and positions are twips, colours 0x00BBGGRR. A C++ setter that cannot carry out its
// change (a group value or layout beyond 16 bits, a negative divider) throws
// std::overflow_error or std::invalid_argument and leaves the display exactly as it was; the
// same change made through the property system is refused, logged and changes nothing.
class TICKSET_EXPORT TimeLED : public ControlSurface {
    Q_OBJECT
    // Twips on each side of a separator; negative values are ignored.
    Q_PROPERTY(int PaddingD READ PaddingD WRITE writePaddingD NOTIFY PaddingDChanged)
    // Twips left of the first and right of the last group; negative values are ignored.
    Q_PROPERTY(int PaddingH READ PaddingH WRITE writePaddingH NOTIFY PaddingHChanged)
    // Twips above and below the groups; negative values are ignored.
    Q_PROPERTY(int PaddingV READ PaddingV WRITE writePaddingV NOTIFY PaddingVChanged)
    // Twips between the digits of a group; negative values are ignored.
    Q_PROPERTY(int PaddingI READ PaddingI WRITE writePaddingI NOTIFY PaddingIChanged)
    // The background, also of the groups; a hidden separator dot takes it at once.
    Q_PROPERTY(int BackColor READ BackColor WRITE writeBackColor NOTIFY BackColorChanged)
    // The colour of lit segments or dots.
    Q_PROPERTY(int LitColor READ LitColor WRITE writeLitColor NOTIFY LitColorChanged)
    // The time shown, in seconds; reads back exactly what was set.
    Q_PROPERTY(float Caption READ Caption WRITE writeCaption NOTIFY CaptionChanged)
    // Drawing scale: digits are Size x 15 twips high. Below 9 is ignored.
    Q_PROPERTY(int Size READ Size WRITE writeSize NOTIFY SizeChanged)
    // A value of LEDTypeEnum: 0 segment digits, 1 dot digits.
    Q_PROPERTY(int LEDType READ LEDType WRITE writeLEDType NOTIFY LEDTypeChanged)
    // A value of DigitRatioEnum: the proportions of a digit cell.
    Q_PROPERTY(int DigitRatio READ DigitRatio WRITE writeDigitRatio NOTIFY DigitRatioChanged)
    // Digit places of each group, comma-separated ("2,2").
    Q_PROPERTY(
        QString GroupLengths READ GroupLengths WRITE writeGroupLengths NOTIFY GroupLengthsChanged)
    // Place value of each group in seconds, comma-separated ("60,1"); takes effect at the
    // next Caption.
    Q_PROPERTY(QString GroupDividers READ GroupDividers WRITE writeGroupDividers NOTIFY
                   GroupDividersChanged)
    // Whether the separator dots light at all.
    Q_PROPERTY(bool ShowSeparators READ ShowSeparators WRITE writeShowSeparators NOTIFY
                   ShowSeparatorsChanged)
    // The colour of lit separator dots; saved as "PDotColor".
    Q_PROPERTY(int SeparatorColor READ SeparatorColor WRITE writeSeparatorColor NOTIFY
                   SeparatorColorChanged)
    // The place value of each group, one entry per piece of GroupDividers.
    Q_PROPERTY(QList<float> DividerValues READ DividerValues)

public:
    // Digits of line segments or of dots.
    enum LEDTypeEnum : int { Lumiseg = 0, CircleLED = 1 };
    Q_ENUM(LEDTypeEnum)
    // A digit cell H units high and W units wide; each value is 10 x H + W.
    enum DigitRatioEnum : int {
        Size_H5_W3 = 53,
        Size_H7_W4 = 74,
        Size_H9_W5 = 95,
        Size_H11_W6 = 116,
        Size_H13_W7 = 137,
    };
    Q_ENUM(DigitRatioEnum)

    explicit TimeLED(QWidget* parent = nullptr);
    ~TimeLED() override;

    int PaddingD() const;
    void setPaddingD(int twips);
    int PaddingH() const;
    void setPaddingH(int twips);
    int PaddingV() const;
    void setPaddingV(int twips);
    int PaddingI() const;
    void setPaddingI(int twips);
    int BackColor() const;
    void setBackColor(int bgr);
    int LitColor() const;
    void setLitColor(int bgr);
    float Caption() const;
    void setCaption(float seconds);
    int Size() const;
    void setSize(int size);
    int LEDType() const;
    void setLEDType(int type);
    int DigitRatio() const;
    void setDigitRatio(int ratio);
    QString GroupLengths() const;
    void setGroupLengths(const QString& lengths);
    QString GroupDividers() const;
    void setGroupDividers(const QString& dividers);
    bool ShowSeparators() const;
    void setShowSeparators(bool show);
    int SeparatorColor() const;
    void setSeparatorColor(int bgr);

    QList<float> DividerValues() const;
    int GroupCount() const;
    // Where group `index` stands, in twips from the control's top-left corner.
    QPointF GroupTwipsPosition(int index) const;
    double TwipsWidth() const;
    double TwipsHeight() const;

    // The 14 named values, "PDotColor" holding SeparatorColor. Reading applies them in a fixed
    // order; a value that cannot be applied is skipped and the display keeps what it had.
    void ReadProperties(const PropertyBag& bag);
    // Writes only the values that differ from those of a newly placed display.
    void WriteProperties(PropertyBag& bag) const;

    QSize sizeHint() const override;

signals:
    void PaddingDChanged(int twips);
    void PaddingHChanged(int twips);
    void PaddingVChanged(int twips);
    void PaddingIChanged(int twips);
    void BackColorChanged(int bgr);
    void LitColorChanged(int bgr);
    void CaptionChanged(float seconds);
    void SizeChanged(int size);
    void LEDTypeChanged(int type);
    void DigitRatioChanged(int ratio);
    void GroupLengthsChanged(const QString& lengths);
    void GroupDividersChanged(const QString& dividers);
    void ShowSeparatorsChanged(bool show);
    void SeparatorColorChanged(int bgr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The property system's way in: never throws.
    void writePaddingD(int twips);
    void writePaddingH(int twips);
    void writePaddingV(int twips);
    void writePaddingI(int twips);
    void writeBackColor(int bgr);
    void writeLitColor(int bgr);
    void writeCaption(float seconds);
    void writeSize(int size);
    void writeLEDType(int type);
    void writeDigitRatio(int ratio);
    void writeGroupLengths(const QString& lengths);
    void writeGroupDividers(const QString& dividers);
    void writeShowSeparators(bool show);
    void writeSeparatorColor(int bgr);

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Tickset
