/*
 * Shows an integer as a row of LED digits and reports keyboard and mouse input as signals that
 * carry the group's Index. PlaceCaptions turns the value into one caption per place, PlaceRect
 * says which pixels a place covers, and paintEvent draws the places that are exposed. Setters that
 * affect the digits take the captions before they store the new value and compare afterwards, so
 * only places that differ are repainted; setters for look and size repaint the group. Sizes are
 * computed in twips and become pixels at the end.
 */
#include "numberled.h"

#include "digitsize.h"
#include "keyadapter.h"
#include "leddigitslog.h"
#include "twips.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
using DigitSize::HeightTwipsPerSize;
using DigitSize::MaxSize;
constexpr int DefaultDigitRatio = 74;
constexpr int Dark = -1;

// DigitRatio is 10 x H + W for the cells the enumeration offers; anything else is the default.
bool CellProportions(int ratio, int& h, int& w) {
    // For 116 the division gives H = 11 and the remainder W = 6. For an unlisted ratio h and w
    // stay untouched, so the caller has to check the result.
    switch (ratio) {
    case 53:
    case 74:
    case 95:
    case 116:
    case 137:
        h = ratio / 10;
        w = ratio % 10;
        return true;
    default:
        return false;
    }
}

} // namespace

NumberLED::NumberLED(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Hosts hear of pointer moves without a button held, too.
    setMouseTracking(true);
    updateGeometryFromSettings();
}

NumberLED::~NumberLED() = default;

int NumberLED::Places() const {
    // Counts the decimal digits of Max: 99 gives 2 and 100 gives 3. Zero and negative values skip
    // the loop and give 1.
    int places = 1;
    for (int rest = m_max; rest >= 10; rest /= 10)
        ++places;
    return places;
}

QList<int> NumberLED::PlaceCaptions() const {
    const int places = Places();
    // Every place starts dark, so those that neither branch below fills stay dark.
    QList<int> captions(places, Dark);
    if (m_value < 0) return captions;
    const QString digits = QString::number(m_value);
    const int length = int(digits.size());
    if (m_valueKind == 1) {
        // Right-aligned; a number too long for the group keeps its rightmost digits.
        for (int i = 0; i < places; ++i) {
            // Value 1059 in two places: i = 0 has fromRight 1 and reads index 2, the 5; i = 1
            // reads index 3, the 9. Value 7 has no digit for i = 0, which becomes 0 or stays dark.
            const int fromRight = places - 1 - i;
            if (fromRight < length)
                captions[i] = digits.at(length - 1 - fromRight).digitValue();
            else if (m_leadingZeros)
                captions[i] = 0;
        }
    } else {
        // Digits after the point, written from the left: the value zero-padded to Decimals.
        const int zeros = std::max(0, m_decimals - length);
        // Value 5 with Decimals 2 gives one zero, so two places show 0 and 5. Here a number that
        // is too long loses its right end: 125 in two places shows 1 and 2. LeadingZeros plays no
        // part in this branch.
        for (int i = 0; i < places; ++i) {
            if (i < zeros)
                captions[i] = 0;
            else if (i - zeros < length)
                captions[i] = digits.at(i - zeros).digitValue();
        }
    }
    return captions;
}

double NumberLED::DigitHeightTwips() const {
    return m_size * HeightTwipsPerSize;
}

double NumberLED::DigitWidthTwips() const {
    int h = 0, w = 0;
    // An unlisted ratio is drawn as 74, though DigitRatio() still returns the number that was set.
    // At Size 45 that makes 675 x 4 / 7, about 385.7 twips.
    if (!CellProportions(m_digitRatio, h, w)) CellProportions(DefaultDigitRatio, h, w);
    return DigitHeightTwips() * w / h;
}

QSize NumberLED::sizeHint() const {
    const int places = Places();
    // Padding stands only between digits, so a single place has none. The conversion to double
    // keeps a large padding from overflowing an int.
    const double width = places * DigitWidthTwips() + (places - 1) * double(m_paddingI);
    return QSize(TwipsToPixels(width), TwipsToPixels(DigitHeightTwips()));
}

double NumberLED::PixelStep() const {
    // The step stays fractional; rounding it here would add up to a growing error along the row.
    return (DigitWidthTwips() + m_paddingI) / TwipsPerPixel();
}

QRect NumberLED::PlaceRect(int place) const {
    // Where paintEvent puts the place's picture: on a whole pixel, as wide as the picture.
    const int left = int(std::round(place * PixelStep()));
    // Rounded up so that a partly covered last column is repainted too; the intersection then cuts
    // off what runs past the widget.
    const int width = int(std::ceil(DigitWidthTwips() / TwipsPerPixel()));
    return QRect(left, 0, width, height()).intersected(rect());
}

void NumberLED::updateChangedPlaces(const QList<int>& before) {
    const QList<int> after = PlaceCaptions();
    // With a different number of places the indices no longer stand for the same positions, so the
    // lists cannot be compared one by one.
    if (after.size() != before.size()) {
        update();
        return;
    }
    for (int i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) update(PlaceRect(i));
}

void NumberLED::updateGeometryFromSettings() {
    updateGeometry();
    // Layouts learn of the new hint from the call above; the resize gives a group outside a layout
    // its size.
    resize(sizeHint());
}

void NumberLED::setValue(int value) {
    if (value == m_value) return;
    // Has to be taken before m_value changes, or both lists would be equal and nothing would be
    // repainted.
    const QList<int> before = PlaceCaptions();
    m_value = value;
    emit ValueChanged(value);
    updateChangedPlaces(before);
}

void NumberLED::setMax(int max) {
    if (max == m_max) return;
    const int places = Places();
    const QList<int> before = PlaceCaptions();
    m_max = max;
    // Going from 50 to 99 keeps two places and therefore the size. The resize comes before the
    // repaint because PlaceRect clips to the current widget.
    if (Places() != places) updateGeometryFromSettings();
    updateChangedPlaces(before);
}

void NumberLED::setLeadingZeros(bool on) {
    if (on == m_leadingZeros) return;
    const QList<int> before = PlaceCaptions();
    m_leadingZeros = on;
    updateChangedPlaces(before);
}

void NumberLED::setValueKind(int kind) {
    if (kind != 0 && kind != 1) {
        qCDebug(lcLedDigits) << "NumberLED: ValueKind" << kind << "ignored: neither 0 nor 1";
        return;
    }
    if (kind == m_valueKind) return;
    const QList<int> before = PlaceCaptions();
    m_valueKind = kind;
    updateChangedPlaces(before);
}

void NumberLED::setDecimals(int decimals) {
    if (decimals < 0) {
        qCDebug(lcLedDigits) << "NumberLED: Decimals" << decimals << "ignored: negative";
        return;
    }
    if (decimals == m_decimals) return;
    const QList<int> before = PlaceCaptions();
    m_decimals = decimals;
    updateChangedPlaces(before);
}

void NumberLED::setLitColor(int bgr) {
    if (bgr == m_litColor) return;
    m_litColor = bgr;
    update();
}

void NumberLED::setBackColor(int bgr) {
    if (bgr == m_backColor) return;
    m_backColor = bgr;
    update();
}

void NumberLED::setLEDType(int type) {
    if (type != 0 && type != 1) {
        qCDebug(lcLedDigits) << "NumberLED: LEDType" << type << "ignored: neither 0 nor 1";
        return;
    }
    if (type == m_ledType) return;
    m_ledType = type;
    update();
}

void NumberLED::setDigitRatio(int ratio) {
    if (ratio == m_digitRatio) return;
    const double width = DigitWidthTwips();
    m_digitRatio = ratio;
    // Two ratios can mean the same cell, such as 74 and any unlisted number. The same calculation
    // then yields exactly the same double, so comparing with == works.
    if (DigitWidthTwips() == width) return;
    updateGeometryFromSettings();
    update();
}

void NumberLED::setPaddingI(int twips) {
    if (twips < 0) {
        qCDebug(lcLedDigits) << "NumberLED: PaddingI" << twips << "ignored: negative";
        return;
    }
    if (twips == m_paddingI) return;
    m_paddingI = twips;
    updateGeometryFromSettings();
    if (Places() > 1) update();
}

void NumberLED::setSize(int size) {
    if (size < 1 || size > MaxSize) {
        qCDebug(lcLedDigits) << "NumberLED: Size" << size << "ignored: outside 1 to" << MaxSize;
        return;
    }
    if (size == m_size) return;
    m_size = size;
    updateGeometryFromSettings();
    update();
}

void NumberLED::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor back = FromBgr(m_backColor);
    const QColor lit = FromBgr(m_litColor);
    const QRegion& exposed = event->region();
    // Qt clears nothing for this widget, so the gaps between the places get their colour from this
    // fill.
    painter.fillRect(exposed.boundingRect(), back);

    // Set on each paint, since size, ratio or type may have changed since the last one.
    m_face.setGeometry(QSizeF(DigitWidthTwips() / TwipsPerPixel(), height()), m_ledType);
    const QList<int> captions = PlaceCaptions();
    // Whole-pixel places keep every digit of the group identical, and cached; a tick that
    // changed one digit draws that one alone.
    for (int i = 0; i < captions.size(); ++i) {
        const QRect place = PlaceRect(i);
        if (exposed.intersects(place))
            m_face.paint(painter, place.topLeft(), captions[i], lit, back);
    }
}

void NumberLED::keyPressEvent(QKeyEvent* event) {
    const KeyStroke stroke = TranslateKey(*event);
    emit KeyDown(m_index, stroke.KeyCode, stroke.Shift);
    if (stroke.KeyAscii != 0) emit KeyPress(m_index, stroke.KeyAscii);
    event->accept();
}

void NumberLED::keyReleaseEvent(QKeyEvent* event) {
    // Repeated releases are accepted as well, but the host is not told of them.
    event->accept();
    if (event->isAutoRepeat()) return;
    const KeyStroke stroke = TranslateKey(*event);
    emit KeyUp(m_index, stroke.KeyCode, stroke.Shift);
}

void NumberLED::mousePressEvent(QMouseEvent* event) {
    const MouseStroke m = TranslateMouse(*event);
    emit MouseDown(m_index, m.Button, m.Shift, m.X, m.Y);
    event->accept();
}

void NumberLED::mouseMoveEvent(QMouseEvent* event) {
    const MouseStroke m = TranslateMouse(*event);
    emit MouseMove(m_index, m.Button, m.Shift, m.X, m.Y);
    event->accept();
}

void NumberLED::mouseReleaseEvent(QMouseEvent* event) {
    const MouseStroke m = TranslateMouse(*event);
    // Sent even when the pointer has left the group, because Qt delivers the release to the widget
    // that took the press. It precedes Click.
    emit MouseUp(m_index, m.Button, m.Shift, m.X, m.Y);
    // A click is a left press and release over the group.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click(m_index);
    event->accept();
}

void NumberLED::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a double click here and not to mousePressEvent, so that
    // press raises DblClick without a MouseDown. Its release still raises MouseUp and Click.
    if (event->button() == Qt::LeftButton) emit DblClick(m_index);
    event->accept();
}
