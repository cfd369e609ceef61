/*
 * Draws one LED digit as a fixed-size widget and reports its keys as signals. The setters drop a
 * value that is unchanged or, where a range applies, outside it; otherwise they store it, emit the
 * change signal and then ask for a repaint or a resize. Painting passes the current size, type,
 * caption and colours to the face object, which does the drawing.
 */
#include "lumiseg.h"

#include "digitsize.h"
#include "keyadapter.h"
#include "ledcolor.h"
#include "leddigitslog.h"
#include "twips.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
using DigitSize::HeightTwipsPerSize;
using DigitSize::MaxSize;
constexpr double WidthTwipsPerSize = 8.3;
} // namespace

Lumiseg::Lumiseg(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint event, so paintEvent has to cover every
    // pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(PixelSizeFor(m_size));
}

Lumiseg::~Lumiseg() = default;

QSize Lumiseg::PixelSizeFor(int size) {
    // At Size 45 the width is 45 x 8.3 = 373.5 twips before it is converted to pixels.
    return QSize(TwipsToPixels(size * WidthTwipsPerSize), TwipsToPixels(size * HeightTwipsPerSize));
}

QSize Lumiseg::sizeHint() const {
    return PixelSizeFor(m_size);
}

void Lumiseg::setCaption(int caption) {
    if (caption > 9) {
        qCDebug(lcLedDigits) << "Lumiseg: Caption" << caption << "ignored: not one digit";
        return;
    }
    if (caption == m_caption) return;
    // All negative captions look equally dark: going from -1 to -5 emits the signal but needs no
    // repaint.
    const bool sameLook = caption < 0 && m_caption < 0;
    m_caption = caption;
    emit CaptionChanged(caption);
    if (!sameLook) update();
}

void Lumiseg::setLitColor(int bgr) {
    if (bgr == m_litColor) return;
    m_litColor = bgr;
    emit LitColorChanged(bgr);
    update();
}

void Lumiseg::setBackColor(int bgr) {
    if (bgr == m_backColor) return;
    m_backColor = bgr;
    emit BackColorChanged(bgr);
    update();
}

void Lumiseg::setLEDType(int type) {
    if (type != 0 && type != 1) {
        qCDebug(lcLedDigits) << "Lumiseg: LEDType" << type << "ignored: neither 0 nor 1";
        return;
    }
    if (type == m_ledType) return;
    m_ledType = type;
    emit LEDTypeChanged(type);
    update();
}

void Lumiseg::setSize(int size) {
    if (size < 1 || size > MaxSize) {
        qCDebug(lcLedDigits) << "Lumiseg: Size" << size << "ignored: outside 1 to" << MaxSize;
        return;
    }
    if (size == m_size) return;
    m_size = size;
    emit SizeChanged(size);
    // Layouts ask sizeHint again after this call, so m_size must already hold the new value.
    updateGeometry();
    // A new pixel size repaints through the resize; the same one shows the same picture.
    resize(PixelSizeFor(size));
}

void Lumiseg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The face covers the whole widget, background included.
    m_face.setGeometry(QSizeF(size()), m_ledType);
    m_face.paint(painter, QPointF(0, 0), m_caption, FromBgr(m_litColor), FromBgr(m_backColor));
}

void Lumiseg::keyPressEvent(QKeyEvent* event) {
    const KeyStroke stroke = TranslateKey(*event);
    emit KeyDown(stroke.KeyCode, stroke.Shift);
    // The host hears KeyDown first, and KeyPress only for keys that type a character.
    if (stroke.KeyAscii != 0) emit KeyPress(stroke.KeyAscii);
    event->accept();
}

void Lumiseg::keyReleaseEvent(QKeyEvent* event) {
    // Accepted before the early return, so that repeated releases do not travel on to the parent
    // widget either.
    event->accept();
    // A held key repeats key-downs only, as on the platform the handlers were written for.
    if (event->isAutoRepeat()) return;
    const KeyStroke stroke = TranslateKey(*event);
    emit KeyUp(stroke.KeyCode, stroke.Shift);
}

void Lumiseg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A change of type comes without a resize, which is why paintEvent sets the geometry again.
    m_face.setGeometry(QSizeF(size()), m_ledType);
}
