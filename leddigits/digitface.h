#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSizeF>

#include <array>
#include <vector>

class QPainter;

// Draws one LED digit into a box: the lit cells (segments or dots) of a digit in the lit
// colour and the others dimly, as an unlit LED shows. The paths are built once per box size
// and style, since painting happens on every clock tick.
class DigitFace {
public:
    static constexpr int Segments = 0;
    static constexpr int Dots = 1;

    // Drops the cached paths when the box or the style differs from the last one.
    void setGeometry(const QSizeF& box, int style);
    QSizeF box() const { return m_box; }
    int style() const { return m_style; }

    // Paints the cells only; the caller has filled the box with the back colour.
    void paint(QPainter& painter, const QPointF& topLeft, int caption, const QColor& lit,
               const QColor& unlit);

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
    bool cellLit(int slot, int cell) const;

    QSizeF m_box;
    int m_style = Segments;
    bool m_cellsBuilt = false;
    std::vector<QPainterPath> m_cells;
    std::array<bool, DarkSlot + 1> m_glyphBuilt{};
    std::array<QPainterPath, DarkSlot + 1> m_lit;
    std::array<QPainterPath, DarkSlot + 1> m_unlit;
};
