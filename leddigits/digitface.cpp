/*
 * Turns a caption and two colours into a drawn digit in three lazy stages: cell outlines for the
 * box and style, lit and unlit paths per glyph, and a finished picture per colour pair in the
 * shared cache. Each stage asks for the one before it, so callers only need to set the geometry
 * first; a change of geometry throws away the first two stages. Pictures need no such reset,
 * because their cache key includes the geometry. Whatever cannot use a picture is drawn straight
 * from the paths.
 */
#include "digitface.h"

#include "glyphcache.h"
#include "glyphs.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Proportions of the segment digit, as fractions of the box.
constexpr double SlantDegrees = 6.5;
constexpr double MarginTop = 0.04;  // of the height, above and below
constexpr double MarginSide = 0.04; // of the width, left and right
constexpr double ThicknessOfWidth = 0.235;
constexpr double ThicknessOfHeight = 0.11;
constexpr double GapOfThickness = 0.12;

// Dot matrix: the dot diameter as a part of the smaller cell side.
constexpr double DotFill = 0.84;
constexpr double UnlitShare = 0.13;

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    QPolygonF polygon(points);
    polygon << polygon.first();
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

} // namespace

// References handed out by litPath and unlitPath point into m_lit and m_unlit, so their contents
// change here. Cells and glyphs must be dropped together, since buildGlyph trusts its own flag
// without looking at the cells.
void DigitFace::setGeometry(const QSizeF& box, int style) {
    if (box == m_box && style == m_style) return;
    m_box = box;
    m_style = style;
    m_cellsBuilt = false;
    m_cells.clear();
    m_glyphBuilt.fill(false);
    m_lit.fill(QPainterPath());
    m_unlit.fill(QPainterPath());
}

QColor DigitFace::UnlitColor(const QColor& lit, const QColor& back) {
    // With lit 255 over back 0 this gives 0 + 255 * 0.13 = 33.15, so 33; equal colours give the
    // back colour itself.
    auto mix = [](int l, int b) { return int(std::lround(b + (l - b) * UnlitShare)); };
    return QColor(mix(lit.red(), back.red()), mix(lit.green(), back.green()),
                  mix(lit.blue(), back.blue()));
}

void DigitFace::buildCells() {
    if (m_cellsBuilt) return;
    // Set before the size check, so an empty box counts as built with no cells, and its glyph
    // paths come out empty.
    m_cellsBuilt = true;
    m_cells.clear();
    if (m_box.width() <= 0 || m_box.height() <= 0) return;
    if (m_style == Dots)
        buildDots();
    else
        buildSegments();
}

// Seven segments on an upright frame, then slanted. Outer corners are mitred at 45 degrees,
// the ends that meet in the middle are pointed, and a small gap separates neighbours.
void DigitFace::buildSegments() {
    const double w = m_box.width();
    const double h = m_box.height();
    const double slant = std::tan(SlantDegrees * std::numbers::pi / 180.0);
    const double top = h * MarginTop;
    const double bottom = h - top;
    const double height = bottom - top;
    const double left = w * MarginSide;
    // Room is kept for the lean, which pushes the top edge right. In a 100 x 200 box height is 184
    // and the lean takes about 21, so width is 100 - 8 - 21 = 71; the leaned top right corner then
    // lands at 96, just inside the side margin.
    const double width = std::max(0.0, w - 2 * left - slant * height);
    // The smaller limit wins, so strokes stay in proportion in very wide or very narrow boxes. For
    // the 100 x 200 box that is min(16.7, 20.2) = 16.7, and the gap g is 2.
    const double t = std::min(width * ThicknessOfWidth, height * ThicknessOfHeight);
    const double g = t * GapOfThickness;
    const double half = t / 2;

    const double x0 = left, x1 = left + width; // outer edges
    const double y0 = top, y1 = bottom;
    const double ym = (top + bottom) / 2;
    const double xl = x0 + half, xr = x1 - half; // centre lines of the verticals

    m_cells.resize(Glyphs::SegmentCount);
    // a, d: mitred at both ends.
    m_cells[0] = Polygon({{x0 + g, y0}, {x1 - g, y0}, {x1 - t - g, y0 + t}, {x0 + t + g, y0 + t}});
    m_cells[3] = Polygon({{x0 + t + g, y1 - t}, {x1 - t - g, y1 - t}, {x1 - g, y1}, {x0 + g, y1}});
    // b, c, e, f: mitred at the outer corner, pointed at the middle.
    auto upper = [&](double xo, double xi, double xc) {
        // xo is the outer edge, xi the inner one and xc the centre line with the point. Passing
        // the edges in lets one shape serve the left and the right side.
        return Polygon({{xo, y0 + g},
                        {xo, ym - half - g},
                        {xc, ym - g},
                        {xi, ym - half - g},
                        {xi, y0 + t + g}});
    };
    auto lower = [&](double xo, double xi, double xc) {
        return Polygon({{xc, ym + g},
                        {xo, ym + half + g},
                        {xo, y1 - g},
                        {xi, y1 - t - g},
                        {xi, ym + half + g}});
    };
    // The indices run a to g clockwise from the top, with g in the middle; cellLit hands the same
    // index to Glyphs::SegmentLit, so the order must not change.
    m_cells[1] = upper(x1, x1 - t, xr);
    m_cells[2] = lower(x1, x1 - t, xr);
    m_cells[4] = lower(x0, x0 + t, xl);
    m_cells[5] = upper(x0, x0 + t, xl);
    // g: pointed at both ends.
    m_cells[6] = Polygon({{xl + g, ym},
                          {xl + half + g, ym - half},
                          {xr - half - g, ym - half},
                          {xr - g, ym},
                          {xr - half - g, ym + half},
                          {xl + half + g, ym + half}});

    // Lean the digit forward about its bottom edge.
    const QTransform lean(1, 0, -slant, 1, slant * y1, 0);
    for (QPainterPath& cell : m_cells)
        cell = lean.map(cell);
}

void DigitFace::buildDots() {
    const double w = m_box.width();
    const double h = m_box.height();
    const double left = w * MarginSide;
    const double top = h * MarginTop;
    const double pitchX = (w - 2 * left) / Glyphs::DotColumns;
    const double pitchY = (h - 2 * top) / Glyphs::DotRows;
    // The smaller pitch sets the size, so dots stay round and never touch, even when the cells are
    // not square.
    const double radius = std::min(pitchX, pitchY) * DotFill / 2;
    m_cells.resize(Glyphs::DotRows * Glyphs::DotColumns);
    for (int row = 0; row < Glyphs::DotRows; ++row) {
        for (int column = 0; column < Glyphs::DotColumns; ++column) {
            const QPointF centre(left + (column + 0.5) * pitchX, top + (row + 0.5) * pitchY);
            QPainterPath dot;
            dot.addEllipse(centre, radius, radius);
            // Stored row by row; cellLit gets row and column back by dividing by DotColumns.
            m_cells[row * Glyphs::DotColumns + column] = dot;
        }
    }
}

bool DigitFace::cellLit(int slot, int cell) const {
    if (slot == DarkSlot) return false;
    if (m_style == Dots)
        return Glyphs::DotLit(slot, cell / Glyphs::DotColumns, cell % Glyphs::DotColumns);
    return Glyphs::SegmentLit(slot, cell);
}

// slot indexes the arrays unchecked and must be 0 to 10; litPath and unlitPath see to that by
// mapping captions that are no digit to DarkSlot.
void DigitFace::buildGlyph(int slot) {
    if (m_glyphBuilt[slot]) return;
    buildCells();
    QPainterPath lit, unlit;
    // Under the default odd-even rule, any overlap of two cells would show as a hole.
    lit.setFillRule(Qt::WindingFill);
    unlit.setFillRule(Qt::WindingFill);
    for (int cell = 0; cell < int(m_cells.size()); ++cell)
        (cellLit(slot, cell) ? lit : unlit).addPath(m_cells[cell]);
    m_lit[slot] = lit;
    m_unlit[slot] = unlit;
    m_glyphBuilt[slot] = true;
}

int DigitFace::cellCount() {
    buildCells();
    return int(m_cells.size());
}

QPainterPath DigitFace::cell(int index) {
    buildCells();
    return index >= 0 && index < int(m_cells.size()) ? m_cells[index] : QPainterPath();
}

const QPainterPath& DigitFace::litPath(int caption) {
    // A caption of -1 goes to slot 10, where the lit path is empty and the unlit path holds every
    // cell.
    const int slot = Glyphs::IsDigit(caption) ? caption : DarkSlot;
    buildGlyph(slot);
    return m_lit[slot];
}

const QPainterPath& DigitFace::unlitPath(int caption) {
    const int slot = Glyphs::IsDigit(caption) ? caption : DarkSlot;
    buildGlyph(slot);
    return m_unlit[slot];
}

void DigitFace::paintVector(QPainter& painter, const QPointF& topLeft, int caption,
                            const QColor& lit, const QColor& back) {
    if (m_box.isEmpty()) return;
    const QPainterPath& on = litPath(caption);
    const QPainterPath& off = unlitPath(caption);
    painter.save();
    painter.translate(topLeft);
    painter.fillRect(QRectF(QPointF(0, 0), m_box), back);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    if (!off.isEmpty()) painter.fillPath(off, UnlitColor(lit, back));
    if (!on.isEmpty()) painter.fillPath(on, lit);
    painter.restore();
}

QImage DigitFace::renderImage(int caption, const QColor& lit, const QColor& back, qreal ratio) {
    // Rounded up so a fractional box is covered whole: 40.3 wide at ratio 1.5 is 60.45, so 61
    // pixels. The fill below gives the partly covered edge pixels the back colour too.
    QImage image(int(std::ceil(m_box.width() * ratio)), int(std::ceil(m_box.height() * ratio)),
                 QImage::Format_RGB32);
    if (image.isNull()) return image;
    // Set before the painter starts, so paintVector can go on working in box units.
    image.setDevicePixelRatio(ratio);
    image.fill(back);
    QPainter painter(&image);
    paintVector(painter, QPointF(0, 0), caption, lit, back);
    return image;
}

void DigitFace::paint(QPainter& painter, const QPointF& topLeft, int caption, const QColor& lit,
                      const QColor& back) {
    if (m_box.isEmpty()) return;
    // Pictures suit raster devices under a plain shift; scaled, rotated or vector output
    // (printing, recording) gets the paths.
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster ||
        painter.worldTransform().type() > QTransform::TxTranslate) {
        paintVector(painter, topLeft, caption, lit, back);
        return;
    }
    const qreal ratio = painter.device()->devicePixelRatio();
    const int slot = Glyphs::IsDigit(caption) ? caption : DarkSlot;
    // Holds everything that changes the pixels. The position is left out, so one picture serves
    // equal digits anywhere.
    const GlyphCache::Key key{m_box, ratio, m_style, slot, lit.rgb(), back.rgb()};
    GlyphCache& cache = GlyphCache::Shared();
    const QImage* image = cache.find(key);
    if (!image) {
        // A digit too large for the budget is drawn from the paths, clipped to what is exposed.
        const double bytes =
            std::ceil(m_box.width() * ratio) * std::ceil(m_box.height() * ratio) * sizeof(QRgb);
        // A 100 x 200 box at ratio 2 needs 200 * 400 * 4 = 320000 bytes. The sum is done in
        // double, so a huge box cannot overflow it.
        if (bytes <= double(cache.budget())) {
            QImage picture = renderImage(caption, lit, back, ratio);
            if (!picture.isNull()) image = cache.insert(key, std::move(picture));
        }
    }
    // Still null when the digit was over budget or its image could not be allocated; the paths
    // then draw it.
    if (image)
        painter.drawImage(topLeft, *image);
    else
        paintVector(painter, topLeft, caption, lit, back);
}
