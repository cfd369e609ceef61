/*
 * Paints the logo into a transparent pixmap: a grey rounded tile, a black face inside it, then the
 * digits 1 and 0 rendered by a real digit widget that is never shown. All measures scale with the
 * requested size.
 */
#include "tallymatlogo.h"

#include "lumiseg.h"

#include <QPainter>
#include <QPainterPath>

QPixmap TallymatLogo(int pixels) {
    QPixmap logo(pixels, pixels);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = pixels * 0.16;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(0.5, 0.5, pixels - 1.0, pixels - 1.0), radius, radius);
    p.fillPath(tile, QColor(0x40, 0x40, 0x40));
    const QRectF face = QRectF(0, 0, pixels, pixels)
                            .adjusted(pixels * 0.08, pixels * 0.08, -pixels * 0.08, -pixels * 0.08);
    p.fillPath(
        [&] {
            QPainterPath inner;
            inner.addRoundedRect(face, radius * 0.6, radius * 0.6);
            return inner;
        }(),
        Qt::black);

    // Two digits, drawn by the digit widget itself so the logo matches the board.
    const struct {
        int caption;
        int bgr;
    } digits[] = {{1, 0x00C000}, {0, 0x0000FF}};
    const int height = int(face.height() * 0.8);
    QSize cell;
    // Tries sizes from large to small and stops at the first whose cell fits the height and whose
    // pair fits nine tenths of the face's width. If none fits, the tile stays without digits.
    for (int size = 200; size > 1; --size) {
        cell = Lumiseg::PixelSizeFor(size);
        if (cell.height() <= height && cell.width() * 2 <= face.width() * 0.9) {
            Lumiseg digit;
            digit.setSize(size);
            digit.resize(cell);
            // One full cell left of the centre, so the two cells meet in the middle.
            const QPointF origin(face.center().x() - cell.width(),
                                 face.center().y() - cell.height() / 2.0);
            for (int i = 0; i < 2; ++i) {
                digit.setCaption(digits[i].caption);
                digit.setLitColor(digits[i].bgr);
                digit.setBackColor(0);
                // Leaving out the window background flag keeps the widget's own backdrop off the
                // tile.
                digit.render(&p, (origin + QPointF(i * cell.width(), 0)).toPoint(), QRegion(),
                             QWidget::DrawChildren);
            }
            break;
        }
    }
    return logo;
}
