#pragma once

#include <QStringList>

struct modWrestling;

// Every setting as "Name=value", in a fixed order, so that two states compare with a
// readable difference.
QStringList DescribeSettings(const modWrestling& state);

// A state in which every setting differs from its default.
modWrestling ChangedSettings();
