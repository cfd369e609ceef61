#pragma once

#include "tickset/controlsurface.h"
#include "tickset/tickset_export.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>

class NumberLED;

namespace Tickset {

class PropertyBag;
class SeparatorDot;
struct Arrangement;
struct CaptionPicture;

enum LEDTypeEnum : int { Lumiseg = 0, CircleLED = 1 };

// A digit cell H units high and W units wide; each value is 10 x H + W.
enum DigitRatioEnum : int {
    Size_H5_W3 = 53,
    Size_H7_W4 = 74,
    Size_H9_W5 = 95,
    Size_H11_W6 = 116,
    Size_H13_W7 = 137,
};

// Shows a time in seconds as groups of LED digits (`pledNumber`) with a pair of separator dots
// (`shpTop`, `shpBottom`) in each gap: a colon between whole-number groups, a decimal point
// before a fractional one. GroupLengths gives the digit places of each group, GroupDividers the
// place value of each group in seconds ("60,1" minutes and seconds, "1,.1" seconds and tenths).
//
// Sizes and positions are twips. A change that cannot be carried out (a group value or layout
// beyond 16 bits, a negative divider) throws std::overflow_error or std::invalid_argument and
// leaves the display exactly as it was.
class TICKSET_EXPORT TimeLED : public ControlSurface {
    Q_OBJECT
    Q_PROPERTY(int PaddingD READ PaddingD WRITE setPaddingD NOTIFY PaddingDChanged)
    Q_PROPERTY(int PaddingH READ PaddingH WRITE setPaddingH NOTIFY PaddingHChanged)
    Q_PROPERTY(int PaddingV READ PaddingV WRITE setPaddingV NOTIFY PaddingVChanged)
    Q_PROPERTY(int PaddingI READ PaddingI WRITE setPaddingI NOTIFY PaddingIChanged)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor NOTIFY BackColorChanged)
    Q_PROPERTY(int LitColor READ LitColor WRITE setLitColor NOTIFY LitColorChanged)
    Q_PROPERTY(float Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(int Size READ Size WRITE setSize NOTIFY SizeChanged)
    Q_PROPERTY(int LEDType READ LEDType WRITE setLEDType NOTIFY LEDTypeChanged)
    Q_PROPERTY(int DigitRatio READ DigitRatio WRITE setDigitRatio NOTIFY DigitRatioChanged)
    Q_PROPERTY(
        QString GroupLengths READ GroupLengths WRITE setGroupLengths NOTIFY GroupLengthsChanged)
    Q_PROPERTY(
        QString GroupDividers READ GroupDividers WRITE setGroupDividers NOTIFY GroupDividersChanged)
    Q_PROPERTY(bool ShowSeparators READ ShowSeparators WRITE setShowSeparators NOTIFY
                   ShowSeparatorsChanged)
    Q_PROPERTY(
        int SeparatorColor READ SeparatorColor WRITE setSeparatorColor NOTIFY SeparatorColorChanged)
    Q_PROPERTY(QList<float> DividerValues READ DividerValues)

public:
    using enum LEDTypeEnum;
    using enum DigitRatioEnum;

    explicit TimeLED(QWidget* parent = nullptr);
    ~TimeLED() override;

    // Twips on each side of a separator; negative values are ignored.
    int PaddingD() const { return m_paddingD; }
    void setPaddingD(int twips);
    // Twips left of the first and right of the last group; negative values are ignored.
    int PaddingH() const { return m_paddingH; }
    void setPaddingH(int twips);
    // Twips above and below the groups; negative values are ignored.
    int PaddingV() const { return m_paddingV; }
    void setPaddingV(int twips);
    // Twips between the digits of a group; negative values are ignored.
    int PaddingI() const { return m_paddingI; }
    void setPaddingI(int twips);
    // Colours are 0x00BBGGRR.
    int BackColor() const { return m_backColor; }
    void setBackColor(int bgr);
    int LitColor() const { return m_litColor; }
    void setLitColor(int bgr);
    // The time shown, in seconds; reads back exactly what was set.
    float Caption() const { return m_caption; }
    void setCaption(float seconds);
    // Drawing scale: digits are Size x 15 twips high. Below 9 is ignored.
    int Size() const { return m_size; }
    void setSize(int size);
    int LEDType() const { return m_ledType; }
    void setLEDType(int type);
    int DigitRatio() const { return m_digitRatio; }
    void setDigitRatio(int ratio);
    QString GroupLengths() const { return m_groupLengths; }
    void setGroupLengths(const QString& lengths);
    // Takes effect at the next Caption.
    QString GroupDividers() const { return m_groupDividers; }
    void setGroupDividers(const QString& dividers);
    bool ShowSeparators() const { return m_showSeparators; }
    void setShowSeparators(bool show);
    int SeparatorColor() const { return m_separatorColor; }
    void setSeparatorColor(int bgr);

    // The place value of each group, one entry per piece of GroupDividers.
    QList<float> DividerValues() const { return m_dividerValues; }
    int GroupCount() const { return int(m_groups.size()); }
    // Where group `index` stands, in twips from the control's top-left corner.
    QPointF GroupTwipsPosition(int index) const;
    double TwipsWidth() const { return m_twipsWidth; }
    double TwipsHeight() const { return m_twipsHeight; }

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
    struct Pair {
        SeparatorDot* Top = nullptr;
        SeparatorDot* Bottom = nullptr;
    };
    struct LayoutChange;

    // The operations behind the properties, without the early return for an unchanged value.
    void ApplyPadding(int LayoutChange::*field, int TimeLED::*member, int twips);
    void ApplyPaddingI(int twips);
    void ApplyBackColor(int bgr);
    void ApplyLitColor(int bgr);
    void ApplyCaption(float seconds);
    void ApplySize(int size);
    void ApplyLEDType(int type);
    void ApplyDigitRatio(int ratio);
    void ApplyGroupLengths(const QString& lengths);
    void ApplyGroupDividers(const QString& dividers);
    void ApplySeparatorColor(int bgr);

    // A change is first planned, which throws when it cannot be had, and only then made.
    LayoutChange CurrentLayout() const;
    Arrangement Plan(const LayoutChange& change) const;
    void Place(const Arrangement& arrangement);
    CaptionPicture Picture(float caption, int backColor, int separatorColor, bool show) const;
    void Show(const CaptionPicture& picture);
    void EmitIfChanged(int before, int after, void (TimeLED::*signal)(int));

    NumberLED* NewGroup(int index);
    void DropGroup(NumberLED* group);
    Pair NewPair(int index);
    void DropPair(const Pair& pair);

    QList<NumberLED*> m_groups;
    QList<Pair> m_pairs;
    std::unique_ptr<NumberLED> m_probe; // measures groups before they change
    QList<QPointF> m_groupTwips;
    QSizeF m_dotTwips;

    int m_paddingD = 90;
    int m_paddingH = 90;
    int m_paddingV = 90;
    int m_paddingI = 90;
    int m_backColor = 0;
    int m_litColor = 0x80FF;
    float m_caption = 0;
    int m_size = 45;
    int m_ledType = Lumiseg;
    int m_digitRatio = Size_H7_W4;
    QString m_groupLengths;
    QString m_groupDividers;
    QList<float> m_dividerValues;
    bool m_showSeparators = true;
    int m_separatorColor = 0xFFFFFF;
    double m_twipsWidth = 0;
    double m_twipsHeight = 0;
    // Values stored without being shown yet, so that setting them again is not a no-op.
    bool m_layoutStale = false;
    bool m_pictureStale = false;
};

} // namespace Tickset
