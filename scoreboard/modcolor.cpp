#include "modcolor.h"

#include "ledcolor.h"
#include "lumiseg.h"
#include "modwrestling.h"
#include "picturebox.h"

#include <QLabel>

namespace modColor {

void SetControlColors(const QList<QWidget*>& controls, const modWrestling& settings,
                      const QList<QWidget*>& exclusions) {
    for (QWidget* control : controls) {
        const bool excluded = std::any_of(exclusions.begin(), exclusions.end(), [&](QWidget* e) {
            return e->objectName() == control->objectName();
        });
        if (excluded) continue;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, FromBgr(settings.TextColor));
            label->setPalette(palette);
        } else if (auto* box = qobject_cast<PictureBox*>(control)) {
            box->setBackColor(settings.LEDBackColor);
        }
    }
}

void SetLedColors(const DigitArray& display, int color, const modWrestling& settings) {
    for (Lumiseg* digit : display) {
        digit->setBackColor(settings.LEDBackColor);
        digit->setLitColor(color);
    }
}

void SetLedColors(QWidget* display, int color, const modWrestling& settings) {
    if (!display) return;
    display->setProperty("BackColor", settings.LEDBackColor);
    display->setProperty("LitColor", color);
}

} // namespace modColor
