#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

// Keeps a form's picture in proportion at any window size: the design geometry of its controls
// is recorded once, and every resize scales all of them by one common factor, centred along
// the axis with room to spare. Fields are 32-bit, so recording a 4K-sized window is safe.
class modStretch {
public:
    struct ControlLayout {
        QPointer<QWidget> Control;
        std::int32_t Left = 0, Top = 0, Height = 0, Width = 0, FontSize = 0, BorderWidth = 0,
                     LightDiameter = 0, LightSpacing = 0, Size = 0, PaddingD = 0, PaddingI = 0,
                     PaddingH = 0, PaddingV = 0;
    };

    // controls: the form's control collection, in order.
    void RecordLayout(QWidget* form, const QList<QWidget*>& controls);
    void StretchControls(QWidget* form);

    static double AtLeastOne(double x) { return x < 1 ? 1 : x; }
    static void SetLedTypes(const QList<QWidget*>& controls, std::int32_t ledType);
    // "Label", "PictureBox", "Shape", "Lumiseg", "TimeLED" ...: how layout code tells controls
    // apart.
    static QString TypeName(const QObject* control);

    QList<ControlLayout> LayoutTable;
    std::int32_t DesignScaleWidth = 0;
    std::int32_t DesignScaleHeight = 0;

private:
    static void Apply(const ControlLayout& r, double offsetX, double offsetY, double scale);
};
