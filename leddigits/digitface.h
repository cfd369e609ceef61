#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSizeF>

#include <array>
#include <vector>

class QPainter;

// Draws one LED digit into a box: the lit cells (segments or dots) of a digit in the lit
// colour and the others dimly, as an unlit LED shows. The paths are built once per box size
// and style; on raster devices the finished picture comes from the shared GlyphCache, since
// painting happens on every clock tick.
class DigitFace {
public:
    static constexpr int Segments = 0;
    static constexpr int Dots = 1;

    // Drops the cached paths when the box or the style differs from the last one.
    void setGeometry(const QSizeF& box, int style);
    QSizeF box() const { return m_box; }
    int style() const { return m_style; }

    // Fills the box with the back colour and draws the cells over it. Place the box on whole
    // pixels: a cached picture lands on the nearest one.
    void paint(QPainter& painter, const QPointF& topLeft, int caption, const QColor& lit,
               const QColor& back);
    // The same from the paths alone, for devices and transforms a picture would not suit.
    void paintVector(QPainter& painter, const QPointF& topLeft, int caption, const QColor& lit,
                     const QColor& back);

    // The cells a caption lights and the ones it leaves dark (a negative caption lights none).
    const QPainterPath& litPath(int caption);
    const QPainterPath& unlitPath(int caption);

    // One segment (a-g) or one dot (row by row), where it lies in the box.
    int cellCount();
    QPainterPath cell(int index);

    // An unlit LED: a little of the lit colour over the back colour.
    static QColor UnlitColor(const QColor& lit, const QColor& back);

private:
    static constexpr int DarkSlot = 10;

    void buildCells();
    void buildSegments();
    void buildDots();
    void buildGlyph(int slot);
    QImage renderImage(int caption, const QColor& lit, const QColor& back, qreal ratio);
    bool cellLit(int slot, int cell) const;

    QSizeF m_box;
    int m_style = Segments;
    bool m_cellsBuilt = false;
    std::vector<QPainterPath> m_cells;
    std::array<bool, DarkSlot + 1> m_glyphBuilt{};
    std::array<QPainterPath, DarkSlot + 1> m_lit;
    std::array<QPainterPath, DarkSlot + 1> m_unlit;
};
