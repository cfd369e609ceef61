#pragma once

#include <QList>

class Lumiseg;

// A control array of single digits that together show one number. For the scoreboard's
// number displays element 0 is the units digit; for the clock it is the left-hand digit.
using DigitArray = QList<Lumiseg*>;
