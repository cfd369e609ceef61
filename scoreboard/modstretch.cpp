/*
 * Records the design geometry of a form's controls and later scales it to the window. RecordLayout
 * must run first, while the form has its design size; StretchControls then derives one scale and
 * one centring offset and hands each table entry to Apply. Every pass starts from the recorded
 * values and not from the current ones, so rounding errors do not build up over repeated resizes.
 * Positions and box sizes are kept in twips and turned into pixels only when a control is moved or
 * resized. SetLedTypes works apart from the table and changes only the digit style.
 */
#include "modstretch.h"

#include "lumiseg.h"
#include "picturebox.h"
#include "shape.h"
#include "tickset/timeled.h"
#include "twips.h"

#include <QLabel>
#include <QLoggingCategory>

#include <cmath>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcStretch, "tallymat.stretch", QtInfoMsg)

std::int32_t Whole(double v) {
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return std::int32_t(std::nearbyint(v));
}
std::int32_t Twips(int pixels) {
    return Whole(PixelsToTwips(pixels));
}
int Pixels(double twips) {
    return TwipsToPixels(twips);
}

// Scales one Size or padding of a time display. A display refuses a size too large to lay out;
// it then keeps the one it has, and the other fields are still scaled.
void ScaleDisplayField(Tickset::TimeLED& display, void (Tickset::TimeLED::*set)(int),
                       const char* name, std::int32_t field, double scale) {
    // Zero means the field was not recorded or was zero in the design. It must stay untouched,
    // because AtLeastOne would turn it into 1.
    if (!field) return;
    const std::int32_t value = Whole(modStretch::AtLeastOne(field * scale));
    try {
        (display.*set)(value);
    } catch (const std::overflow_error& e) {
        qCInfo(lcStretch).nospace() << display.objectName() << ": " << name << " " << value
                                    << " refused at scale " << scale << ": " << e.what();
    }
}

} // namespace

void modStretch::RecordLayout(QWidget* form, const QList<QWidget*>& controls) {
    // Recording again replaces the table and takes the form's present size as the new design size.
    LayoutTable.clear();
    DesignScaleHeight = Twips(form->height());
    DesignScaleWidth = Twips(form->width());
    for (QWidget* c : controls) {
        ControlLayout r;
        if (const auto* display = qobject_cast<const Tickset::TimeLED*>(c)) {
            r.Size = display->Size();
            r.PaddingH = display->PaddingH();
            r.PaddingV = display->PaddingV();
            r.PaddingI = display->PaddingI();
            r.PaddingD = display->PaddingD();
        } else if (const auto* digit = qobject_cast<const Lumiseg*>(c)) {
            r.Size = digit->Size();
        } else if (qobject_cast<const PictureBox*>(c) || qobject_cast<const QLabel*>(c) ||
                   qobject_cast<const Shape*>(c)) {
            r.Height = Twips(c->height());
            r.Width = Twips(c->width());
            if (qobject_cast<const QLabel*>(c)) r.FontSize = Whole(c->font().pointSizeF());
            if (const auto* shape = qobject_cast<const Shape*>(c))
                r.BorderWidth = shape->BorderWidth();
        } else {
            // Leaves before the append, so a control of another kind gets no entry and keeps its
            // place and size on every stretch.
            continue;
        }
        r.Control = c;
        // x() and y() count from the parent widget, so a control inside a picture box is recorded
        // relative to that box.
        r.Left = Twips(c->x());
        r.Top = Twips(c->y());
        LayoutTable.append(r);
    }
}

void modStretch::StretchControls(QWidget* form) {
    // Before RecordLayout has run the design sizes are 0 and would be divisors below. The return
    // also has to come before updates are switched off, or the form would stay frozen.
    if (form->isMinimized() || DesignScaleWidth <= 0 || DesignScaleHeight <= 0) return;
    // Painting is held back until every control is in place, so no half-moved layout shows.
    form->setUpdatesEnabled(false);

    const double width = PixelsToTwips(form->width());
    const double height = PixelsToTwips(form->height());
    const float rW = float(width) / float(DesignScaleWidth);
    const float rH = float(height) / float(DesignScaleHeight);
    double scale = 0, offsetX = 0, offsetY = 0;
    // The smaller ratio wins, so the whole design fits. With a design of 12000 by 9000 twips and a
    // window of 18000 by 18000, the ratios are 1.5 and 2: the scale is 1.5, the picture 13500
    // high, and offsetY (18000 - 13500) / 2 = 2250.
    if (rW < rH) {
        scale = width / DesignScaleWidth;
        offsetY = Whole((height - DesignScaleHeight * scale) / 2);
    } else {
        scale = height / DesignScaleHeight;
        offsetX = Whole((width - DesignScaleWidth * scale) / 2);
    }

    // Controls inside a picture box move with it; only the form's own controls are centred.
    for (const ControlLayout& r : LayoutTable) {
        // The QPointer becomes null when its control is destroyed, while the entry stays in the
        // table.
        if (!r.Control) continue;
        const bool onForm = r.Control->parentWidget() == form;
        Apply(r, onForm ? offsetX : 0, onForm ? offsetY : 0, scale);
    }

    form->setUpdatesEnabled(true);
    form->update();
}

void modStretch::Apply(const ControlLayout& r, double offsetX, double offsetY, double scale) {
    QWidget* c = r.Control;
    const double left = offsetX + r.Left * scale;
    const double top = offsetY + r.Top * scale;
    c->move(Pixels(left), Pixels(top));
    if (r.Width || r.Height) {
        // A width or height recorded as 0 keeps its current value. AtLeastOne works in twips here,
        // and one twip can come to 0 pixels, so the resize needs its own lower limit of 1 pixel.
        const int w = r.Width ? Pixels(AtLeastOne(r.Width * scale)) : c->width();
        const int h = r.Height ? Pixels(AtLeastOne(r.Height * scale)) : c->height();
        c->resize(std::max(1, w), std::max(1, h));
    }
    if (r.FontSize) {
        QFont font = c->font();
        font.setPointSizeF(AtLeastOne(r.FontSize * scale));
        c->setFont(font);
    }
    if (auto* shape = qobject_cast<Shape*>(c); shape && r.BorderWidth)
        shape->setBorderWidth(Whole(AtLeastOne(r.BorderWidth * scale)));
    // The digit gets no resize above, since only its Size is recorded; its box fields are 0.
    if (auto* digit = qobject_cast<Lumiseg*>(c); digit && r.Size)
        digit->setSize(Whole(AtLeastOne(r.Size * scale)));
    if (auto* display = qobject_cast<Tickset::TimeLED*>(c)) {
        using Tickset::TimeLED;
        // Size before the paddings: the display lays itself out again after each.
        ScaleDisplayField(*display, &TimeLED::setSize, "Size", r.Size, scale);
        ScaleDisplayField(*display, &TimeLED::setPaddingH, "PaddingH", r.PaddingH, scale);
        ScaleDisplayField(*display, &TimeLED::setPaddingV, "PaddingV", r.PaddingV, scale);
        ScaleDisplayField(*display, &TimeLED::setPaddingI, "PaddingI", r.PaddingI, scale);
        ScaleDisplayField(*display, &TimeLED::setPaddingD, "PaddingD", r.PaddingD, scale);
    }
}

void modStretch::SetLedTypes(const QList<QWidget*>& controls, std::int32_t ledType) {
    // The digit groups inside a time display are not controls of the form: the display
    // passes the style on to them.
    for (QWidget* c : controls) {
        if (auto* display = qobject_cast<Tickset::TimeLED*>(c))
            // Through the property: a style the display cannot lay out is refused and logged.
            display->setProperty("LEDType", ledType);
        else if (auto* digit = qobject_cast<Lumiseg*>(c))
            digit->setLEDType(ledType);
    }
}
