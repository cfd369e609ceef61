#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <cstdint>

// Keeps a form's picture in proportion at any window size: the design geometry of its controls
// is recorded once, and every resize scales all of them by one common factor, centred along
// the axis with room to spare. Fields are 32-bit, so recording a 4K-sized window is safe.
//
// The kinds of control recorded are those the scoreboard carries: labels, picture boxes and
// shapes by their box (labels also by font size, shapes by border width), `Lumiseg` digits by
// Size, `TimeLED` displays by Size and their four paddings. Any other control is skipped.
class modStretch {
public:
    struct ControlLayout {
        QPointer<QWidget> Control;
        std::int32_t Left = 0, Top = 0, Height = 0, Width = 0, FontSize = 0, BorderWidth = 0,
                     Size = 0, PaddingD = 0, PaddingI = 0, PaddingH = 0, PaddingV = 0;
    };

    // controls: the form's control collection, in order.
    void RecordLayout(QWidget* form, const QList<QWidget*>& controls);
    void StretchControls(QWidget* form);

    static double AtLeastOne(double x) { return x < 1 ? 1 : x; }
    // Sets the digit style (0 segments, 1 dots) of every LED control among controls.
    static void SetLedTypes(const QList<QWidget*>& controls, std::int32_t ledType);

    QList<ControlLayout> LayoutTable;
    std::int32_t DesignScaleWidth = 0;
    std::int32_t DesignScaleHeight = 0;

private:
    static void Apply(const ControlLayout& r, double offsetX, double offsetY, double scale);
};
