#pragma once

#include "captionrender.h"
#include "grouparrangement.h"
#include "tickset/timeled.h"

#include "ledcolor.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class NumberLED;

namespace Tickset {

class SeparatorDot;

// What a newly placed display holds, and what a layout without the key gives.
namespace TimeLEDDefault {
inline constexpr int BackColor = 0;
inline constexpr int LitColor = ::DefaultLitColor;
inline constexpr int SeparatorColor = 0xFFFFFF;
inline constexpr int DigitRatio = TimeLED::Size_H7_W4;
inline constexpr int LEDType = TimeLED::Lumiseg;
inline constexpr int Padding = 90;
inline constexpr bool ShowSeparators = true;
inline constexpr int Size = 45;
inline constexpr float Caption = 0.0f;
inline const QString GroupLengths = QStringLiteral("2,2");
inline const QString GroupDividers = QStringLiteral("60,1");
} // namespace TimeLEDDefault

// The display's state and the operations behind its properties. An Apply operation first plans
// its change, which throws when the change cannot be had, and only then makes it; it does not
// return early for an unchanged value.
class TimeLED::Private {
public:
    struct Pair {
        SeparatorDot* Top = nullptr;
        SeparatorDot* Bottom = nullptr;
    };

    // A layout change in the making: the values ArrangeGroups reads, and what every group is
    // told.
    struct LayoutChange {
        int PaddingH = 0;
        int PaddingV = 0;
        int PaddingD = 0;
        int Size = 0;
        QSizeF Dot;
        QList<int> Maxes;
        std::optional<int> GroupSize;
        std::optional<int> PaddingI;
        std::optional<int> LEDType;
        std::optional<int> DigitRatio;

        void ApplyTo(NumberLED& group) const;
    };

    explicit Private(TimeLED& owner);
    ~Private();

    void ApplyPadding(int LayoutChange::*field, int Private::*member, int twips, const char* name);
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
    void ApplyShowSeparators(bool show);

    LayoutChange CurrentLayout() const;
    Arrangement Plan(const LayoutChange& change) const;
    void Place(const Arrangement& arrangement);
    CaptionPicture Picture(float caption, int backColor, int separatorColor, bool show) const;
    void Show(const CaptionPicture& picture);

    NumberLED* NewGroup(int index);
    void DropGroup(NumberLED* group);
    Pair NewPair(int index);
    void DropPair(const Pair& pair);

    // The named values, each declared once in one table (timelednamedvalues.cpp) that drives
    // loading, saving and the set-up of a newly placed display, which is a load with no keys.
    struct NamedValue;
    static const std::array<NamedValue, 14>& NamedValues();
    // Applies every value in the fixed reading order; a missing key gives its default, and a
    // value that cannot be applied is logged and skipped, so the display keeps what it had.
    void LoadNamedValues(const PropertyBag& bag);
    // Writes the values that differ from their defaults, in the fixed saving order.
    void SaveNamedValues(PropertyBag& bag) const;

    // Logs a refused value that the display ignores, as its property does.
    void Ignored(const char* property, int value, const char* reason) const;

    TimeLED& q;
    QList<NumberLED*> m_groups;
    QList<Pair> m_pairs;
    std::unique_ptr<NumberLED> m_probe; // measures groups before they change
    QList<QPointF> m_groupTwips;
    QSizeF m_dotTwips;

    int m_paddingD = TimeLEDDefault::Padding;
    int m_paddingH = TimeLEDDefault::Padding;
    int m_paddingV = TimeLEDDefault::Padding;
    int m_paddingI = TimeLEDDefault::Padding;
    int m_backColor = TimeLEDDefault::BackColor;
    int m_litColor = TimeLEDDefault::LitColor;
    float m_caption = TimeLEDDefault::Caption;
    int m_size = TimeLEDDefault::Size;
    int m_ledType = TimeLEDDefault::LEDType;
    int m_digitRatio = TimeLEDDefault::DigitRatio;
    QString m_groupLengths;
    QString m_groupDividers;
    QList<float> m_dividerValues;
    bool m_showSeparators = TimeLEDDefault::ShowSeparators;
    int m_separatorColor = TimeLEDDefault::SeparatorColor;
    double m_twipsWidth = 0;
    double m_twipsHeight = 0;
    // Values stored without being shown yet, so that setting them again is not a no-op.
    bool m_layoutStale = false;
    bool m_pictureStale = false;
};

} // namespace Tickset
