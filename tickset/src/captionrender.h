#pragma once

#include <QList>

#include <optional>

namespace Tickset {

// What one group is told to show. Whole-number groups get LeadingZeros then ValueKind 1;
// fractional groups get ValueKind 0, LeadingZeros false and Decimals; Value comes last.
struct GroupShow {
    int Value = 0;
    bool LeadingZeros = false;
    int ValueKind = 1;
    int Decimals = 0; // fractional groups only
};

struct PairColors {
    int Top = 0;
    int Bottom = 0;
};

struct CaptionPicture {
    QList<std::optional<GroupShow>> Groups; // nothing: the group keeps what it shows
    QList<std::optional<PairColors>> Pairs; // nothing: the pair keeps its colours
};

struct CaptionInput {
    float Caption = 0;
    QList<float> Dividers;  // place value of each group in seconds
    QList<int> ShownValues; // the Value each group shows now; fixes the number of groups
    bool ShowSeparators = true;
    int BackColor = 0;
    int SeparatorColor = 0;
};

// Splits a time into group values and separator colours in single precision. Throws
// std::overflow_error for a group value beyond 16 bits and std::invalid_argument for a negative
// divider; nothing is returned in either case.
CaptionPicture RenderCaption(const CaptionInput& input);

// Decimal places a fractional place value stands for: 1 for .1, 2 for .01, 0 for .5.
int DecimalPlaces(float divider);

} // namespace Tickset
