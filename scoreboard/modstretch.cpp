#include "modstretch.h"

#include "twips.h"

#include <QLabel>

#include <cmath>
#include <stdexcept>

namespace {

std::int32_t Whole(double v) {
    return std::int32_t(std::nearbyint(v));
}
std::int32_t Twips(int pixels) {
    return Whole(PixelsToTwips(pixels));
}
int Pixels(double twips) {
    return TwipsToPixels(twips);
}
std::int32_t IntProperty(const QWidget* w, const char* name) {
    return Whole(w->property(name).toDouble());
}

} // namespace

QString modStretch::TypeName(const QObject* control) {
    if (qobject_cast<const QLabel*>(control)) return QStringLiteral("Label");
    QString name = QLatin1String(control->metaObject()->className());
    const qsizetype colon = name.lastIndexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

void modStretch::RecordLayout(QWidget* form, const QList<QWidget*>& controls) {
    LayoutTable.clear();
    DesignScaleHeight = Twips(form->height());
    DesignScaleWidth = Twips(form->width());
    for (QWidget* c : controls) {
        const QString type = TypeName(c);
        ControlLayout r;
        if (type == u"LEDDisplay") {
            r.LightDiameter = IntProperty(c, "LightDiameter");
            r.LightSpacing = IntProperty(c, "LightSpacing") + 15;
        } else if (type == u"TimeLED") {
            r.Size = IntProperty(c, "Size");
            r.PaddingH = IntProperty(c, "PaddingH");
            r.PaddingV = IntProperty(c, "PaddingV");
            r.PaddingI = IntProperty(c, "PaddingI");
            r.PaddingD = IntProperty(c, "PaddingD");
        } else if (type == u"Lumiseg") {
            r.Size = IntProperty(c, "Size");
        } else if (type == u"PictureBox" || type == u"Image" || type == u"Shape" ||
                   type == u"Label") {
            r.Height = Twips(c->height());
            r.Width = Twips(c->width());
            if (type == u"Label") r.FontSize = Whole(c->font().pointSizeF());
            if (type == u"Shape") r.BorderWidth = IntProperty(c, "BorderWidth");
        } else {
            continue;
        }
        r.Control = c;
        r.Left = Twips(c->x());
        r.Top = Twips(c->y());
        LayoutTable.append(r);
    }
}

void modStretch::StretchControls(QWidget* form) {
    if (form->isMinimized() || DesignScaleWidth <= 0 || DesignScaleHeight <= 0) return;
    form->setUpdatesEnabled(false);

    const double width = PixelsToTwips(form->width());
    const double height = PixelsToTwips(form->height());
    const float rW = float(width) / float(DesignScaleWidth);
    const float rH = float(height) / float(DesignScaleHeight);
    double scale = 0, offsetX = 0, offsetY = 0;
    if (rW < rH) {
        scale = width / DesignScaleWidth;
        offsetY = Whole((height - DesignScaleHeight * scale) / 2);
    } else {
        scale = height / DesignScaleHeight;
        offsetX = Whole((width - DesignScaleWidth * scale) / 2);
    }

    // Controls inside a picture box move with it; only the form's own controls are centred.
    for (const ControlLayout& r : LayoutTable) {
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
        const int w = r.Width ? Pixels(AtLeastOne(r.Width * scale)) : c->width();
        const int h = r.Height ? Pixels(AtLeastOne(r.Height * scale)) : c->height();
        c->resize(std::max(1, w), std::max(1, h));
    }
    if (r.FontSize) {
        QFont font = c->font();
        font.setPointSizeF(AtLeastOne(r.FontSize * scale));
        c->setFont(font);
    }
    // A display that refuses a size (too large to lay out) keeps the one it has.
    auto scaled = [&](const char* name, std::int32_t field) {
        if (!field) return;
        try {
            c->setProperty(name, Whole(AtLeastOne(field * scale)));
        } catch (const std::exception&) {
        }
    };
    scaled("BorderWidth", r.BorderWidth);
    scaled("LightDiameter", r.LightDiameter);
    if (r.LightSpacing)
        c->setProperty("LightSpacing", Whole(AtLeastOne(r.LightSpacing - 15) * scale));
    scaled("Size", r.Size);
    scaled("PaddingH", r.PaddingH);
    scaled("PaddingV", r.PaddingV);
    scaled("PaddingI", r.PaddingI);
    scaled("PaddingD", r.PaddingD);
}

void modStretch::SetLedTypes(const QList<QWidget*>& controls, std::int32_t ledType) {
    for (QWidget* c : controls) {
        const QString type = TypeName(c);
        if (type == u"TimeLED" || type == u"NumberLED" || type == u"Lumiseg")
            c->setProperty("LEDType", ledType);
    }
}
