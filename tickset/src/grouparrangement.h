#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace Tickset {

// Everything the placement of groups and separator dots depends on, in twips.
struct ArrangementInput {
    int PaddingH = 0;
    int PaddingV = 0;
    int PaddingD = 0;
    int Size = 0;
    QSizeF Dot;           // every dot has the size of the upper dot of pair 0
    QList<QSizeF> Groups; // width and height of each group, group 0 first
};

struct DotPair {
    QPointF Top;
    QPointF Bottom;
};

struct Arrangement {
    QList<QPointF> Groups; // top-left corner of each group
    QList<DotPair> Pairs;  // one pair per gap between neighbouring groups
    double Width = 0;
    double Height = 0;
};

// Places the groups left to right with a separator pair in each gap, with 16-bit integer
// arithmetic for the running position. Throws std::overflow_error when a 16-bit step
// overflows or the control would be larger than 32767 twips either way.
Arrangement ArrangeGroups(const ArrangementInput& input);

} // namespace Tickset
